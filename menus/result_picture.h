#pragma once

#include <optional>
#include <string_view>

#include "engine/host.h"

class History;
class LocalDays;
class Store;

// The picture of a regime's last finished training, in the player's language: the skill and
// the regime's name, what the result is, the result with its unit, the record after it, and
// the day it was played; whether it was a new record (as its panel decided), the skill's level
// that its experience reaches (by the main menu's own rule), the day's card's streak; and the
// one line that a share sends with it. Its file is named by the moment it was played, as the
// player's clock showed it. None when the regime has no finished training.
std::optional<ResultPicture> ResultPictureOf(const Store& store, const History& history,
                                             std::string_view screen, LocalDays& days,
                                             bool new_record);
