#pragma once

#include <string>
#include <string_view>
#include <vector>

// Keyboard keys by code: 'A' to 'Z' and '0' to '9' stand for themselves.
using Key = int;
inline constexpr Key kKeyEscape = 27;
inline constexpr Key kKeyTab = 9;
inline constexpr Key kKeyEnter = 13;
inline constexpr Key kKeySpace = 32;
inline constexpr Key kKeyLeft = 1001;
inline constexpr Key kKeyRight = 1002;
inline constexpr Key kKeyUp = 1003;
inline constexpr Key kKeyDown = 1004;
inline constexpr Key kKeyNone = -1;

// "D", "r", "Escape", "Tab", "Left" -> the key's code; kKeyNone for a name that names no key.
Key KeyFromName(std::string_view name);
std::string KeyName(Key key);

enum class TouchPhase { kBegan, kMoved, kStationary, kEnded, kCancelled };

// A finger on the screen, in world units.
struct Touch {
  TouchPhase phase = TouchPhase::kBegan;
  float x = 0.0f;
  float y = 0.0f;
  int finger = 0;
};

bool TouchPhaseFromName(std::string_view name, TouchPhase* phase);

// How the player presses: with a finger or with a mouse. The front end tells the engine, and
// the words of a hint follow it ("Tap" or "Click").
enum class Pointing { kTouch, kMouse };
// The kind's name, "touch" or "mouse", as the runner writes it.
std::string_view PointingName(Pointing pointing);
// "touch" or "mouse" -> the kind; false for another name.
bool PointingFromName(std::string_view name, Pointing* pointing);
