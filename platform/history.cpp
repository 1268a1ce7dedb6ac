/*
 * Keeps training rows per screen in memory and hands changes to the backend's virtual writes.
 * Append, Clear and Replace change memory first and pass the backend's answer to Written; Load
 * fills memory alone, for rows the backend already holds. The newest screen and time are tracked
 * beside the rows, so code that changes the rows must keep them in step.
 */
#include "platform/history.h"

#include <chrono>

namespace {

// Of returns a reference, so its empty answer must outlive the call.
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
  // Copied, not moved, because row is still read below and handed to the backend.
  rows.push_back(row);
  newest_screen_ = row.screen;
  newest_time_ = row.time;
  std::size_t dropped = 0;
  // With 1000 rows already kept, the new one makes 1001, so one is popped and dropped ends at 1.
  for (; rows.size() > kMostRowsPerScreen; ++dropped) rows.pop_front();
  Written(WriteAppend(row, dropped));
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

void History::Clear() {
  rows_.clear();
  newest_screen_.clear();
  Written(WriteAll({}));
}

void History::Replace(const std::vector<HistoryRow>& rows) {
  Load(rows);
  Written(WriteAll(All()));
}

void History::Load(std::vector<HistoryRow> rows) {
  rows_.clear();
  newest_screen_.clear();
  for (HistoryRow& row : rows) {
    // An empty name means no row has been seen yet. With times 5, 9, 9 the third row wins, because
    // equal times pass the test. This must run before the row is moved from below.
    if (newest_screen_.empty() || row.time >= newest_time_) {
      newest_screen_ = row.screen;
      newest_time_ = row.time;
    }
    Rows& kept = rows_[row.screen];
    kept.push_back(std::move(row));
    if (kept.size() > kMostRowsPerScreen) kept.pop_front();
  }
}

void History::Written(bool ok) {
  if (ok) {
    // A success arms the report again: refused, refused, saved, refused gives two reports.
    failure_reported_ = false;
    return;
  }
  if (!failure_reported_) ReportFailure();
  failure_reported_ = true;
}
