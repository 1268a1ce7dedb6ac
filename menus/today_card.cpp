/*
 * Builds the day's card from the training history and starts an entry on request. Refresh computes
 * the card for the current local day, writes its texts and marks, and stores each entry's screen
 * in `screens`. PlayToday later reads that list, so a button starts what the card showed when it
 * was last refreshed.
 */
#include "menus/today_card.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "menus/choose_regime.h"
#include "progress/daily_card.h"
#include "progress/regimes.h"
#include "progress/special_regimes.h"
#include "storage/history.h"
#include "texts/daily_texts.h"
#include "texts/language.h"

void TodayCard::Declare(Fields& fields) {
  fields.Add("heading_text", heading_text)
      .Add("streak_text", streak_text)
      .Add("chooser", chooser)
      .Add("entries", entries)
      .Add("names", names)
      .Add("skills", skills)
      .Add("marks", marks)
      .Add("mark_pictures", mark_pictures)
      .Add("screens", screens)
      .Add("done", done);
  fields.Op("PlayToday", [this](const std::string& skill) { PlayToday(skill); });
}

void TodayCard::Start() { Refresh(); }

void TodayCard::Update() {
  // Compared every frame, but the card is rebuilt only when the day number differs from the one
  // Refresh stored.
  if (days_.DayOf(engine().history().Now()) != day_) Refresh();
}

void TodayCard::Refresh() {
  const Store& texts = store();
  day_ = days_.DayOf(engine().history().Now());
  const DailyCard card = TodaysCard(engine().history(), texts, days_, day_);
  SetText(heading_text, TextOf(texts, card.today_done ? TextId::kTodayAllDone : TextId::kToday));
  SetText(streak_text, StreakText(texts, card.current_streak, card.best_streak));
  // The loop appends, so without clearing, a second Refresh would leave the earlier day's screens
  // at the front, where PlayToday looks them up.
  screens.clear();
  done.clear();
  for (std::size_t skill = 0; skill < card.entries.size(); ++skill) {
    const DailyCard::Entry& entry = card.entries[skill];
    // Pushed even when empty, so that index i stays the same skill in every list; an empty screen
    // hides its button below and is skipped by PlayToday.
    screens.push_back(entry.screen);
    done.push_back(entry.done ? 1 : 0);
    if (Object* button = ObjectAt(entries, skill)) button->SetShown(!entry.screen.empty());
    if (const Regime* regime = FindRegime(entry.screen)) {
      SetText(ObjectAt(names, skill), TextOf(texts, *regime, RegimePart::kName));
    }
    SetText(ObjectAt(skills, skill), TodayEntryLine(texts, skill, entry.done, entry.reason));
    // Index 0 is the open picture and 1 the done one; unless exactly both are wired, the marks are
    // left alone.
    if (mark_pictures.size() == 2)
      SetPicture(ObjectAt(marks, skill), mark_pictures[entry.done ? 1 : 0]);
  }
}

void TodayCard::PlayToday(const std::string& skill) {
  for (std::size_t i = 0; i < kSkillNames.size() && i < screens.size(); ++i) {
    if (kSkillNames[i] != skill || screens[i].empty()) continue;
    // A ticked entry may hold a special regime whose offer has ended since: it stays closed.
    if (!RegimeOffered(store(), screens[i])) continue;
    if (ChooseRegime* start = chooser ? chooser->Get<ChooseRegime>() : nullptr) {
      start->OnPlayButton(screens[i]);
    }
  }
}
