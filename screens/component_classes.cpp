/*
 * Joins the class-wide values of six subsystems into one vector, filled on the first call and
 * shared by later ones.
 */
#include "screens/component_classes.h"

#include "ads/class_wide_values.h"
#include "attention/class_wide_values.h"
#include "menus/class_wide_values.h"
#include "progress/class_wide_values.h"
#include "reaction/class_wide_values.h"
#include "speed/class_wide_values.h"

const std::vector<ClassWideValues>& ComponentClassesWithSharedValues() {
  static const std::vector<ClassWideValues> all = [] {
    std::vector<ClassWideValues> classes;
    for (const auto list :
         {ProgressClassWideValues(), ReactionClassWideValues(), SpeedClassWideValues(),
          AttentionClassWideValues(), MenusClassWideValues(), AdsClassWideValues()}) {
      // Appending keeps the subsystems in the order listed above, and each one's own order within
      // it.
      classes.insert(classes.end(), list.begin(), list.end());
    }
    return classes;
  }();
  return all;
}
