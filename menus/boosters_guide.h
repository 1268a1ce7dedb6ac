#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "texts/text_ids.h"

class Store;

// Tells on the chooser what the last rewarded video earned: the chooser reloads after a
// video, and the boosters received since the last chooser started are shown for a few
// seconds ("+1 experience multiplier"), named by the kind whose count rose, with what that
// kind does. It only reads the counts.
class RewardNotice : public Behaviour<RewardNotice> {
 public:
  static constexpr const char* kClassName = "RewardNotice";

  static void DeclareShared(Fields& fields);
  void Declare(Fields& fields) override;
  void Start() override;
  void Update() override;

  Object* notice = nullptr;  // the notice's panel, hidden unless something was earned
  Object* notice_text = nullptr;
  Object* about_text = nullptr;  // what the boosters earned do
  float seconds = 4.0f;

  // The counts as the last chooser saw them; -1 before any chooser has been seen.
  static std::int32_t seen_received;
  static std::int32_t seen_exp;
  static std::int32_t seen_all;

 private:
  void Remember();
};

// "+1 experience multiplier", "+3 experience multipliers".
std::string EarnedText(const Store& store, std::int32_t count, NounId name);
