#pragma once

#include <vector>

#include "platform/fields.h"

// Every component class that holds class-wide values, from every subsystem.
const std::vector<ClassWideValues>& ComponentClassesWithSharedValues();
