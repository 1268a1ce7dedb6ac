/*
 * The getters never convert: a missing key and a value of another kind both end in a null pointer
 * and the default, so GetFloat on a key holding the integer 5 gives 0.0.
 */
#include "storage/store.h"

std::int32_t Store::GetInt(std::string_view key) const {
  const Value* value = Find(key);
  const auto* number = value ? std::get_if<std::int32_t>(value) : nullptr;
  return number ? *number : 0;
}

float Store::GetFloat(std::string_view key) const {
  const Value* value = Find(key);
  const auto* number = value ? std::get_if<float>(value) : nullptr;
  return number ? *number : 0.0f;
}

std::string Store::GetString(std::string_view key) const {
  const Value* value = Find(key);
  const auto* text = value ? std::get_if<std::string>(value) : nullptr;
  return text ? *text : std::string();
}
