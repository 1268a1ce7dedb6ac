/*
 * Builds the pieces that training screens share and works out the free rectangles around their
 * balls. BeginTrainingScreen yields the navigation that AddResultButtons takes, and
 * AddResultButtons yields the pacing that CountCompletedTraining takes, so the calls go in that
 * order. For the layout, a Reach bounds the balls in world units, RoomsAround turns it into screen
 * rectangles beside, under and right of them, and AddCountdownAreas places the countdown's two
 * texts by those.
 */
#include "screens/training_screen.h"

#include <algorithm>
#include <string>

#include "ads/interstitial_pacing.h"
#include "ads/show_interstitial.h"
#include "attention/multitouch.h"
#include "engine/on_shown.h"
#include "menus/result_sharer.h"
#include "menus/scene_url_controller.h"
#include "progress/stats_increaser.h"
#include "reaction/countdown.h"
#include "screens/icons.h"
#include "screens/layout.h"
#include "screens/navigation.h"

using namespace layout;

namespace {

constexpr float kCountdownNumber = 2.6f;
// The height is 1.25 times the letter size: 2.6 * 1.25 = 3.25. AddCountdownNumber sizes the object
// with this and AddCountdownAreas its area, so the two stay equal.
constexpr Point2 kCountdownNumberSize{2.0f, kCountdownNumber * 1.25f};
constexpr float kResultButtonWidth = 3.4f;

}  // namespace

TrainingScreen BeginTrainingScreen(Object& root) {
  TrainingScreen screen;
  Backdrop(root);
  screen.navigation = &Navigation(root);
  screen.menu = &PlacedButton(root, "Menu", kMenuButton, "", kSmall);
  OnClick(*screen.menu, *screen.navigation, "OpenScene", Arg::String("ChooseGame"));
  return screen;
}

ResultButtons AddResultButtons(Object& panel, SceneUrlController& navigation,
                               std::string_view screen) {
  ResultButtons buttons;
  buttons.menu = &ButtonBox(panel, "Menu", {}, {kResultButtonWidth, kFingerHigh});
  buttons.restart = &ButtonBox(panel, "Restart", {}, {kResultButtonWidth, kFingerHigh});
  OnClick(*buttons.menu, navigation, "OpenScene", Arg::String("ChooseGame"));
  OnClick(*buttons.restart, navigation, "OpenScene", Arg::String(std::string(screen)));

  // The share button, last in the row, and under the row the line that says where the
  // picture went.
  Object& share = IconButton(panel, "Share", {}, kFingerHigh, ShareIcon());
  ResultSharer& sharer = Holder(panel, "Sharer").Add<ResultSharer>();
  Bind(sharer, "share_button", share);
  buttons.share = &share;
  buttons.share_line = &Live(Text(panel, "ShareLine", {}, kSmall, "", Align::kCentre, kMutedText));
  Bind(sharer, "share_text", *buttons.share_line);
  OnClick(share, sharer, "Share");
  buttons.sharer = &sharer;

  // Between trainings, an interstitial when this start drew one, it has loaded and the pacing
  // lets one come. It lives outside the panel, which starts hidden, so that it draws and loads
  // as the screen starts.
  Object* root = &panel;
  while (root->parent()) root = root->parent();
  Object& interstitial = Holder(*root, "Interstitial");
  interstitial.Add<ShowInterstitial>();
  InterstitialPacing& pacing = interstitial.Add<InterstitialPacing>();
  Bind(pacing, "interstitial", interstitial);
  buttons.pacing = &pacing;
  OnClick(*buttons.menu, pacing, "AskForInterstitial");
  OnClick(*buttons.restart, pacing, "AskForInterstitial");
  return buttons;
}

void CountCompletedTraining(Object& root, Object& panel, TrainedSkill skill,
                            InterstitialPacing& pacing) {
  // Indexed by the value of TrainedSkill, so the names must keep the enum's order: kSpeed is 1 and
  // picks IncreaseSpeedGamesPlayed.
  constexpr const char* kOperations[] = {"IncreaseReactionGamesPlayed", "IncreaseSpeedGamesPlayed",
                                         "IncreaseAttentionGamesPlayed"};
  StatsIncreaser& stats = Holder(root, "Stats").Add<StatsIncreaser>();
  const Operation* count =
      stats.DeclaredFields().FindOperation(kOperations[static_cast<int>(skill)]);
  // The listener holds `pacing` by reference, so the pacing must live for as long as the panel can
  // still be shown. The one from AddResultButtons sits on a holder under the topmost object, not
  // under the panel.
  panel.Add<OnShown>().listeners.push_back([run = count->run, &pacing] {
    run(Arg::None());
    pacing.CountTraining();
  });
}

