#pragma once

#include <string>

// The file of the best font that fontconfig has for the family (DejaVu Sans for the game's
// labels). Empty, with the reason in `error`, when there is none.
std::string FindFontFile(const std::string& family, std::string* error);

// The labels' font: DejaVu Sans where fonts-dejavu-core puts it (run.sh installs it), without
// asking fontconfig, whose start costs some milliseconds before the first frame; else
// fontconfig's best for the family.
std::string FindLabelFont(std::string* error);
