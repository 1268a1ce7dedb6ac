#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/host.h"

// Opens URLs with the desktop's opener, xdg-open, started directly with the URL as its one
// argument: no shell ever reads the URL. Quitting is the game loop's business, not this one's.
class UrlOpener : public Host {
 public:
  ~UrlOpener() override;
  void OpenUrl(const std::string& url) override;
  void Quit() override {}

 private:
  void ReapFinished();
  std::vector<pid_t> children_;
  bool failure_reported_ = false;
};
