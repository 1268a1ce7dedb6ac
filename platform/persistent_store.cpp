/*
 * Puts each change in memory first, then in a pending set that Flush passes to Write; when Write
 * fails, the set stays for the next Flush.
 */
#include "platform/persistent_store.h"

void PersistentStore::Set(std::string_view key, Value value) {
  memory_.Set(key, value);
  pending_.insert_or_assign(std::string(key), std::move(value));
  Flush();
}

void PersistentStore::Delete(std::string_view key) {
  memory_.Delete(key);
  pending_.insert_or_assign(std::string(key), std::nullopt);
  Flush();
}

void PersistentStore::DeleteAll() {
  memory_.DeleteAll();
  // Older changes are moot once everything is deleted; later ones join the emptied set.
  pending_.clear();
  pending_delete_all_ = true;
  Flush();
}

bool PersistentStore::Flush() {
  if (!pending_delete_all_ && pending_.empty()) return true;
  if (!Write(pending_delete_all_, pending_)) {
    // One report per run of failures, until a write succeeds.
    if (!failure_reported_) ReportFailure();
    failure_reported_ = true;
    return false;
  }
  pending_.clear();
  pending_delete_all_ = false;
  failure_reported_ = false;
  return true;
}
