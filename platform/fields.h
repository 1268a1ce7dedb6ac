#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Object;
struct Picture;
struct RayHit;

struct Point2 {
  float x = 0.0f;
  float y = 0.0f;
};

// The argument of an operation that a button or the runner calls.
struct Arg {
  enum class Kind { kNone, kString, kNumber };
  Kind kind = Kind::kNone;
  std::string text;
  double number = 0.0;

  static Arg None() { return {}; }
  static Arg String(std::string value) { return {Kind::kString, std::move(value), 0.0}; }
  static Arg Number(double value) { return {Kind::kNumber, {}, value}; }
};

enum class FieldKind {
  kObject,   // an object: a plain object, a label, a button or an image
  kObjects,  // an array or list of objects
  kPicture,
  kPictures,
  kInt,
  kInts,
  kFloat,
  kBool,
  kString,
  kStrings,
  kFloats,
  kPoints,
  kRayHit,  // the record of a ray cast: the object hit and the point
};

class Fields;

struct Field {
  std::string_view name;
  FieldKind kind;
  void* data;
  bool class_wide;
};

// A component class's class-wide values, for queries of them by the class's name.
struct ClassWideValues {
  std::string_view class_name;
  void (*declare)(Fields& fields);
};

struct Operation {
  std::string_view name;
  Arg::Kind takes;  // kNone, kString or kNumber
  std::function<void(const Arg&)> run;
};

// A component's declaration of its fields and operations, made once by the component. The
// screens wire fields by these names, and the runner and the debug overlay read them.
class Fields {
 public:
  Fields& Add(std::string_view name, Object*& value) {
    return Put(name, FieldKind::kObject, &value);
  }
  Fields& Add(std::string_view name, std::vector<Object*>& value) {
    return Put(name, FieldKind::kObjects, &value);
  }
  Fields& Add(std::string_view name, const Picture*& value) {
    return Put(name, FieldKind::kPicture, &value);
  }
  Fields& Add(std::string_view name, std::vector<const Picture*>& value) {
    return Put(name, FieldKind::kPictures, &value);
  }
  Fields& Add(std::string_view name, std::int32_t& value) {
    return Put(name, FieldKind::kInt, &value);
  }
  Fields& Add(std::string_view name, std::vector<std::int32_t>& value) {
    return Put(name, FieldKind::kInts, &value);
  }
  Fields& Add(std::string_view name, float& value) { return Put(name, FieldKind::kFloat, &value); }
  Fields& Add(std::string_view name, bool& value) { return Put(name, FieldKind::kBool, &value); }
  Fields& Add(std::string_view name, std::string& value) {
    return Put(name, FieldKind::kString, &value);
  }
  Fields& Add(std::string_view name, std::vector<std::string>& value) {
    return Put(name, FieldKind::kStrings, &value);
  }
  Fields& Add(std::string_view name, std::vector<float>& value) {
    return Put(name, FieldKind::kFloats, &value);
  }
  Fields& Add(std::string_view name, std::vector<Point2>& value) {
    return Put(name, FieldKind::kPoints, &value);
  }
  Fields& Add(std::string_view name, RayHit& value) {
    return Put(name, FieldKind::kRayHit, &value);
  }
  // A class-wide value: one for the whole process, shared by every instance.
  template <class T>
  Fields& Shared(std::string_view name, T& value) {
    Add(name, value);
    fields_.back().class_wide = true;
    return *this;
  }

  Fields& Op(std::string_view name, std::function<void()> run);
  Fields& Op(std::string_view name, std::function<void(const std::string&)> run);
  Fields& Op(std::string_view name, std::function<void(double)> run);

  const std::vector<Field>& fields() const { return fields_; }
  const std::vector<Operation>& operations() const { return operations_; }
  const Field* Find(std::string_view name) const;
  const Operation* FindOperation(std::string_view name) const;

 private:
  Fields& Put(std::string_view name, FieldKind kind, void* data) {
    fields_.push_back({name, kind, data, false});
    return *this;
  }

  std::vector<Field> fields_;
  std::vector<Operation> operations_;
};
