/*
 * Turns the text by which a script names something into an object, a component or a field, and
 * prints field values as script text. ResolveTarget hands a path beginning with '/' to the engine;
 * other text it cuts into a component part, an instance number and a field. It tries class-wide
 * values first, then picks from the components that MatchComponents lists, and ResolveField fills
 * in the field, its index and the object it refers to. Filters compare printed text, so a change
 * to how PrintValue prints also changes which components match.
 */
#include "script/targets.h"

#include <cctype>

#include "numbers/numbers.h"
#include "screens/component_classes.h"
#include "script/tokens.h"

namespace {

// The cast is needed because isalnum is undefined for negative values, which a plain char can hold
// for bytes outside ASCII.
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Takes the name off the front of `rest`. When the first character cannot be in a name, the result
// is empty and `rest` stays as it was.
std::string ReadName(std::string_view* rest) {
  std::size_t length = 0;
  while (length < rest->size() && IsNameChar((*rest)[length])) ++length;
  std::string name(rest->substr(0, length));
  rest->remove_prefix(length);
  return name;
}

// The digits are taken off `rest` even when ParseInteger refuses them. A sign is no digit and
// stays in `rest`.
std::optional<std::size_t> ReadIndex(std::string_view* rest) {
  std::size_t length = 0;
  while (length < rest->size() && std::isdigit(static_cast<unsigned char>((*rest)[length]))) {
    ++length;
  }
  const auto value = ParseInteger(rest->substr(0, length));
  rest->remove_prefix(length);
  if (!value) return std::nullopt;
  return static_cast<std::size_t>(*value);
}

// Puts one space between items; an empty list prints as an empty string.
template <class T>
std::string Join(const std::vector<T>& items, std::string (*print)(const T&)) {
  std::string out;
  for (const T& item : items) {
    if (!out.empty()) out += ' ';
    out += print(item);
  }
  return out;
}

std::string PrintInt(const std::int32_t& value) { return FormatNumber(value); }
std::string PrintFloat(const float& value) { return FormatNumber(value); }
std::string PrintString(const std::string& value) { return Quote(value); }
// No space follows the comma, because Join separates whole points by spaces.
std::string PrintPoint(const Point2& point) {
  return FormatNumber(point.x) + "," + FormatNumber(point.y);
}

// The field of a filter `{field=VALUE}` printed as VALUE.
bool FilterHolds(Component& component, std::string_view filter) {
  // Only the first '=' divides the filter, so a value may itself hold one: `name=a=b` compares the
  // field name with `a=b`.
  const std::size_t equals = filter.find('=');
  if (equals == std::string_view::npos) return false;
  const Field* field = component.DeclaredFields().Find(filter.substr(0, equals));
  std::string printed;
  std::string ignored;
  // An unknown field or one that cannot be printed means no match, not an error. The value must be
  // written just as PrintValue prints it, so a string has to appear as Quote gives it.
  return field && PrintValue(*field, std::nullopt, &printed, &ignored) &&
         printed == filter.substr(equals + 1);
}

}  // namespace

bool PrintValue(const Field& field, std::optional<std::size_t> index, std::string* out,
                std::string* error) {
  // Both checks must come before the printing below, which reads list entries with an unchecked
  // [].
  if (index) {
    if (!field.IsList()) {
      *error = std::string(field.name) + " is not an array or list";
      return false;
    }
    if (*index >= field.ListSize()) {
      *error = std::string(field.name) + "[" + std::to_string(*index) + "] is past its end (" +
               std::to_string(field.ListSize()) + " entries)";
      return false;
    }
  }
  const std::size_t i = index.value_or(0);
  if (const auto* whole = field.As<std::int32_t>()) {
    *out = FormatNumber(*whole);
  } else if (const auto* real = field.As<float>()) {
    *out = FormatNumber(*real);
  } else if (const auto* seconds = field.As<double>()) {
    *out = FormatNumber(*seconds);
  } else if (const auto* flag = field.As<bool>()) {
    *out = *flag ? "true" : "false";
  } else if (const auto* text = field.As<std::string>()) {
    *out = Quote(*text);
  } else if (const auto* wholes = field.As<std::vector<std::int32_t>>()) {
    *out = index ? PrintInt((*wholes)[i]) : Join(*wholes, PrintInt);
  } else if (const auto* reals = field.As<std::vector<float>>()) {
    *out = index ? PrintFloat((*reals)[i]) : Join(*reals, PrintFloat);
  } else if (const auto* texts = field.As<std::vector<std::string>>()) {
    *out = index ? PrintString((*texts)[i]) : Join(*texts, PrintString);
  } else if (const auto* points = field.As<std::vector<Point2>>()) {
    *out = index ? PrintPoint((*points)[i]) : Join(*points, PrintPoint);
  } else {
    *error = std::string(field.name) + " refers to an object or a picture, not a plain value";
    return false;
  }
  return true;
}

