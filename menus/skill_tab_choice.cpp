/*
 * Moves the skill columns between two layouts: all of them under headings, or one of them under a
 * row of tabs. ShowAsTabs sets the layout and Choose the column; both end in Show, which applies
 * the whole state. The chosen index is static, so a later instance starts from it.
 */
#include "menus/skill_tab_choice.h"

#include <string>

#include "engine/object.h"
#include "feedback/chosen_colour.h"

std::int32_t SkillTabChoice::chosen = 0;

void SkillTabChoice::DeclareShared(Fields& fields) { fields.Shared("chosen", chosen); }

void SkillTabChoice::Declare(Fields& fields) {
  DeclareShared(fields);
  fields.Add("tabs", tabs).Add("columns", columns).Add("headings", headings);
  fields.Op("Choose", [this](double skill) {
    // Tested before the cast because converting an out-of-range double is undefined; with three
    // columns, 2.9 picks column 2 and 3.0 is ignored.
    if (skill >= 0.0 && skill < static_cast<double>(columns.size())) {
      Choose(static_cast<std::size_t>(skill));
    }
  });
}

void SkillTabChoice::Start() {
  for (std::size_t i = 0; i < tabs.size() && i < headings.size(); ++i) {
    if (tabs[i] && headings[i] && headings[i]->label()) {
      SetText(tabs[i], headings[i]->label()->text);
    }
  }
}

void SkillTabChoice::ShowAsTabs(bool tabs_shown) {
  as_tabs_ = tabs_shown;
  Show();
}

void SkillTabChoice::Choose(std::size_t skill) {
  chosen = static_cast<std::int32_t>(skill);
  Show();
}

void SkillTabChoice::Show() {
  // Taken once, before the first recolouring below; taken later, the chosen tab would record
  // kChosen as its own colour.
  if (own_.empty()) {
    for (const Object* tab : tabs)
      own_.push_back(tab && tab->sprite() ? tab->sprite()->colour : Colour{});
  }
  const std::size_t shown = chosen >= 0 && static_cast<std::size_t>(chosen) < columns.size()
                                ? static_cast<std::size_t>(chosen)
                                : 0;
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    if (!tabs[i]) continue;
    tabs[i]->SetShown(as_tabs_);
    if (tabs[i]->sprite()) tabs[i]->sprite()->colour = i == shown ? kChosen : own_[i];
  }
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (columns[i]) columns[i]->SetShown(!as_tabs_ || i == shown);
  }
  for (Object* heading : headings) {
    if (heading) heading->SetShown(!as_tabs_);
  }
}
