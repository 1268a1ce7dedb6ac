/*
 * Starts one xdg-open process per link without waiting for it, and collects finished ones when the
 * next link is opened.
 */
#include "desktop/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <iostream>

extern char** environ;

UrlOpener::~UrlOpener() { ReapFinished(); }

void UrlOpener::OpenUrl(const std::string& url) {
  ReapFinished();
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  if (failure == 0) {
    children_.push_back(child);
  } else if (!failure_reported_) {
    failure_reported_ = true;
    std::cerr << "sharik: cannot start xdg-open to open a link: " << std::strerror(failure) << '\n';
  }
}

void UrlOpener::ReapFinished() {
  // waitpid gives 0 while the child still runs, which keeps it listed; its pid or -1 drops it.
  std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}
