#pragma once

#include <string_view>

class Object;

// One builder per screen; each fills the screen's root.
void BuildMainMenu(Object& root);
void BuildChooseGame(Object& root);
void BuildReaction1(Object& root);
// A screen still to come: it says so and offers the way back.
void BuildNotReady(Object& root, std::string_view title, std::string_view back_to);
