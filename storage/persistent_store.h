#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "storage/memory_store.h"

// A store kept by a backend (a file, the browser's storage), with a copy in memory that
// reads come from and that always holds the latest values. Every change is written at once.
// A change that the backend refuses stays in memory, is reported once, and is written again
// with the next change and at every Flush. A backend that could not be reached at all is
// tried again the same way; once it answers, everything kept in memory is written to it.
class PersistentStore : public Store {
 public:
  // Changes not yet written: a value to write, or nullopt to delete.
  using Changes = std::map<std::string, std::optional<Value>, std::less<>>;

  bool Has(std::string_view key) const override { return memory_.Has(key); }
  const Value* Find(std::string_view key) const override { return memory_.Find(key); }
  void Set(std::string_view key, Value value) override;
  void Delete(std::string_view key) override;
  void DeleteAll() override;
  std::vector<Entry> Entries() const override { return memory_.Entries(); }
  std::vector<std::string> UnreadableKeys() const override { return memory_.UnreadableKeys(); }
  // What was not written yet is dropped: the adopted entries replace it.
  void Adopt(std::vector<Entry> entries) override;

  // Writes whatever an earlier failure left unwritten; true when nothing is left.
  bool Flush();
  bool Unsaved() const override { return pending_delete_all_ || !pending_.empty(); }

 protected:
  // Writes the changes, after deleting every key first when `delete_all`; false when the
  // backend refused. A refused write is offered again whole, so it may be written twice.
  virtual bool Write(bool delete_all, const Changes& changes) = 0;
  // Says, once for a run of refused writes, that values are kept in memory for now.
  virtual void ReportFailure() = 0;
  // Tries again to reach a backend that could not be reached; true when it can be written now.
  virtual bool Reconnect() { return false; }

  // The backend cannot be written at all and has said so: no further report, and every
  // write first tries to reach it again.
  void Unreachable() {
    failure_reported_ = true;
    reachable_ = false;
  }
  // A key the backend holds with a value that cannot be read: it reads as there without a
  // value, and is named in UnreadableLine.
  void KeepUnreadable(std::string_view key);
  // One line that names the keys kept unreadable so far (for `where`), or empty when none.
  std::string UnreadableLine(std::string_view where) const;
  MemoryStore& memory() { return memory_; }

 private:
  MemoryStore memory_;
  bool pending_delete_all_ = false;
  Changes pending_;
  bool failure_reported_ = false;
  bool reachable_ = true;
  std::vector<std::string> unreadable_;
};
