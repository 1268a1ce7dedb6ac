#include "progress/stats_controller.h"
#include "progress/stats_increaser.h"
#include "screens/builders.h"
#include "screens/layout.h"

using namespace layout;

void BuildMainMenu(Object& root) {
  Backdrop(root);
  Object& progress = Holder(root, "Progress");
  progress.Add<StatsController>();
  progress.Add<IncreaseExpBoost>();
  Text(root, "Title", {0.0f, 3.2f}, kTitle, "sharik");
}
