#pragma once

// The moments of the game that the readability and fit tests look at: every screen, its panels
// and cards, the ad card, the effects' words, each reached by runner lines after a fresh start
// in a language, and, for a training played to its panel, by a player who presses what the
// training asks for.

#include <string>
#include <vector>

#include "sim/session.h"

struct Moment {
  std::string name;
  std::vector<std::string> lines;
  bool played = false;  // then PlayToThePanel
  bool effect = false;  // an effect's word is among its texts
};

// Every training screen's name, skill by skill.
std::vector<std::string> TrainingScreens();
// The table: each screen in each state (its panels open, its countdown, its play, its result).
std::vector<Moment> Moments();

// Presses, a frame at a time, every yellow ball (the reaction trainings), or one ball to clear
// (the attention trainings, the true balls of the sixth), until the result panel shows; the
// speed trainings run out their time on their own. False when none shows after five minutes.
bool PlayToThePanel(Session& session);

// Brings a fresh session to the moment, in the language ("ru", "en"): false, with what went
// wrong, when a line fails or the panel never shows.
bool ReachMoment(Session& session, const Moment& moment, const std::string& language,
                 std::string* failure);
