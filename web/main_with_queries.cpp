// sharik in the browser with the query window that the page's tests and benchmarks read the
// game through (web/query_window.h); the page that players get (web/main.cpp) leaves it out.

#include "screens/catalog.h"
#include "web/page.h"
#include "web/query_window.h"

int main(int argc, char** argv) {
  static const GameScreens screens;
  return RunPage(screens, argc, argv, OpenQueryWindow);
}
