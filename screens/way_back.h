#pragma once

class Engine;
class Object;

// A screen's way back, which Escape clicks in every front end (the game gives it to the
// engine): the shown, enabled button named "Back" or "Menu" (the frontmost one, when a panel
// shows its own above the screen's). A screen without one, such as the main menu, has no way
// back and Escape does nothing there.
const Object* FindWayBack(const Engine& engine);
