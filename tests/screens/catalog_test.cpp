// A walk over every screen: each name loads and runs, and every button does something.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <vector>

#include "sim/session.h"
#include "tests/support/class_wide_values.h"

namespace {

void Collect(const Object& object, std::vector<const Object*>* out) {
  for (const Object* child : object.children()) {
    out->push_back(child);
    Collect(*child, out);
  }
}

}  // namespace

TEST(Screens, EveryScreenLoadsRunsAndHasNoDeadButton) {
  const KeepClassWideValues kept;
  std::ostringstream messages;
  Session session({}, messages);
  Engine& engine = session.game().engine();
  for (const std::string& name : engine.screens().Names()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(engine.LoadNow(name));
    EXPECT_EQ(engine.screen_name(), name);
    for (int i = 0; i < 5; ++i) engine.Step(1.0f / 60.0f);
    EXPECT_EQ(engine.screen_name(), name);

    // A button either is bound by the screen or is one that a component wires at run time, or
    // holds among others (the chooser's locked cards, which stand in for a training unavailable).
    std::set<const Object*> referenced;
    for (Component* component : engine.Components()) {
      Fields fields;
      component->Declare(fields);
      for (const Field& field : fields.fields()) {
        if (Object** object = field.As<Object*>()) referenced.insert(*object);
        if (std::vector<Object*>* objects = field.As<std::vector<Object*>>()) {
          referenced.insert(objects->begin(), objects->end());
        }
      }
    }
    std::vector<const Object*> objects;
    Collect(engine.root(), &objects);
    for (const Object* object : objects) {
      if (!object->button()) continue;
      EXPECT_TRUE(!object->button()->bound.empty() || referenced.count(object))
          << object->Path() << " is a button that does nothing";
    }
  }
  // The ads write their progress to the log; nothing may go wrong.
  using ::testing::AnyOf, ::testing::Each, ::testing::HasSubstr, ::testing::Not,
      ::testing::StartsWith;
  EXPECT_THAT(session.recorder().log(),
              Each(Not(AnyOf(StartsWith("no screen named"), HasSubstr("Error")))));
}
