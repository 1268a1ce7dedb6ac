/*
 * Makes one button per skill and shares a row's width among them; the caller keeps the returned
 * list and passes it to the row function when laying out.
 */
#include "screens/skill_tabs.h"

#include <array>
#include <string>

#include "progress/regimes.h"

using namespace layout;

namespace {

constexpr std::array<const char*, 3> kCaptions{"react_text", "speed_text", "attent_text"};
static_assert(kCaptions.size() == kSkillNames.size(), "a caption per skill, in order");

constexpr float kTabsGap = 0.12f;

}  // namespace

std::vector<Object*> AddSkillTabs(Object& root, Component* texts) {
  Object& holder = Holder(root, "Tabs");
  std::vector<Object*> tabs;
  for (std::size_t s = 0; s < kSkillNames.size(); ++s) {
    Object& tab = ButtonBox(holder, std::string(kSkillNames[s]), {}, {2.6f, kFingerHigh});
    if (texts) Bind(*texts, kCaptions[s], tab);
    tabs.push_back(&tab);
  }
  return tabs;
}

Item SkillTabsRow(const std::vector<Object*>& tabs, float width) {
  const float count = static_cast<float>(tabs.size());
  // The gaps come off first: three tabs in a width of 10 have two gaps, so each gets (10 - 0.24) /
  // 3, about 3.25.
  const float each = (width - kTabsGap * (count - 1.0f)) / count;
  std::vector<Item> items;
  for (Object* tab : tabs) items.push_back(Fitted(*tab).AtLeast(each).Grow());
  return Row(items, kTabsGap).Fill();
}
