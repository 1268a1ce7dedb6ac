/*
 * Holds the table of regimes and answers lookups by skill or by screen. The table is constant and
 * its order is checked at compile time, which lets RegimesOf return a skill's rows as one unbroken
 * slice. Spans and pointers handed out point into the table itself, so they stay valid for the
 * whole run.
 */
#include "progress/regimes.h"

#include <algorithm>

#include "progress/saved_keys.h"

namespace {

using enum RecordKind;
using namespace keys;

// The last two fields are both plain key names, so the compiler won't notice if they are swapped:
// the best average comes first, the best single time second.
constexpr std::array kRegimes = {
    Regime{kReactionSkill, 1, "Reaction_1", false, kReactionTime, kR1BestAve, kR1Best},
    Regime{kReactionSkill, 2, "Reaction_2", false, kReactionTime, kR2BestAve, kR2Best},
    Regime{kReactionSkill, 3, "Reaction_3", false, kReactionTime, kR3BestAve, kR3Best},
    Regime{kReactionSkill, 4, "Reaction_4", false, kReactionTime, kR4BestAve, kR4Best},
    Regime{kReactionSkill, 5, "Reaction_5", true, kReactionTime, kR5BestAve, kR5Best},
    Regime{kReactionSkill, 6, "Reaction_6", true, kReactionTime, kR6BestAve, kR6Best},
    Regime{kSpeedSkill, 1, "Speed_1", false, kPoints, kSpeed1Best, {}},
    Regime{kSpeedSkill, 2, "Speed_2", false, kPoints, kSpeed2Best, {}},
    Regime{kSpeedSkill, 3, "Speed_3", false, kPoints, kSpeed3Best, {}},
    Regime{kSpeedSkill, 4, "Speed_4", false, kPoints, kSpeed4Best, {}},
    Regime{kSpeedSkill, 5, "Speed_5", true, kPoints, kSpeed5Best, {}},
    Regime{kSpeedSkill, 6, "Speed_6", true, kPoints, kSpeed6Best, {}},
    Regime{kAttentionSkill, 1, "Attention_1", false, kAttentionTime, kAttention1Best, {}},
    Regime{kAttentionSkill, 2, "Attention_2", false, kAttentionTime, kAttention2Best, {}},
    Regime{kAttentionSkill, 3, "Attention_3", false, kAttentionTime, kAttention3Best, {}},
    Regime{kAttentionSkill, 4, "Attention_4", false, kAttentionTime, kAttention4Best, {}},
    Regime{kAttentionSkill, 5, "Attention_5", true, kAttentionTime, kAttention5Best, {}},
    Regime{kAttentionSkill, 6, "Attention_6", true, kAttentionTime, kAttention6Best, {}},
};

// The table is read by skill and number: its rows must stand in that order, numbered from 1,
// each skill with a regime at least.
constexpr bool InOrder() {
  // A skill without rows would pass the order checks below, so its presence is tested separately.
  for (std::size_t skill = 0; skill < kSkillNames.size(); ++skill) {
    bool any = false;
    for (const Regime& row : kRegimes) any = any || row.skill == skill;
    if (!any) return false;
  }
  for (std::size_t i = 0; i < kRegimes.size(); ++i) {
    const Regime& row = kRegimes[i];
    if (row.skill >= kSkillNames.size()) return false;
    // Row 6 is Speed 1 and follows a Reaction row, so its number must be 1; row 7 has the same
    // skill as row 6 and must be 2.
    const bool first = i == 0 || kRegimes[i - 1].skill != row.skill;
    if (first ? row.number != 1 : row.number != kRegimes[i - 1].number + 1) return false;
    // Catches a skill out of order, which the numbering alone would let through if its numbers
    // restart at 1.
    if (i > 0 && kRegimes[i - 1].skill > row.skill) return false;
  }
  return true;
}
static_assert(InOrder(), "the regimes stand skill by skill, numbered from 1, none left out");

}  // namespace

std::span<const Regime> Regimes() { return kRegimes; }

std::span<const Regime> RegimesOf(std::size_t skill) {
  // For skill 1 the first search stops at row 6 and the second at row 12, giving six rows. For an
  // unknown skill the first search reaches the end, the second starts there, and the span is
  // empty.
  const auto first = std::find_if(kRegimes.begin(), kRegimes.end(),
                                  [skill](const Regime& row) { return row.skill == skill; });
  const auto end = std::find_if(first, kRegimes.end(),
                                [skill](const Regime& row) { return row.skill != skill; });
  return {first, end};
}

const Regime* FindRegime(std::string_view screen) {
  for (const Regime& row : kRegimes) {
    if (row.screen == screen) return &row;
  }
  return nullptr;
}
