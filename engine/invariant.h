#pragma once

#include <string>

// Stops the program where the code breaks a rule of its own (a screen wired by a name that no
// component declares, a copy that cannot be made right): a fault in the program, never in what
// a player or a file gave it. The reason goes to standard error as one line, then the program
// aborts, so that a test or a debugger sees where.
[[noreturn]] void BrokenInvariant(const std::string& reason);
