#pragma once

#include <string>
#include <string_view>

// Writes `text` as the file at `path` so that the file holds either all it held before or all
// of `text`, whatever stops the writing (a full disk, the program killed): it is written to a
// new file beside it, flushed to the disk and renamed over it, keeping the old file's
// permissions. A link is followed, and stays a link. A path that is no regular file (a device,
// a pipe) is written directly. What a run killed while it wrote left beside the file
// ("FILE.tmp-PID-N", that process gone) is removed first. False, with the reason in `error`, when
// it could not be written.
bool ReplaceFile(const std::string& path, std::string_view text, std::string* error);

// Writes all of `text` to the open file `fd`, going on after an interrupted write. False (with
// errno set) when the file takes no more.
bool WriteAll(int fd, std::string_view text);
