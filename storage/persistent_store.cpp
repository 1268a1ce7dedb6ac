/*
 * Applies each change to memory first and then to a map of pending changes, which Flush hands to
 * the backend in one Write. The map keeps one entry per key, so a later change replaces an earlier
 * unwritten one. While held_ is above zero, changes gather there and go out together when
 * EndWrites brings it back to zero.
 */
#include "storage/persistent_store.h"

void PersistentStore::Set(std::string_view key, Value value) {
  memory_.Set(key, value);
  pending_.insert_or_assign(std::string(key), std::move(value));
  if (held_ == 0) Flush();
}

void PersistentStore::Delete(std::string_view key) {
  memory_.Delete(key);
  pending_.insert_or_assign(std::string(key), std::nullopt);
  if (held_ == 0) Flush();
}

void PersistentStore::DeleteAll() {
  memory_.DeleteAll();
  // Earlier pending changes are moot once every key goes; those made afterwards collect anew and
  // are written after the deletion.
  pending_.clear();
  pending_delete_all_ = true;
  if (held_ == 0) Flush();
}

void PersistentStore::EndWrites() {
  if (held_ > 0 && --held_ == 0) Flush();
}

bool PersistentStore::Flush() {
  if (!pending_delete_all_ && pending_.empty()) return true;
  if (!reachable_ && Reconnect()) {
    reachable_ = true;
    // The backend holds nothing of this run yet: all that was kept goes to it.
    for (Entry& entry : memory_.Entries()) pending_.try_emplace(entry.key, std::move(entry.value));
  }
  if (!reachable_ || !Write(pending_delete_all_, pending_)) {
    if (!failure_reported_) ReportFailure();
    failure_reported_ = true;
    return false;
  }
  // Cleared after success alone: a refused batch must stay whole for the next Flush.
  pending_.clear();
  pending_delete_all_ = false;
  failure_reported_ = false;
  return true;
}

void PersistentStore::Adopt(std::vector<Entry> entries) {
  memory_.Adopt(std::move(entries));
  pending_.clear();
  pending_delete_all_ = false;
  unreadable_.clear();
}

void PersistentStore::KeepUnreadable(std::string_view key) {
  memory_.SetUnreadable(key);
  unreadable_.emplace_back(key);
}

std::string PersistentStore::UnreadableLine(std::string_view where) const {
  if (unreadable_.empty()) return {};
  std::string names;
  for (const std::string& key : unreadable_) names += (names.empty() ? "\"" : ", \"") + key + "\"";
  return "sharik: " + std::string(where) + " holds values that cannot be read (" + names +
         "); only those keys start again, nothing else is touched";
}
