#include "screens/regime_screens.h"

namespace {

// Made on first use, so that registrations from any file find it there; a deque keeps the
// entries where they are as more come.
std::deque<RegimeScreenEntry>& Registered() {
  static std::deque<RegimeScreenEntry> entries;
  return entries;
}

}  // namespace

RegimeScreenRegistration::RegimeScreenRegistration(
    std::initializer_list<RegimeScreenEntry> entries) {
  for (const RegimeScreenEntry& entry : entries) Registered().push_back(entry);
}

const RegimeScreenEntry* FindRegimeScreen(const Regime& regime) {
  for (const RegimeScreenEntry& entry : Registered()) {
    if (entry.skill == regime.skill && entry.number == regime.number) return &entry;
  }
  return nullptr;
}

const std::deque<RegimeScreenEntry>& RegisteredRegimeScreens() { return Registered(); }
