/*
 * Fills the chooser's cards in one pass at start: first each regime's name, rule and record, then
 * the locked cards. Lists are matched by index, and the record texts come from the store through
 * helpers that the result picture shares. The second pass reads what the specials show at that
 * moment, so a later change to them would leave the locks out of step.
 */
#include "menus/regime_cards.h"

#include "engine/object.h"
#include "progress/records.h"
#include "progress/regimes.h"
#include "texts/amounts.h"
#include "texts/guide_texts.h"
#include "texts/language.h"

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

std::optional<std::string> CardRecordValue(const Store& store, const std::string& screen) {
  const Regime* regime = FindRegime(screen);
  if (!regime) return std::nullopt;
  // Points are read as a whole number and take a counted noun; the time kinds share the other
  // path, where the kind chooses how the seconds are written.
  if (regime->record == RecordKind::kPoints) {
    const std::optional<std::int32_t> points = ReadPointsRecord(store, regime->record_key);
    if (!points) return std::nullopt;
    return CountedText(store, *points, NounId::kPoints);
  }
  const std::optional<float> value = ReadRecord(store, regime->record_key, regime->record);
  if (!value) return std::nullopt;
  return SecondsText(store, RecordNumberText(regime->record, *value));
}

namespace {

// Takes the value already read, so that Start uses one reading both for the text and for choosing
// the line to show. A screen with no regime gets the general caption and the no-record text.
std::string BestLine(const Store& store, const std::string& screen,
                     const std::optional<std::string>& value) {
  const Regime* regime = FindRegime(screen);
  return TextOf(store, regime ? RecordCaptionOf(regime->record) : TextId::kBestCaption) +
         value.value_or(std::string(kNoRecordText));
}

}  // namespace

std::string CardRecordText(const Store& store, const std::string& screen) {
  return BestLine(store, screen, CardRecordValue(store, screen));
}

void RegimeCards::Start() {
  for (std::size_t i = 0; i < screens.size(); ++i) {
    // A screen with no regime keeps the name and rule it has; its value below is then empty, so
    // its rule stays visible.
    if (const Regime* regime = FindRegime(screens[i])) {
      SetText(ObjectAt(names, i), TextOf(store(), *regime, RegimePart::kName));
      SetText(ObjectAt(rules, i), TextOf(store(), *regime, RegimePart::kRule, engine().pointing()));
    }
    const std::optional<std::string> value = CardRecordValue(store(), screens[i]);
    SetText(ObjectAt(bests, i), BestLine(store(), screens[i], value));
    // The rule's line shows the record once there is one: the player has met the rule then.
    const bool recorded = value.has_value();
    if (Object* best = ObjectAt(bests, i)) best->SetShown(recorded);
    if (Object* rule = ObjectAt(rules, i)) rule->SetShown(!recorded);
  }
  for (std::size_t i = 0; i < locks.size(); ++i) {
    const Object* special = ObjectAt(specials, i);
    // Lock and special are opposites: the lock shows only while its special is hidden, and a lock
    // with no special is hidden too.
    if (locks[i]) locks[i]->SetShown(special && !special->shown_self());
    // A locked card names the regime of the card it stands in for.
    const Object* card = special && !special->children().empty() ? special->children()[0] : nullptr;
    // The text is copied from the card's own label, so the loop above has to come first: it puts
    // the labels listed in `names` into the player's language.
    const Object* name = card ? card->Child("Name") : nullptr;
    if (name && name->label()) SetText(ObjectAt(lock_names, i), name->label()->text);
  }
  for (Object* text : lock_texts) {
    SetText(text, LockedCardText(store()));
  }
}
