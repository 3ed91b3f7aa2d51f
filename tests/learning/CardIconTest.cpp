/*
 * Checks that a card shows the mark that fits its status, and its back picture when no front is
 * given. The fixture wires a CardIcon by hand, and both tests run one Step first so that the
 * card's start code has set the initial state. Marks are judged by activeSelf, pictures by sprite
 * identity.
 */
#include "learning/CardIcon.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

#include "engine/core/Transform.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A new sprite comes from each call, so comparing pointers tells front and back apart although
// both are built alike.
std::shared_ptr<engine::Sprite> MakeSprite() {
    return engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
}

// A card with its picture and its two marks as children, both shown as built.
class CardIconTest : public testing_support::EngineFixture {
protected:
    CardIconTest() {
        auto* card = engine::GameObject::Create("Card");
        correctMark = engine::GameObject::Create("Correct");
        incorrectMark = engine::GameObject::Create("Incorrect");
        correctMark->transform()->SetParent(card->transform());
        incorrectMark->transform()->SetParent(card->transform());
        icon = card->AddComponent<CardIcon>();
        icon->CardImg = card->AddComponent<engine::Image>();
        icon->correct = correctMark;
        icon->incorrect = incorrectMark;
        icon->BackCardImg = MakeSprite();
    }

    engine::GameObject* correctMark = nullptr;
    engine::GameObject* incorrectMark = nullptr;
    CardIcon* icon = nullptr;
};

TEST_F(CardIconTest, StartsWithNoMarkAndShowsOnlyTheMarkOfItsStatus) {
    testing_support::LogCapture logs;
    // This frame runs the card's start code, which must hide both marks and leave the status at 0.
    Step();
    EXPECT_EQ(icon->GetStatus(), 0);
    EXPECT_FALSE(correctMark->activeSelf());
    EXPECT_FALSE(incorrectMark->activeSelf());
    EXPECT_TRUE(logs.Contains(engine::LogType::Log, "card status none"));

    struct Case {
        int status;
        bool first, second, logged;
    };
    // The values 3 and -1 stand for no mark: both are hidden and the log line appears, yet
    // GetStatus returns the number unchanged.
    for (const Case c : {Case{1, true, false, false}, Case{2, false, true, false}, Case{3, false, false, true},
                         Case{-1, false, false, true}}) {
        // Drops earlier entries, so an old message cannot count for this row.
        logs.Clear();
        icon->SetStatus(c.status);
        EXPECT_EQ(icon->GetStatus(), c.status);
        EXPECT_EQ(correctMark->activeSelf(), c.first) << c.status;
        EXPECT_EQ(incorrectMark->activeSelf(), c.second) << c.status;
        EXPECT_EQ(logs.Contains(engine::LogType::Log, "card status none"), c.logged) << c.status;
    }
}

TEST_F(CardIconTest, FlipShowsTheGivenFrontOrElseTheBack) {
    Step();
    const auto front = MakeSprite();
    icon->FlipCard(front);
    EXPECT_EQ(icon->GetImage(), front);
    icon->FlipCard(nullptr);
    EXPECT_EQ(icon->GetImage(), icon->BackCardImg);
}

} // namespace
