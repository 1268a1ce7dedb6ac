#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/geometry.h"

class Object;
struct Picture;
struct RayHit;

// The argument of an operation that a button, a touch message or the runner calls.
struct Arg {
  enum class Kind { kNone, kString, kNumber, kPoint };
  Kind kind = Kind::kNone;
  std::string text;
  double number = 0.0;
  Vec3 point;

  static Arg None() { return {}; }
  static Arg String(std::string value) { return {Kind::kString, std::move(value), 0.0, {}}; }
  static Arg Number(double value) { return {Kind::kNumber, {}, value, {}}; }
  static Arg Point(Vec3 value) { return {Kind::kPoint, {}, 0.0, value}; }
};

// Where a declared field lives, typed: an object (a plain object, a label, a button or an
// image), an array or list of objects, pictures, plain values and lists of them, or the record
// of a ray cast (the object hit and the point).
using FieldPlace =
    std::variant<Object**, std::vector<Object*>*, const Picture**, std::vector<const Picture*>*,
                 std::int32_t*, std::vector<std::int32_t>*, float*, double*, bool*, std::string*,
                 std::vector<std::string>*, std::vector<float>*, std::vector<Point2>*, RayHit*>;

template <class T, class Places>
struct IsFieldPlace : std::false_type {};
template <class T, class... Places>
struct IsFieldPlace<T, std::variant<Places...>> : std::disjunction<std::is_same<T, Places>...> {};
// The types a component can declare as fields.
template <class T>
concept FieldType = IsFieldPlace<T*, FieldPlace>::value;

struct Field {
  std::string_view name;
  FieldPlace place;
  bool class_wide = false;

  // The field's value when it is a T; null when the field holds another type.
  template <FieldType T>
  T* As() const {
    T* const* found = std::get_if<T*>(&place);
    return found ? *found : nullptr;
  }
  // Arrays and lists: whether the field is one, and its number of entries (0 for others).
  bool IsList() const;
  std::size_t ListSize() const;
};

class Fields;

// A component class's class-wide values, for queries of them by the class's name.
struct ClassWideValues {
  std::string_view class_name;
  void (*declare)(Fields& fields);
};

struct Operation {
  std::string_view name;
  Arg::Kind takes;  // kNone, kString, kNumber or kPoint
  std::function<void(const Arg&)> run;
};

// A component's declaration of its fields and operations, made once by the component. The
// screens wire fields by these names, and the runner and the debug overlay read them.
class Fields {
 public:
  template <FieldType T>
  Fields& Add(std::string_view name, T& value) {
    fields_.push_back({name, FieldPlace(&value), false});
    return *this;
  }
  // A class-wide value: one for the whole process, shared by every instance.
  template <FieldType T>
  Fields& Shared(std::string_view name, T& value) {
    fields_.push_back({name, FieldPlace(&value), true});
    return *this;
  }

  Fields& Op(std::string_view name, std::function<void()> run);
  Fields& Op(std::string_view name, std::function<void(const std::string&)> run);
  Fields& Op(std::string_view name, std::function<void(double)> run);
  Fields& Op(std::string_view name, std::function<void(Vec3)> run);

  const std::vector<Field>& fields() const { return fields_; }
  const std::vector<Operation>& operations() const { return operations_; }
  const Field* Find(std::string_view name) const;
  const Operation* FindOperation(std::string_view name) const;

 private:
  std::vector<Field> fields_;
  std::vector<Operation> operations_;
};
