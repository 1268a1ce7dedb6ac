#pragma once

#include <cstdint>
#include <vector>

#include "engine/colour.h"
#include "engine/component.h"

// The chooser's skills: side by side, a column of cards each, where the screen is wide enough;
// on a screen held upright, a tab per skill over the chosen skill's column alone. The tab
// chosen last stays chosen for the rest of the run (nothing is saved). A tab says what its
// column's heading says.
class SkillTabChoice : public Behaviour<SkillTabChoice> {
 public:
  static constexpr const char* kClassName = "SkillTabChoice";

  static void DeclareShared(Fields& fields);
  void Declare(Fields& fields) override;
  void Start() override;

  // Tabs over one column (upright), or every column under its heading and no tabs.
  void ShowAsTabs(bool tabs);
  void Choose(std::size_t skill);

  // In the skills' order: the tabs, the columns of cards, the columns' headings.
  std::vector<Object*> tabs;
  std::vector<Object*> columns;
  std::vector<Object*> headings;

  // The skill whose tab was chosen last in this run.
  static std::int32_t chosen;

 private:
  void Show();

  bool as_tabs_ = false;
  std::vector<Colour> own_;  // the tabs' colours as the screen made them
};
