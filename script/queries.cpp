// The runner's queries: what `print`, `expect` and `until` ask about.

#include "script/queries.h"

#include <algorithm>

#include "adnet/house_ads.h"
#include "engine/engine.h"
#include "feedback/ball_colours.h"
#include "feedback/settings.h"
#include "game/game.h"
#include "game/recorder.h"
#include "numbers/numbers.h"
#include "progress/daily_card.h"
#include "progress/form.h"
#include "progress/local_days.h"
#include "progress/regimes.h"
#include "progress/saved_keys.h"
#include "script/conditions.h"
#include "script/script.h"
#include "script/targets.h"
#include "storage/history.h"
#include "storage/store.h"

namespace {

// The leading type word keeps an int 1 apart from a float 1 when a script compares the line.
// std::get throws for anything but a string, so another alternative in the variant needs a branch
// of its own before the last line.
std::string PrintStored(const Store::Value& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) return "int " + FormatNumber(*number);
  if (const auto* real = std::get_if<float>(&value)) return "float " + FormatNumber(*real);
  return "string " + Quote(std::get<std::string>(value));
}

// The three named colours are tried first, so a script has to expect "red" and not its components.
// A colour equal to none of them prints as four numbers in the order r, g, b, a.
std::string ColourName(const Colour& colour) {
  if (colour == kRed) return "red";
  if (colour == kYellow) return "yellow";
  if (colour == kBlue) return "blue";
  return FormatNumber(colour.r) + " " + FormatNumber(colour.g) + " " + FormatNumber(colour.b) +
         " " + FormatNumber(colour.a);
}

// The queries whose lines `count` can go through. CountQuery takes a name that is not here as a
// component's, so this list and the usage of `count` in kQueries have to change together. A quoted
// word does not match.
bool IsLinesQuery(const Token& word) {
  return !word.quoted && (word.text == "log" || word.text == "ads" || word.text == "messages" ||
                          word.text == "opened" || word.text == "effects" || word.text == "sounds");
}

// One query being read: its words from words[*at] on, after its name.
struct Query {
  const ScriptWorld& world;
  const Engine& engine;
  const std::vector<Token>& words;
  // The caller's own position: a handler moves it past the words it uses, and the caller looks
  // there for an operator or for words left over.
  std::size_t* at;
  // Empty when a handler starts, since RunQuery clears it. Some handlers append to it and others
  // assign a whole list.
  std::vector<std::string>* lines;
  std::string* error;
  // Refers to the copy that RunQuery holds while the handler runs, so a Query must not be kept
  // after that.
  const std::string& name;

  // The query's argument, the next word.
  bool Argument(std::string* out) const {
    // A comparison ends the query's words. In `expect text = "Play"` the word after `text` is `=`,
    // which gives "text needs a target" and is not looked up as an object.
    if (*at >= words.size() || IsComparison(words[*at].text)) {
      *error = name + " needs a target";
      return false;
    }
    *out = words[*at].text;
    // Moved on success alone, so after a failure the position is still on the word that was
    // refused.
    ++*at;
    return true;
  }

  // The object that the argument names.
  bool ObjectOf(Object** object) const {
    std::string spec;
    Target target;
    if (!Argument(&spec) || !ResolveTarget(engine, spec, &target, error)) return false;
    // A spec can resolve without leading to an object. The message tells a field that holds none
    // from a name that stands for something else, and *object is left as it was.
    if (!target.object) {
      *error = spec + (target.field ? " refers to no object" : " names no object");
      return false;
    }
    *object = target.object;
    return true;
  }
};

bool ScreenQuery(const Query& q) {
  q.lines->push_back(q.engine.screen_name());
  return true;
}

// The key is optional, so a comparison or the end of the words selects the listing. That closes
// with a "keys N" line: two entries give three lines, and an empty store gives the one line "keys
// 0".
bool StoreQuery(const Query& q) {
  if (*q.at < q.words.size() && !IsComparison(q.words[*q.at].text)) {
    const Store::Value* value = q.world.game->engine().store().Find(q.words[*q.at].text);
    ++*q.at;
    // A key that is not stored is an answer and not an error, so that a script can expect it to be
    // missing.
    q.lines->push_back(value ? PrintStored(*value) : "missing");
  } else {
    const auto entries = q.world.game->engine().store().Entries();
    for (const auto& entry : entries)
      q.lines->push_back(entry.key + " " + PrintStored(entry.value));
    q.lines->push_back("keys " + std::to_string(entries.size()));
  }
  return true;
}

// The same number that a bare `store` prints in its last line, without the entries.
bool KeysQuery(const Query& q) {
  q.lines->push_back(std::to_string(q.world.game->engine().store().Entries().size()));
  return true;
}

