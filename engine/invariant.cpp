/*
 * Ends the process by abort, so no destructors or exit handlers run.
 */
#include "engine/invariant.h"

#include <cstdio>
#include <cstdlib>

void BrokenInvariant(const std::string& reason) {
  std::fprintf(stderr, "%s\n", reason.c_str());
  std::fflush(stderr);
  std::abort();
}
