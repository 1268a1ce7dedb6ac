// The runner's queries: what `print`, `expect` and `until` ask about.

#include "script/queries.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/house_ads.h"
#include "platform/numbers.h"
#include "platform/store.h"
#include "reaction/ball_colours.h"
#include "game/recorder.h"
#include "script/script.h"
#include "script/targets.h"

namespace {

std::string PrintStored(const Store::Value& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) return "int " + FormatNumber(*number);
  if (const auto* real = std::get_if<float>(&value)) return "float " + FormatNumber(*real);
  return "string " + Quote(std::get<std::string>(value));
}

std::string ColourName(const Colour& colour) {
  if (colour == kRed) return "red";
  if (colour == kYellow) return "yellow";
  if (colour == kBlue) return "blue";
  return FormatNumber(colour.r) + " " + FormatNumber(colour.g) + " " + FormatNumber(colour.b) +
         " " + FormatNumber(colour.a);
}

bool IsOperator(const std::string& word) { return word == "=" || word == "==" || word == "has"; }

bool IsLinesQuery(const Token& word) {
  return !word.quoted && (word.text == "log" || word.text == "ads" || word.text == "messages" ||
                          word.text == "opened");
}

}  // namespace

bool RunQuery(const ScriptWorld& world, const std::vector<Token>& words, std::size_t* at,
              std::vector<std::string>* lines, std::string* error) {
  lines->clear();
  if (*at >= words.size()) {
    *error = "a query is missing";
    return false;
  }
  const std::string name = words[*at].text;
  ++*at;
  const Engine& engine = *world.engine;
  const auto argument = [&](std::string* out) {
    if (*at >= words.size() || IsOperator(words[*at].text)) {
      *error = name + " needs a target";
      return false;
    }
    *out = words[*at].text;
    ++*at;
    return true;
  };
  const auto object_of = [&](Object** object) {
    std::string spec;
    Target target;
    if (!argument(&spec) || !ResolveTarget(engine, spec, &target, error)) return false;
    if (!target.object) {
      *error = spec + (target.field ? " refers to no object" : " names no object");
      return false;
    }
    *object = target.object;
    return true;
  };

  if (name == "screen") {
    lines->push_back(engine.screen_name());
  } else if (name == "store") {
    if (*at < words.size() && !IsOperator(words[*at].text)) {
      const Store::Value* value = world.store->Find(words[*at].text);
      ++*at;
      lines->push_back(value ? PrintStored(*value) : "missing");
    } else {
      const auto entries = world.store->Entries();
      for (const auto& entry : entries)
        lines->push_back(entry.key + " " + PrintStored(entry.value));
      lines->push_back("keys " + std::to_string(entries.size()));
    }
  } else if (name == "keys") {
    lines->push_back(std::to_string(world.store->Entries().size()));
  } else if (name == "count" && *at + 1 < words.size() && IsLinesQuery(words[*at]) &&
             words[*at + 1].quoted) {
    // How many of a query's lines equal the quoted line.
    std::vector<std::string> counted;
    if (!RunQuery(world, words, at, &counted, error)) return false;
    const std::string& wanted = words[*at].text;
    ++*at;
    lines->push_back(std::to_string(std::count(counted.begin(), counted.end(), wanted)));
  } else if (name == "count") {
    std::string spec;
    std::vector<Component*> found;
    if (!argument(&spec) || !MatchComponents(engine, spec, true, &found, error)) return false;
    lines->push_back(std::to_string(found.size()));
  } else if (name == "text") {
    Object* object = nullptr;
    if (!object_of(&object)) return false;
    if (!object->label()) {
      *error = object->Path() + " has no label";
      return false;
    }
    lines->push_back(Quote(object->label()->text));
  } else if (name == "shown") {
    Object* object = nullptr;
    if (!object_of(&object)) return false;
    lines->push_back(object->shown() ? "true" : "false");
  } else if (name == "colour") {
    Object* object = nullptr;
    if (!object_of(&object)) return false;
    if (!object->sprite()) {
      *error = object->Path() + " has no sprite";
      return false;
    }
    lines->push_back(ColourName(object->sprite()->colour));
  } else if (name == "position") {
    Object* object = nullptr;
    if (!object_of(&object)) return false;
    const Vec3 p = object->position();
    lines->push_back(FormatNumber(p.x) + " " + FormatNumber(p.y) + " " + FormatNumber(p.z));
  } else if (name == "enabled") {
    Object* object = nullptr;
    if (!object_of(&object)) return false;
    if (!object->button()) {
      *error = object->Path() + " is not a button";
      return false;
    }
    lines->push_back(object->button()->enabled ? "true" : "false");
  } else if (name == "image") {
    Object* object = nullptr;
    if (!object_of(&object)) return false;
    if (!object->image()) {
      *error = object->Path() + " has no image";
      return false;
    }
    const Picture* picture = object->image()->picture;
    lines->push_back(picture ? picture->name : "none");
  } else if (name == "picture" || name == "value") {
    std::string spec;
    Target target;
    if (!argument(&spec) || !ResolveTarget(engine, spec, &target, error)) return false;
    if (!target.field) {
      *error = spec + " is not a field";
      return false;
    }
    if (name == "value") {
      std::string printed;
      if (!PrintValue(*target.field, target.index, &printed, error)) return false;
      lines->push_back(printed);
    } else {
      const Picture* picture = nullptr;
      if (target.field->kind == FieldKind::kPicture && !target.index) {
        picture = *static_cast<const Picture**>(target.field->data);
      } else if (target.field->kind == FieldKind::kPictures && target.index) {
        picture = (*static_cast<std::vector<const Picture*>*>(target.field->data))[*target.index];
      } else {
        *error = spec + " is not a picture";
        return false;
      }
      lines->push_back(picture ? picture->name : "none");
    }
  } else if (name == "log") {
    *lines = world.recorder->log();
  } else if (name == "ads") {
    if (world.ads) *lines = world.ads->calls();
  } else if (name == "messages") {
    *lines = world.recorder->messages();
  } else if (name == "opened") {
    *lines = world.recorder->opened();
  } else if (name == "quit") {
    lines->push_back(world.recorder->quit() ? "true" : "false");
  } else {
    *error = "unknown query " + name;
    return false;
  }
  return true;
}

bool RunQuery(const ScriptWorld& world, const std::string& query, std::vector<std::string>* lines,
              std::string* error) {
  std::vector<Token> words;
  if (!Tokenize(query, &words, error)) return false;
  std::size_t at = 0;
  if (!RunQuery(world, words, &at, lines, error)) return false;
  if (at != words.size()) {
    *error = "unexpected " + words[at].text + " after the query";
    return false;
  }
  return true;
}
