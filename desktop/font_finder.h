#pragma once

#include <string>

// The file of the best font that fontconfig has for the family (DejaVu Sans for the game's
// labels). Empty, with the reason in `error`, when there is none.
std::string FindFontFile(const std::string& family, std::string* error);
