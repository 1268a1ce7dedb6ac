#include "script/script.h"

#include <cmath>
#include <istream>
#include <limits>
#include <ostream>

#include "platform/engine.h"
#include "platform/house_ads.h"
#include "platform/random.h"
#include "platform/store.h"
#include "script/queries.h"
#include "game/recorder.h"
#include "script/targets.h"

namespace {

bool IsOperator(const std::string& word) { return word == "=" || word == "==" || word == "has"; }

std::string JoinLines(const std::vector<std::string>& lines) {
  if (lines.empty()) return "nothing";
  std::string joined;
  for (const std::string& line : lines) {
    if (!joined.empty()) joined += " | ";
    joined += line;
  }
  return joined;
}

std::string Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  return std::string(text);
}

bool WantWords(const std::vector<Token>& words, std::size_t count, const char* usage,
               std::string* error) {
  if (words.size() == count) return true;
  *error = std::string("usage: ") + usage;
  return false;
}

}  // namespace

Script::Script(ScriptWorld world, std::ostream& out, std::ostream& errors)
    : world_(std::move(world)), out_(out), errors_(errors), frame_time_(1.0f / 60.0f) {}

void Script::AddCommand(std::string name, Command command) {
  extra_[std::move(name)] = std::move(command);
}

int Script::Run(std::istream& in) {
  std::string line;
  while (std::getline(in, line)) {
    if (!RunLine(line)) return 2;
  }
  return exit_code();
}

bool Script::RunLine(const std::string& line) {
  ++line_number_;
  std::string error;
  if (Execute(line, &error)) return true;
  errors_ << "line " << line_number_ << ": " << error << '\n';
  return false;
}

bool Script::Frames(long long count, std::string* error) {
  if (count < 0) {
    *error = "a number of frames cannot be negative";
    return false;
  }
  for (long long i = 0; i < count; ++i) world_.step(frame_time_);
  return true;
}

bool Script::Execute(const std::string& line, std::string* error) {
  std::vector<Token> words;
  if (!Tokenize(line, &words, error)) return false;
  if (words.empty() || (!words[0].quoted && words[0].text.front() == '#')) return true;
  const std::string& command = words[0].text;
  Engine& engine = *world_.engine;

  if (command == "dt") {
    if (!WantWords(words, 2, "dt SECONDS", error)) return false;
    const auto seconds = ParseFloat(words[1].text);
    if (!seconds || !(*seconds > 0.0f) || !std::isfinite(*seconds)) {
      *error = "dt takes a number of seconds above 0, not " + words[1].text;
      return false;
    }
    frame_time_ = *seconds;
    return true;
  }
  if (command == "frame") {
    if (words.size() > 2) return WantWords(words, 2, "frame [N]", error);
    long long count = 1;
    if (words.size() == 2) {
      const auto parsed = ParseInteger(words[1].text);
      if (!parsed || *parsed < 0) {
        *error = "frame takes a whole number of frames, not " + words[1].text;
        return false;
      }
      count = *parsed;
    }
    return Frames(count, error);
  }
  if (command == "wait") {
    if (!WantWords(words, 2, "wait SECONDS", error)) return false;
    const auto seconds = ParseDouble(words[1].text);
    if (!seconds || *seconds < 0.0 || !std::isfinite(*seconds)) {
      *error = "wait takes a number of seconds, not " + words[1].text;
      return false;
    }
    double passed = 0.0;
    while (passed < *seconds) {
      world_.step(frame_time_);
      passed += frame_time_;
    }
    return true;
  }
  if (command == "until") return Expect(words, 1, line, true, error);
  if (command == "expect") return Expect(words, 1, line, false, error);
  if (command == "load") {
    if (!WantWords(words, 2, "load NAME", error)) return false;
    if (!engine.LoadNow(words[1].text)) {
      *error = "no screen named " + words[1].text;
      return false;
    }
    return true;
  }
  if (command == "press") {
    if (!WantWords(words, 2, "press TARGET", error)) return false;
    Target target;
    if (!ResolveTarget(engine, words[1].text, &target, error)) return false;
    if (!target.object) {
      *error = words[1].text + " names no object";
      return false;
    }
    if (!target.object->shown() || !target.object->collider()) {
      *error = words[1].text + (target.object->shown() ? " has no collider" : " is not shown");
      return false;
    }
    engine.QueuePress(*target.object);
    return true;
  }
  if (command == "tap") {
    std::size_t at = 1;
    float x = 0.0f;
    float y = 0.0f;
    if (!Point(words, &at, &x, &y, error)) return false;
    if (at != words.size()) return WantWords(words, 0, "tap X Y | tap at TARGET", error);
    engine.QueuePressAt(x, y);
    return true;
  }
  if (command == "touch") {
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
      touch.finger = static_cast<int>(touches.size());
      touches.push_back(touch);
    }
    if (touches.empty()) return WantWords(words, 0, "touch PHASE X Y [PHASE X Y ...]", error);
    engine.QueueTouches(std::move(touches));
    return true;
  }
  if (command == "key") {
    if (words.size() < 2) return WantWords(words, 0, "key K [K ...]", error);
    for (std::size_t i = 1; i < words.size(); ++i) {
      const Key key = KeyFromName(words[i].text);
      if (key == kKeyNone) {
        *error = "not a key: " + words[i].text;
        return false;
      }
      engine.QueueKey(key);
    }
    return true;
  }
  if (command == "click") {
    if (!WantWords(words, 2, "click TARGET", error)) return false;
    Target target;
    if (!ResolveTarget(engine, words[1].text, &target, error)) return false;
    if (!target.object || !target.object->button()) {
      *error = words[1].text + " is not a button";
      return false;
    }
    engine.Click(*target.object);
    return true;
  }
  if (command == "call") return CallCommand(words, error);
  if (command == "random") return RandomCommand(words, error);
  if (command == "ads") return AdsCommand(words, error);
  if (command == "store") return StoreCommand(words, error);
  if (command == "mark") {
    if (!WantWords(words, 1, "mark", error)) return false;
    world_.recorder->Mark();
    if (world_.ads) world_.ads->ForgetCalls();
    return true;
  }
  if (command == "print") {
    std::size_t at = 1;
    std::vector<std::string> lines;
    if (!RunQuery(world_, words, &at, &lines, error)) return false;
    if (at != words.size()) {
      *error = "unexpected " + words[at].text + " after the query";
      return false;
    }
    for (const std::string& printed : lines) out_ << printed << '\n';
    return true;
  }
  if (const auto extra = extra_.find(command); extra != extra_.end()) {
    return extra->second(words, error);
  }
  *error = "unknown command " + command;
  return false;
}

