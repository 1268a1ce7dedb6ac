#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"

// The chooser's cards: each regime's name, and beneath it its rule in one line until the
// player has a record in it, the record from then on, in the player's language; and the locked
// cards of the special regimes, shown where the chooser keeps a special regime hidden. Written
// once, when the chooser starts, after the special regimes have been decided.
class RegimeCards : public Behaviour<RegimeCards> {
 public:
  static constexpr const char* kClassName = "RegimeCards";

  void Declare(Fields& fields) override;
  void Start() override;

  // The cards, by their regime's screen name; the labels in the same order.
  std::vector<std::string> screens;
  std::vector<Object*> names;
  std::vector<Object*> rules;
  std::vector<Object*> bests;
  // Each special regime's object and the locked card that stands in for it.
  std::vector<Object*> specials;
  std::vector<Object*> locks;
  // The locked cards' labels: the regime's name and when it opens.
  std::vector<Object*> lock_names;
  std::vector<Object*> lock_texts;
};

// The record of a card's regime with its unit ("0.2833 s", "25 points"); none while it holds
// its first-run value.
std::optional<std::string> CardRecordValue(const Store& store, const std::string& screen);
// A record as a card shows it: "Best: 0.2833 s", "Best: 25 points", "Best: —" while there is
// none.
std::string CardRecordText(const Store& store, const std::string& screen);
