#pragma once

#include <memory>
#include <string>

#include "desktop/command_line.h"
#include "game/game.h"

// The game as the window plays it: the player's store in `data_dir`, new random draws each
// time for a person (a script's are the runner's), the developer keys and the house-ads
// settings as the options say. The debug log goes to `log` (null: nowhere), links to `opener`
// and shared results' pictures to `sharer`; nothing is recorded.
// The file of the player's saved keys and training history in `data_dir`.
std::string StorePath(const std::string& data_dir);

std::unique_ptr<Game> MakeWindowGame(const Options& options, const std::string& data_dir,
                                     LogSink* log, Host* opener, Host* sharer = nullptr);
