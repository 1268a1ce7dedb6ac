#pragma once

#include <span>
#include <string_view>

#include "platform/fields.h"

// The component classes that hold class-wide values, for queries of those values by class.
struct ClassWideValues {
  std::string_view class_name;
  void (*declare)(Fields& fields);
};

std::span<const ClassWideValues> ComponentClassesWithSharedValues();
