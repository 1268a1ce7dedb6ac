#include "storage/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

SaveLock::SaveLock(const std::string& store_path) {
  const std::string path = LockPath(store_path);
  // The descriptor is not handed to the programs the game starts (a link's browser), which
  // would hold the save after the game has ended.
  fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // A lock file that a read-only folder keeps from an earlier run still locks.
  if (fd_ < 0) fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) {
    problem_ = "cannot make " + path + ": " + std::strerror(errno);
    return;
  }
  int locked = 0;
  do {
    locked = flock(fd_, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked == 0) {
    state_ = State::kHeld;
    return;
  }
  if (errno == EWOULDBLOCK) {
    state_ = State::kTaken;
  } else {
    problem_ = "cannot lock " + path + ": " + std::strerror(errno);
  }
  close(fd_);
  fd_ = -1;
}

SaveLock::~SaveLock() {
  if (fd_ >= 0) close(fd_);
}
