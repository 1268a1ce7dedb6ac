/*
 * Puts a shim between SQLite and the default VFS. Install copies that VFS, replaces its xOpen and
 * registers the copy as the default; Open then gives SQLite a File that forwards its calls to the
 * real file, with Write, Truncate and Sync passing through Tick first. One countdown serves the
 * whole process, whichever file is written.
 */
#pragma once

// SQLite's files, as the process sees them, with a kill at a chosen write: installed in a child
// process, the child ends on the spot (as if killed) at its Nth write, truncation or flush of
// any SQLite file, before that write happens. What it wrote before stays, as it would for a
// killed process.

#include <sqlite3.h>
#include <unistd.h>

namespace killing_vfs {

inline sqlite3_vfs* real_vfs = nullptr;
inline long writes_left = 0;
inline sqlite3_io_methods methods{};
inline sqlite3_vfs vfs{};

// The base must stay first, because SQLite passes a sqlite3_file pointer that Real casts back to
// File.
struct File {
  sqlite3_file base;
  sqlite3_file* real;
};

inline sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

// With writes_left at 3, two calls go through and the third exits before it is forwarded. _exit
// runs no destructors, so no connection gets to close or checkpoint.
inline void Tick() {
  if (--writes_left == 0) _exit(9);
}

inline int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
inline int Read(sqlite3_file* f, void* to, int n, sqlite3_int64 at) {
  return Real(f)->pMethods->xRead(Real(f), to, n, at);
}
inline int Write(sqlite3_file* f, const void* from, int n, sqlite3_int64 at) {
  Tick();
  return Real(f)->pMethods->xWrite(Real(f), from, n, at);
}
inline int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  Tick();
  return Real(f)->pMethods->xTruncate(Real(f), size);
}
inline int Sync(sqlite3_file* f, int flags) {
  Tick();
  return Real(f)->pMethods->xSync(Real(f), flags);
}
inline int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Real(f)->pMethods->xFileSize(Real(f), size);
}
inline int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
inline int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
inline int CheckReservedLock(sqlite3_file* f, int* out) {
  return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
inline int FileControl(sqlite3_file* f, int op, void* arg) {
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
inline int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
inline int DeviceCharacteristics(sqlite3_file* f) {
  return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
// Hands out the real mapping, so what SQLite later stores in that memory is not counted.
inline int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
inline int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
inline void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
inline int ShmUnmap(sqlite3_file* f, int remove) {
  return Real(f)->pMethods->xShmUnmap(Real(f), remove);
}
inline int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
  return Real(f)->pMethods->xFetch(Real(f), at, n, out);
}
inline int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* page) {
  return Real(f)->pMethods->xUnfetch(Real(f), at, page);
}

inline int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                int* out_flags) {
  auto* shim = reinterpret_cast<File*>(file);
  // The real file's object lies directly behind the shim, in the same allocation.
  shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
  const int opened = real_vfs->xOpen(real_vfs, name, shim->real, flags, out_flags);
  if (opened != SQLITE_OK || !shim->real->pMethods) {
    // Null methods tell SQLite that there is nothing to close.
    shim->base.pMethods = nullptr;
    return opened;
  }
  // SQLite uses the shared-memory methods from version 2 and Fetch from version 3, so the shim
  // claims what the real file supports.
  methods.iVersion = shim->real->pMethods->iVersion;
  shim->base.pMethods = &methods;
  return SQLITE_OK;
}

// Becomes the default VFS: the `writes`th write from now ends the process.
inline void Install(long writes) {
  // Looked up before registering, since null asks for the current default, which is the shim
  // afterwards.
  real_vfs = sqlite3_vfs_find(nullptr);
  writes_left = writes;
  methods = {3,
             Close,
             Read,
             Write,
             Truncate,
             Sync,
             FileSize,
             Lock,
             Unlock,
             CheckReservedLock,
             FileControl,
             SectorSize,
             DeviceCharacteristics,
             ShmMap,
             ShmLock,
             ShmBarrier,
             ShmUnmap,
             Fetch,
             Unfetch};
  vfs = *real_vfs;
  vfs.zName = "killing";
  // SQLite allocates this much per file: the shim plus the real object behind it.
  vfs.szOsFile = static_cast<int>(sizeof(File)) + real_vfs->szOsFile;
  vfs.xOpen = Open;
  sqlite3_vfs_register(&vfs, 1);
}

}  // namespace killing_vfs
