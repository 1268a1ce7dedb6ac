#pragma once

#include <vector>

class Engine;
class Object;

// The keyboard's reach. A button is reachable when a press at its middle would reach it and
// click it: shown, enabled, not paused beneath a full-screen card, and not covered by anything
// that takes presses there (a panel's shade, a closing screen's overlay). So the keyboard
// works the frontmost panel, or the screen when no panel stands over it.
bool Reachable(const Engine& engine, const Object& object);
bool ReachableButton(const Engine& engine, const Object& object);
// A button that would be reachable but for something in front of it: shown, enabled, and a
// press at its middle meets another object first (or the screen is paused beneath a card).
bool CoveredButton(const Engine& engine, const Object& object);
// Which of the two an object is, or neither (not an enabled button, hidden or destroyed), with
// one test of what a press at its middle meets.
enum class ButtonReach { kReachable, kCovered, kNeither };
ButtonReach ReachOfButton(const Engine& engine, const Object& object);
// A button that would be reachable but that it is disabled: a press there meets it and does
// nothing; or a disabled one without a collider, shown where a press meets nothing (a card that
// stands in for a locked one). A screen reader is told that it stands there, unavailable.
bool UnavailableButton(const Engine& engine, const Object& object);

// The reachable buttons in reading order: rows from the top down, each row from the left.
// Buttons whose middles differ in height by less than half the lower one's height share a row.
std::vector<Object*> FocusableButtons(const Engine& engine);
// The reachable and the unavailable buttons together, in the same reading order: what a
// screen reader lists.
std::vector<Object*> ListedButtons(const Engine& engine);
