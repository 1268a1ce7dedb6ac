#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Files that a run of ours wrote under a name of its own and would have moved into place, had it
// not been killed first: each such name holds the process id of the run that wrote it.

// The process id that a leftover's name `name` holds, or none for a name that is not one of the
// caller's pattern.
using LeftoverPid = std::function<std::optional<pid_t>(std::string_view name)>;

// Removes every regular file in `folder` whose name gives, through `pid_of`, the id of a process
// that is gone: never a file of another name, nor one that a running process is writing (this
// one's included), nor what a link points to.
void RemoveLeftovers(const std::string& folder, const LeftoverPid& pid_of);

// The process id of a name that is `head` and the id's digits, and with `numbered` then "-" and
// the digits of an attempt's number; none for any other name.
std::optional<pid_t> PidAfter(std::string_view name, std::string_view head, bool numbered);
