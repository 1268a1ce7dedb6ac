#pragma once

#include <span>

#include "tunables/tunable.h"

// The runner's own options, read by the same reader as the game's tunables.
inline constexpr Tunable kStoreTunable{
    .name = "store",
    .type = TunableType::kText,
    .help = "keep the preference store in FILE (created if missing)",
    .placeholder = "FILE"};
inline constexpr Tunable kSeedTunable{.name = "seed",
                                      .type = TunableType::kWhole,
                                      .help = "seed of the random source",
                                      .fallback = 1.0};
inline constexpr Tunable kNoDevTunable{.name = "no-dev",
                                       .type = TunableType::kSwitch,
                                       .help = "the developer shortcuts (keys D, R, S) are off"};

// The game's tunables as the runner has them: an ad load answers in the next frame.
std::span<const Tunable> RunnerGameTunables();

// The runner's own options, then the game's tunables, then --help and --version: the rows
// that its command line is read by and --help lists.
std::span<const Tunable> RunnerTunables();
