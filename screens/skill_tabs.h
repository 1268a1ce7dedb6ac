#pragma once

#include <vector>

#include "engine/component.h"
#include "screens/layout.h"

// The three skills' tabs, side by side: one control for the chooser and the progress screen.
// A tab is a button named by its skill (kSkillNames), under the holder "Tabs", in the skills'
// order; `texts`, if given, writes their captions into its fields react_text, speed_text and
// attent_text.
std::vector<Object*> AddSkillTabs(Object& root, Component* texts);

// The tabs as a row `width` wide, sharing it evenly (each as its caption needs, if wider).
layout::Item SkillTabsRow(const std::vector<Object*>& tabs, float width);
