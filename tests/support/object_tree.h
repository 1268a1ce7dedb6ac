#pragma once

#include <vector>

#include "engine/object.h"

// Every object below `object`, parents before their children, in the tree's order.
inline void CollectObjects(const Object& object, std::vector<const Object*>* out) {
  for (const Object* child : object.children()) {
    out->push_back(child);
    CollectObjects(*child, out);
  }
}
