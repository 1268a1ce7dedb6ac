#include "menus/class_wide_values.h"

std::span<const ClassWideValues> MenusClassWideValues() { return {}; }
