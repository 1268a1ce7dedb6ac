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
// A button's name: its name from the table where it has one, else the title of the screen it
// opens where its name is a screen's (the chooser's regimes, which show only a number), else
// the words it shows: its label's, or those of the labels on it.
std::string ButtonName(const Store& store, const Object& button);