// How the store's keys differ from the first-run keys: "exact" when it holds every one of them
// and no other key, else a line a difference, the first-run keys missing first.
bool FirstRunKeysQuery(const Query& q) {
  // Two passes, one in each direction, as either set can hold names that the other lacks. Names
  // alone are compared: a known key with a changed value or type is no difference.
  const Store& store = q.world.game->engine().store();
  for (const SavedKey& key : SavedKeys()) {
    if (!store.Find(key.name)) q.lines->push_back("missing " + std::string(key.name));
  }
  for (const Store::Entry& entry : store.Entries()) {
    if (!FindSavedKey(entry.key)) q.lines->push_back("extra " + entry.key);
  }
  // The list came in empty, so if it is still empty neither pass found a difference.
  if (q.lines->empty()) q.lines->push_back("exact");
  return true;
}

// Counts either the lines of another query that equal a quoted line or the components that match a
// spec. The form is chosen by looking two words ahead without moving the position, so the second
// form still finds its spec in place.
bool CountQuery(const Query& q) {
  if (*q.at + 1 < q.words.size() && IsLinesQuery(q.words[*q.at]) && q.words[*q.at + 1].quoted) {
    // How many of a query's lines equal the quoted line.
    std::vector<std::string> counted;
    // The nested query gets a list of its own, because RunQuery clears the one it is given. The
    // handlers it can reach here read no words, so the position comes back on the quoted line.
    // With log lines a, b, a, `count log "a"` gives 2.
    if (!RunQuery(q.world, q.words, q.at, &counted, q.error)) return false;
    const std::string& wanted = q.words[*q.at].text;
    ++*q.at;
    q.lines->push_back(std::to_string(std::count(counted.begin(), counted.end(), wanted)));
    return true;
  }
  std::string spec;
  std::vector<Component*> found;
  if (!q.Argument(&spec) || !MatchComponents(q.engine, spec, true, &found, q.error)) return false;
  q.lines->push_back(std::to_string(found.size()));
  return true;
}

// The text is printed in quotes, so an empty label still gives a visible line, while an object
// without a label is an error.
bool TextQuery(const Query& q) {
  Object* object = nullptr;
  if (!q.ObjectOf(&object)) return false;
  if (!object->label()) {
    *q.error = object->Path() + " has no label";
    return false;
  }
  q.lines->push_back(Quote(object->label()->text));
  return true;
}

bool ShownQuery(const Query& q) {
  Object* object = nullptr;
  if (!q.ObjectOf(&object)) return false;
  q.lines->push_back(object->shown() ? "true" : "false");
  return true;
}

// Reads the colour of the sprite alone, so an object that has an image but no sprite is refused.
bool ColourQuery(const Query& q) {
  Object* object = nullptr;
  if (!q.ObjectOf(&object)) return false;
  if (!object->sprite()) {
    *q.error = object->Path() + " has no sprite";
    return false;
  }
  q.lines->push_back(ColourName(object->sprite()->colour));
  return true;
}

// The three coordinates make one line, so a script compares the whole position at once.
bool PositionQuery(const Query& q) {
  Object* object = nullptr;
  if (!q.ObjectOf(&object)) return false;
  const Vec3 p = object->position();
  q.lines->push_back(FormatNumber(p.x) + " " + FormatNumber(p.y) + " " + FormatNumber(p.z));
  return true;
}

// Reads the button's own flag. Whether the object is shown plays no part and has to be asked with
// `shown`.
bool EnabledQuery(const Query& q) {
  Object* object = nullptr;
  if (!q.ObjectOf(&object)) return false;
  if (!object->button()) {
    *q.error = object->Path() + " is not a button";
    return false;
  }
  q.lines->push_back(object->button()->enabled ? "true" : "false");
  return true;
}

bool ImageQuery(const Query& q) {
  Object* object = nullptr;
  if (!q.ObjectOf(&object)) return false;
  if (!object->image()) {
    *q.error = object->Path() + " has no image";
    return false;
  }
  // An image component may have no picture set. That prints "none", unlike an object without the
  // component, which is an error.
  const Picture* picture = object->image()->picture;
  q.lines->push_back(picture ? picture->name : "none");
  return true;
}

// The field that the argument names.
bool FieldOf(const Query& q, std::string* spec, Target* target) {
  // The spec is handed back as well, so that a caller can name it in its own errors.
  if (!q.Argument(spec) || !ResolveTarget(q.engine, *spec, target, q.error)) return false;
  // A spec may also resolve to an object or a component. Refusing those here is what lets the
  // callers dereference target->field without a check.
  if (!target->field) {
    *q.error = *spec + " is not a field";
    return false;
  }
  return true;
}

