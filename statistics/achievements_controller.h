#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "progress/achievement_steps.h"

// On the achievements screen: when the screen starts, shows for each achievement the picture
// of the steps reached; OpenPanel fills the hint panel with an achievement's tasks, reward
// and the pictures of its steps reached, ClosePanel hides it. The steps are those of the
// screen's start and do not follow later changes.
class Achievements_Controller : public Behaviour<Achievements_Controller> {
 public:
  static constexpr const char* kClassName = "Achievements_Controller";

  void Declare(Fields& fields) override;
  void Start() override;

  // `ach_num` is an achievement number; any other number does nothing.
  void OpenPanel(int ach_num);
  void ClosePanel();

  Object* achievement_hint_panel = nullptr;
  Object* task_text = nullptr;
  Object* reward_text = nullptr;
  std::vector<std::string> tasks_ru;
  std::vector<std::string> rewards_ru;
  std::vector<std::string> tasks_en;
  std::vector<std::string> rewards_en;
  std::vector<Object*> hint_panel_img = std::vector<Object*>(kStepsPerAchievement, nullptr);
  std::vector<Object*> ach_img_main = std::vector<Object*>(kAchievementCount, nullptr);
  // Picture n of an achievement is the one for n steps reached.
  std::vector<const Picture*> react_sprites = NoPictures();
  std::vector<const Picture*> speed_sprites = NoPictures();
  std::vector<const Picture*> att_sprites = NoPictures();
  std::vector<const Picture*> played_sprites = NoPictures();
  std::vector<const Picture*> boost_sprites = NoPictures();

 private:
  static std::vector<const Picture*> NoPictures() {
    return std::vector<const Picture*>(kStepsPerAchievement + 1, nullptr);
  }
  // The pictures of an achievement, by achievement number.
  const std::vector<const Picture*>& Sprites(int ach_num) const;

  // Steps reached by achievement number (ach_reaction_lvl ... ach_plays_lvl).
  std::array<std::int32_t, kAchievementCount> steps_{};
};
