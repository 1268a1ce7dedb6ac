#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "progress/local_days.h"

// The main menu's card of the day (progress/daily_card.h): its heading, which says once all
// three are done, an entry per skill (the regime's name; the skill, with why the day's choice
// fell on it, or a tick once its training is finished today) and the streak. An entry starts its
// regime as the chooser does, through the chooser's own operation. Written when the menu starts,
// and again when the local day changes while it is open.
class TodayCard : public Behaviour<TodayCard> {
 public:
  static constexpr const char* kClassName = "TodayCard";

  void Declare(Fields& fields) override;
  void Start() override;
  void Update() override;

  // Starts the entry of the skill ("Reaction", "Speed" or "Attention").
  void PlayToday(const std::string& skill);

  Object* heading_text = nullptr;
  Object* streak_text = nullptr;
  Object* chooser = nullptr;  // the object that carries ChooseRegime
  // An entry per skill, reaction first: its button, the regime's name, the skill's line, the
  // mark that says whether it is done.
  std::vector<Object*> entries;
  std::vector<Object*> names;
  std::vector<Object*> skills;
  std::vector<Object*> marks;
  // The marks' pictures: an open entry's, then a done one's.
  std::vector<const Picture*> mark_pictures;
  // What the card shows: the entries' screens, and which are done (1) or not (0).
  std::vector<std::string> screens;
  std::vector<std::int32_t> done;

 private:
  void Refresh();

  LocalDays days_;
  std::int64_t day_ = 0;
};
