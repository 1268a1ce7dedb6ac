#include "menus/regime_cards.h"

#include "engine/object.h"
#include "progress/records.h"
#include "texts/amounts.h"
#include "texts/guide_texts.h"
#include "texts/progress_texts.h"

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

std::optional<float> CardRecord(const Store& store, const std::string& screen) {
  const RegimeRecord* record = FindRegimeRecord(screen);
  return record ? ReadRecord(store, record->key, record->kind) : std::nullopt;
}

std::string CardRecordText(const Store& store, const std::string& screen) {
  const std::string text = TextOf(store, kBestCaption);
  const RegimeRecord* record = FindRegimeRecord(screen);
  if (record && record->kind == RecordKind::kPoints) {
    const std::optional<std::int32_t> points = ReadPointsRecord(store, record->key);
    return text + (points ? CountedText(store, *points, kPointsName) : std::string(kNoRecordText));
  }
  const std::optional<float> value = record ? ReadRecord(store, record->key, record->kind)
                                            : std::nullopt;
  if (!value) return text + std::string(kNoRecordText);
  return text + SecondsText(store, RecordNumberText(record->kind, *value));
}

void RegimeCards::Start() {
  for (std::size_t i = 0; i < screens.size(); ++i) {
    if (const RegimeCardText* card = FindRegimeCardText(screens[i])) {
      SetText(ObjectAt(names, i), TextOf(store(), card->name));
      SetText(ObjectAt(rules, i), TextOf(store(), card->rule, engine().pointing()));
    }
    SetText(ObjectAt(bests, i), CardRecordText(store(), screens[i]));
    // The rule's line shows the record once there is one: the player has met the rule then.
    const bool recorded = CardRecord(store(), screens[i]).has_value();
    if (Object* best = ObjectAt(bests, i)) best->SetShown(recorded);
    if (Object* rule = ObjectAt(rules, i)) rule->SetShown(!recorded);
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
    SetText(text, LockedCardText(store()));
  }
}
