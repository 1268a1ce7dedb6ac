/*
 * Ties the labels that each screen or panel wires to the ids of their texts. The classes hold data
 * and, but for one, no code of their own: TextComponent's Declare offers each row's field under
 * its name, and its Start writes the row's text into the label found there. A row's place in kRows
 * joins the two steps, since row i's label is kept in labels_[i]. The labels therefore have to be
 * wired after Declare and before Start.
 */
#pragma once

// The text components of every screen.

#include "texts/text_component.h"

// The field names are the screen's own and need not resemble the text: "bon_text" shows the
// achievements' caption and "lev_text" the statistics' one.
class MenuLang : public TextComponent<MenuLang, 4> {
 public:
  static constexpr const char* kClassName = "MenuLang";
  // The array's size has to equal the count given to TextComponent, which walks kRows up to that
  // count. With a size above the rows written, the rest would be zeroed rows: an empty field name
  // and the first id, kReactionCaption.
  static constexpr std::array<TextRow, 4> kRows{{
      {"play_text", TextId::kPlay},
      {"bon_text", TextId::kAchievements},
      {"lev_text", TextId::kStatistics},
      {"lang_text", TextId::kLanguageButton},
  }};
};

// The chooser's captions and those of its boosters panel sit in one component, so the panel's
// labels get their text at the same Start as the rest of the screen.
class ChooseLang : public TextComponent<ChooseLang, 10> {
 public:
  static constexpr const char* kClassName = "ChooseLang";
  static constexpr std::array<TextRow, 10> kRows{{
      {"choose_text", TextId::kChooseTraining},
      {"react_text", TextId::kReactionCaption},
      {"speed_text", TextId::kSpeedCaption},
      {"attent_text", TextId::kAttentionCaption},
      {"back_text", TextId::kBack},
      {"busters_text", TextId::kBoosters},
      {"boost_exp_name_text", TextId::kExpBoosterOneTime},
      {"boost_all_name_text", TextId::kAllBoosterOneTime},
      {"watch_text", TextId::kGetMoreBoosters},
      {"close_boosters_panel_text", TextId::kClose},
  }};
};

// Writes captions by id alone and fills in no counts. The three skill captions and kBack are the
// same ids that the chooser uses, so a change of such a text shows on both screens.
class StatsLang : public TextComponent<StatsLang, 13> {
 public:
  static constexpr const char* kClassName = "StatsLang";
  static constexpr std::array<TextRow, 13> kRows{{
      {"react_text", TextId::kReactionCaption},
      {"speed_text", TextId::kSpeedCaption},
      {"attent_text", TextId::kAttentionCaption},
      {"back_text", TextId::kBack},
      {"react_completed_text", TextId::kReactionCompleted},
      {"speed_completed_text", TextId::kSpeedCompleted},
      {"att_completed_text", TextId::kAttentionCompleted},
      {"all_completed_text", TextId::kAllCompleted},
      {"achievements_completed_text", TextId::kAchievementsUnlocked},
      {"boosters_completed_text", TextId::kBoostersReceived},
      {"progress_text", TextId::kProgress},
      // The days in a row on which the main menu's three trainings of the day were finished.
      {"streak_text", TextId::kCurrentStreakDays},
      {"best_streak_text", TextId::kBestStreakDays},
  }};
};

// The progress screen's fixed captions; the chart's own lines are written by its controller.
class ProgressLang : public TextComponent<ProgressLang, 6> {
 public:
  static constexpr const char* kClassName = "ProgressLang";
  // The title shares kProgress with the statistics screen's "progress_text", so one text has to
  // suit both places.
  static constexpr std::array<TextRow, 6> kRows{{
      {"title_text", TextId::kProgress},
      {"react_text", TextId::kReactionCaption},
      {"speed_text", TextId::kSpeedCaption},
      {"attent_text", TextId::kAttentionCaption},
      {"recent_text", TextId::kLastTrainings},
      {"back_text", TextId::kBack},
  }};
};

class ShopLang : public TextComponent<ShopLang, 3> {
 public:
  static constexpr const char* kClassName = "ShopLang";
  // The rows follow the base's plain path: each text is written once, at Start.
  static constexpr std::array<TextRow, 3> kRows{{
      {"achievement_hint_text", TextId::kAchievementHint},
      {"back_text", TextId::kBack},
      {"close_text", TextId::kClose},
  }};
};

