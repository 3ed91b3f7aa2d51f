#include "playroom/room/shop/RewardBox.h"

#include "foundation/sound/SoundManager.h"
#include "tests/support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Texture2D.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using PlayRoom::RewardBox;

constexpr float kTick = 1.0f / 64.0f; // exact in binary, so a second is exactly 64 frames

// A reward box from its template, opened with a car.
class RewardBoxTest : public testing_support::EngineFixture {
protected:
    RewardBoxTest() {
        engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
        box = engine::Object::Instantiate(RewardBox::Template())->GetComponent<RewardBox>();
        Step();
        box->InitRewardBox(car, 3);
    }
    bool In(const char* state) const { return box->animator->GetCurrentAnimatorStateInfo(0).IsName(state); }

    std::shared_ptr<engine::Sprite> car =
        engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
    RewardBox* box = nullptr;
};

TEST_F(RewardBoxTest, TheBoxOpensWithItsItemAndCount) {
    EXPECT_EQ(box->countText1->text(), "x 3");
    ASSERT_EQ(box->itemImgAni.size(), 1u);
    EXPECT_EQ(box->itemImgAni[0]->sprite(), car);
    EXPECT_TRUE(box->itemImgAni[0]->preserveAspect());
    EXPECT_TRUE(box->isCanSkip);
    Step();
    EXPECT_TRUE(In("Open"));
}

// Two taps less than a second apart skip the opening, once. Taps a second apart do not: the
// second leaves the count at 2 and a third starts it again.
TEST_F(RewardBoxTest, ADoubleTapWithinTheDelaySkipsTheOpening) {
    box->OnClickSkip();
    Step(64, kTick);
    box->OnClickSkip();
    EXPECT_EQ(box->clicked, 2);
    box->OnClickSkip();
    EXPECT_EQ(box->clicked, 0);
    Step();
    EXPECT_TRUE(In("Open"));
    EXPECT_TRUE(box->isCanSkip);
    box->OnClickSkip();
    Step(63, kTick);
    box->OnClickSkip();
    EXPECT_EQ(box->clicked, 0);
    EXPECT_FALSE(box->isCanSkip);
    Step(2, kTick);
    EXPECT_TRUE(In("Skipped") || In("Opened"));
}

// At the end of the opening the item's canvas rises, the particles show, and the item flies
// into the bag while it shrinks away; the bag bounces and the box goes a second later.
TEST_F(RewardBoxTest, TheItemFliesIntoTheBagAndTheBoxGoes) {
    const engine::Ref<engine::GameObject> shown(box->gameObject());
    EXPECT_NE(box->itemSorting->sortingOrder(), RewardBox::kItemSortingOrder);
    Step(100, kTick);
    EXPECT_EQ(box->itemSorting->sortingOrder(), RewardBox::kItemSortingOrder);
    EXPECT_TRUE(box->particleBound->activeSelf());
    EXPECT_TRUE(box->particlePopout[0]->activeSelf());
    EXPECT_TRUE(box->isCanSkip) << "not yet sent off";
    Step(6, kTick);
    EXPECT_FALSE(box->isCanSkip);
    EXPECT_TRUE(box->inventoryBox->enabled());
    Step(82, kTick);
    EXPECT_NEAR(box->itemObj->transform()->localScale().x, 0.0f, 1e-4f);
    EXPECT_TRUE(RunUntil([&] { return !box->inventoryBox->enabled(); }, 200, kTick));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(RunUntil([&] { return !shown; }, 70, kTick));
}

} // namespace
