#include "playroom/room/shop/BackpackController.h"

#include "tests/support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"

#include <gtest/gtest.h>

namespace {

using BackpackTest = testing_support::EngineFixture;

// The room's backpack from its template: found as the backpack, closed at start, open while an
// item is held over it, and after a drop closed again with its effect where the item went in.
TEST_F(BackpackTest, TheBackpackOpensDropsAndClosesAgain) {
    engine::GameObject* object = engine::Object::Instantiate(BackpackController::Template());
    BackpackController* backpack = BackpackController::Instance();
    ASSERT_EQ(backpack, object->GetComponent<BackpackController>());
    EXPECT_TRUE(object->CompareTag(BackpackController::kTag));
    EXPECT_TRUE(object->GetComponent<engine::Collider2D>()->isTrigger());
    const auto in = [&](const char* state) { return backpack->animator->GetCurrentAnimatorStateInfo(0).IsName(state); };
    Step(2);
    EXPECT_TRUE(in("Closed"));
    backpack->Open();
    Step(2);
    EXPECT_TRUE(in("Open"));
    backpack->Drop();
    backpack->PlayEffect({1.0f, 2.0f, 0.0f});
    Step(2);
    EXPECT_TRUE(in("Drop"));
    EXPECT_EQ(backpack->effect->transform()->position(), (engine::Vector3{1.0f, 2.0f, 0.0f}));
    EXPECT_TRUE(backpack->effect->isPlaying());
    EXPECT_TRUE(RunUntil([&] { return in("Closed"); }, 60));
    EXPECT_FALSE(backpack->animator->GetBool("isOpen"));
}

} // namespace
