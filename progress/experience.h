#pragma once

#include <cstdint>
#include <string_view>

class Engine;
class Store;

// The experience factor, read at the moment of the award: "ExpBoostAchiev" + "ExpBoostMult"
// (1, 3 or 5).
std::int32_t ExperienceFactor(const Store& store);

// What a running experience multiplier adds to the factor ("ExpBoostMult" while it runs).
inline constexpr std::int32_t kMultiplierBoost = 2;
// The factor that the next award applies with a multiplier running: the one running, or the
// one used now.
std::int32_t FactorWithMultiplier(const Store& store);

// What a training of `points` is worth now: points × the experience factor, stopping at the
// largest integer. The award adds it, and a result panel shows it as the experience received.
std::int32_t ExperienceFor(const Store& store, std::int32_t points);

// The experience award at the end of a training: adds ExperienceFor(points) to the skill's
// experience key and returns the amount added.
std::int32_t AwardExperience(Store& store, std::string_view experience_key, std::int32_t points);

// Every finished training uses up the one-time experience multiplier, running or not.
void UseUpMultiplier(Store& store);

// The end of every finished training, whatever its regime: the experience award with the
// regime's points, then the training's row in the history (the screen's name, the result
// behind the panel's first line, unrounded, the points and the experience added). Returns the
// experience added.
std::int32_t FinishTraining(Engine& engine, std::string_view experience_key, float result,
                            std::int32_t points);
