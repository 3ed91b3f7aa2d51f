/*
 * Puts one card, made from the card template, into the room with Zebra selected, and checks its
 * place, its word and its end. The handle "object" turns false once the card is destroyed; "card"
 * is a plain pointer and must not be used after that.
 */
#include "playroom/room/CardCanvasManager.h"

#include "foundation/utility/HelperExtension.h"
#include "tests/playroom/room/RoomScene.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

namespace {

using Zerezore3V::CardCanvasManager;

class CardCanvasManagerTest : public room_tests::RoomScene {
protected:
    CardCanvasManagerTest() {
        controller->SelectedCharacter(zebra);
        Step();
        object = engine::Object::Instantiate(CardCanvasManager::Template());
        card = object->GetComponent<CardCanvasManager>();
    }
    float CardX() const { return card->wordImageRect->anchoredPosition().x; }

    engine::Ref<engine::GameObject> object;
    CardCanvasManager* card = nullptr;
};

TEST_F(CardCanvasManagerTest, TheCardShowsAtTheCharacterOnlyAtTheMomentOfShow) {
    const float y = card->wordImageRect->anchoredPosition().y;
    card->Show("ball", nullptr);
    // Only x follows the character; y must stay as the template has it.
    const engine::Vector2 at =
        HelperExtension::WorldToAnchorPosition(zebra->transform()->position(), camera, card->parentRectTransform.get());
    EXPECT_NE(at.x, 0.0f);
    EXPECT_FLOAT_EQ(CardX(), at.x);
    EXPECT_FLOAT_EQ(card->wordImageRect->anchoredPosition().y, y);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(card->wordText1->text(), "ball");
    EXPECT_TRUE(card->wordAnim1->GetCurrentAnimatorStateInfo(0).IsName("Show"));

    // Show reads the position once, so a later move leaves the card where it is.
    zebra->transform()->position({-2.0f, 0.0f, 0.0f});
    Step(5);
    EXPECT_FLOAT_EQ(CardX(), at.x);
}

TEST_F(CardCanvasManagerTest, HideDestroysAShownCardASecondLater) {
    card->Test();
    EXPECT_EQ(card->wordText1->text(), "Test");
    card->Hide();
    Step();
    EXPECT_TRUE(card->wordAnim1->GetCurrentAnimatorStateInfo(0).IsName("Hide"));
    Step(47); // 0.96 s
    EXPECT_TRUE(object);
    // 51 frames since Hide, 1.02 s.
    Step(3);
    EXPECT_FALSE(object);
}

// Without a Show before it, Hide must not start the countdown that destroys the card.
TEST_F(CardCanvasManagerTest, HideOnACardNeverShownLeavesIt) {
    card->Hide();
    Step(100);
    ASSERT_TRUE(object);
    EXPECT_FALSE(object->activeSelf());
}

} // namespace