// The reaction screens' texts: the way back, then the hint of the screen's regime, or the
// one that the others show.
class ReaLang : public TextComponent<ReaLang, 2> {
 public:
  static constexpr const char* kClassName = "ReaLang";
  // The order matters here: the class's Start takes the hint by its index, 1, both for the label
  // and for the general text it passes on. A row put before "hint_text" would send the hint to the
  // wrong label.
  static constexpr std::array<TextRow, 2> kRows{{
      {"to_menu_text", TextId::kToMenu},
      {"hint_text", TextId::kReactionHint},
  }};

  // Runs the base's Start first, then writes row 1 again with the regime found by the screen's
  // name.
  void Start() override;
};

// Has the same two fields as ReaLang but keeps the base's Start, so its hint is the fixed
// kOneOfManyHint whatever the regime.
class Rea4Lang : public TextComponent<Rea4Lang, 2> {
 public:
  static constexpr const char* kClassName = "Rea4Lang";
  static constexpr std::array<TextRow, 2> kRows{{
      {"to_menu_text", TextId::kToMenu},
      {"hint_text", TextId::kOneOfManyHint},
  }};
};

class SpeedLang : public TextComponent<SpeedLang, 2> {
 public:
  static constexpr const char* kClassName = "SpeedLang";
  // Only the caption is written here, at Start; this class does nothing when the points change.
  static constexpr std::array<TextRow, 2> kRows{{
      {"to_menu_text", TextId::kToMenu},
      {"points_text", TextId::kPointsSoFar},
  }};
};

// The sixth speed regime's hint, beside the texts that every speed screen has.
class Speed6HintLang : public TextComponent<Speed6HintLang, 1> {
 public:
  static constexpr const char* kClassName = "Speed6HintLang";
  // Its field differs from both of SpeedLang's, so the two components write to separate labels and
  // the order of their starts makes no difference.
  static constexpr std::array<TextRow, 1> kRows{{
      {"hint_text", TextId::kFirstMoveHint},
  }};
};

class AttentionLang : public TextComponent<AttentionLang, 2> {
 public:
  static constexpr const char* kClassName = "AttentionLang";
  static constexpr std::array<TextRow, 2> kRows{{
      {"to_menu_text", TextId::kToMenu},
      {"press_text", TextId::kPressTheBalls},
  }};
};

// Declares the same field names as AttentionLang, so a screen wires either one alike; only the
// text under "press_text" differs.
class Attention6Lang : public TextComponent<Attention6Lang, 2> {
 public:
  static constexpr const char* kClassName = "Attention6Lang";
  static constexpr std::array<TextRow, 2> kRows{{
      {"to_menu_text", TextId::kToMenu},
      {"press_text", TextId::kPressTheWhiteBalls},
  }};
};

class ReactionResultPanelLang : public TextComponent<ReactionResultPanelLang, 8> {
 public:
  static constexpr const char* kClassName = "ReactionResultPanelLang";
  // The restart caption's field is "again_text" here, but "restart_text" on the other two result
  // panels. The names have to match what the panel wires, so they can't be evened out here alone.
  static constexpr std::array<TextRow, 8> kRows{{
      {"res_text", TextId::kResult},
      {"mid_time_text", TextId::kAverageTime},
      {"best_time_text", TextId::kBestTime},
      {"exp_received_text", TextId::kExpReceived},
      {"menu_text", TextId::kMenu},
      {"again_text", TextId::kRestart},
      {"best_mid_time_text", TextId::kBestAverageTime},
      {"best_best_time_text", TextId::kBestTimeEver},
  }};
};

class SpeedResultPanelLang : public TextComponent<SpeedResultPanelLang, 6> {
 public:
  static constexpr const char* kClassName = "SpeedResultPanelLang";
  // "points_text" is also a field of SpeedLang, with another text: kPointsScored for the finished
  // result, kPointsSoFar during the training.
  static constexpr std::array<TextRow, 6> kRows{{
      {"res_text", TextId::kResult},
      {"points_text", TextId::kPointsScored},
      {"record_text", TextId::kRecord},
      {"exp_received_text", TextId::kExpReceived},
      {"menu_text", TextId::kMenu},
      {"restart_text", TextId::kRestart},
  }};
};

class AttentionResultLang : public TextComponent<AttentionResultLang, 6> {
 public:
  static constexpr const char* kClassName = "AttentionResultLang";
  // "best_time_text" shows the same kBestTime as on the reaction panel, which has further rows for
  // its all-time bests.
  static constexpr std::array<TextRow, 6> kRows{{
      {"res_text", TextId::kResult},
      {"time_text", TextId::kTime},
      {"best_time_text", TextId::kBestTime},
      {"exp_received_text", TextId::kExpReceived},
      {"menu_text", TextId::kMenu},
      {"restart_text", TextId::kRestart},
  }};
};
