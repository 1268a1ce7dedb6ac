#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "texts/language.h"

// One label of a text component: the field that the screen wires the label to, and its text.
struct TextRow {
  std::string_view field;
  TextId text;
};

// A screen's text component: when it starts, it writes the text of each row, in the player's
// language and in the words for how the player presses, into the label that the screen wired
// to the row's field. `Self::kRows` lists the rows in declared order.
template <class Self, std::size_t kCount>
class TextComponent : public Behaviour<Self> {
 public:
  void Declare(Fields& fields) override {
    for (std::size_t i = 0; i < kCount; ++i) fields.Add(Self::kRows[i].field, labels_[i]);
  }
  void Start() override {
    for (std::size_t i = 0; i < kCount; ++i) {
      SetText(labels_[i], TextOf(this->store(), Self::kRows[i].text, this->engine().pointing()));
    }
  }
  static std::span<const TextRow> Rows() { return Self::kRows; }

 protected:
  Object* Label(std::size_t row) const { return labels_[row]; }

 private:
  std::array<Object*, kCount> labels_{};
};
