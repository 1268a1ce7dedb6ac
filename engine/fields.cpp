/*
 * Keeps a component's fields and operations in declaration order, for lookup by name. Each Op
 * overload wraps its callable behind one signature taking an Arg, so operations of different
 * parameter types are run alike.
 */
#include "engine/fields.h"

namespace {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

}  // namespace

bool Field::IsList() const {
  return std::visit(
      [](auto* value) { return IsVector<std::remove_pointer_t<decltype(value)>>::value; }, place);
}

std::size_t Field::ListSize() const {
  return std::visit(
      [](auto* value) -> std::size_t {
        // A plain `if` would not compile, as a float or a bool has no size().
        if constexpr (IsVector<std::remove_pointer_t<decltype(value)>>::value) {
          return value->size();
        } else {
          return 0;
        }
      },
      place);
}

// Only a view of the name is kept, so its characters must outlive this object.
Fields& Fields::Op(std::string_view name, std::function<void()> run) {
  operations_.push_back({name, Arg::Kind::kNone, [run = std::move(run)](const Arg&) { run(); }});
  return *this;
}

Fields& Fields::Op(std::string_view name, std::function<void(const std::string&)> run) {
  operations_.push_back(
      {name, Arg::Kind::kString, [run = std::move(run)](const Arg& arg) { run(arg.text); }});
  return *this;
}

// The wrapper does not check arg.kind: Arg::String("5") would run this with 0.0.
Fields& Fields::Op(std::string_view name, std::function<void(double)> run) {
  operations_.push_back(
      {name, Arg::Kind::kNumber, [run = std::move(run)](const Arg& arg) { run(arg.number); }});
  return *this;
}

Fields& Fields::Op(std::string_view name, std::function<void(Vec3)> run) {
  operations_.push_back(
      {name, Arg::Kind::kPoint, [run = std::move(run)](const Arg& arg) { run(arg.point); }});
  return *this;
}

// Of two fields with one name, the first declared is found. The pointer holds until the next Add
// or Shared, which may move the storage.
const Field* Fields::Find(std::string_view name) const {
  for (const Field& field : fields_) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

const Operation* Fields::FindOperation(std::string_view name) const {
  for (const Operation& operation : operations_) {
    if (operation.name == name) return &operation;
  }
  return nullptr;
}
