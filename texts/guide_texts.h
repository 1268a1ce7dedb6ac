#pragma once

// Texts that tell a new player what a regime is, what a result means and what is still
// locked: the chooser's locked cards, the result panels' captions and marks, the speed
// screens' hints. A regime's own texts (its card's name and rule, its screen's hint) are keyed
// by its row in the language tables (texts/language.h).

#include <string>
#include <string_view>

#include "progress/regimes.h"
#include "texts/text_component.h"

// What a locked card of a special regime says: the skill's level that opens it
// ("Level 15 or an open-all pass"), or the booster that opens every regime for a training.
std::string LockedCardText(const Store& store);
// The record of a regime that has none yet.
inline constexpr std::string_view kNoRecordText = "—";
// The caption before a regime's record in our texts: a reaction regime's is its best average
// ("Лучшее среднее: "), as the result panel names it, the others' "Рекорд: ".
TextId RecordCaptionOf(RecordKind kind);

// The result panels' captions beyond the rows: which lines are this training and which the
// records, and the mark of a record just improved.
class ResultGuideLang : public TextComponent<ResultGuideLang, 4> {
 public:
  static constexpr const char* kClassName = "ResultGuideLang";
  static constexpr std::array<TextRow, 4> kRows{{
      {"this_training_text", TextId::kThisTraining},
      {"records_text", TextId::kRecords},
      {"new_record_text", TextId::kNewRecord},
      {"new_record2_text", TextId::kNewRecord},
  }};
};

// Between the level a skill holds and the one this training's experience leads it to.
inline constexpr std::string_view kLevelLeadsTo = " → ";

// The speed screens' hint line: the hint of the screen's regime, or the one that the others
// show.
class SpeedHintLang : public TextComponent<SpeedHintLang, 1> {
 public:
  static constexpr const char* kClassName = "SpeedHintLang";
  static constexpr std::array<TextRow, 1> kRows{{
      {"hint_text", TextId::kSpeedHint},
  }};

  void Start() override;
};

// The statistics screen's title.
class StatsGuideLang : public TextComponent<StatsGuideLang, 1> {
 public:
  static constexpr const char* kClassName = "StatsGuideLang";
  static constexpr std::array<TextRow, 1> kRows{{
      {"title_text", TextId::kStatistics},
  }};
};
