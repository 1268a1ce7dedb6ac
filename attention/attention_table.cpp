/*
 * Holds the fixed settings of the first five attention screens and finds them by exact screen
 * name.
 */
#include "attention/attention_table.h"

#include <array>

#include "progress/saved_keys.h"

namespace {

constexpr std::array<PointsBand, 2> kAttention1{{{20.0f, 1}, {9.0f, 5}}};
// The highest border a time exceeds decides: 26 s gives 1, 20 s gives 5, 15 s gives 10. At 14 s or
// less the row's fastest value, 15, applies.
constexpr std::array<PointsBand, 3> kAttention2{{{25.0f, 1}, {17.0f, 5}, {14.0f, 10}}};
constexpr std::array<PointsBand, 3> kAttention3{{{25.0f, 1}, {15.0f, 5}, {10.0f, 10}}};
// Regimes 4 and 5 share their table.
constexpr std::array<PointsBand, 2> kAttention4And5{{{20.0f, 5}, {10.0f, 15}}};

constexpr std::array<AttentionScreenRow, 5> kRows{{
    {"Attention_1", 30, kAttention1, 10, keys::kAttention1Best},
    {"Attention_2", 60, kAttention2, 15, keys::kAttention2Best},
    {"Attention_3", 90, kAttention3, 15, keys::kAttention3Best},
    {"Attention_4", 32, kAttention4And5, 20, keys::kAttention4Best},
    {"Attention_5", 20, kAttention4And5, 20, keys::kAttention5Best},
}};

}  // namespace

const AttentionScreenRow* FindAttentionScreen(std::string_view screen) {
  for (const AttentionScreenRow& row : kRows) {
    // The pointer leads into the constant table, so it stays valid for the whole run and the
    // caller must not free it.
    if (row.screen == screen) return &row;
  }
  return nullptr;
}

std::int32_t AttentionPointsOf(std::string_view screen, float time) {
  const AttentionScreenRow* row = FindAttentionScreen(screen);
  if (!row) return 0;
  return PointsOf(time, row->bands, row->fastest);
}
