#include "tests/activities/cards/dragdrop/DragDropFixture.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TestFiles.h"

#include "activities/frame/PopOutStar.h"

#include "learning/Effect2DManager.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/components/Animator.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using cards_testing::DragDropFixture;
using cards_testing::kLongSoundSeconds;
using cards_testing::kSoundSeconds;

class DragDropPlayTest : public DragDropFixture {
protected:
    // The card is back in its slot, where it started.
    static void ExpectReturned(std::size_t index) {
        DADCardEventHandler& card = CardAt(index);
        EXPECT_EQ(card.transform()->parent(), card.parent.get());
        EXPECT_NEAR(card.transform()->position().x, card.originalPosition.x, 0.01f);
        EXPECT_NEAR(card.transform()->position().y, card.originalPosition.y, 0.01f);
        EXPECT_TRUE(card.isInteractAble);
    }
};

// The cards whose key some container has are the correct drops needed, one per
// (card, container) pair.
struct AmountCase {
    const char* name;
    std::vector<int> containers;
    std::vector<int> cards;
    int amount;
};

class DragDropAmountTest : public DragDropPlayTest, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(DragDropAmountTest, CorrectAmountCountsTheCardsWithAContainer) {
    const AmountCase& c = GetParam();
    std::string containers;
    for (std::size_t i = 0; i < c.containers.size(); ++i) {
        const std::string sx = std::to_string(10 + 30 * i);
        containers += (i ? "," : "") + Container(c.containers[i], sx, "55", std::to_string(30 + 30 * i), "78");
    }
    std::string cards;
    for (std::size_t i = 0; i < c.cards.size(); ++i)
        cards += (i ? "," : "") + Card(c.cards[i], "card" + std::to_string(i));
    OneDD(R"("s1")");
    games["g1"] = "[" + DDSet("s1", containers, cards, Slots(static_cast<int>(c.cards.size()))) + "]";
    StartAndBuild();
    EXPECT_EQ(Manager().CorrectAmount, c.amount);
    EXPECT_EQ(Manager().cardList.size(), c.cards.size());
}

INSTANTIATE_TEST_SUITE_P(Keys, DragDropAmountTest,
                         ::testing::Values(AmountCase{"distractor", {1, 2}, {1, 1, 2, 3}, 3},
                                           AmountCase{"one_container", {1}, {1, 2}, 1},
                                           AmountCase{"shared_key", {1, 1}, {1}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The card with key 3 goes back from every container with the wrong sound; the
// right cards go into their containers and the game finishes after the last.
TEST_F(DragDropPlayTest, TheDistractorReturnsFromEveryContainerWithTheWrongSound) {
    OneDD(R"("s1")");
    games["g1"] = "[" +
                  DDSet("s1", TwoContainers(),
                        Card(1, "a") + "," + Card(1, "b") + "," + Card(2, "c") + "," + Card(3, "d"), Slots(4)) +
                  "]";
    StartAndBuild();
    CountEvents();
    ASSERT_TRUE(Manager().wrong);
    for (std::size_t container : {0u, 1u}) {
        DropOn(3, container);
        EXPECT_EQ(incorrect, static_cast<int>(container) + 1);
        EXPECT_TRUE(Playing(Manager().wrong));
        ExpectReturned(3);
        Wait(1.0f);
    }
    EXPECT_EQ(Manager().Correct, 0);
    DropOn(0, 1); // a right card on the wrong container goes back too
    EXPECT_EQ(incorrect, 3);
    ExpectReturned(0);
    DropOn(0, 0);
    DropOn(1, 0);
    DropOn(2, 1);
    EXPECT_EQ(corrects, 3);
    EXPECT_FALSE(CardObject(0).activeInHierarchy()) << "a placed card leaves the board";
    EXPECT_FALSE(CardAt(0).isInteractAble);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Manager().isGameFinish);
}

// A card dropped into its container leaves a star where it landed, in the world of the lesson
// scene's camera: drawn over the lesson's canvas, whose container picture lies under that point,
// the star's colour is where its centre projects; a moment later it is gone.
TEST_F(DragDropPlayTest, ACorrectDropDrawsAStarWhereTheCardLanded) {
    OneDD(R"("s1")");
    games["g1"] = "[" + DDSet("s1", TwoContainers(), Card(1, "a") + "," + Card(2, "b"), Slots(2)) + "]";
    StartAndBuild();
    DropOn(0, 0);
    engine::SpriteRenderer* star = nullptr;
    for (engine::SpriteRenderer* drawn : engine::Object::FindObjectsOfType<engine::SpriteRenderer>())
        if (drawn->gameObject()->name() == "StarPopOut(Clone)") star = drawn;
    ASSERT_TRUE(star);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    const engine::Vector3 at = camera->WorldToScreenPoint(star->transform()->position());
    const engine::Vector2 landed = Centre(HitArea(0));
    EXPECT_NEAR(at.x, landed.x, 1.0f);
    EXPECT_NEAR(at.y, landed.y, 1.0f);
    engine::FrameRenderer renderer;
    const engine::FrameBuffer& frame = renderer.Render();
    EXPECT_EQ(frame.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y)), engine::Color32(255, 217, 51, 255));
    // The star is 60 layout units wide: 90 pixels of the 1080 pixels high screen.
    EXPECT_EQ(frame.GetPixel(static_cast<int>(at.x) + 40, static_cast<int>(at.y)), engine::Color32(255, 217, 51, 255));
    EXPECT_NE(frame.GetPixel(static_cast<int>(at.x) + 50, static_cast<int>(at.y)), engine::Color32(255, 217, 51, 255));
    Wait(PopOutStar::kLifetime);
    for (engine::SpriteRenderer* drawn : engine::Object::FindObjectsOfType<engine::SpriteRenderer>())
        EXPECT_NE(drawn->gameObject()->name(), "StarPopOut(Clone)");
}

