#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "feedback/cue.h"
#include "storage/store.h"

// The player's settings: on/off switches, each declared once with its default. They live in
// a store of their own, never among the game's saved keys, as the text "on" or "off"; any
// other value, or none, reads as the default. A value that cannot be written stays in force
// for the run (the store says so once).
class Settings : public Switches {
 public:
  struct Row {
    std::string_view name;
    bool default_on;
  };
  static constexpr std::array<Row, 4> kRows{{
      {"sound", true},
      {"vibration", true},
      {"colour_cues", false},
      {"reduced_motion", false},
  }};

  explicit Settings(std::unique_ptr<Store> store);

  static bool Known(std::string_view name);
  // The names, in the table's order, separated by ", ".
  static std::string Names();
  // An unknown name reads as off.
  bool On(std::string_view name) const override;
  // An unknown name is not set.
  void Set(std::string_view name, bool on) override;
  // Every setting back to its default.
  void Reset();
  // The default of a known setting, for a front end that follows the system's own choice
  // (the page: reduced motion); a stored value still wins. Nothing is written.
  void SetDefault(std::string_view name, bool on);
  // Every setting with its value, in the table's order (for an export).
  std::vector<std::pair<std::string, bool>> List() const;
  // The store's entries that hold these settings (for an import, which writes them together
  // with the saved keys and the history), and their taking in once written: every other
  // setting is back at its default.
  static std::vector<Store::Entry> StoredEntries(
      const std::vector<std::pair<std::string, bool>>& settings);
  void Adopt(std::vector<Store::Entry> entries) { store_->Adopt(std::move(entries)); }

  bool sound() const { return On("sound"); }
  bool vibration() const { return On("vibration"); }
  bool colour_cues() const { return On("colour_cues"); }
  bool reduced_motion() const { return On("reduced_motion"); }

 private:
  std::unique_ptr<Store> store_;
  std::array<bool, kRows.size()> defaults_;
};
