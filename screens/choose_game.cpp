#include <array>
#include <string>

#include "menus/choose_regime.h"
#include "menus/scene_url_controller.h"
#include "screens/builders.h"
#include "screens/layout.h"
#include "screens/navigation.h"
#include "texts/screen_texts.h"

using namespace layout;

void BuildChooseGame(Object& root) {
  Backdrop(root);
  SceneUrlController& navigation = Navigation(root);
  ChooseRegime& chooser = Holder(root, "Chooser").Add<ChooseRegime>();
  ChooseLang& texts = Holder(root, "Texts").Add<ChooseLang>();

  Bind(texts, "choose_text", Text(root, "Title", {0.0f, 4.2f}, kTitle));
  Object& back = ButtonBox(root, "Back", {-7.2f, -4.3f}, {2.6f, 0.8f});
  OnClick(back, navigation, "OpenScene", Arg::String("MainMenu"));
  Bind(texts, "back_text", back);

  struct Skill {
    const char* name;     // of the regimes' screens: "Reaction_1" ...
    const char* heading;  // the text field of the column's heading
    const char* special;  // the objects that hold regimes 5 and 6
    float x;
  };
  constexpr std::array<Skill, 3> kSkills{{{"Reaction", "react_text", "SpecialReaction", -5.4f},
                                          {"Speed", "speed_text", "SpecialSpeed", 0.0f},
                                          {"Attention", "attent_text", "SpecialAttention", 5.4f}}};
  for (const Skill& skill : kSkills) {
    Object& column = Holder(root, skill.name);
    Bind(texts, skill.heading, Text(column, "Heading", {skill.x, 3.0f}, kHeading));
    for (int regime = 1; regime <= 6; ++regime) {
      // Regimes 5 and 6 are the special ones: each stands in an object of its own, which the
      // chooser shows or hides.
      Object& parent =
          regime <= 4 ? column
                      : Holder(column, std::string(skill.special) + std::to_string(regime - 4));
      const float y = 2.0f - 1.0f * static_cast<float>(regime - 1) - (regime > 4 ? 0.3f : 0.0f);
      const std::string screen = std::string(skill.name) + "_" + std::to_string(regime);
      Object& button =
          ButtonBox(parent, screen, {skill.x, y}, {3.8f, 0.8f}, std::to_string(regime));
      OnClick(button, chooser, "OnPlayButton", Arg::String(screen));
    }
  }
}
