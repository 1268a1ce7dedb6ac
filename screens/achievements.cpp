#include <array>
#include <string>

#include "menus/scene_url_controller.h"
#include "progress/achievement_steps.h"
#include "screens/achievement_pictures.h"
#include "screens/builders.h"
#include "screens/icons.h"
#include "screens/layout.h"
#include "screens/navigation.h"
#include "statistics/achievement_guide.h"
#include "statistics/achievements_controller.h"
#include "texts/screen_texts.h"

using namespace layout;

namespace {

// An image without a picture yet: the controller sets it.
Object& StepImage(Object& parent, std::string name, Point2 at, float side) {
  Object& image = Holder(parent, std::move(name), at);
  image.SetSize({side, side});
  image.image() = Image{};
  return image;
}

}  // namespace

void BuildAchievements(Object& root) {
  Backdrop(root);
  SceneUrlController& navigation = Navigation(root);
  ShopLang& captions = Holder(root, "Texts").Add<ShopLang>();
  Achievements_Controller& controller = Holder(root, "Controller").Add<Achievements_Controller>();
  AchievementGuide& guide = Holder(root, "Guide").Add<AchievementGuide>();

  Bind(captions, "achievement_hint_text", Text(root, "Hint", {0.0f, 4.1f}, kHeading));
  Object& back = BackButton(root, navigation);
  Bind(captions, "back_text", back);

  // The achievements in a row, by number; each button shows the picture of its steps reached
  // and opens the hint panel.
  struct Achievement {
    const char* button;
    const char* sprites;
    float x;
  };
  constexpr std::array<Achievement, kAchievementCount> kAchievements{{
      {"ReactionAchievement", "react_sprites", -6.4f},
      {"SpeedAchievement", "speed_sprites", -3.2f},
      {"AttentionAchievement", "att_sprites", 0.0f},
      {"BoostersAchievement", "boost_sprites", 3.2f},
      {"TrainingsAchievement", "played_sprites", 6.4f},
  }};
  // A medal's name may take the room between its neighbours' medals, less a gap between names.
  const float name_room = kAchievements[1].x - kAchievements[0].x - kTextGap;
  std::vector<Object*> main_images;
  std::vector<Object*> names;
  for (int number = 0; number < kAchievementCount; ++number) {
    const Achievement& achievement = kAchievements[number];
    Object& button = IconButton(root, achievement.button, {achievement.x, 0.6f}, 2.6f, nullptr);
    OnClick(button, controller, "OpenPanel", Arg::Number(number));
    OnClick(button, guide, "ShowGuide", Arg::Number(number));
    names.push_back(&WithRoom(
        Text(root, std::string(achievement.button) + "Name", {achievement.x, -1.15f}, kSmall),
        name_room));
    main_images.push_back(&button);
    Bind(controller, achievement.sprites, AchievementPictures(number));
  }
  Bind(controller, "ach_img_main", main_images);
  Bind(guide, "names", names);

  // The hint panel, over the row: the tasks, the reward, a picture per step, and Close.
  Object& panel = ModalPanel(root, "HintPanel", {0.0f, 0.0f}, {12.4f, 8.6f});
  Bind(controller, "achievement_hint_panel", panel);
  Bind(guide, "title_text", Text(panel, "Title", {0.0f, 3.6f}, kHeading));
  // The reward and the count of steps share a line: the reward runs to x 0.6 at most, the count
  // from there.
  constexpr float kRewardEnd = 0.6f;
  Bind(guide, "steps_text",
       RoomUntil(Text(panel, "Steps", {5.6f, -1.0f}, kSmall, "", Align::kRight, kMutedText),
                 kRewardEnd, kTextGap / 2));
  Bind(controller, "task_text", Text(panel, "Tasks", {-5.6f, 2.0f}, kBody, "", Align::kLeft));
  Bind(controller, "reward_text",
       RoomUntil(Text(panel, "Reward", {-5.6f, -1.0f}, kBody, "", Align::kLeft, kMutedText),
                 kRewardEnd, kTextGap / 2));
  std::vector<Object*> step_images;
  for (int step = 0; step < kStepsPerAchievement; ++step) {
    const float x = -2.0f + 2.0f * static_cast<float>(step);
    step_images.push_back(&StepImage(panel, "Step" + std::to_string(step + 1), {x, -2.6f}, 1.6f));
  }
  Bind(controller, "hint_panel_img", step_images);
  Object& close = ButtonBox(panel, "Close", {4.6f, -3.55f}, {2.4f, kFingerHigh});
  OnClick(close, controller, "ClosePanel");
  Bind(captions, "close_text", close);
}
