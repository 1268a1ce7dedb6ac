#pragma once

#include <span>

#include "engine/fields.h"

// The component classes of this subsystem that hold class-wide values.
std::span<const ClassWideValues> MenusClassWideValues();
