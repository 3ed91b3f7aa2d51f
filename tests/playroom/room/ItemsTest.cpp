#include "playroom/room/InteractableObject3D.h"
#include "playroom/room/Pickable3DAnimateTogether.h"
#include "playroom/room/Unpickable3DAnimateTogether.h"
#include "playroom/room/Unpickable3DSeesaw.h"
#include "playroom/room/UnpickableItem3D.h"
#include "tests/playroom/room/LivelyRoom.h"

#include "tests/support/SceneBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Vector3;
using Zerezore3V::CharacterBehaviour;
using Zerezore3V::InteractableObject3D;
using Zerezore3V::StationData;
using Zerezore3V::UnpickableItem3D;
using Controller = InteractableObject3D::Controller;
using NeedType = Zerezore3V::CharacterDailyLife::NeedType;
using Mode = CharacterBehaviour::ActivityMode;

StationData Station(engine::Transform* at, const std::string& key = {}) {
    StationData station;
    station.transform = at;
    station.animationKey = key;
    return station;
}

InteractableObject3D::CharacterAnimatorData Set(CharacterType type, Controller animator = {},
                                                std::vector<CharacterType> friendTypes = {}) {
    InteractableObject3D::CharacterAnimatorData data;
    data.type = type;
    data.animator = std::move(animator);
    for (CharacterType friendType : friendTypes) data.friends.push_back(Set(friendType));
    return data;
}

// The lively room with the items the tests make, each with an animator of its own.
class ItemsTest : public room_tests::LivelyRoom {
protected:
    template <typename T>
    T* Item(const std::string& name, Vector3 at = {}) {
        engine::GameObject* object = testing_support::MakeObject(name, nullptr, false);
        object->transform()->position(at);
        object->AddComponent<engine::Animator>()->runtimeAnimatorController(room_tests::MakeController(name));
        auto* item = object->AddComponent<T>();
        object->SetActive(true);
        return item;
    }

    const Controller bedSet = room_tests::MakeController("BedSet");
};

// The blend is drawn among animationAmount variants (fewer than two: one), the user switches to
// the set of its type and back; a type without a set, or an item without sets, changes nothing.
TEST_F(ItemsTest, SwapAnimatorDrawsTheBlendAmongTheVariantsOfTheUsersSet) {
    auto* bed = Item<UnpickableItem3D>("Bed");
    bed->characterAnimators.emplace();
    bed->characterAnimators->push_back(Set(CharacterType::Pira, bedSet));
    bed->pickRotation = {0.0f, 90.0f, 0.0f};
    struct Case {
        int amount;
        std::set<float> blends;
    };
    for (const Case& row : {Case{0, {0.0f}}, Case{1, {0.0f}}, Case{2, {0.0f, 1.0f}}}) {
        bed->animationAmount = row.amount;
        std::set<float> seen;
        for (int draw = 0; draw < 40; ++draw) {
            engine::Random::InitState(draw);
            const float blend = bed->SwapAnimator(*pira);
            EXPECT_EQ(Blend(pira), blend);
            seen.insert(blend);
        }
        EXPECT_EQ(seen, row.blends) << "amount " << row.amount;
    }
    EXPECT_EQ(CurrentSet(pira), bedSet);
    EXPECT_NEAR(bed->transform()->localEulerAngles().y, 90.0f, 0.01f);
    bed->SwapBackAnimator(*pira);
    EXPECT_EQ(CurrentSet(pira), own);
    EXPECT_FALSE(bed->matchData);

    bed->animationAmount = 2;
    EXPECT_EQ(bed->SwapAnimator(*ombly), 0.0f) << "no set for Ombly";
    EXPECT_EQ(CurrentSet(ombly), own);
    EXPECT_FALSE(bed->matchData);
    bed->characterAnimators.reset();
    EXPECT_EQ(bed->SwapAnimator(*pira), 0.0f);
    EXPECT_EQ(CurrentSet(pira), own);
}