// Accepts a field that is one picture, or one element of a list of pictures. A null pointer in
// either prints "none".
bool PictureQuery(const Query& q) {
  std::string spec;
  Target target;
  if (!FieldOf(q, &spec, &target)) return false;
  const Picture* picture = nullptr;
  const Field& field = *target.field;
  // The index has to fit the field's type: one given for a single picture, or left out for a list,
  // ends in the error below.
  if (const Picture** one = field.As<const Picture*>(); one && !target.index) {
    picture = *one;
  } else if (auto* list = field.As<std::vector<const Picture*>>(); list && target.index) {
    picture = (*list)[*target.index];
  } else {
    *q.error = spec + " is not a picture";
    return false;
  }
  q.lines->push_back(picture ? picture->name : "none");
  return true;
}

// PrintValue turns the field into text and sets the error itself when it cannot, so nothing is
// added to the lines then.
bool ValueQuery(const Query& q) {
  std::string spec;
  Target target;
  if (!FieldOf(q, &spec, &target)) return false;
  std::string printed;
  if (!PrintValue(*target.field, target.index, &printed, q.error)) return false;
  q.lines->push_back(printed);
  return true;
}

// The screen's rows, oldest first: "RESULT POINTS EXPERIENCE".
bool HistoryQuery(const Query& q) {
  std::string screen;
  if (!q.Argument(&screen)) return false;
  // Checked so that a misspelt screen is an error, while a known screen without rows gives no
  // lines.
  if (!q.engine.screens().Has(screen)) {
    *q.error = "no screen " + screen;
    return false;
  }
  for (const HistoryRow& row : q.world.game->engine().history().Of(screen)) {
    q.lines->push_back(FormatNumber(row.result) + " " + FormatNumber(row.points) + " " +
                       FormatNumber(row.experience));
  }
  return true;
}

// Today's card, a line an entry, reaction first: "SCREEN done" or "SCREEN open".
bool TodayQuery(const Query& q) {
  LocalDays days;
  const DailyCard card = TodaysCard(q.engine.history(), q.engine.store(), days);
  for (const DailyCard::Entry& entry : card.entries) {
    // An entry may have no screen; it then reads "none done" or "none open", so that each entry
    // keeps its line.
    q.lines->push_back((entry.screen.empty() ? "none" : entry.screen) +
                       (entry.done ? " done" : " open"));
  }
  return true;
}

// "CURRENT BEST".
bool StreakQuery(const Query& q) {
  LocalDays days;
  // The card is built anew for each query, the same way as for `today`, so the two agree on the
  // day's state.
  const DailyCard card = TodaysCard(q.engine.history(), q.engine.store(), days);
  q.lines->push_back(FormatNumber(card.current_streak) + " " + FormatNumber(card.best_streak));
  return true;
}

// A regime's form, or a skill's ("Speed"), as a whole percentage; "none" without one.
bool FormQuery(const Query& q) {
  std::string name;
  if (!q.Argument(&name)) return false;
  const History& history = q.engine.history();
  std::optional<double> form;
  // Skills are looked up before regimes, so a name that was both would be read as a skill. The
  // distance from the start of kSkillNames is the skill's index for SkillForm.
  const auto skill = std::find(kSkillNames.begin(), kSkillNames.end(), name);
  if (skill != kSkillNames.end()) {
    form = SkillForm(history, static_cast<std::size_t>(skill - kSkillNames.begin()));
  } else if (FindRegime(name)) {
    form = RegimeForm(name, history.Of(name));
  } else {
    *q.error = "no regime or skill " + name;
    return false;
  }
  q.lines->push_back(form ? FormatNumber(FormPercent(*form)) : "none");
  return true;
}

bool SharedQuery(const Query& q) {
  *q.lines = q.world.recorder->shared();
  return true;
}

bool LogQuery(const Query& q) {
  *q.lines = q.world.recorder->log();
  return true;
}

// These lines come from the house ads and not from the recorder, which is why the `mark` command
// has to clear both.
bool AdsQuery(const Query& q) {
  *q.lines = q.world.game->ads().calls();
  return true;
}

bool MessagesQuery(const Query& q) {
  *q.lines = q.world.recorder->messages();
  return true;
}

bool OpenedQuery(const Query& q) {
  *q.lines = q.world.recorder->opened();
  return true;
}

// The path of the button that the keyboard's focus is on; no line when there is none.
bool FocusQuery(const Query& q) {
  if (const Object* button = q.engine.focused()) q.lines->push_back(button->Path());
  return true;
}

