#include "game/ad_card_layout.h"

#include <algorithm>
#include <vector>

#include "adnet/ad_card.h"
#include "screens/layout.h"

using namespace layout;

namespace {

// The card's size sideways, and upright its height for its width.
constexpr Point2 kCardSize{10.0f, 6.4f};
constexpr float kUprightHeight = 1.1f;
// How far its corners' contents keep from its edges.
constexpr float kCardPadding = 0.35f;

}  // namespace

void KeepAdCardLaidOut(AdCard& presenter) {
  Object& card = *presenter.cover->Child("Card");
  KeepLaidOut(*presenter.cover, [&presenter, &card](const Screen& screen) {
    const ScreenRect& inside = screen.inside;
    const float width = std::min(kCardSize.x, inside.width());
    const float height =
        std::min(screen.upright() ? width * kUprightHeight : kCardSize.y, inside.height());
    const Point2 middle = inside.centre();
    const ScreenRect box{middle.x - width * 0.5f, middle.y - height * 0.5f, middle.x + width * 0.5f,
                         middle.y + height * 0.5f};
    const ScreenRect within = Inset(box, kCardPadding);
    const float high = AdCard::kButtonHigh;
    const ScreenRect top{within.left, within.top - high, within.right, within.top};
    const ScreenRect bottom{within.left, within.bottom, within.right, within.bottom + high};
    const ScreenRect between{within.left, bottom.top, within.right, top.bottom};
    return std::vector<Area>{
        {Fixed(card, {width, height}), box},
        // The countdown where the cross comes once it is over: never both at once.
        {Row({Words(*presenter.caption).Grow(), Fixed(*presenter.seconds)}), top},
        {Fixed(*presenter.close).Standing(Stand::kEnd), top},
        {Fixed(*presenter.art), between},
        {Row({Words(*presenter.skip_caption).Grow(), Fixed(*presenter.skip)}), bottom}};
  });
}
