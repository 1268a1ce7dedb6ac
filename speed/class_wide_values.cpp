#include "speed/class_wide_values.h"

std::span<const ClassWideValues> SpeedClassWideValues() { return {}; }