bool Script::Point(const std::vector<Token>& words, std::size_t* at, float* x, float* y,
                   std::string* error) {
  if (*at < words.size() && words[*at].text == "at" && !words[*at].quoted) {
    if (*at + 1 >= words.size()) {
      *error = "at needs a target";
      return false;
    }
    Target target;
    if (!ResolveTarget(*world_.engine, words[*at + 1].text, &target, error)) return false;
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
  if (!px || !py) {
    *error = "not a point: " + words[*at].text + " " + words[*at + 1].text;
    return false;
  }
  *x = *px;
  *y = *py;
  *at += 2;
  return true;
}

bool Script::StoreCommand(const std::vector<Token>& words, std::string* error) {
  Store& store = *world_.store;
  const std::string sub = words.size() > 1 ? words[1].text : "";
  if (sub == "clear" && words.size() == 2) {
    store.DeleteAll();
    return true;
  }
  if (sub == "del" && words.size() == 3) {
    store.Delete(words[2].text);
    return true;
  }
  if (sub == "set" && words.size() == 5) {
    const std::string& key = words[2].text;
    const std::string& kind = words[3].text;
    const std::string& value = words[4].text;
    if (kind == "int") {
      const auto parsed = ParseInteger(value);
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
    if (kind == "string") {
      store.SetString(key, value);
      return true;
    }
    *error = "a stored value is int, float or string, not " + kind;
    return false;
  }
  *error = "usage: store clear | store set KEY int|float|string VALUE | store del KEY";
  return false;
}

bool Script::AdsCommand(const std::vector<Token>& words, std::string* error) {
  HouseAds* ads = world_.ads;
  const std::string sub = words.size() > 1 ? words[1].text : "";
  const std::string arg = words.size() > 2 ? words[2].text : "";
  if (!ads) {
    *error = "this build has no ad network";
    return false;
  }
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
    if (!ads->End(completion)) {
      *error = "no ad is being shown";
      return false;
    }
    return true;
  }
  *error =
      "usage: ads fill yes|no | ads end completed|skipped|unknown | ads showfail | "
      "ads rename PLACEMENT";
  return false;
}

bool Script::RandomCommand(const std::vector<Token>& words, std::string* error) {
  if (words.size() != 5 || (words[1].text != "int" && words[1].text != "float")) {
    *error = "usage: random int A B V | random float A B V";
    return false;
  }
  if (words[1].text == "int") {
    const auto from = ParseInteger(words[2].text);
    const auto to = ParseInteger(words[3].text);
    const auto value = ParseInteger(words[4].text);
    if (!from || !to || !value) {
      *error = "random int takes three whole numbers";
      return false;
    }
    if (*value < *from || *value >= *to) {
      *error = words[4].text + " is outside " + words[2].text + " up to but not including " +
               words[3].text;
      return false;
    }
    world_.random->QueueInt(static_cast<int>(*from), static_cast<int>(*to),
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
  if (*value < std::min(*from, *to) || *value > std::max(*from, *to)) {
    *error = words[4].text + " is outside " + words[2].text + " to " + words[3].text;
    return false;
  }
  world_.random->QueueFloat(*from, *to, *value);
  return true;
}

bool Script::CallCommand(const std::vector<Token>& words, std::string* error) {
  if (words.size() != 3 && words.size() != 4) {
    *error = "usage: call TARGET OPERATION [ARG]";
    return false;
  }
  Target target;
  if (!ResolveTarget(*world_.engine, words[1].text, &target, error)) return false;
  if (!target.component || target.field) {
    *error = words[1].text + " is not a component";
    return false;
  }
  Fields fields;
  target.component->Declare(fields);
  const Operation* operation = fields.FindOperation(words[2].text);
  if (!operation) {
    *error = std::string(target.component->ClassName()) + " has no operation " + words[2].text;
    return false;
  }
  Arg arg;
  if (words.size() == 4) {
    if (words[3].quoted) {
      arg = Arg::String(words[3].text);
    } else if (const auto number = ParseDouble(words[3].text)) {
      arg = Arg::Number(*number);
    } else {
      *error = "an argument is a quoted string or a number, not " + words[3].text;
      return false;
    }
  }
  if (arg.kind != operation->takes) {
    static constexpr const char* kKinds[] = {"no argument", "a string", "a number"};
    *error = words[2].text + " takes " + kKinds[static_cast<int>(operation->takes)];
    return false;
  }
  operation->run(arg);
  return true;
}

bool Script::Expect(const std::vector<Token>& words, std::size_t at, const std::string& line,
                    bool until, std::string* error) {
  std::vector<Token> condition = words;
  std::string text = line;
  long long limit = 10000;
  if (until && condition.size() >= 3 && condition[condition.size() - 2].text == "max" &&
      !condition[condition.size() - 2].quoted) {
    const auto parsed = ParseInteger(condition.back().text);
    if (!parsed || *parsed < 0) {
      *error = "max takes a whole number of frames, not " + condition.back().text;
      return false;
    }
    limit = *parsed;
    text = line.substr(0, condition[condition.size() - 3].end);
    condition.resize(condition.size() - 2);
  }
  bool holds = false;
  std::string expected;
  std::string got;
  if (!Check(condition, at, text, &holds, &expected, &got, error)) return false;
  if (until) {
    for (long long frames = 0; !holds && frames < limit; ++frames) {
      world_.step(frame_time_);
      if (!Check(condition, at, text, &holds, &expected, &got, error)) return false;
    }
    if (!holds) expected += " within " + std::to_string(limit) + " frames";
  }
  if (!holds) {
    failed_ = true;
    out_ << "line " << line_number_ << ": expected " << expected << ", got " << got << '\n';
  }
  return true;
}

bool Script::Check(const std::vector<Token>& words, std::size_t at, const std::string& line,
                   bool* holds, std::string* expected, std::string* got, std::string* error) {
  std::vector<std::string> lines;
  if (!RunQuery(world_, words, &at, &lines, error)) return false;
  if (at >= words.size() || !IsOperator(words[at].text)) {
    *error = "a condition is QUERY = VALUE, QUERY == QUERY or QUERY has \"LINE\"";
    return false;
  }
  const std::string op = words[at].text;
  const std::size_t op_end = words[at].end;
  ++at;
  if (op == "=") {
    // Several lines compare as one, joined by " | "; no lines compare as the empty text.
    std::string printed;
    for (std::size_t i = 0; i < lines.size(); ++i) printed += (i ? " | " : "") + lines[i];
    *expected = Trimmed(std::string_view(line).substr(op_end));
    *holds = printed == *expected;
    *got = lines.empty() ? "nothing" : printed;
    return true;
  }
  if (op == "==") {
    std::vector<std::string> other;
    if (!RunQuery(world_, words, &at, &other, error)) return false;
    if (at != words.size()) {
      *error = "unexpected " + words[at].text + " after the query";
      return false;
    }
    *holds = lines == other;
    *expected = JoinLines(other);
    *got = JoinLines(lines);
    return true;
  }
  if (at + 1 != words.size() || !words[at].quoted) {
    *error = "has takes one quoted line";
    return false;
  }
  *holds = false;
  for (const std::string& printed_line : lines) *holds = *holds || printed_line == words[at].text;
  *expected = "a line " + Quote(words[at].text);
  *got = JoinLines(lines);
  return true;
}
