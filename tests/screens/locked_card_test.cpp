// A locked card on the chooser is decoration: a press where it stands reaches no button,
// while the open regime's card in the same place is pressed as any other.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/engine.h"
#include "sim/session.h"
#include "storage/store.h"

namespace {

TEST(LockedCard, TakesNoPressWhereTheOpenCardWouldTakeIt) {
  struct Case {
    int level;
    const char* hit;  // the path of what a press at the card's place reaches; "" for none
  };
  for (const Case& each : {Case{14, ""}, Case{15, "/Reaction/SpecialReaction1/Reaction_5"}}) {
    SCOPED_TRACE(each.level);
    std::ostringstream messages;
    Session session({}, messages);
    Engine& engine = session.game().engine();
    engine.store().SetInt("ReactLevel", each.level);
    ASSERT_TRUE(engine.LoadNow("ChooseGame"));
    engine.Step(1.0f / 60.0f);
    const Object* locked = engine.FindPath("/Reaction/Reaction_5Locked");
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->shown(), each.level < 15);
    const Object* hit = engine.HitTest(locked->position().x, locked->position().y);
    EXPECT_EQ(hit ? hit->Path() : "", each.hit);
  }
}

}  // namespace
