/*
 * Owns one SQLite statement handle and finalizes it once, with null standing for a statement that
 * could not be prepared or was moved from.
 */
#include "storage/sqlite_statement.h"

#include <sqlite3.h>

#include <utility>

namespace sqlite_file {

Statement::Statement(sqlite3* db, std::string_view sql) {
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) !=
      SQLITE_OK) {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
  }
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement::Statement(Statement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
  // Without this check, moving a statement onto itself would finalize the handle and then keep it.
  if (this != &other) {
    sqlite3_finalize(statement_);
    statement_ = std::exchange(other.statement_, nullptr);
  }
  return *this;
}

void Statement::BindText(int parameter, std::string_view text) {
  sqlite3_bind_text(statement_, parameter, text.data(), static_cast<int>(text.size()),
                    SQLITE_STATIC);
}

void Statement::BindInt(int parameter, std::int64_t value) {
  sqlite3_bind_int64(statement_, parameter, value);
}

void Statement::BindDouble(int parameter, double value) {
  sqlite3_bind_double(statement_, parameter, value);
}

int Statement::Step() { return statement_ ? sqlite3_step(statement_) : SQLITE_MISUSE; }

bool Statement::Run() {
  // The result is taken before the reset, which runs after a failure too, so new parameters can be
  // bound either way. A first step that gives a row counts as false.
  const bool done = Step() == SQLITE_DONE;
  Reset();
  return done;
}

void Statement::Reset() {
  if (!statement_) return;
  sqlite3_reset(statement_);
  // sqlite3_reset keeps the bindings, and BindText leaves pointers to the caller's text in them.
  sqlite3_clear_bindings(statement_);
}

int Statement::Type(int column) const { return sqlite3_column_type(statement_, column); }

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(statement_, column); }

double Statement::Double(int column) const { return sqlite3_column_double(statement_, column); }

std::string Statement::Text(int column) const {
  // Fetched before the byte count, because this call may convert the value to text; counting bytes
  // keeps embedded zeros.
  const unsigned char* text = sqlite3_column_text(statement_, column);
  if (!text) return {};
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

}  // namespace sqlite_file
