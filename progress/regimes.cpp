#include "progress/regimes.h"

#include <algorithm>

#include "progress/saved_keys.h"

namespace {

using enum RecordKind;
using namespace keys;

constexpr std::size_t kReaction = 0;
constexpr std::size_t kSpeed = 1;
constexpr std::size_t kAttention = 2;

constexpr std::array kRegimes = {
    Regime{kReaction, 1, "Reaction_1", false, kReactionTime, kR1BestAve, kR1Best},
    Regime{kReaction, 2, "Reaction_2", false, kReactionTime, kR2BestAve, kR2Best},
    Regime{kReaction, 3, "Reaction_3", false, kReactionTime, kR3BestAve, kR3Best},
    Regime{kReaction, 4, "Reaction_4", false, kReactionTime, kR4BestAve, kR4Best},
    Regime{kReaction, 5, "Reaction_5", true, kReactionTime, kR5BestAve, kR5Best},
    Regime{kReaction, 6, "Reaction_6", true, kReactionTime, kR6BestAve, kR6Best},
    Regime{kSpeed, 1, "Speed_1", false, kPoints, kSpeed1Best, {}},
    Regime{kSpeed, 2, "Speed_2", false, kPoints, kSpeed2Best, {}},
    Regime{kSpeed, 3, "Speed_3", false, kPoints, kSpeed3Best, {}},
    Regime{kSpeed, 4, "Speed_4", false, kPoints, kSpeed4Best, {}},
    Regime{kSpeed, 5, "Speed_5", true, kPoints, kSpeed5Best, {}},
    Regime{kSpeed, 6, "Speed_6", true, kPoints, kSpeed6Best, {}},
    Regime{kAttention, 1, "Attention_1", false, kAttentionTime, kAttention1Best, {}},
    Regime{kAttention, 2, "Attention_2", false, kAttentionTime, kAttention2Best, {}},
    Regime{kAttention, 3, "Attention_3", false, kAttentionTime, kAttention3Best, {}},
    Regime{kAttention, 4, "Attention_4", false, kAttentionTime, kAttention4Best, {}},
    Regime{kAttention, 5, "Attention_5", true, kAttentionTime, kAttention5Best, {}},
    Regime{kAttention, 6, "Attention_6", true, kAttentionTime, kAttention6Best, {}},
};

// The table is read by skill and number: its rows must stand in that order, numbered from 1.
constexpr bool InOrder() {
  for (std::size_t i = 0; i < kRegimes.size(); ++i) {
    const Regime& row = kRegimes[i];
    if (row.skill >= kSkillNames.size()) return false;
    const bool first = i == 0 || kRegimes[i - 1].skill != row.skill;
    if (first ? row.number != 1 : row.number != kRegimes[i - 1].number + 1) return false;
    if (i > 0 && kRegimes[i - 1].skill > row.skill) return false;
  }
  return true;
}
static_assert(InOrder(), "the regimes stand skill by skill, numbered from 1");

}  // namespace

std::span<const Regime> Regimes() { return kRegimes; }

std::span<const Regime> RegimesOf(std::size_t skill) {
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

std::optional<RegimeName> ParseRegime(std::string_view screen) {
  const Regime* regime = FindRegime(screen);
  if (!regime) return std::nullopt;
  return RegimeName{regime->skill, regime->number};
}

std::string RegimeScreen(std::size_t skill, int number) {
  return std::string(RegimesOf(skill)[static_cast<std::size_t>(number - 1)].screen);
}
