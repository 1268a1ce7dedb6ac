#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The persistent key-value preference store. Values are typed; a missing key, or a key read
// as another kind than it holds, reads as 0, 0.0 or the empty string. A key whose stored value
// cannot be read (damaged) is there but holds no value: Has is true and Find gives null. Every
// write is committed at once.
class Store {
 public:
  using Value = std::variant<std::int32_t, float, std::string>;
  struct Entry {
    std::string key;
    Value value;

    bool operator==(const Entry&) const = default;
  };

  virtual ~Store() = default;

  virtual bool Has(std::string_view key) const = 0;
  virtual const Value* Find(std::string_view key) const = 0;
  virtual void Set(std::string_view key, Value value) = 0;
  virtual void Delete(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Every entry, sorted by key.
  virtual std::vector<Entry> Entries() const = 0;
  // The keys that are there without a value (their stored value cannot be read), sorted.
  virtual std::vector<std::string> UnreadableKeys() const = 0;
  // Takes `entries` as all that the store holds, without writing them: its backend holds them
  // already (an import wrote them there together with the settings and the history).
  virtual void Adopt(std::vector<Entry> entries) = 0;
  // Whether a change is kept only in memory for now: its backend refused it or cannot be
  // reached, and it is written again later. A store in memory only has nothing to keep.
  virtual bool Unsaved() const { return false; }

  std::int32_t GetInt(std::string_view key) const;
  float GetFloat(std::string_view key) const;
  std::string GetString(std::string_view key) const;
  void SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
};
