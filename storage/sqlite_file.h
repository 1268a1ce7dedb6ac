#pragma once

#include <functional>
#include <string>

#include "storage/sqlite_tables.h"

struct sqlite3;

// What the tables of the game's SQLite file (the saved keys, the settings, the history) share,
// in one place: the wait for another copy of the game, reading a file that cannot be written,
// the name of a copy put aside, and a table of ours that something else stands in for.
namespace sqlite_file {

// How a table's store opens the file: to play (read, and write every change), or to read it
// only (an export), changing nothing and making nothing.
enum class Access { kReadWrite, kReadOnly };

// How long one statement waits for another copy of the game that holds the file's lock.
inline constexpr int kBusyWaitMilliseconds = 1000;

// Whether an SQLite result code says that the file is no database or a damaged one, or that
// another connection holds it.
bool IsDamage(int code);
bool IsBusy(int code);

// Opens `path` to read it as it stands, changing nothing in it or beside it (a read-only file
// or folder): through the journal that a killed game left, else the file alone. Null when it
// cannot be read, with the reason in `problem`.
sqlite3* OpenToRead(const std::string& path, std::string* problem);

// Opens `path` to read and write, making it when it is missing, with the wait for another copy
// of the game that holds its lock, and changes nothing in it yet: each table's store sets the
// journal once it knows the file for ours. Null when it cannot be opened, with SQLite's result
// code in `code` and the reason in `problem`.
sqlite3* Connect(const std::string& path, int* code, std::string* problem);

// Opens `path` to write, making it when it is missing, and waiting for another copy of the game
// that holds it; null when it cannot be opened (an empty file that this made is removed
// again), with the reason in `problem`. A file that can only be read counts as not opened.
sqlite3* OpenToWrite(const std::string& path, std::string* problem);

// Removes an empty file that a failed open made (the disk was full): it is not left behind.
void RemoveIfLeftEmpty(const std::string& path);

// "<path>.damaged-<UTC time>", numbered on when that name is taken.
std::string DamagedName(const std::string& path);

bool Execute(sqlite3* db, const std::string& sql);
// The connection's last error as words, for a message.
std::string Problem(sqlite3* db);
// Why a write failed, for a message: `problem` when there was a connection to write with.
std::string WriteProblem(sqlite3* db, const std::string& problem);
// Our table, made if missing, with every row of it gone: for an import to fill.
bool EmptyTable(sqlite3* db, const TableSchema& table);

// What stands in the file under one of our tables' names.
struct TableCheck {
  enum class State { kMissing, kOurs, kForeign } state = State::kMissing;
  std::string type;  // what the foreign object is ("view", "table", ...), to drop it
  std::string name;  // its name as the file spells it
  std::string why;   // what is wrong with it, in words ("it is a view")
};
// A table is ours when SQLite keeps exactly our definition of it; a foreign one is told by the
// first of our columns that it lacks.
TableCheck CheckTable(sqlite3* db, const TableSchema& table);

// Copies the whole file, as the connection sees it, to a new DamagedName beside it; the copy's
// name, or empty with the reason in `problem`.
std::string CopyAside(sqlite3* db, const std::string& path, std::string* problem);

// Drops the foreign object that a check found.
bool DropForeign(sqlite3* db, const TableCheck& check);

// Puts our table in place of the foreign object that `check` found: the whole file is first
// copied aside (its name in `aside`); then, in one transaction, `read` takes what it can of
// the foreign rows, the object is dropped, our `table` is made and `write` puts those rows in
// it. False, with the reason in `problem`, when the file could not be put right.
bool PutOursInPlace(sqlite3* db, const std::string& path, const TableCheck& check,
                    const TableSchema& table, const std::function<void()>& read,
                    const std::function<bool()>& write, std::string* aside, std::string* problem);

// Runs `body` inside one write transaction: committed when it returns true, else rolled back.
// False when anything failed (nothing is changed then), with the reason in `problem` and
// SQLite's extended result code in `code`.
bool InTransaction(sqlite3* db, const std::function<bool()>& body, std::string* problem,
                   int* code = nullptr);

}  // namespace sqlite_file