bool MatchComponents(const Engine& engine, std::string_view spec, bool shown_only,
                     std::vector<Component*>* found, std::string* error) {
  std::string_view rest = spec;
  const std::string class_name = ReadName(&rest);
  std::string_view filter;
  if (!rest.empty() && rest.front() == '{') {
    // The last closing brace ends the filter, so a value may contain one; whatever follows it
    // makes the spec an error below.
    const std::size_t close = rest.rfind('}');
    if (close == std::string_view::npos) {
      *error = "a filter without its closing brace in " + std::string(spec);
      return false;
    }
    // For `Door{open=true}` the rest is `{open=true}` with its brace at 10, so nine characters,
    // `open=true`, are taken. Empty braces give an empty filter, which lets every instance
    // through.
    filter = rest.substr(1, close - 1);
    rest.remove_prefix(close + 1);
  }
  if (class_name.empty() || !rest.empty()) {
    *error = "not a component: " + std::string(spec);
    return false;
  }
  // No match still returns true with an empty list; false is kept for a spec that cannot be read.
  found->clear();
  for (Component* component : engine.Components()) {
    if (component->ClassName() != class_name) continue;
    if (shown_only && !component->object().shown()) continue;
    if (!filter.empty() && !FilterHolds(*component, filter)) continue;
    found->push_back(component);
  }
  return true;
}

namespace {

// `component` is null for a class-wide value and serves only the error text. What follows the
// field and its index stays in `rest`, and the caller must refuse it.
bool ResolveField(Component* component, const Fields& fields, std::string_view field_name,
                  std::string_view* rest, Target* target, std::string* error) {
  const Field* field = fields.Find(field_name);
  if (!field) {
    *error = std::string(component ? component->ClassName() : "class") + " has no field " +
             std::string(field_name);
    return false;
  }
  // The Field is copied rather than pointed to, since for class-wide values `fields` is a local of
  // ResolveTarget.
  target->field = *field;
  // With `items[2]` the name is already read and `rest` is `[2]`: the bracket goes, ReadIndex
  // takes the 2, and the closing bracket must come next.
  if (!rest->empty() && rest->front() == '[') {
    rest->remove_prefix(1);
    target->index = ReadIndex(rest);
    if (!target->index || rest->empty() || rest->front() != ']') {
      *error = "a bad index after " + std::string(field_name);
      return false;
    }
    rest->remove_prefix(1);
    if (!field->IsList()) {
      *error = std::string(field_name) + " is not an array or list";
      return false;
    }
    if (*target->index >= field->ListSize()) {
      *error = std::string(field_name) + "[" + std::to_string(*target->index) +
               "] is past its end (" + std::to_string(field->ListSize()) + " entries)";
      return false;
    }
  }
  // Only a single object field, or one entry of an object list, sets target->object. A whole list
  // or a plain value leaves it as the caller set it.
  if (Object** object = field->As<Object*>(); object && !target->index) {
    target->object = *object;
  } else if (auto* objects = field->As<std::vector<Object*>>(); objects && target->index) {
    target->object = (*objects)[*target->index];
  }
  return true;
}

}  // namespace