bool EffectsQuery(const Query& q) {
  *q.lines = q.world.recorder->effects();
  return true;
}

bool SoundsQuery(const Query& q) {
  *q.lines = q.world.recorder->sounds();
  return true;
}

bool SettingQuery(const Query& q) {
  std::string name;
  if (!q.Argument(&name)) return false;
  // The lookup and its error text are the ones that the `setting` command uses, so both accept the
  // same names.
  const SettingRow* setting = FindSetting(name);
  if (!setting) {
    *q.error = NoSettingNamed(name);
    return false;
  }
  q.lines->push_back(q.world.game->settings().On(setting->setting) ? "on" : "off");
  return true;
}

bool InputQuery(const Query& q) {
  q.lines->emplace_back(PointingName(q.world.game->engine().pointing()));
  return true;
}

// Gives no line at all while the tag is empty, so that an unset language is not printed as an
// empty line.
bool DeviceLanguageQuery(const Query& q) {
  const std::string& tag = q.world.game->engine().device_language();
  if (!tag.empty()) q.lines->push_back(tag);
  return true;
}

bool QuitQuery(const Query& q) {
  q.lines->push_back(q.world.recorder->quit() ? "true" : "false");
  return true;
}

// Ties a query's name to its forms and its handler. RunQuery matches the name whole, and Queries
// lists the name and the usage, so a new row is enough to make a query both runnable and listed.
struct QueryRow {
  std::string_view name;
  std::string_view usage;
  bool (*handler)(const Query& q);
};

// The queries in the reference's order; sim/README.md lists the same names and forms.
constexpr QueryRow kQueries[] = {
    {"screen", "screen", ScreenQuery},
    {"store", "store KEY | store", StoreQuery},
    {"keys", "keys", KeysQuery},
    {"first-run-keys", "first-run-keys", FirstRunKeysQuery},
    {"history", "history SCREEN", HistoryQuery},
    {"today", "today", TodayQuery},
    {"streak", "streak", StreakQuery},
    {"form", "form SCREEN | form SKILL", FormQuery},
    {"shared", "shared", SharedQuery},
    {"count", "count Component | count log|ads|messages|opened|effects|sounds \"LINE\"",
     CountQuery},
    {"text", "text TARGET", TextQuery},
    {"shown", "shown TARGET", ShownQuery},
    {"colour", "colour TARGET", ColourQuery},
    {"position", "position TARGET", PositionQuery},
    {"enabled", "enabled TARGET", EnabledQuery},
    {"image", "image TARGET", ImageQuery},
    {"picture", "picture TARGET.field", PictureQuery},
    {"value", "value TARGET.field", ValueQuery},
    {"focus", "focus", FocusQuery},
    {"log", "log", LogQuery},
    {"ads", "ads", AdsQuery},
    {"messages", "messages", MessagesQuery},
    {"opened", "opened", OpenedQuery},
    {"quit", "quit", QuitQuery},
    {"effects", "effects", EffectsQuery},
    {"sounds", "sounds", SoundsQuery},
    {"setting", "setting NAME", SettingQuery},
    {"input", "input", InputQuery},
    {"device-language", "device-language", DeviceLanguageQuery},
};

}  // namespace

bool RunQuery(const ScriptWorld& world, const std::vector<Token>& words, std::size_t* at,
              std::vector<std::string>* lines, std::string* error) {
  // Cleared before anything can fail, so a list used again holds no lines of an earlier query.
  lines->clear();
  if (*at >= words.size()) {
    *error = "a query is missing";
    return false;
  }
  // The name may be quoted or not, as its text alone is compared. Words after the query are left
  // to the caller, which may find a comparison there.
  const std::string name = words[*at].text;
  ++*at;
  for (const QueryRow& row : kQueries) {
    if (row.name == name)
      return row.handler({world, world.game->engine(), words, at, lines, error, name});
  }
  *error = "unknown query " + name;
  return false;
}

bool RunQuery(const ScriptWorld& world, const std::string& query, std::vector<std::string>* lines,
              std::string* error) {
  std::vector<Token> words;
  if (!Tokenize(query, &words, error)) return false;
  std::size_t at = 0;
  if (!RunQuery(world, words, &at, lines, error)) return false;
  // A whole line has to be one query and nothing more, so here words left over are an error.
  if (at != words.size()) {
    *error = "unexpected " + words[at].text + " after the query";
    return false;
  }
  return true;
}

// Built from the table that RunQuery searches, so the list cannot drift from the queries that run.
std::vector<Script::Usage> Queries() {
  std::vector<Script::Usage> usages;
  for (const QueryRow& row : kQueries) usages.push_back({row.name, row.usage});
  return usages;
}
