#include "menus/regime_cards.h"

#include "engine/object.h"
#include "progress/records.h"
#include "texts/guide_texts.h"

void RegimeCards::Declare(Fields& fields) {
  fields.Add("screens", screens)
      .Add("names", names)
      .Add("rules", rules)
      .Add("bests", bests)
      .Add("specials", specials)
      .Add("locks", locks)
      .Add("lock_names", lock_names)
      .Add("lock_texts", lock_texts);
}

std::string CardRecordText(const Store& store, const std::string& screen) {
  std::string text = TextOf(store, kBestCaption);
  const RegimeRecord* record = FindRegimeRecord(screen);
  const std::optional<float> value =
      record ? ReadRecord(store, record->key, record->kind) : std::nullopt;
  if (!value) return text + std::string(kNoRecordText);
  const std::string number = RecordNumberText(record->kind, *value);
  return text + (record->kind == RecordKind::kPoints ? number : SecondsText(store, number));
}

void RegimeCards::Start() {
  for (std::size_t i = 0; i < screens.size(); ++i) {
    if (const RegimeCardText* card = FindRegimeCardText(screens[i])) {
      SetText(ObjectAt(names, i), TextOf(store(), card->name));
      SetText(ObjectAt(rules, i), TextOf(store(), card->rule));
    }
    SetText(ObjectAt(bests, i), CardRecordText(store(), screens[i]));
  }
  for (std::size_t i = 0; i < locks.size(); ++i) {
    const Object* special = ObjectAt(specials, i);
    if (locks[i]) locks[i]->SetShown(special && !special->shown_self());
    // A locked card names the regime of the card it stands in for.
    const Object* card = special && !special->children().empty() ? special->children()[0] : nullptr;
    const Object* name = card ? card->Child("Name") : nullptr;
    if (name && name->label()) SetText(ObjectAt(lock_names, i), name->label()->text);
  }
  for (Object* text : lock_texts) {
    SetText(text, TextOf(store(), kLockedCardText));
  }
}