bool ResolveTarget(const Engine& engine, std::string_view spec, Target* target,
                   std::string* error) {
  *target = Target{};
  if (spec.empty()) {
    *error = "a target is missing";
    return false;
  }
  // The whole text goes to FindPath, so no instance number or field is split off a path.
  if (spec.front() == '/') {
    target->object = engine.FindPath(spec);
    if (!target->object) {
      *error = "no object at " + std::string(spec);
      return false;
    }
    return true;
  }

  // The component part runs up to a '.' that is outside braces.
  std::size_t end = 0;
  // Counting braces keeps a '.' within a filter from ending the part: `Door{speed=1.5}.open` is
  // cut at its second dot.
  int braces = 0;
  for (; end < spec.size(); ++end) {
    if (spec[end] == '{') ++braces;
    if (spec[end] == '}') --braces;
    if (braces == 0 && spec[end] == '.') break;
  }
  // `Door#1.items[2]` is cut at 6 into `Door#1` and `.items[2]`; the mark at 4 then leaves `Door`
  // with the selector 1.
  std::string_view component_part = spec.substr(0, end);
  std::string_view rest = spec.substr(end);

  std::optional<std::size_t> selector;
  bool shown_only = false;
  // A '#' or '@' with a closing brace after it belongs to the filter's value and does not start an
  // instance number.
  const std::size_t mark = component_part.find_last_of("#@");
  if (mark != std::string_view::npos && component_part.find('}', mark) == std::string_view::npos) {
    // '#' counts only the shown instances and '@' all of them, both from 0. If the first of three
    // doors is hidden, `Door#0` is the second door and `Door@0` the first.
    shown_only = component_part[mark] == '#';
    std::string_view digits = component_part.substr(mark + 1);
    selector = ReadIndex(&digits);
    if (!selector || !digits.empty()) {
      *error = "a bad instance number in " + std::string(spec);
      return false;
    }
    component_part = component_part.substr(0, mark);
  }

  // A class-wide value: `Class.field`, whatever instances the screen has.
  if (!selector && !rest.empty() && component_part.find('{') == std::string_view::npos) {
    for (const ClassWideValues& entry : ComponentClassesWithSharedValues()) {
      if (entry.class_name != component_part) continue;
      Fields shared;
      entry.declare(shared);
      std::string_view after = rest.substr(1);
      const std::string field_name = ReadName(&after);
      const Field* field = shared.Find(field_name);
      // A field that is not class-wide falls through to the search among instances below, as does
      // a name not found here.
      if (field && field->class_wide) {
        if (!ResolveField(nullptr, shared, field_name, &after, target, error)) return false;
        if (!after.empty()) {
          *error = "unexpected " + std::string(after) + " in " + std::string(spec);
          return false;
        }
        return true;
      }
    }
  }

  std::vector<Component*> found;
  if (!MatchComponents(engine, component_part, shown_only, &found, error)) return false;
  const std::string what(component_part);
  if (!selector) {
    // Without a number exactly one instance must match, and hidden ones count too, since
    // shown_only is still false.
    if (found.size() != 1) {
      *error = found.empty() ? "no " + what + " on screen " + engine.screen_name()
                             : std::to_string(found.size()) + " instances of " + what +
                                   " on this screen: pick one with #K or @K";
      return false;
    }
    target->component = found.front();
  } else {
    // The number indexes the filtered list, so three matches allow 0 to 2.
    if (*selector >= found.size()) {
      *error = std::string(spec.substr(0, end)) + ": there are only " +
               std::to_string(found.size()) + (shown_only ? " shown" : "") + " instances";
      return false;
    }
    target->component = found[*selector];
  }
  target->object = &target->component->object();

  if (rest.empty()) return true;
  rest.remove_prefix(1);  // the '.'
  const std::string field_name = ReadName(&rest);
  // The component's own object was set for a target without a field. It is cleared here so that a
  // plain value does not leave it behind as if the field referred to it.
  target->object = nullptr;
  if (!ResolveField(target->component, target->component->DeclaredFields(), field_name, &rest,
                    target, error)) {
    return false;
  }
  // Fields do not chain: `Door.open.x` leaves `.x` over and is refused.
  if (!rest.empty()) {
    *error = "unexpected " + std::string(rest) + " in " + std::string(spec);
    return false;
  }
  return true;
}
