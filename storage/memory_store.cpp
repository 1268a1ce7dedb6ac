/*
 * Keeps readable values in a map and the names of unreadable ones in a set. A key is in at most
 * one of them: Set and Delete take it out of the set, and SetUnreadable deletes its value first.
 */
#include "storage/memory_store.h"

namespace {

// Finds first and erases by iterator, so that a string_view serves without building a string.
void Forget(std::set<std::string, std::less<>>& keys, std::string_view key) {
  const auto found = keys.find(key);
  if (found != keys.end()) keys.erase(found);
}

}  // namespace

bool MemoryStore::Has(std::string_view key) const {
  return values_.find(key) != values_.end() || unreadable_.find(key) != unreadable_.end();
}

const Store::Value* MemoryStore::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

void MemoryStore::Set(std::string_view key, Value value) {
  Forget(unreadable_, key);
  const auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    found->second = std::move(value);
  }
}

void MemoryStore::Delete(std::string_view key) {
  Forget(unreadable_, key);
  const auto found = values_.find(key);
  if (found != values_.end()) values_.erase(found);
}

void MemoryStore::DeleteAll() {
  values_.clear();
  unreadable_.clear();
}

void MemoryStore::SetUnreadable(std::string_view key) {
  Delete(key);
  unreadable_.emplace(key);
}

// Unreadable keys are left out, as they have no value to give; the rest come in key order.
std::vector<Store::Entry> MemoryStore::Entries() const {
  std::vector<Entry> entries;
  entries.reserve(values_.size());
  for (const auto& [key, value] : values_) entries.push_back({key, value});
  return entries;
}

// If a key is listed twice, its last value stays.
void MemoryStore::Adopt(std::vector<Entry> entries) {
  DeleteAll();
  for (Entry& entry : entries)
    values_.insert_or_assign(std::move(entry.key), std::move(entry.value));
}