// Pictures P0, P1, P2 and sounds S0, S1, S2 of one container: the start shows P0,
// the first card P1 with S1, the second P2 with S2, a third keeps P2; S0 never plays.
TEST_F(DragDropPlayTest, AContainerStepsItsPictureAndSoundWithEachCard) {
    OneDD(R"("s1")");
    games["g1"] =
        "[" +
        DDSet("s1",
              Container(1, "10", "55", "40", "78", {"p0.png", "p1.png", "p2.png"}, {"s0.wav", "s1.wav", "s2.wav"}),
              Card(1, "a") + "," + Card(1, "b") + "," + Card(1, "c"), Slots(3)) +
        "]";
    StartAndBuild();
    const DADDropAreaResource& area = Manager().dadGameData()->DropAreaList[0];
    ASSERT_EQ(area.DropAreaImages.size(), 3u);
    ASSERT_EQ(area.CorrectSounds.size(), 3u);
    auto* picture = Visible(0).GetComponent<engine::Image>();
    auto shown = [&](std::size_t k) { return picture->sprite() == area.DropAreaImages[k].front(); };
    EXPECT_TRUE(shown(0));
    EXPECT_EQ(picture->color().a, 1.0f);
    EXPECT_FALSE(Playing(area.CorrectSounds[0]));
    DropOn(0, 0);
    EXPECT_TRUE(shown(1));
    EXPECT_TRUE(Playing(area.CorrectSounds[1]));
    EXPECT_FALSE(Playing(area.CorrectSounds[0]));
    Wait(kSoundSeconds + 0.1f);
    DropOn(1, 0);
    EXPECT_TRUE(shown(2));
    EXPECT_TRUE(Playing(area.CorrectSounds[2]));
    Wait(kSoundSeconds + 0.1f);
    DropOn(2, 0);
    EXPECT_TRUE(shown(2));
    EXPECT_FALSE(Playing(area.CorrectSounds[0]));
}

