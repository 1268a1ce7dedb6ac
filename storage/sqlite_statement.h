#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace sqlite_file {

// One prepared statement of a connection, finalized when it goes. A statement that could not
// be prepared is empty: it binds nothing, and its steps fail (the connection says why).
class Statement {
 public:
  Statement() = default;
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool prepared() const { return statement_ != nullptr; }

  // Parameters count from 1. A text is bound as it stands, not copied: it must outlive the
  // statement's next step.
  void BindText(int parameter, std::string_view text);
  void BindInt(int parameter, std::int64_t value);
  void BindDouble(int parameter, double value);

  // One step: SQLite's result code (SQLITE_ROW, SQLITE_DONE or an error).
  int Step();
  // Runs a statement that returns no rows, once, and makes it ready for the next time: true
  // when it ran to its end.
  bool Run();
  // Ready to run again from the start, with no parameter bound.
  void Reset();

  // The current row's columns, counted from 0: SQLite's type (SQLITE_INTEGER, SQLITE_TEXT, ...)
  // and the value as a number or a text (the empty text for a NULL).
  int Type(int column) const;
  std::int64_t Int(int column) const;
  double Double(int column) const;
  std::string Text(int column) const;

 private:
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace sqlite_file
