/*
 * Lists the saved keys with their kind, block and first-run value, and tells what kind a key
 * holds. WriteFirstRunDefaults walks this list to fill a store and to reset values of the wrong
 * kind. GameKeyKind looks further, into the regimes' record keys, because not every record has a
 * row here.
 */
#include "progress/saved_keys.h"

#include <array>

#include "progress/regimes.h"

namespace {

// These helpers fill only the value field that matches the kind; FirstRunValue never reads the
// other two.
constexpr SavedKey Int(std::string_view name, KeyBlock block, std::int32_t value) {
  return {name, KeyKind::kInt, block, value, 0.0f, {}};
}
constexpr SavedKey Float(std::string_view name, KeyBlock block, float value) {
  return {name, KeyKind::kFloat, block, 0, value, {}};
}
constexpr SavedKey String(std::string_view name, KeyBlock block, std::string_view value) {
  return {name, KeyKind::kString, block, 0, 0.0f, value};
}

constexpr auto P = KeyBlock::kProgress;
constexpr auto O = KeyBlock::kOwn;
constexpr auto S = KeyBlock::kStatistics;

using namespace keys;

// The block decides when a key reaches an existing store. Rows in P are written only while
// kReactLevel is missing and rows in S only while kStatsInfo is, so a key added there won't reach
// a store that already has the guard; a row in O is tested by itself. Each guard must stay in its
// own block, or that block would be written over again at the next pass.
constexpr std::array kCatalogue = {
    Int(kExpIncr, P, 1),
    String(kLang, P, "ru"),
    Int(kReactLevel, P, 1),
    Int(kSpeedLevel, P, 1),
    Int(kAttentionLevel, P, 1),
    Int(kReactExp, P, 0),
    Int(kSpeedExp, P, 0),
    Int(kAttentionExp, P, 0),
    Int(kOpenRegimes1, P, 0),
    Int(kOpenRegimes2, P, 0),
    Int(kOpenRegimes3, P, 0),
    Int(kOpenRegimes4, P, 0),
    Float(kAttention1Best, P, kNoTimeRecord),
    Float(kAttention2Best, P, kNoTimeRecord),
    Float(kAttention3Best, P, kNoTimeRecord),
    Float(kAttention4Best, P, kNoTimeRecord),
    Float(kAttention5Best, P, kNoTimeRecord),
    Float(kAttention6Best, P, kNoTimeRecord),
    Int(kSpeed1Best, P, 0),
    Int(kSpeed2Best, P, 0),
    Int(kSpeed3Best, P, 0),
    Int(kSpeed4Best, P, 0),
    Int(kSpeed5Best, P, 0),
    Float(kR1Best, P, kNoTimeRecord),
    Float(kR2Best, P, kNoTimeRecord),
    Float(kR3Best, P, kNoTimeRecord),
    Float(kR4Best, P, kNoTimeRecord),
    Float(kR5Best, P, kNoTimeRecord),
    Float(kR6Best, P, kNoTimeRecord),
    Float(kR1BestAve, P, kNoTimeRecord),
    Float(kR2BestAve, P, kNoTimeRecord),
    Float(kR3BestAve, P, kNoTimeRecord),
    Float(kR4BestAve, P, kNoTimeRecord),
    Float(kR5BestAve, P, kNoTimeRecord),
    Float(kR6BestAve, P, kNoTimeRecord),
    Int(kExpBoost, P, 2),
    Int(kAllBoost, P, 1),
    String(kExpBoostAct, P, "no"),
    String(kAllBoostAct, P, "no"),
    Int(kExpBoostMult, O, 0),
    Int(kExpBoostAchiev, O, 1),
    Int(kBoostBoostAchiev, O, 1),
    String(kStatsInfo, S, "yes"),
    Int(kReactGames, S, 0),
    Int(kSpeedGames, S, 0),
    Int(kAttentionGames, S, 0),
    Int(kAchievementsUnlocked, S, 0),
    Int(kBoostsReceived, S, 0),
};

}  // namespace

// The type returned matters as much as the value: first_run.cpp compares its variant index with
// the stored one to find values of the wrong kind.
Store::Value SavedKey::FirstRunValue() const {
  switch (kind) {
    case KeyKind::kInt:
      return first_int;
    case KeyKind::kFloat:
      return first_float;
    case KeyKind::kString:
      break;
  }
  // Makes an owning string, since the catalogue holds only a view.
  return std::string(first_string);
}

std::span<const SavedKey> SavedKeys() { return kCatalogue; }

const SavedKey* FindSavedKey(std::string_view name) {
  for (const SavedKey& key : kCatalogue) {
    if (key.name == name) return &key;
  }
  return nullptr;
}

std::optional<KeyKind> GameKeyKind(std::string_view name) {
  // The catalogue answers first; the regimes are searched only for names it lacks.
  if (const SavedKey* key = FindSavedKey(name)) return key->kind;
  // A regime's records that have no first-run value, such as "Speed6Best", are written only
  // when its training finishes.
  for (const Regime& regime : Regimes()) {
    // Without the test for an empty second key, an empty name would match a regime that has none
    // and be taken for a game key.
    if (name == regime.record_key || (!regime.second_key.empty() && name == regime.second_key)) {
      // Both of a reaction regime's keys hold times, so one test on the record's kind serves
      // either key.
      return regime.record == RecordKind::kPoints ? KeyKind::kInt : KeyKind::kFloat;
    }
  }
  return std::nullopt;
}
