// sharik in the browser: the game on the page's canvas.

#include "screens/catalog.h"
#include "web/page.h"

int main(int argc, char** argv) {
  static const GameScreens screens;
  return RunPage(screens, argc, argv);
}
