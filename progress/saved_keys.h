#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "storage/store.h"

// Every key of the preference store, by name; no key name is assembled at run time.
namespace keys {
inline constexpr std::string_view kLang = "Lang";
inline constexpr std::string_view kExpIncr = "ExpIncr";
inline constexpr std::string_view kReactLevel = "ReactLevel";
inline constexpr std::string_view kSpeedLevel = "SpeedLevel";
inline constexpr std::string_view kAttentionLevel = "AttentionLevel";
inline constexpr std::string_view kReactExp = "ReactExp";
inline constexpr std::string_view kSpeedExp = "SpeedExp";
inline constexpr std::string_view kAttentionExp = "AttentionExp";
inline constexpr std::string_view kReactGames = "ReactGames";
inline constexpr std::string_view kSpeedGames = "SpeedGames";
inline constexpr std::string_view kAttentionGames = "AttentionGames";
inline constexpr std::string_view kExpBoost = "ExpBoost";
inline constexpr std::string_view kAllBoost = "AllBoost";
inline constexpr std::string_view kExpBoostAct = "ExpBoostAct";
inline constexpr std::string_view kAllBoostAct = "AllBoostAct";
inline constexpr std::string_view kExpBoostMult = "ExpBoostMult";
inline constexpr std::string_view kExpBoostAchiev = "ExpBoostAchiev";
inline constexpr std::string_view kBoostBoostAchiev = "BoostBoostAchiev";
inline constexpr std::string_view kBoostsReceived = "BoostsReceived";
inline constexpr std::string_view kAchievementsUnlocked = "AchievementsUnlocked";
inline constexpr std::string_view kStatsInfo = "StatsInfo";
inline constexpr std::string_view kOpenRegimes1 = "OpenRegimes1";
inline constexpr std::string_view kOpenRegimes2 = "OpenRegimes2";
inline constexpr std::string_view kOpenRegimes3 = "OpenRegimes3";
inline constexpr std::string_view kOpenRegimes4 = "OpenRegimes4";
inline constexpr std::string_view kAttention1Best = "Attention1Best";
inline constexpr std::string_view kAttention2Best = "Attention2Best";
inline constexpr std::string_view kAttention3Best = "Attention3Best";
inline constexpr std::string_view kAttention4Best = "Attention4Best";
inline constexpr std::string_view kAttention5Best = "Attention5Best";
inline constexpr std::string_view kAttention6Best = "Attention6Best";
inline constexpr std::string_view kSpeed1Best = "Speed1Best";
inline constexpr std::string_view kSpeed2Best = "Speed2Best";
inline constexpr std::string_view kSpeed3Best = "Speed3Best";
inline constexpr std::string_view kSpeed4Best = "Speed4Best";
inline constexpr std::string_view kSpeed5Best = "Speed5Best";
// Not among the first-run values: written only when a training of the sixth regime finishes.
inline constexpr std::string_view kSpeed6Best = "Speed6Best";
inline constexpr std::string_view kR1Best = "R1Best";
inline constexpr std::string_view kR2Best = "R2Best";
inline constexpr std::string_view kR3Best = "R3Best";
inline constexpr std::string_view kR4Best = "R4Best";
inline constexpr std::string_view kR5Best = "R5Best";
inline constexpr std::string_view kR6Best = "R6Best";
inline constexpr std::string_view kR1BestAve = "R1BestAve";
inline constexpr std::string_view kR2BestAve = "R2BestAve";
inline constexpr std::string_view kR3BestAve = "R3BestAve";
inline constexpr std::string_view kR4BestAve = "R4BestAve";
inline constexpr std::string_view kR5BestAve = "R5BestAve";
inline constexpr std::string_view kR6BestAve = "R6BestAve";
}  // namespace keys

// The value of a lower-is-better time record that means "no record yet".
inline constexpr float kNoTimeRecord = 2610.0f;

enum class KeyKind { kInt, kFloat, kString };

// Which guarded step of the first-run defaults writes a key: the progress block (guarded by
// "ReactLevel"), a block of its own (guarded by the key itself), or the statistics block
// (guarded by "StatsInfo").
enum class KeyBlock { kProgress, kOwn, kStatistics };

struct SavedKey {
  std::string_view name;
  KeyKind kind;
  KeyBlock block;
  std::int32_t first_int;
  float first_float;
  std::string_view first_string;

  Store::Value FirstRunValue() const;
};

// The catalogue of all saved keys, in the order the first-run defaults write them.
std::span<const SavedKey> SavedKeys();
const SavedKey* FindSavedKey(std::string_view name);
// The kind of any key the game writes: the catalogue's, and the records written only when a
// training finishes; nullopt for a key that is not the game's own.
std::optional<KeyKind> GameKeyKind(std::string_view name);
