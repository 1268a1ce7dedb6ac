#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// One finished training: its screen, when it ended (seconds since 1970, UTC), the result
// behind its panel's first line, its points and the experience it brought.
struct HistoryRow {
  std::string screen;
  std::int64_t time = 0;
  float result = 0.0f;
  std::int32_t points = 0;
  std::int32_t experience = 0;

  bool operator==(const HistoryRow&) const = default;
};

// The training history: rows per screen, oldest first, at most kMostRowsPerScreen each (the
// oldest dropped). Reads come from a copy in memory; every change is handed to the backend at
// once. A change that the backend refuses stays in memory for this run and is reported once
// for a run of refusals: the training's result stands.
class History {
 public:
  static constexpr std::size_t kMostRowsPerScreen = 1000;
  using Clock = std::function<std::int64_t()>;
  using Rows = std::deque<HistoryRow>;

  History();
  virtual ~History() = default;
  History(const History&) = delete;
  History& operator=(const History&) = delete;

  // Adds a row stamped with the clock's time now.
  void Append(std::string screen, float result, std::int32_t points, std::int32_t experience);
  // The screen's rows, oldest first (empty for a screen without any).
  const Rows& Of(std::string_view screen) const;
  // Every row, screen by screen in name order, each screen's oldest first.
  std::vector<HistoryRow> All() const;
  std::size_t size() const;
  // The screen of the newest row (the latest time; among equal times the one appended or
  // listed last), or empty without rows.
  const std::string& newest_screen() const { return newest_screen_; }
  void Clear();
  // Puts these rows in place of every row (each screen's kept in the order given, the cap
  // applied).
  void Replace(const std::vector<HistoryRow>& rows);

  // The clock that stamps new rows (by default the system's).
  void SetClock(Clock clock) { clock_ = std::move(clock); }

 protected:
  // What the backend is asked to do: add a row and drop that screen's `dropped` oldest rows;
  // forget everything; or hold exactly `rows`.
  virtual bool WriteAppend(const HistoryRow& row, std::size_t dropped) = 0;
  virtual bool WriteAll(const std::vector<HistoryRow>& rows) = 0;
  // Says once for a run of refused writes that the history is kept in memory for now.
  virtual void ReportFailure() = 0;
  // Rows the backend held when it opened, oldest first per screen; the cap applied.
  void Load(std::vector<HistoryRow> rows);

 private:
  void Written(bool ok);

  std::map<std::string, Rows, std::less<>> rows_;
  std::string newest_screen_;
  std::int64_t newest_time_ = 0;
  Clock clock_;
  bool failure_reported_ = false;
};

// The history in memory only: the runner's and the tests' default.
class MemoryHistory : public History {
 private:
  bool WriteAppend(const HistoryRow&, std::size_t) override { return true; }
  bool WriteAll(const std::vector<HistoryRow>&) override { return true; }
  void ReportFailure() override {}
};
