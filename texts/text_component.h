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

// One label of a text component, with its two texts. A hint of ours that tells the player to
// press has its English for a mouse too ("Click" where `english` says "Tap"); Russian says
// "Жмите" to both.
struct TextRow {
  std::string_view field;
  std::string_view russian;
  std::string_view english;
  std::string_view english_click = {};
};

// The row's text in the player's language.
inline std::string TextOf(const Store& store, const TextRow& row) {
  return std::string(InLanguage(store, row.russian, row.english));
}
// The same, in the words for how the player presses where the row has words for a mouse.
inline std::string TextOf(const Store& store, const TextRow& row, Pointing pointing) {
  const bool click = pointing == Pointing::kMouse && !row.english_click.empty();
  return std::string(InLanguage(store, row.russian, click ? row.english_click : row.english));
}

// A screen's text component: when it starts, it writes the Russian or the English text of
// each row into the label that the screen wired to the row's field. `Self::kRows` lists the
// rows in declared order.
template <class Self, std::size_t kCount>
class TextComponent : public Behaviour<Self> {
 public:
  void Declare(Fields& fields) override {
    for (std::size_t i = 0; i < kCount; ++i) fields.Add(Self::kRows[i].field, labels_[i]);
  }
  void Start() override {
    for (std::size_t i = 0; i < kCount; ++i) {
      SetText(labels_[i], TextOf(this->store(), Self::kRows[i], this->engine().pointing()));
    }
  }
  static std::span<const TextRow> Rows() { return Self::kRows; }

 protected:
  Object* Label(std::size_t row) const { return labels_[row]; }

 private:
  std::array<Object*, kCount> labels_{};
};
