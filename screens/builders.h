#pragma once

class Object;

// One builder per menu screen; each fills the screen's root. A regime's screen registers its
// own builder instead (screens/regime_screens.h).
void BuildMainMenu(Object& root);
void BuildChooseGame(Object& root);
void BuildStatistics(Object& root);
void BuildAchievements(Object& root);
void BuildProgress(Object& root);
void BuildSettings(Object& root);
