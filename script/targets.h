#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"

// What a script's TARGET names: a component, an object, a component's field, or one entry
// of an array or list field.
struct Target {
  Component* component = nullptr;
  Object* object = nullptr;  // the object meant, where the target names one
  std::optional<Field> field;
  std::optional<std::size_t> index;
};

// Resolves `Component`, `Component#K`, `Component@K`, `Component{field=VALUE}#K`, any of
// them followed by `.field` or `.field[I]`, `Class.field` for a class-wide value, and
// `/Name/Child`. On failure, `error` says why.
bool ResolveTarget(const Engine& engine, std::string_view spec, Target* target, std::string* error);

// The instances that `Component` or `Component{field=VALUE}` names, in creation order; with
// `shown_only`, only those on shown objects.
bool MatchComponents(const Engine& engine, std::string_view spec, bool shown_only,
                     std::vector<Component*>* found, std::string* error);

// A plain value as the runner prints it: numbers in their shortest form, flags as
// true/false, strings quoted, lists space-separated. False for a field that is no plain value.
bool PrintValue(const Field& field, std::optional<std::size_t> index, std::string* out,
                std::string* error);
