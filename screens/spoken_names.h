#pragma once

#include <string>
#include <string_view>

class Object;
class Store;

// What a screen reader is told, in the player's language (texts/spoken_texts.h).

// "ru" or "en", for the page's language.
std::string_view SpokenLanguage(const Store& store);
// The screen's title; empty for a name that is no screen.
std::string ScreenTitle(const Store& store, std::string_view screen);
// A button's name: its name from the table where it has one; a medal's, by the achievement's
// name printed under it; a settings switch's, by its setting's caption and its state in words
// ("Sound: on"); else, where its name is a regime's screen, that screen's title and the regime's
// card name, with the line that a chooser's card shows under it ("Reaction 1. Yellow signal.
// Tap when the ball is yellow"); a locked card's, by its regime's screen title, the name on it
// and when it opens; else the words it shows, on its label or, without one, on the
// labels it holds (the day's card's entries). Every name holds the words that the player sees
// on or beside the button.
std::string ButtonName(const Store& store, const Object& button);
