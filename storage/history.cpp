/*
 * Keeps the rows per screen in memory and passes changes to a backend through Flush. Append queues
 * a row in unwritten_, while Replace and Clear raise rewrite_, which asks for all rows at once and
 * makes the queue needless. Flush empties this pending state unless the backend answers kLater, so
 * a postponed change goes out with a later call. Load, which fills rows_ from a list, leaves the
 * pending state alone; its callers settle it.
 */
#include "storage/history.h"

#include <chrono>
#include <iterator>

namespace {

// Of returns a reference, so a screen without rows needs an object that outlives the call.
const History::Rows kNoRows;

std::int64_t SystemTime() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

History::History() : clock_(SystemTime) {}

void History::Append(std::string screen, float result, std::int32_t points,
                     std::int32_t experience) {
  HistoryRow row{std::move(screen), clock_(), result, points, experience};
  Rows& rows = rows_[row.screen];
  rows.push_back(row);
  newest_screen_ = row.screen;
  newest_time_ = row.time;
  std::size_t dropped = 0;
  for (; rows.size() > kMostRowsPerScreen; ++dropped) rows.pop_front();
  // A pending rewrite sends every row anyway, this one included, so queueing it would be
  // redundant.
  if (!rewrite_) unwritten_.push_back({std::move(row), dropped});
  Flush();
}

const History::Rows& History::Of(std::string_view screen) const {
  const auto found = rows_.find(screen);
  return found == rows_.end() ? kNoRows : found->second;
}

std::vector<HistoryRow> History::All() const {
  std::vector<HistoryRow> all;
  all.reserve(size());
  for (const auto& [screen, rows] : rows_) all.insert(all.end(), rows.begin(), rows.end());
  return all;
}

std::size_t History::size() const {
  std::size_t count = 0;
  for (const auto& [screen, rows] : rows_) count += rows.size();
  return count;
}

void History::Clear() { Replace({}); }

void History::Replace(const std::vector<HistoryRow>& rows) {
  Load(rows);
  rewrite_ = true;
  unwritten_.clear();
  Flush();
}

void History::Adopt(std::vector<HistoryRow> rows) {
  Load(std::move(rows));
  rewrite_ = false;
  unwritten_.clear();
  refused_ = false;
}

std::vector<HistoryRow> History::Capped(std::vector<HistoryRow> rows) {
  std::map<std::string, std::size_t, std::less<>> counts;
  for (const HistoryRow& row : rows) ++counts[row.screen];
  bool over = false;
  for (auto& [screen, count] : counts) {
    // A screen with 1003 rows has 3 to drop, so its first 3 rows in the given order are skipped
    // below.
    count = count > kMostRowsPerScreen ? count - kMostRowsPerScreen : 0;  // now: to drop
    over = over || count > 0;
  }
  if (!over) return rows;
  std::vector<HistoryRow> kept;
  kept.reserve(rows.size());
  for (HistoryRow& row : rows) {
    std::size_t& to_drop = counts.find(row.screen)->second;
    if (to_drop > 0) {
      --to_drop;
    } else {
      kept.push_back(std::move(row));
    }
  }
  return kept;
}

void History::Load(std::vector<HistoryRow> rows) {
  rows_.clear();
  newest_screen_.clear();
  for (HistoryRow& row : Capped(std::move(rows))) {
    // The empty name lets the first row win over a newest_time_ left from the earlier rows; >=
    // lets the later of equal times win.
    if (newest_screen_.empty() || row.time >= newest_time_) {
      newest_screen_ = row.screen;
      newest_time_ = row.time;
    }
    rows_[row.screen].push_back(std::move(row));
  }
}

void History::LoadEarlier(std::vector<HistoryRow> rows) {
  if (rewrite_) return;
  // The backend will hold its own rows and this run's: of each screen, the oldest beyond the
  // cap go once the last of this run's rows is written.
  std::map<std::string, std::size_t, std::less<>> held;
  for (const HistoryRow& row : rows) ++held[row.screen];
  for (Added& added : unwritten_) {
    ++held[added.row.screen];
    added.dropped = 0;
  }
  // Walking backwards meets each screen's last queued row first. With 998 rows held and 5 queued
  // the total is 1003, so that row drops 3 and the other four drop none.
  for (auto added = unwritten_.rbegin(); added != unwritten_.rend(); ++added) {
    std::size_t& total = held.find(added->row.screen)->second;
    if (total > kMostRowsPerScreen) added->dropped = total - kMostRowsPerScreen;
    total = 0;  // counted once, at the screen's last row
  }
  std::vector<HistoryRow> run = All();
  rows.insert(rows.end(), std::make_move_iterator(run.begin()), std::make_move_iterator(run.end()));
  Load(std::move(rows));
}

bool History::Flush() {
  if (!rewrite_ && unwritten_.empty()) return true;
  if (!reachable_) reachable_ = Reconnect();
  // Remembered because rewrite_ is cleared below, before the test that needs it.
  const bool whole = rewrite_;
  const Outcome outcome = !reachable_ ? Outcome::kLater
                          : whole     ? WriteAll(All())
                                      : WriteAppend(unwritten_);
  // A refusal also empties the queue, so these rows are not handed over again by the next Flush;
  // refused_ keeps Unsaved true.
  if (outcome != Outcome::kLater) {
    rewrite_ = false;
    unwritten_.clear();
  }
  // Refused rows stay unsaved until every row is written again.
  if (outcome == Outcome::kRefused) refused_ = true;
  if (outcome == Outcome::kWritten && whole) refused_ = false;
  if (outcome == Outcome::kWritten) {
    failure_reported_ = false;
    return true;
  }
  if (!failure_reported_) ReportFailure();
  failure_reported_ = true;
  return false;
}