// The last correct card goes into a container whose sound lasts 4 s: the game
// finishes when the sound has ended, not at the drop; 3 s later the lesson goes on.
TEST_F(DragDropPlayTest, TheLastCardFinishesAfterItsContainerSoundAndTheLessonGoesOn) {
    OneDD(R"("s1")");
    games["g1"] = "[" +
                  DDSet("s1", Container(1, "10", "55", "40", "78", {}, {"", "long-done.wav"}), Card(1, "a"), Slots(1)) +
                  "]";
    StartAndBuild();
    CountEvents();
    DropOn(0, 0);
    EXPECT_EQ(corrects, 1);
    EXPECT_EQ(finished, 0);
    Wait(kLongSoundSeconds - 0.2f);
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(RunUntil([this] { return finished == 1; }, 20));
    Wait(2.8f);
    EXPECT_EQ(ended, 0);
    Wait(0.4f);
    EXPECT_EQ(ended, 1);
}

// Our sample set, as the stand-in serves it for the lesson "More colours": the
// milk goes back, red and apple into the red box, blue into the blue box; the
// guide celebrates and the lesson goes on at once.
TEST_F(DragDropPlayTest, OurSampleSetPlaysFromItsLessonToTheNextActivity) {
    std::string content =
        testing_support::DiskText(testing_support::TestFile("../examples/content/games/DD/sort-colours.json"));
    ASSERT_FALSE(content.empty());
    for (std::size_t at; (at = content.find("${origin}")) != std::string::npos;)
        content.replace(at, 9, server.BaseUrl());
    games["sort-colours"] = content;
    gameData = R"([{"game_type":"DD","game_id":"sort-colours","ending_effect":true,"sub_id_list":["sort-red-blue"]}])";
    StartAndBuild();
    CountEvents();
    ASSERT_EQ(Manager().cardList.size(), 4u);
    EXPECT_EQ(Manager().CorrectAmount, 3);
    DropOn(3, 0);
    EXPECT_EQ(incorrect, 1);
    for (std::size_t card : {0u, 1u}) {
        DropOn(card, 0);
        Wait(cards_testing::kSoundSeconds + 0.1f);
    }
    DropOn(2, 1);
    EXPECT_EQ(finished, 0) << "the blue box says its word first";
    ASSERT_TRUE(RunUntil([this] { return finished == 1; }, 60));
    ASSERT_TRUE(RunUntil([this] { return ended == 1; }, 10));
}

// Three cards and two slots: the first and the third card share the first slot.
TEST_F(DragDropPlayTest, CardsShareTheSlotsInTurn) {
    OneDD(R"("s1")");
    games["g1"] =
        "[" + DDSet("s1", TwoContainers(), Card(1, "a") + "," + Card(2, "b") + "," + Card(1, "c"), Slots(2)) + "]";
    StartAndBuild();
    const std::vector<engine::RectTransform*> slots = Handler().GetButtonList();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(CardAt(0).parent.get(), slots[0]);
    EXPECT_EQ(CardAt(1).parent.get(), slots[1]);
    EXPECT_EQ(CardAt(2).parent.get(), slots[0]);
}

// A card let go outside every container goes back without a sound or an event.
TEST_F(DragDropPlayTest, AReleaseOutsideEveryContainerReturnsSilently) {
    OneDD(R"("s1")");
    games["g1"] = "[" + DDSet("s1", TwoContainers(), Card(1, "a") + "," + Card(3, "d"), Slots(2)) + "]";
    StartAndBuild();
    CountEvents();
    // Over a container and out again before the release.
    const engine::Vector2 start = Centre(CardObject(1));
    Drag(start, Centre(HitArea(0)));
    Wait(1.0f);
    const engine::Vector2 outside{start.x, start.y + 100.0f};
    Drag(Centre(CardObject(0)), outside);
    EXPECT_EQ(incorrect, 1) << "only the drop on the container";
    Wait(1.0f);
    EXPECT_FALSE(Playing(Manager().wrong));
    ExpectReturned(0);
    EXPECT_EQ(corrects, 0);
}

