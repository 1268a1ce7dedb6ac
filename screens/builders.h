#pragma once

#include <string_view>

class Object;

// One builder per screen; each fills the screen's root.
void BuildMainMenu(Object& root);
void BuildChooseGame(Object& root);
void BuildStatistics(Object& root);
void BuildAchievements(Object& root);
void BuildProgress(Object& root);
void BuildSettings(Object& root);
void BuildReaction1(Object& root);
void BuildReaction2(Object& root);
void BuildReaction3(Object& root);
void BuildReaction4(Object& root);
void BuildReaction5(Object& root);
void BuildReaction6(Object& root);
// "Speed_1" to "Speed_5": one component serves them all, told apart by the screen's name.
void BuildSpeed(Object& root, std::string_view name);
void BuildSpeed6(Object& root);
// "Attention_1" to "Attention_5", likewise.
void BuildAttention(Object& root, std::string_view name);
void BuildAttention6(Object& root);
