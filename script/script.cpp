/*
 * Carries out a script a line at a time on a running game. Execute finds the first word in a table
 * of commands, notes the row so that a usage error can quote it, and calls the handler; other
 * words go to commands added from outside. A handler returns false when its line cannot be carried
 * out, whereas a condition that does not hold is printed and noted as a failure, and the handler
 * still returns true. Frames pass in `frame`, `wait` and `until`, which ask TakeFrames first and
 * then call Step for each one. Input commands such as `press` and `touch` queue their input and
 * run no frame themselves.
 */
#include "script/script.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

#include "adnet/house_ads.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "feedback/settings.h"
#include "game/game.h"
#include "game/recorder.h"
#include "progress/local_days.h"
#include "script/conditions.h"
#include "script/queries.h"
#include "script/targets.h"
#include "storage/history.h"
#include "storage/store.h"

namespace {

// The limit as text, for the messages of the commands that check it.
const std::string kMostFrames = std::to_string(kMostFramesOfACommand);
// The time of day that `today` uses when it is given no time: 43200 seconds into the day.
constexpr std::int32_t kNoon = 12 * 3600;

// "HH:MM" from 00:00 to 23:59, as seconds into the day.
std::optional<std::int32_t> ParseClock(const std::string& text) {
  // Reads the character without a check of its own, so it may be called only once the length is
  // known. The condition below tests the size first for that reason.
  const auto digit = [&text](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
  // Both parts need two digits, so "9:30" is refused for its length and "09:30" is taken.
  if (text.size() != 5 || text[2] != ':' || !digit(0) || !digit(1) || !digit(3) || !digit(4)) {
    return std::nullopt;
  }
  const int hours = (text[0] - '0') * 10 + (text[1] - '0');
  const int minutes = (text[3] - '0') * 10 + (text[4] - '0');
  if (hours > 23 || minutes > 59) return std::nullopt;
  // "09:30" gives (9 * 60 + 30) * 60 = 34200. The latest time, 23:59, gives 86340, so a result
  // stays below a day's 86400 seconds.
  return (hours * 60 + minutes) * 60;
}

}  // namespace

// The commands in the reference's order; sim/README.md lists the same names and forms.
const Script::Row Script::kRows[] = {
    {"dt", "dt SECONDS", &Script::Dt},
    {"frame", "frame [N]", &Script::Frame},
    {"wait", "wait SECONDS", &Script::Wait},
    {"until", "until QUERY OP VALUE [max N]", &Script::Until},
    {"load", "load NAME", &Script::Load},
    {"press", "press TARGET", &Script::Press},
    {"tap", "tap X Y | tap at TARGET", &Script::Tap},
    {"touch", "touch PHASE X Y [PHASE X Y ...]", &Script::TouchCommand},
    {"key", "key K [K ...]", &Script::KeyCommand},
    {"click", "click TARGET", &Script::Click},
    {"call", "call TARGET OPERATION [ARG]", &Script::Call},
    {"random", "random int A B V | random float A B V", &Script::RandomCommand},
    {"ads",
     "ads fill yes|no | ads end completed|skipped|unknown | ads showfail | ads rename PLACEMENT",
     &Script::Ads},
    {"store", "store clear | store set KEY int|float|string VALUE | store del KEY",
     &Script::StoreCommand},
    {"history", "history clear | history add SCREEN RESULT [COUNT]", &Script::HistoryCommand},
    {"today", "today YYYY-MM-DD [HH:MM]", &Script::TodayCommand},
    {"setting", "setting NAME on|off | setting reset", &Script::SettingCommand},
    {"input", "input touch|mouse", &Script::InputCommand},
    {"device-language", "device-language TAG", &Script::DeviceLanguageCommand},
    {"mark", "mark", &Script::Mark},
    {"print", "print QUERY", &Script::Print},
    {"expect", "expect QUERY = VALUE | expect QUERY == QUERY | expect QUERY has \"LINE\"",
     &Script::Expect},
    {"do", "do NAME", &Script::Do},
};

// The block forms come from BlockReader and follow the table's commands, as they have no row in
// it. Commands registered with AddCommand are not listed.
std::vector<Script::Usage> Script::Commands() {
  std::vector<Usage> usages;
  for (const Row& row : kRows) usages.push_back({row.name, row.usage});
  for (const BlockReader::Form& form : BlockReader::Forms()) {
    usages.push_back({form.name, form.usage});
  }
  return usages;
}

// The streams are kept by reference and have to outlive the script. A frame lasts a sixtieth of a
// second until `dt` sets another time.
Script::Script(ScriptWorld world, std::ostream& out, std::ostream& errors)
    : world_(std::move(world)), out_(out), errors_(errors), frame_time_(1.0f / 60.0f) {}

// Adding a name again replaces its command. Execute searches the table first, so a command added
// under a name from the table is not reached.
void Script::AddCommand(std::string name, Command command) {
  extra_[std::move(name)] = std::move(command);
}

// The line must hold at least one word, since the first is read without a check.
bool Script::Execute(const ScriptLine& line, std::string* error) {
  const std::vector<Token>& words = line.words;
  const std::string& command = words[0].text;
  for (const Row& row : kRows) {
    if (row.name != command) continue;
    // Has to be set before the handler runs, because UsageError reads the form from it.
    running_ = &row;
    return (this->*row.handler)(words, line.text, error);
  }
  // An added command gets the words but not the line's text, and running_ is not set for it, so it
  // has to word its own usage errors.
  if (const auto extra = extra_.find(command); extra != extra_.end()) {
    return extra->second(words, error);
  }
  *error = "unknown command " + command;
  return false;
}

// The result is false in every case, so that a handler can return this call directly. It needs
// running_ to point at the row being carried out.
bool Script::UsageError(std::string* error) const {
  *error = "usage: " + std::string(running_->usage);
  return false;
}

// The count includes the command itself: `dt 0.5` is two words.
bool Script::WantWords(const std::vector<Token>& words, std::size_t count,
                       std::string* error) const {
  return words.size() == count || UsageError(error);
}

// Runs one frame and then asks whether the world has stopped; that question is optional, so it is
// tested before it is called. Once stopped_ is set, later calls return false too. No error is
// written here, so false from a step means a stop and not a bad line.
bool Script::Step() {
  world_.step(frame_time_);
  if (world_.stopped && world_.stopped()) stopped_ = true;
  return !stopped_;
}

bool Script::Frames(long long count, std::string* error) {
  if (count < 0) {
    *error = "a number of frames cannot be negative";
    return false;
  }
  // Asked for the whole count before the first frame, so that a refusal leaves the game where it
  // was and not partway through.
  if (!TakeFrames(count, error)) return false;
  for (long long i = 0; i < count; ++i) {
    if (!Step()) return false;
  }
  return true;
}

bool Script::Dt(const std::vector<Token>& words, const std::string&, std::string* error) {
  if (!WantWords(words, 2, error)) return false;
  const auto seconds = ParseFloat(words[1].text);
  // Written as "not above 0" and not as "0 or less" so that NaN, for which each comparison is
  // false, is refused too. Infinity is caught by the last test.
  if (!seconds || !(*seconds > 0.0f) || !std::isfinite(*seconds)) {
    *error = "dt takes a number of seconds above 0, not " + words[1].text;
    return false;
  }
  frame_time_ = *seconds;
  return true;
}

bool Script::Frame(const std::vector<Token>& words, const std::string&, std::string* error) {
  // The count cannot match here, so this call is a short way to the usage error.
  if (words.size() > 2) return WantWords(words, 2, error);
  // A bare `frame` runs one. `frame 0` is allowed and runs none.
  long long count = 1;
  if (words.size() == 2) {
    const auto parsed = ParseInteger(words[1].text);
    if (!parsed || *parsed < 0) {
      *error = "frame takes a whole number of frames, not " + words[1].text;
      return false;
    }
    if (*parsed > kMostFramesOfACommand) {
      *error = "frame takes at most " + kMostFrames + " frames, not " + words[1].text;
      return false;
    }
    count = *parsed;
  }
  return Frames(count, error);
}

// Turns seconds into whole frames, rounded up, and runs them. With a frame time of 0.5, `wait 1.2`
// takes 3 frames, `wait 1` takes 2 and `wait 0` takes none.
bool Script::Wait(const std::vector<Token>& words, const std::string&, std::string* error) {
  if (!WantWords(words, 2, error)) return false;
  const auto seconds = ParseDouble(words[1].text);
  if (!seconds || *seconds < 0.0 || !std::isfinite(*seconds)) {
    *error = "wait takes a number of seconds, not " + words[1].text;
    return false;
  }
  // The frames are counted first, as their times add up, so that a wait that would not end
  // (a tiny dt) is refused before it runs.
  const std::string too_long = "wait " + words[1].text + " takes more than " + kMostFrames +
                               " frames of the frame time that dt set";
  // A quick estimate that spares the loop when the wait is far too long. The one frame of slack is
  // there because a division and a repeated sum can round differently; the exact limit is kept by
  // the loop.
  if (*seconds / frame_time_ > static_cast<double>(kMostFramesOfACommand) + 1.0) {
    *error = too_long;
    return false;
  }
  long long count = 0;
  // Adds up the frame time as a double, starting from 0, and counts a frame for each sum still
  // short of the wait. A remainder thus costs a full frame.
  for (double passed = 0.0; passed < *seconds; passed += frame_time_) {
    if (++count > kMostFramesOfACommand) {
      *error = too_long;
      return false;
    }
  }
  return Frames(count, error);
}

bool Script::Until(const std::vector<Token>& words, const std::string& line, std::string* error) {
  return Condition(words, line, true, error);
}

// Shares Condition with `until` but checks once and runs no frame. A trailing `max N` has no
// special meaning here and stays part of the condition.
bool Script::Expect(const std::vector<Token>& words, const std::string& line, std::string* error) {
  return Condition(words, line, false, error);
}

bool Script::Load(const std::vector<Token>& words, const std::string&, std::string* error) {
  if (!WantWords(words, 2, error)) return false;
  if (!world_.game->engine().LoadNow(words[1].text)) {
    *error = "no screen named " + words[1].text;
    return false;
  }
  return true;
}

bool Script::Press(const std::vector<Token>& words, const std::string&, std::string* error) {
  if (!WantWords(words, 2, error)) return false;
  Target target;
  if (!ResolveTarget(world_.game->engine(), words[1].text, &target, error)) return false;
  // A target can resolve without an object, so this has to be tested before the object is used
  // below.
  if (!target.object) {
    *error = words[1].text + " names no object";
    return false;
  }
  // Refused at once, so that the script hears about a press that has nothing to hit. A hidden
  // object is reported as not shown, whether or not it has a collider.
  if (!target.object->shown() || !target.object->collider()) {
    *error = words[1].text + (target.object->shown() ? " has no collider" : " is not shown");
    return false;
  }
  world_.game->engine().QueuePress(*target.object);
  return true;
}

// The point may be two numbers or `at TARGET`; Point reads either and leaves the position after
// it. Words beyond the point are a usage error.
bool Script::Tap(const std::vector<Token>& words, const std::string&, std::string* error) {
  std::size_t at = 1;
  float x = 0.0f;
  float y = 0.0f;
  if (!Point(words, &at, &x, &y, error)) return false;
  if (at != words.size()) return UsageError(error);
  world_.game->engine().QueuePressAt(x, y);
  return true;
}

// Reads groups of a phase and a point until the words run out, then hands all the touches over in
// one call. An error in a later group returns before that call, so none of the earlier ones is
// queued.
bool Script::TouchCommand(const std::vector<Token>& words, const std::string&, std::string* error) {
  std::vector<Touch> touches;
  std::size_t at = 1;
  while (at < words.size()) {
    Touch touch;
    if (!TouchPhaseFromName(words[at].text, &touch.phase)) {
      *error = "not a touch phase: " + words[at].text +
               " (began, moved, stationary, ended or cancelled)";
      return false;
    }
    ++at;
    if (!Point(words, &at, &touch.x, &touch.y, error)) return false;
    // The number of touches read so far, so fingers count from 0 in the order written: in `touch
    // began 1 2 moved 3 4`, finger 0 begins at 1, 2 and finger 1 moves to 3, 4.
    touch.finger = static_cast<int>(touches.size());
    touches.push_back(touch);
  }
  // Tested after the loop, which a bare `touch` passes without reading a group.
  if (touches.empty()) return UsageError(error);
  world_.game->engine().QueueTouches(std::move(touches));
  return true;
}

bool Script::KeyCommand(const std::vector<Token>& words, const std::string&, std::string* error) {
  if (words.size() < 2) return UsageError(error);
  for (std::size_t i = 1; i < words.size(); ++i) {
    const Key key = KeyFromName(words[i].text);
    if (key == kKeyNone) {
      *error = "not a key: " + words[i].text;
      return false;
    }
    world_.game->engine().QueueKey(key);
  }
  return true;
}

// Goes to the engine's Click directly and not through the input queue. The object has to be a
// button, but unlike `press` this does not ask whether it is shown or has a collider.
bool Script::Click(const std::vector<Token>& words, const std::string&, std::string* error) {
  if (!WantWords(words, 2, error)) return false;
  Target target;
  if (!ResolveTarget(world_.game->engine(), words[1].text, &target, error)) return false;
  if (!target.object || !target.object->button()) {
    *error = words[1].text + " is not a button";
    return false;
  }
  world_.game->engine().Click(*target.object);
  return true;
}

bool Script::Mark(const std::vector<Token>& words, const std::string&, std::string* error) {
  if (!WantWords(words, 1, error)) return false;
  world_.recorder->Mark();  // the effects and sounds too
  // The ad calls are kept by the house ads, outside the recorder, so they have to be forgotten
  // separately for `print ads` to start afresh.
  world_.game->ads().ForgetCalls();
  return true;
}

bool Script::InputCommand(const std::vector<Token>& words, const std::string&, std::string* error) {
  Pointing pointing = Pointing::kTouch;
  // The tests run in this order so that words[1] is read only when it exists. A quoted name is
  // refused like an unknown one.
  if (words.size() != 2 || words[1].quoted || !PointingFromName(words[1].text, &pointing)) {
    return UsageError(error);
  }
  world_.game->engine().SetPointing(pointing);
  return true;
}

// The tag is passed on as written; its form is not checked here.
bool Script::DeviceLanguageCommand(const std::vector<Token>& words, const std::string&,
                                   std::string* error) {
  if (words.size() != 2) return UsageError(error);
  world_.game->engine().SetDeviceLanguage(words[1].text);
  return true;
}

bool Script::SettingCommand(const std::vector<Token>& words, const std::string&,
                            std::string* error) {
  // Told apart by the number of words and by being unquoted, so `reset` is not looked up as a
  // setting's name.
  if (words.size() == 2 && words[1].text == "reset" && !words[1].quoted) {
    world_.game->settings().Reset();
    return true;
  }
  // The last word is checked before the name is looked up, so `setting NAME yes` gives the usage
  // even if there is no such setting.
  if (words.size() != 3 || (words[2].text != "on" && words[2].text != "off")) {
    return UsageError(error);
  }
  const SettingRow* setting = FindSetting(words[1].text);
  if (!setting) {
    *error = NoSettingNamed(words[1].text);
    return false;
  }
  world_.game->settings().Set(setting->setting, words[2].text == "on");
  return true;
}

bool Script::Print(const std::vector<Token>& words, const std::string&, std::string* error) {
  std::size_t at = 1;
  std::vector<std::string> lines;
  if (!RunQuery(world_, words, &at, &lines, error)) return false;
  // Checked before anything is written, so a line with words left over prints nothing.
  if (at != words.size()) {
    *error = "unexpected " + words[at].text + " after the query";
    return false;
  }
  for (const std::string& printed : lines) out_ << printed << '\n';
  return true;
}

// Reads one point for `tap` and `touch`. Both forms, `X Y` and `at TARGET`, are two words long, so
// the position moves by 2 either way. On failure neither the position nor the coordinates change.
bool Script::Point(const std::vector<Token>& words, std::size_t* at, float* x, float* y,
                   std::string* error) {
  // A quoted "at" is not the keyword and falls through to the numbers, where it is refused.
  if (*at < words.size() && words[*at].text == "at" && !words[*at].quoted) {
    if (*at + 1 >= words.size()) {
      *error = "at needs a target";
      return false;
    }
    Target target;
    if (!ResolveTarget(world_.game->engine(), words[*at + 1].text, &target, error)) return false;
    if (!target.object) {
      *error = words[*at + 1].text + " names no object";
      return false;
    }
    *x = target.object->position().x;
    *y = target.object->position().y;
    *at += 2;
    return true;
  }
  if (*at + 1 >= words.size()) {
    *error = "a point needs X Y or at TARGET";
    return false;
  }
  const auto px = ParseFloat(words[*at].text);
  const auto py = ParseFloat(words[*at + 1].text);
  // Both numbers have to parse before either is stored, so a caller is not left with half a point.
  if (!px || !py) {
    *error = "not a point: " + words[*at].text + " " + words[*at + 1].text;
    return false;
  }
  *x = *px;
  *y = *py;
  *at += 2;
  return true;
}

bool Script::HistoryCommand(const std::vector<Token>& words, const std::string&,
                            std::string* error) {
  History& history = world_.game->engine().history();
  if (words.size() == 2 && words[1].text == "clear") {
    history.Clear();
    return true;
  }
  // Four or five words counting the command: the count at the end may be left out and is then 1.
  if (words.size() < 4 || words.size() > 5 || words[1].text != "add") return UsageError(error);
  const std::string& screen = words[2].text;
  // Rows for a screen that does not exist are refused here, before anything is appended.
  if (!world_.game->engine().screens().Has(screen)) {
    *error = "no screen " + screen;
    return false;
  }
  const auto result = ParseFloat(words[3].text);
  if (!result) {
    *error = "a result is a number, not " + words[3].text;
    return false;
  }
  long long count = 1;
  if (words.size() == 5) {
    const auto parsed = ParseInteger(words[4].text);
    // More rows than the history keeps for one screen are refused, as is a count below 1.
    if (!parsed || *parsed < 1 || *parsed > static_cast<long long>(History::kMostRowsPerScreen)) {
      *error = "history add takes 1 to " + std::to_string(History::kMostRowsPerScreen) +
               " rows, not " + words[4].text;
      return false;
    }
    count = *parsed;
  }
  // Each row gets the same result, with no points and no experience: `history add SCREEN 2.5 3`
  // appends three equal rows.
  for (long long i = 0; i < count; ++i) history.Append(screen, *result, 0, 0);
  return true;
}

bool Script::TodayCommand(const std::vector<Token>& words, const std::string&, std::string* error) {
  if (words.size() != 2 && words.size() != 3) return UsageError(error);
  const std::optional<std::int64_t> day = ParseDate(words[1].text);
  if (!day) {
    *error = "today takes a date that exists, written YYYY-MM-DD, not " + words[1].text;
    return false;
  }
  const std::optional<std::int32_t> clock =
      words.size() == 3 ? ParseClock(words[2].text) : std::optional<std::int32_t>(kNoon);
  // Without a third word the clock is noon and holds a value, so this branch is reached only when
  // words[2] exists.
  if (!clock) {
    *error = "today takes a time of day from 00:00 to 23:59, written HH:MM, not " + words[2].text;
    return false;
  }
  // From that moment on, the runner's clock goes on with the time that the frames take.
  Engine& engine = world_.game->engine();
  const std::int64_t start = LocalDays().MomentAt(*day, *clock);
  // The engine's time at this command is the zero point: real time that passed earlier must not
  // count towards the new day.
  const double from = engine.real_time();
  // With `from` at 12.0, an engine time of 13.9 gives start + 1, as part seconds are dropped. The
  // engine is captured by reference, so this clock must not be called after the engine is gone.
  engine.history().SetClock([&engine, start, from] {
    return start + static_cast<std::int64_t>(std::floor(engine.real_time() - from));
  });
  return true;
}

bool Script::StoreCommand(const std::vector<Token>& words, const std::string&, std::string* error) {
  Store& store = world_.game->engine().store();
  // An empty string when the word is missing; it matches no branch and so ends in the usage error.
  const std::string sub = words.size() > 1 ? words[1].text : "";
  if (sub == "clear" && words.size() == 2) {
    store.DeleteAll();
    return true;
  }
  // Succeeds whether or not the key was stored.
  if (sub == "del" && words.size() == 3) {
    store.Delete(words[2].text);
    return true;
  }
  // The kind picks how the value's text is read. A value that does not fit its kind returns before
  // the store is touched.
  if (sub == "set" && words.size() == 5) {
    const std::string& key = words[2].text;
    const std::string& kind = words[3].text;
    const std::string& value = words[4].text;
    if (kind == "int") {
      const auto parsed = ParseInteger(value);
      // Parsed in a wider type and compared with the 32-bit limits before the cast, which would
      // otherwise change the number: 2147483647 is stored and 2147483648 is refused.
      if (!parsed || *parsed < std::numeric_limits<std::int32_t>::min() ||
          *parsed > std::numeric_limits<std::int32_t>::max()) {
        *error = "not a 32-bit integer: " + value;
        return false;
      }
      store.SetInt(key, static_cast<std::int32_t>(*parsed));
      return true;
    }
    if (kind == "float") {
      const auto parsed = ParseFloat(value);
      if (!parsed) {
        *error = "not a number: " + value;
        return false;
      }
      store.SetFloat(key, *parsed);
      return true;
    }
    // The text is stored as it is, so `store set KEY string 5` stores a string and not a number.
    if (kind == "string") {
      store.SetString(key, value);
      return true;
    }
    *error = "a stored value is int, float or string, not " + kind;
    return false;
  }
  return UsageError(error);
}

bool Script::Ads(const std::vector<Token>& words, const std::string&, std::string* error) {
  HouseAds* ads = &world_.game->ads();
  const std::string sub = words.size() > 1 ? words[1].text : "";
  const std::string arg = words.size() > 2 ? words[2].text : "";
  if (sub == "fill" && words.size() == 3 && (arg == "yes" || arg == "no")) {
    ads->settings().fill = arg == "yes";
    return true;
  }
  if (sub == "showfail" && words.size() == 2) {
    ads->settings().fail_next_show = true;
    return true;
  }
  if (sub == "rename" && words.size() == 3) {
    ads->MisnameNextAnswer(arg);
    return true;
  }
  if (sub == "end" && words.size() == 3) {
    // Has no value until one of the branches sets it; the last branch has to return, so that End
    // is not called without one.
    AdCompletion completion;
    if (arg == "completed") {
      completion = AdCompletion::kCompleted;
    } else if (arg == "skipped") {
      completion = AdCompletion::kSkipped;
    } else if (arg == "unknown") {
      completion = AdCompletion::kUnknown;
    } else {
      *error = "an ad ends completed, skipped or unknown, not " + arg;
      return false;
    }
    // End returns false when there is no ad to end, which is an error of the script and not a
    // condition that failed.
    if (!ads->End(completion)) {
      *error = "no ad is being shown";
      return false;
    }
    return true;
  }
  return UsageError(error);
}

bool Script::RandomCommand(const std::vector<Token>& words, const std::string&,
                           std::string* error) {
  if (words.size() != 5 || (words[1].text != "int" && words[1].text != "float")) {
    return UsageError(error);
  }
  if (words[1].text == "int") {
    const auto from = ParseInteger(words[2].text);
    const auto to = ParseInteger(words[3].text);
    const auto value = ParseInteger(words[4].text);
    if (!from || !to || !value) {
      *error = "random int takes three whole numbers";
      return false;
    }
    // The upper bound is excluded: `random int 0 3 2` is taken and `random int 0 3 3` is refused.
    // Equal or reversed bounds leave no value that passes.
    if (*value < *from || *value >= *to) {
      *error = words[4].text + " is outside " + words[2].text + " up to but not including " +
               words[3].text;
      return false;
    }
    world_.game->engine().random().QueueInt(static_cast<int>(*from), static_cast<int>(*to),
                                            static_cast<int>(*value));
    return true;
  }
  const auto from = ParseFloat(words[2].text);
  const auto to = ParseFloat(words[3].text);
  const auto value = ParseFloat(words[4].text);
  if (!from || !to || !value) {
    *error = "random float takes three numbers";
    return false;
  }
  // Unlike the whole numbers, both ends are allowed and the bounds may come in either order, so
  // 0.5 passes for 1 and -1 as it does for -1 and 1.
  if (*value < std::min(*from, *to) || *value > std::max(*from, *to)) {
    *error = words[4].text + " is outside " + words[2].text + " to " + words[3].text;
    return false;
  }
  // The bounds go into the queue with the value, in the order in which the script wrote them.
  world_.game->engine().random().QueueFloat(*from, *to, *value);
  return true;
}

bool Script::Call(const std::vector<Token>& words, const std::string&, std::string* error) {
  if (words.size() != 3 && words.size() != 4) return UsageError(error);
  Target target;
  if (!ResolveTarget(world_.game->engine(), words[1].text, &target, error)) return false;
  // An operation belongs to a component as a whole, so a spec that goes on to one of its fields is
  // refused.
  if (!target.component || target.field) {
    *error = words[1].text + " is not a component";
    return false;
  }
  const Operation* operation = target.component->DeclaredFields().FindOperation(words[2].text);
  if (!operation) {
    *error = std::string(target.component->ClassName()) + " has no operation " + words[2].text;
    return false;
  }
  Arg arg;
  if (words.size() == 4) {
    // The quotes decide the kind: "5" is passed as a string and 5 as a number. An unquoted word
    // that is not a number is refused and not taken as text.
    if (words[3].quoted) {
      arg = Arg::String(words[3].text);
    } else if (const auto number = ParseDouble(words[3].text)) {
      arg = Arg::Number(*number);
    } else {
      *error = "an argument is a quoted string or a number, not " + words[3].text;
      return false;
    }
  }
  // Without a fourth word the argument keeps its default kind, so one comparison catches a missing
  // argument, an unwanted one and one of the wrong kind.
  if (arg.kind != operation->takes) {
    // Indexed by the value of `takes`, so the texts have to stay in the order of that enumeration.
    static constexpr const char* kKinds[] = {"no argument", "a string", "a number", "a point"};
    *error = words[2].text + " takes " + kKinds[static_cast<int>(operation->takes)];
    return false;
  }
  operation->run(arg);
  return true;
}

// Checks a condition for `expect`, or for `until` repeats the check after each frame until it
// holds or the limit is reached. False means that the line could not be carried out or that the
// world stopped; a condition that does not hold returns true after it is reported.
bool Script::Condition(const std::vector<Token>& words, const std::string& line, bool until,
                       std::string* error) {
  const std::size_t at = 1;
  // Copies, because a trailing `max N` is cut from both the words and the text before the
  // condition is read.
  std::vector<Token> condition = words;
  std::string text = line;
  // The frames that `until` waits for at most when the line has no `max`.
  long long limit = 10000;
  // The size test keeps the lookups from the end within the words. A quoted "max" is an ordinary
  // value to compare with and does not start a limit.
  if (until && condition.size() >= 3 && condition[condition.size() - 2].text == "max" &&
      !condition[condition.size() - 2].quoted) {
    const auto parsed = ParseInteger(condition.back().text);
    if (!parsed || *parsed < 0) {
      *error = "max takes a whole number of frames, not " + condition.back().text;
      return false;
    }
    if (*parsed > kMostFramesOfACommand) {
      *error = "max takes at most " + kMostFrames + " frames, not " + condition.back().text;
      return false;
    }
    limit = *parsed;
    // Done before the resize, while the word before `max` is still third from the end. `until
    // screen = Menu max 20` leaves the text `until screen = Menu` and a limit of 20.
    text = line.substr(0, condition[condition.size() - 3].end);
    condition.resize(condition.size() - 2);
  }
  ConditionOutcome outcome;
  // Checked before any frame runs, so an `until` that holds already takes no time, and with `max
  // 0` this is the sole check.
  if (!CheckCondition(world_, condition, at, text, &outcome, error)) return false;
  if (until) {
    for (long long frames = 0; !outcome.holds && frames < limit; ++frames) {
      // Frames are asked for one at a time, as it is not known beforehand how many the condition
      // needs.
      if (!TakeFrames(1, error) || !Step()) return false;
      if (!CheckCondition(world_, condition, at, text, &outcome, error)) return false;
    }
    if (!outcome.holds) outcome.expected += " within " + std::to_string(limit) + " frames";
  }
  if (!outcome.holds) {
    // Kept as a member so that the failure outlasts this line. The place printed comes from the
    // member at_, which is not the word index `at` above.
    failed_ = true;
    out_ << Where(*at_) << ": expected " << outcome.expected << ", got " << outcome.got << '\n';
  }
  return true;
}
