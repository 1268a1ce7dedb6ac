#pragma once

#include <string>

// One copy of the game at a time on a save. While a SaveLock holds it, it keeps an exclusive
// lock on the file "<store>.lock" beside the store, which no other process can take as well.
// The system lets the lock go when the process ends, however it ends (a crash, a kill), so a
// save is never left locked by a copy that is gone; the lock file itself stays, empty. Where
// no lock file can be made (a read-only folder) there is nothing to hold: nobody can write the
// store there either.
class SaveLock {
 public:
  enum class State {
    kHeld,         // this process holds the save
    kTaken,        // another process holds it
    kNotLockable,  // the lock file can be neither made nor opened (problem() says why)
  };

  // Takes the save of the store at `store_path` at once, never waiting for another copy.
  explicit SaveLock(const std::string& store_path);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  State state() const { return state_; }
  const std::string& problem() const { return problem_; }

  static std::string LockPath(const std::string& store_path) { return store_path + ".lock"; }

 private:
  int fd_ = -1;
  State state_ = State::kNotLockable;
  std::string problem_;
};
