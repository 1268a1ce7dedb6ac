#pragma once

class Engine;
class Object;

// A screen's main action, where the focus's first step forward lands in every front end (the
// game gives it to the engine): Play on the main menu, Progress on the statistics screen, and
// on a training's result panel Restart, the same training again. Every other screen starts
// with its first button in reading order, which is its main action already: the chooser's
// first training, the progress screen's first skill, the first achievement, the settings'
// first switch, a panel's first button, and a training in play its Menu, the only one. Null
// where the screen's main action is not reachable now (a panel stands over it).
const Object* FindMainAction(const Engine& engine);