// With no card touched the finger shows one correct move every cycle: shown 1 s,
// 0.5 s, 2 s to the card, held 1 s, 0.5 s, 2 s to the container, then 3 s of rest.
// The first touch of a card ends it; a destroyed finger only warns.
TEST_F(DragDropPlayTest, TheHintRepeatsItsCycleUntilTheFirstTouch) {
    OneDD(R"("s1")");
    games["g1"] = "[" + DDSet("s1", TwoContainers(), Card(3, "d") + "," + Card(2, "b"), Slots(2)) + "]";
    StartAndBuild();
    ASSERT_TRUE(Manager().HintFinger);
    engine::Animator& finger = *Manager().finger;
    EXPECT_EQ(Manager().target1.get(), CardObject(1).GetComponent<engine::RectTransform>())
        << "the first card that has a container";
    EXPECT_EQ(Manager().target2.get(), HitArea(1).GetComponent<engine::RectTransform>());
    const double start = engine::Time::time();
    auto until = [&](double at) { ASSERT_TRUE(RunUntil([&] { return engine::Time::time() >= start + at; })); };
    EXPECT_TRUE(finger.GetBool("isShow"));
    until(3.4);
    EXPECT_FALSE(finger.GetBool("isHold"));
    until(3.6);
    EXPECT_TRUE(finger.GetBool("isHold"));
    until(6.9);
    EXPECT_TRUE(finger.GetBool("isShow"));
    until(7.1);
    EXPECT_FALSE(finger.GetBool("isShow"));
    EXPECT_FALSE(finger.GetBool("isHold"));
    until(9.9);
    EXPECT_FALSE(finger.GetBool("isShow"));
    until(10.1);
    EXPECT_TRUE(finger.GetBool("isShow"));
    until(12.0);
    {
        testing_support::LogCapture logs;
        engine::Object::Destroy(Manager().HintFinger.get());
        Step();
        until(18.0);
        EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "Finger has been destroy!!"));
    }
    Drag(Centre(CardObject(1)), Centre(HitArea(1)));
    EXPECT_EQ(Manager().Correct, 1) << "the game plays on without its finger";
    Wait(15.0f);
    EXPECT_FALSE(Manager().HintFinger);
}

// The first touch of a card ends the hint at once, and no later round follows.
TEST_F(DragDropPlayTest, TheFirstTouchEndsTheHint) {
    OneDD(R"("s1")");
    games["g1"] = "[" + DDSet("s1", TwoContainers(), Card(1, "a"), Slots(1)) + "]";
    StartAndBuild();
    ASSERT_TRUE(Manager().HintFinger);
    Wait(8.0f);
    Drag(Centre(CardObject(0)), {10.0f, 10.0f});
    EXPECT_FALSE(Manager().HintFinger);
    Wait(12.0f);
    EXPECT_FALSE(Manager().HintFinger);
}

// The game shows its own hint finger even when the lesson scene's shared effects,
// which lack it, were reached before the game came (as an earlier game of the lesson does).
TEST_F(DragDropPlayTest, TheGameShowsItsOwnHintWhenTheSceneSharesOtherEffects) {
    OneDD(R"("s1")");
    games["g1"] = "[" + DDSet("s1", TwoContainers(), Card(1, "a") + "," + Card(2, "b"), Slots(2)) + "]";
    OpenActivity();
    ASSERT_TRUE(Await([] {
        return engine::Object::FindObjectOfType<Effect2DManager>() || engine::Object::FindObjectOfType<DADActivity>();
    }));
    ASSERT_FALSE(engine::Object::FindObjectOfType<DADActivity>()) << "the lesson scene comes before the game";
    Effect2DManager* shared = Effect2DManager::Instance();
    ASSERT_FALSE(shared->Effect2D.contains(EffectKey::FingerHint));
    ASSERT_TRUE(Await([] {
        auto* game = engine::Object::FindObjectOfType<DADActivity>();
        return game && game->isCreatedRect;
    }));
    EXPECT_EQ(Effect2DManager::Instance(), shared);
    EXPECT_TRUE(Manager().HintFinger);
}

} // namespace
