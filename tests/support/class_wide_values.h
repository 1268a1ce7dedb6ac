#pragma once

#include <functional>
#include <variant>
#include <vector>

#include "engine/engine.h"
#include "screens/component_classes.h"
#include "tests/support/value_kept.h"

// Class-wide values live for the whole process, so a test that changes them, or plays screens
// that do, puts them back when it ends, whatever its outcome: the next test in the same process
// starts from what the process had. This guard keeps every class-wide value that the game's
// component classes declare (KeepValue keeps one).
class KeepClassWideValues {
 public:
  KeepClassWideValues() {
    for (const ClassWideValues& entry : ComponentClassesWithSharedValues()) {
      Fields fields;
      entry.declare(fields);
      for (const Field& field : fields.fields()) {
        std::visit(
            [this](auto* value) {
              restore_.push_back([value, saved = *value] { *value = saved; });
            },
            field.place);
      }
    }
  }
  ~KeepClassWideValues() {
    for (const auto& restore : restore_) restore();
  }
  KeepClassWideValues(const KeepClassWideValues&) = delete;
  KeepClassWideValues& operator=(const KeepClassWideValues&) = delete;

 private:
  std::vector<std::function<void()>> restore_;
};
