#include "statistics/achievements_controller.h"

#include "engine/object.h"
#include "storage/store.h"
#include "texts/language.h"

namespace {

// The entry at `index`, or an empty one outside the list: the lists are the screen's, and
// the texts are there only once the screen has started.
template <class T>
T At(const std::vector<T>& list, std::int32_t index) {
  // T{} is null for an object or picture and an empty string for a text; in a list of 5, both -1
  // and 5 give it.
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return T{};
  return list[static_cast<std::size_t>(index)];
}

}  // namespace

void Achievements_Controller::Declare(Fields& fields) {
  fields.Add("achievement_hint_panel", achievement_hint_panel)
      .Add("task_text", task_text)
      .Add("reward_text", reward_text)
      .Add("tasks_ru", tasks_ru)
      .Add("rewards_ru", rewards_ru)
      .Add("tasks_en", tasks_en)
      .Add("rewards_en", rewards_en)
      .Add("hint_panel_img", hint_panel_img)
      .Add("ach_img_main", ach_img_main)
      .Add("ach_reaction_lvl", steps_[kReactionLevelAchievement])
      .Add("ach_speed_lvl", steps_[kSpeedLevelAchievement])
      .Add("ach_attention_lvl", steps_[kAttentionLevelAchievement])
      .Add("ach_boost_lvl", steps_[kBoostersAchievement])
      .Add("ach_plays_lvl", steps_[kTrainingsAchievement])
      .Add("react_sprites", react_sprites)
      .Add("speed_sprites", speed_sprites)
      .Add("att_sprites", att_sprites)
      .Add("played_sprites", played_sprites)
      .Add("boost_sprites", boost_sprites);
  fields.Op("OpenPanel", [this](double number) { OpenPanel(AchievementNumberOf(number)); })
      .Op("ClosePanel", [this] { ClosePanel(); });
}

void Achievements_Controller::Start() {
  if (achievement_hint_panel) achievement_hint_panel->Hide();
  steps_ = ReadAchievementSteps(store());
  // The statistics screen shows the same count.
  UpdateAchievementsUnlocked(store());
  // The four lists are the given fields of two languages; the panel shows the player's own.
  const Language& russian = LanguageTable(LanguageId::kRussian);
  const Language& english = LanguageTable(LanguageId::kEnglish);
  tasks_ru.clear();
  rewards_ru.clear();
  tasks_en.clear();
  rewards_en.clear();
  for (int number = 0; number < kAchievementCount; ++number) {
    tasks_ru.emplace_back(TextIn(russian, number, AchievementPart::kTask));
    rewards_ru.emplace_back(TextIn(russian, number, AchievementPart::kReward));
    tasks_en.emplace_back(TextIn(english, number, AchievementPart::kTask));
    rewards_en.emplace_back(TextIn(english, number, AchievementPart::kReward));
  }
  for (int number = 0; number < kAchievementCount; ++number) {
    SetPicture(At(ach_img_main, number), At(Sprites(number), steps_[number]));
  }
}

void Achievements_Controller::OpenPanel(int ach_num) {
  if (!IsAchievementNumber(ach_num)) return;
  // A step not reached shows the reaction achievement's picture of no steps, whichever
  // achievement is open.
  for (Object* image : hint_panel_img) SetPicture(image, At(react_sprites, 0));
  if (achievement_hint_panel) achievement_hint_panel->Show();
  SetText(task_text, TextOf(store(), ach_num, AchievementPart::kTask));
  SetText(reward_text, TextOf(store(), ach_num, AchievementPart::kReward));
  for (std::int32_t step = 0; step < steps_[ach_num]; ++step) {
    SetPicture(At(hint_panel_img, step), At(Sprites(ach_num), step + 1));
  }
}

void Achievements_Controller::ClosePanel() {
  if (achievement_hint_panel) achievement_hint_panel->Hide();
}

const std::vector<const Picture*>& Achievements_Controller::Sprites(int ach_num) const {
  // The order is that of the achievement numbers, with boosters before trainings, unlike the order
  // of the members. Holding pointers avoids copying the lists and lets the returned reference
  // outlive this array.
  const std::array<const std::vector<const Picture*>*, kAchievementCount> by_number{
      &react_sprites, &speed_sprites, &att_sprites, &boost_sprites, &played_sprites};
  return *by_number[ach_num];
}
