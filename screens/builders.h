#pragma once

#include <string_view>

class Object;

// One builder per screen; each fills the screen's root.
void BuildMainMenu(Object& root);
void BuildNotReady(Object& root, std::string_view title);