Object& AddCountdownNumber(Object& root, Object& countdown_label) {
  Object& number = Text(root, "CountdownNumber", {}, kCountdownNumber);
  number.SetSize(kCountdownNumberSize);
  CountdownNumber& shows = Holder(root, "CountdownSeconds").Add<CountdownNumber>();
  Bind(shows, "countdown", countdown_label);
  Bind(shows, "number_text", number);
  // A player getting ready may press Space before the ball is there: it clicks no button then.
  root.engine().MuteKeyWhileShown(kKeySpace, number);
  return number;
}

Reach ReachOfBalls(const std::vector<Object*>& balls) {
  // Starts inside out, low above high, so that the first ball joined replaces all four bounds. A
  // ball of width 2 at (1, 2) gives low (0, 1) and high (2, 3). With no balls the inside-out reach
  // is returned as it is.
  Reach reach{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (const Object* ball : balls) {
    const Vec3 at = ball->position();
    const float radius = ball->size().x * 0.5f;
    reach = Joined(reach, {{at.x - radius, at.y - radius}, {at.x + radius, at.y + radius}});
  }
  return reach;
}

// The corners may come in either order, since each bound is picked per axis: (-3, 4) and (3, -2)
// with radius 0.5 give low (-3.5, -2.5) and high (3.5, 4.5).
Reach ReachBetween(Point2 corner, Point2 opposite, float radius) {
  return {{std::min(corner.x, opposite.x) - radius, std::min(corner.y, opposite.y) - radius},
          {std::max(corner.x, opposite.x) + radius, std::max(corner.y, opposite.y) + radius}};
}

Reach Joined(const Reach& a, const Reach& b) {
  return {{std::min(a.low.x, b.low.x), std::min(a.low.y, b.low.y)},
          {std::max(a.high.x, b.high.x), std::max(a.high.y, b.high.y)}};
}

TrainingRooms RoomsAround(const Screen& screen, const Object& menu, const Reach& reach) {
  TrainingRooms rooms;
  // The reach comes in world units while the Menu's box and the safe area are on the screen, so it
  // is converted before any room is measured from it.
  rooms.reach = screen.Seen(reach.low, reach.high);
  const Vec3 at = menu.position();
  const ScreenRect box = BoxOnScreen(screen.view, {at.x, at.y}, menu.size());
  const ScreenRect& safe = screen.safe;
  const float left = safe.left + kTextMargin;
  const float right = safe.right - kTextMargin;
  const float bottom = safe.bottom + kTextMargin;
  const float beside = box.right + kItemGap;
  rooms.beside_menu = {beside, box.bottom, right, box.top};
  // Takes the same inset off both sides. With left 0, right 20 and beside 3 it runs from 3 to 17,
  // whose middle, 10, is also the middle of the whole width.
  rooms.centred_by_menu = {beside, box.bottom, right - (beside - left), box.top};
  rooms.down_beside_menu = {beside, rooms.reach.top + kTextMargin, right, box.top};
  // No room is clamped: where the reach comes close to the bottom edge, this one's top can lie
  // under its bottom, and the caller gets it that way.
  rooms.below = {left, bottom, right, rooms.reach.bottom - kTextMargin};
  rooms.right = {rooms.reach.right + kTextMargin, bottom, safe.right, box.bottom - kTextMargin};
  return rooms;
}

void AddCountdownAreas(std::vector<Area>* areas, const TrainingRooms& rooms, Object& number,
                       Object& label) {
  const Point2 middle = rooms.reach.centre();
  const Point2 size = kCountdownNumberSize;
  const ScreenRect at{middle.x - size.x * 0.5f, middle.y - size.y * 0.5f, middle.x + size.x * 0.5f,
                      middle.y + size.y * 0.5f};
  areas->push_back({Fixed(number), at});
  // Only the sides and the floor come from the room below the balls. The top hangs from the
  // number's box, so the label follows right under the number even where that is still inside the
  // reach.
  const ScreenRect under{rooms.below.left, rooms.below.bottom, rooms.below.right,
                         at.bottom - kItemGap};
  areas->push_back({Words(label, under.width()), under, Stand::kStart});
}

Object& TouchCamera(Object& root) {
  Object& camera = Holder(root, "Camera");
  // A mask with one bit set, at the index of the balls' layer; a layer of 3, say, would give 8.
  camera.Add<multitouch>().touchInputMask = 1 << kBallLayer;
  return camera;
}
