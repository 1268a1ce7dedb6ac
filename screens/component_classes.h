#pragma once

#include <vector>

#include "engine/fields.h"

// Every component class that holds class-wide values, from every subsystem.
const std::vector<ClassWideValues>& ComponentClassesWithSharedValues();