// Near stations: the nearer one, an equally near later one leaving the earlier; a fixed station
// only for its type, found for it even when taken; every station taken, the item is; the use's
// end gives back where the user stood when it began.
TEST_F(ItemsTest, StationsAreChosenNearestFirstAndFixedOnesKeptForTheirType) {
    auto* table = Item<UnpickableItem3D>("Table");
    table->autoPlay = false;
    table->stations = {Station(Spot("Left", {-3.0f, 0.0f, 1.0f}), "eat"),
                       Station(Spot("Right", {-1.0f, 0.0f, 1.0f}), "drink"),
                       Station(Spot("Kept", {1.5f, 0.0f, -0.5f}), "sit")};
    table->stations[2].fixCharacter = true;
    table->stations[2].characterType = CharacterType::Ombly;
    EXPECT_EQ(table->Pick(*pira), "eat") << "Left and Right lie equally near; Kept is Ombly's";
    EXPECT_EQ(table->stations[0].character.get(), pira);
    EXPECT_EQ(table->GetStationData(*pira), &table->stations[0]);
    EXPECT_FALSE(table->IsPicked());

    EXPECT_EQ(table->Pick(*ombly), "sit") << "the kept one, nearer than Right";
    EXPECT_EQ(table->GetStationData(*ombly), &table->stations[2]);
    EXPECT_EQ(table->GetStationData(*zebra), &table->stations[1]);
    table->stations[1].character = zebra;
    EXPECT_TRUE(table->IsPicked());
    EXPECT_EQ(table->GetStationData(*ombly), &table->stations[2]) << "taken, still Ombly's";

    pira->transform()->position({5.0f, 0.0f, 5.0f});
    EXPECT_EQ(table->Unpick(*pira), (Vector3{-2.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(table->stations[0].character);
    EXPECT_EQ(table->Pick(*pira), "eat") << "the only free one";

    auto* plain = Item<UnpickableItem3D>("Rug");
    EXPECT_TRUE(plain->IsPicked()) << "no stations";
    EXPECT_EQ(plain->Unpick(*pira), Vector3::zero());
}

// A carried item is refused to another character; a use of an item of another need is refused
// unless it is automatic; an item of the active need is used, mode Interaction.
TEST_F(ItemsTest, ACharacterTakesAFreeItemOfItsNeedOnly) {
    auto* ball = Item<Zerezore3V::PickableItem3D>("Ball");
    ball->needData.type = NeedType::Fun;
    EXPECT_FALSE(pira->PickItem(ball->gameObject(), false)) << "no active need";
    EXPECT_EQ(pira->PickedObject(), nullptr);
    EXPECT_TRUE(pira->IsNormalMode());

    pira->activeNeedData.emplace().type = NeedType::Fun;
    ASSERT_TRUE(pira->PickItem(ball->gameObject(), false));
    EXPECT_EQ(pira->PickedObject(), ball);
    EXPECT_TRUE(pira->isInteraction());
    EXPECT_FALSE(ombly->PickItem(ball->gameObject(), true)) << "carried by Pira";
    EXPECT_EQ(ombly->PickedObject(), nullptr);

    pira->UnpickItem(true);
    EXPECT_EQ(pira->PickedObject(), nullptr);
    EXPECT_FALSE(ball->IsPicked());
    EXPECT_TRUE(ombly->PickItem(ball->gameObject(), true));
    EXPECT_TRUE(pira->PickItem(testing_support::MakeObject("Nothing"), false)) << "no item there";
}

// A tap gives the item to the selected character, and sends it to the item's station; nothing
// for an item without a shop code or one that ignores the character; an item with a scene opens
// it for the character, which becomes the selected one, instead.
TEST_F(ItemsTest, ATapOnAnItemGivesItToTheSelectedCharacterOrOpensItsScene) {
    auto* bath = Item<UnpickableItem3D>("Bath");
    bath->needData.type = NeedType::Hygiene;
    bath->stations = {Station(Spot("Tub", {1.0f, 0.0f, 2.0f}), "bath")};
    pira->activeNeedData.emplace().type = NeedType::Hygiene;
    controller->SelectedCharacter(pira);
    bath->OnMouseClick();
    EXPECT_EQ(pira->PickedObject(), nullptr) << "no shop code";
    bath->shopItemCode = "Bath";
    bath->ignoreCharacters = {CharacterType::Pira};
    bath->OnMouseClick();
    EXPECT_EQ(pira->PickedObject(), nullptr) << "Pira is ignored";

    bath->ignoreCharacters.clear();
    bath->targetScene = SceneName::ZereZore3V;
    bath->OnMouseClick();
    EXPECT_EQ(pira->PickedObject(), nullptr) << "the scene opens instead";
    EXPECT_TRUE(bath->Play(*ombly));
    EXPECT_EQ(controller->SelectedCharacter(), ombly);
    controller->SelectedCharacter(pira);

    bath->targetScene = SceneName{0};
    EXPECT_FALSE(bath->Play(*pira));
    bath->OnMouseClick();
    EXPECT_EQ(pira->PickedObject(), bath);
    EXPECT_EQ(bath->stations[0].character.get(), pira);
    EXPECT_EQ(pira->charControlPosition.DropPosition(), (Vector3{1.0f, 0.0f, 2.0f}));
}

// A use's bar fills by the game clock (the wall clock standing still); full, it adds the
// item's share to the need, frees the item and the character, also for a character that is
// not selected. A bar of duration 0 never fills.
TEST_F(ItemsTest, AUseEndsWhenItsBarFillsAndRaisesTheNeed) {
    auto* bed = Item<UnpickableItem3D>("Bed");
    bed->needData = {.type = NeedType::Energy, .percentFill = 50.0f};
    bed->progressionDuration = 4.0f;
    bed->stations = {Station(Spot("Pillow", {1.0f, 0.0f, 1.0f}), "sleep")};
    ASSERT_NE(controller->SelectedCharacter(), ombly);
    ASSERT_TRUE(ombly->PickItem(bed->gameObject(), true));
    Zerezore3V::ItemProgression* bar = bed->ProgressionOf(*ombly);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->referenceTransform.get(), bed->stations[0].transform.get());
    Step(199);
    EXPECT_TRUE(ombly->isInteraction());
    EXPECT_NEAR(bar->Fill(), 0.995f, 1e-3f);
    Step(3);
    EXPECT_TRUE(ombly->IsNormalMode());
    EXPECT_EQ(ombly->PickedObject(), nullptr);
    EXPECT_FALSE(bed->IsPicked());
    EXPECT_EQ(bed->ProgressionOf(*ombly), nullptr);
    EXPECT_FLOAT_EQ(ombly->dailyLife->GetPercent(NeedType::Energy), 80.0f);

    bed->progressionDuration = 0.0f;
    ASSERT_TRUE(ombly->PickItem(bed->gameObject(), true));
    Step(600);
    EXPECT_TRUE(ombly->isInteraction());
    EXPECT_EQ(bed->ProgressionOf(*ombly)->Fill(), 0.0f);
}

// The first sitter waits without a bar; the second starts both, "Blend" its station's index,
// and both are held at their seats; the first to leave stops the other's bar.
TEST_F(ItemsTest, TheSeesawRocksOnceBothSeatsAreTaken) {
    auto* seesaw = Item<Zerezore3V::Unpickable3DSeesaw>("Seesaw");
    seesaw->characterAnimators.emplace();
    seesaw->characterAnimators->push_back(Set(CharacterType::Pira, bedSet));
    seesaw->characterAnimators->push_back(Set(CharacterType::Ombly, bedSet));
    seesaw->progressionDuration = 10.0f;
    seesaw->stations = {Station(Spot("SeatA", {-1.0f, 0.5f, 2.0f})), Station(Spot("SeatB", {1.0f, 0.5f, 2.0f}))};
    seesaw->Pick(*pira);
    EXPECT_EQ(seesaw->ProgressionOf(*pira), nullptr);
    EXPECT_FALSE(seesaw->IsRocking());
    EXPECT_FALSE(pira->GetComponent<engine::Animator>()->GetBool("play"));

    seesaw->Pick(*ombly);
    EXPECT_TRUE(seesaw->IsRocking());
    EXPECT_NE(seesaw->ProgressionOf(*pira), nullptr);
    EXPECT_NE(seesaw->ProgressionOf(*ombly), nullptr);
    EXPECT_TRUE(pira->GetComponent<engine::Animator>()->GetBool("play"));
    EXPECT_EQ(Blend(pira), 0.0f);
    EXPECT_EQ(Blend(ombly), 1.0f);
    ombly->transform()->position({4.0f, 0.0f, 4.0f});
    Step();
    EXPECT_EQ(ombly->transform()->position(), (Vector3{1.0f, 0.5f, 2.0f}));

    seesaw->Unpick(*pira);
    EXPECT_FALSE(seesaw->IsRocking());
    EXPECT_EQ(seesaw->ProgressionOf(*ombly), nullptr);
    EXPECT_FALSE(ombly->GetComponent<engine::Animator>()->GetBool("play"));
    EXPECT_EQ(seesaw->stations[1].character.get(), ombly) << "keeps its seat";
}

// With disableAfterPick the item loses its collider and gravity for the use and gets both back.
TEST_F(ItemsTest, AnItemThatAnimatesWithItsUserCanLeaveThePhysicsForTheUse) {
    engine::GameObject* object = testing_support::MakeObject("Swing", nullptr, false);
    auto* collider = object->AddComponent<engine::BoxCollider>();
    auto* body = object->AddComponent<engine::Rigidbody>();
    auto* swing = object->AddComponent<Zerezore3V::Unpickable3DAnimateTogether>();
    swing->registable = false;
    swing->disableAfterPick = true;
    swing->stations = {Station(Spot("Seat", {0.0f, 0.0f, 1.0f}), "swing")};
    object->SetActive(true);
    Step();
    EXPECT_EQ(swing->Pick(*pira), "swing");
    EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(body->useGravity());
    swing->Unpick(*pira);
    EXPECT_TRUE(collider->enabled());
    EXPECT_TRUE(body->useGravity());
}

// A group pick: a set without friends is taken with nobody gathered; a set whose friends are not
// near takes nothing.
TEST_F(ItemsTest, AGroupItemWithoutFriendsNearIsTakenOnlyForASetThatNeedsNone) {
    auto* kite = Item<Zerezore3V::Pickable3DAnimateTogether>("Kite");
    kite->animationKey = "kite";
    kite->characterAnimators.emplace();
    kite->characterAnimators->push_back(Set(CharacterType::Pira, bedSet, {CharacterType::Frillo}));
    EXPECT_EQ(kite->Pick(*pira), "");
    EXPECT_FALSE(kite->IsPicked());

    kite->characterAnimators->push_back(Set(CharacterType::Pira, bedSet));
    kite->Pick(*pira);
    EXPECT_TRUE(kite->IsPicked());
    EXPECT_TRUE(kite->FriendList().empty());
    EXPECT_EQ(CurrentSet(pira), bedSet);
    kite->Unpick(*pira);
    EXPECT_EQ(CurrentSet(pira), own);
}

} // namespace
