#pragma once

class Engine;
class Object;

// Escape goes back where a screen has a way back: the shown, enabled button named "Back" or
// "Menu" (the frontmost one, when a panel shows its own above the screen's). A screen without
// one, such as the main menu, has no way back and Escape does nothing there.
const Object* FindWayBack(const Engine& engine);

// Clicks the way back as the mouse would, by a press and a release at its middle: whatever
// covers it (a closing screen's overlay, a panel) stops that click as it stops the mouse.
// False when the screen has no way back.
bool GoBack(Engine& engine);
