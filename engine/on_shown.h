#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"

// Runs its listeners when its object is first shown: the screens bind an event of their own
// (a result panel appearing) to an operation with it.
class OnShown : public Behaviour<OnShown> {
 public:
  static constexpr const char* kClassName = "OnShown";

  void Wake() override {
    for (auto& listener : listeners) listener();
  }

  std::vector<std::function<void()>> listeners;
};
