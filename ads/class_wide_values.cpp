#include "ads/class_wide_values.h"

std::span<const ClassWideValues> AdsClassWideValues() { return {}; }
