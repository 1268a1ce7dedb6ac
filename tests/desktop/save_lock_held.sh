# Sourced by the tests of one copy at a time on a save.
# save_lock_held PID STORE: the process PID holds the lock of the store file STORE, as the system
# lists the locks held (the lock file is STORE.lock).
save_lock_held() {
  [ -e "$2.lock" ] || return 1
  grep -Eq "FLOCK +ADVISORY +WRITE +$1 +[0-9a-f]+:[0-9a-f]+:$(stat -c %i "$2.lock") " /proc/locks
}
