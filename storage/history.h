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
// once. A change that the backend cannot take now (it cannot be opened, the disk is full) is
// kept and handed to it again with the next change and at every Flush; one that it refuses
// outright stays in memory for this run. Either is reported once for a run of failures: the
// training's result stands.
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
  // Takes `rows` as all that the backend holds, without writing them: the backend holds them
  // already (an import wrote them there together with the saved keys and the settings).
  virtual void Adopt(std::vector<HistoryRow> rows);
  // Hands the backend what an earlier failure left; true when nothing is left.
  bool Flush();
  // Whether a change is kept only in memory for now, or for good (its backend refused it).
  bool Unsaved() const { return rewrite_ || !unwritten_.empty() || refused_; }
  // Of these rows, those a history keeps: each screen's newest kMostRowsPerScreen, all in the
  // order given.
  static std::vector<HistoryRow> Capped(std::vector<HistoryRow> rows);

  // The clock that stamps new rows (by default the system's), and its time now: the game's
  // calendar day is read from it, so that a row written now falls on the day the game sees.
  void SetClock(Clock clock) { clock_ = std::move(clock); }
  std::int64_t Now() const { return clock_(); }

 protected:
  // How a backend took a change: written; not now (kept, to be handed again); or refused for
  // good (the rows stay in memory for this run only).
  enum class Outcome { kWritten, kLater, kRefused };
  // A row to add after the others of its screen, and how many of that screen's oldest rows
  // go with it (the cap).
  struct Added {
    HistoryRow row;
    std::size_t dropped = 0;
  };
  // What the backend is asked to do: add these rows, in their order; or hold exactly `rows`.
  virtual Outcome WriteAppend(const std::vector<Added>& added) = 0;
  virtual Outcome WriteAll(const std::vector<HistoryRow>& rows) = 0;
  // Says once for a run of failed writes that the history is kept in memory for now.
  virtual void ReportFailure() = 0;
  // Tries again to reach a backend that could not be reached; true when it can be written now.
  virtual bool Reconnect() { return false; }

  // The backend cannot be written at all and has said so: no further report, and every change
  // first tries to reach it again.
  void Unreachable() {
    reachable_ = false;
    failure_reported_ = true;
  }
  // Rows the backend held when it opened, oldest first per screen; the cap applied.
  void Load(std::vector<HistoryRow> rows);
  // Rows the backend held that could be read only now: they come before this run's rows of
  // their screens, unless this run has put other rows in place of every row.
  void LoadEarlier(std::vector<HistoryRow> rows);

 private:
  std::map<std::string, Rows, std::less<>> rows_;
  std::string newest_screen_;
  std::int64_t newest_time_ = 0;
  Clock clock_;
  std::vector<Added> unwritten_;  // appended rows the backend has not taken yet
  bool rewrite_ = false;          // every row is to be written again
  bool reachable_ = true;
  bool failure_reported_ = false;
  bool refused_ = false;  // a change stays in memory for this run only
};

// The history in memory only: the runner's and the tests' default.
class MemoryHistory : public History {
 private:
  Outcome WriteAppend(const std::vector<Added>&) override { return Outcome::kWritten; }
  Outcome WriteAll(const std::vector<HistoryRow>&) override { return Outcome::kWritten; }
  void ReportFailure() override {}
};
