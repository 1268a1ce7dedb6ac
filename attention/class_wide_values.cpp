#include "attention/class_wide_values.h"

std::span<const ClassWideValues> AttentionClassWideValues() { return {}; }
