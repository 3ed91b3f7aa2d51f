/*
 * Drives need bubbles, the thought bubble and the chat balloon on a canvas over the shared room,
 * and checks what they draw, say, pay and where they stand. A need test builds a bubble with
 * Bubble(), fills its tables, calls Init with a need, then taps its button and steps frames of
 * 0.02 s until OnBubbleSpeakOut delivers the spoken key. The bags, the icon source, the reward
 * callback and the card game's finish callback are static and outlive a single bubble, so the
 * tests that draw food or a game empty the bags before they begin.
 */
#include "playroom/room/BubbleChat.h"
#include "playroom/room/BubbleQuestItem.h"
#include "playroom/room/BubbleThink.h"
#include "playroom/room/PlayroomMiniGame.h"

#include "foundation/sound/SoundManager.h"
#include "learning/CoinService.h"
#include "playroom/world/InterfaceControl.h"
#include "tests/playroom/room/RoomScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneBuilders.h"

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/graphics/Texture2D.h"
#include "engine/media/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Zerezore3V::BubbleChat;
using Zerezore3V::BubbleQuestItem;
using Zerezore3V::BubbleThink;
using Need = Zerezore3V::CharacterDailyLife::NeedType;

// Only the type is set; the other fields keep their defaults, since the tests tell needs apart by
// type alone.
Zerezore3V::CharacterDailyLife::NeedData NeedOf(Need type) {
    Zerezore3V::CharacterDailyLife::NeedData need;
    need.type = type;
    return need;
}

// A flash-card game that ends when the test says so.
class TestCardGame : public Zerezore3V::PlayroomMiniGame {
public:
    // Static because the game component is made from a template, where the test holds no pointer
    // to it. An empty finish means that no game has started yet.
    static inline std::function<void(std::int32_t)> finish;
    // Keeps the callback instead of playing, so the test ends the game by calling finish with the
    // score it wants.
    void Init(std::function<void(std::int32_t)> onFinish) override { finish = std::move(onFinish); }
};

// A canvas over the room with Zebra selected, and need bubbles built on it.
class BubblesTest : public room_tests::RoomScene {
protected:
    // The tap test never calls Show, yet expects the bubble's character to be the one selected
    // here.
    BubblesTest() {
        engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
        canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        controller->SelectedCharacter(zebra);
        Step();
    }
    // Builds by hand the parts a need bubble works with. Each call makes a new object and leaves
    // the earlier ones on the canvas, so several bubbles can share the bags within one test.
    BubbleQuestItem* Bubble() {
        engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("BubbleQuest");
        object->transform()->SetParent(canvas->transform(), false);
        object->AddComponent<engine::Image>();
        object->AddComponent<engine::Button>();
        auto* bubble = object->AddComponent<BubbleQuestItem>();
        bubble->imageIcon = Child(object, "Icon")->AddComponent<engine::Image>();
        bubble->imageEffect = Child(object, "Effect")->AddComponent<engine::Image>();
        engine::GameObject* run = Child(object, "Run");
        run->AddComponent<engine::Image>();
        bubble->gameRunButton = run->AddComponent<engine::Button>();
        // Hidden from the start, so finding it active later proves that the bubble turned it on.
        run->SetActive(false);
        // Notes the key with the seconds since the last tap, in the form key@seconds. The checks
        // compare at most the part up to the @.
        bubble->OnBubbleSpeakOut.Add(bubble, [this](const std::string& key) {
            spoken.push_back(key + "@" + std::to_string(engine::Time::time() - tapped));
        });
        return bubble;
    }
    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* child = engine::GameObject::CreateWith<engine::RectTransform>(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }
    void Tap(BubbleQuestItem* bubble) {
        // Taken before the click runs, so a line spoken at once would be noted at 0 s.
        tapped = engine::Time::time();
        bubble->GetComponent<engine::Button>()->onClick().Invoke();
    }
    static BubbleQuestItem::FoodData Food(const std::string& code, bool disable = false) {
        BubbleQuestItem::FoodData food;
        food.item_id = code;
        food.disable = disable;
        return food;
    }

    engine::GameObject* canvas = nullptr;
    std::vector<std::string> spoken;
    float tapped = 0.0f;
};

// The bags are shared by every need bubble: a table of four with one disabled gives the three
// enabled entries before any repeats, and a table with no enabled entry gives nothing, the
// bubble keeping the need's icon.
TEST_F(BubblesTest, TheBagsGiveEveryEnabledEntryOnceBeforeARepeat) {
    const std::vector<BubbleQuestItem::FoodData> table{Food("A"), Food("B", true), Food("C"), Food("D")};
    // Several seeds, so the result does not hang on one lucky order of draws.
    for (int seed : {1, 2, 3, 4, 5}) {
        engine::Random::InitState(seed);
        // The bag is static: without this, a round would start with whatever the previous seed
        // left in it.
        BubbleQuestItem::availableFoods.clear();
        BubbleQuestItem* first = Bubble();
        BubbleQuestItem* second = Bubble();
        first->foodDatas = second->foodDatas = table;
        std::set<std::string> drawn;
        // Three draws by two bubbles in turn. With a bag for each bubble, the second could repeat
        // what the first had drawn; with one shared bag it cannot.
        for (BubbleQuestItem* bubble : {first, second, first}) {
            bubble->Init(NeedOf(Need::Hunger));
            ASSERT_TRUE(bubble->ActiveData);
            drawn.insert(std::get<BubbleQuestItem::FoodData>(*bubble->ActiveData).item_id);
        }
        // Three draws can fill a set of three only if none repeats: A, C, A would leave just two
        // names.
        EXPECT_EQ(drawn, (std::set<std::string>{"A", "C", "D"}));
        // The fourth draw finds the bag used up and has to refill it. Which entry comes is open,
        // but the disabled B must stay out of the refill too.
        second->Init(NeedOf(Need::Hunger));
        EXPECT_NE(std::get<BubbleQuestItem::FoodData>(*second->ActiveData).item_id, "B");
    }

    auto icon = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
    // The icon is captured by copy because needIcon is static and outlives this test's locals.
    BubbleQuestItem::needIcon = [icon](Need) { return icon; };
    BubbleQuestItem::availableFoods.clear();
    BubbleQuestItem* bubble = Bubble();
    // The table is not empty but holds nothing that may be drawn, so ActiveData must stay unset.
    bubble->foodDatas = {Food("B", true)};
    bubble->Init(NeedOf(Need::Hunger));
    EXPECT_FALSE(bubble->ActiveData);
    EXPECT_EQ(bubble->imageIcon->sprite(), icon);
}

// Init may run again on a bubble already in use, so it must replace its handlers. A second
// listener would answer one tap twice.
TEST_F(BubblesTest, InitTwiceLeavesOneHandlerOnEachButton) {
    BubbleQuestItem* bubble = Bubble();
    bubble->Init(NeedOf(Need::Energy));
    bubble->Init(NeedOf(Need::Energy));
    EXPECT_EQ(bubble->GetComponent<engine::Button>()->onClick().GetListenerCount(), 1);
    EXPECT_EQ(bubble->gameRunButton->onClick().GetListenerCount(), 1);
}

// A tap on a need other than Fun clicks and, a second later, has the character say the need's
// line: its food's for Hunger, its reaction's otherwise; a Fun tap makes no sound.
TEST_F(BubblesTest, ATapSpeaksTheNeedsLineASecondLaterAndOnlyFunIsSilent) {
    struct Case {
        Need need;
        std::string key;
        int clicks;
    };
    // The Hunger key ends in the drawn food's item_id, and the table below holds only that food,
    // so the key is certain whatever the random state.
    for (const Case& c : {Case{Need::Hunger, "Hunger_Buy_FOOD_APPLE", 1}, Case{Need::Energy, "Energy_React", 1},
                          Case{Need::Fun, "", 0}}) {
        SCOPED_TRACE(c.key);
        // Made anew for each case, so the count of clicks does not include those of the case
        // before.
        testing_support::LogCapture log;
        spoken.clear();
        BubbleQuestItem::availableFoods.clear();
        BubbleQuestItem* bubble = Bubble();
        bubble->foodDatas = {Food("FOOD_APPLE")};
        bubble->Init(NeedOf(c.need));
        Tap(bubble);
        int clicks = 0;
        for (const auto& entry : log.Entries())
            if (entry.message.find("Click_Bubble_Quest") != std::string::npos) ++clicks;
        EXPECT_EQ(clicks, c.clicks);
        // 49 frames are 0.98 s, still short of the second; the two frames after them reach 1.02 s.
        Step(49);
        EXPECT_TRUE(spoken.empty());
        Step(2);
        if (c.key.empty()) EXPECT_TRUE(spoken.empty());
        else {
            ASSERT_EQ(spoken.size(), 1u);
            // The extra character takes in the @, so a longer key that merely starts the same
            // would fail.
            EXPECT_EQ(spoken[0].substr(0, c.key.size() + 1), c.key + "@");
        }
        EXPECT_EQ(bubble->characterBehaviour.get(), zebra);
    }
}

// A Fun bubble's game: its run button shows for 10 s; a second after the tap the character
// says the game's line; without that line the game starts at once. The flash cards lower the
// music, and their end pays the score's coins and takes the cards away.
TEST_F(BubblesTest, AnOfferedGameShowsItsRunButtonAndItsEndPaysTheScoresCoins) {
    // The flash cards come from this template: a root with the game on its child GameManager.
    // Instances carry the suffix (Clone), the name looked up once the game has ended.
    engine::ObjectTemplate::FindOrRegister(BubbleQuestItem::kFlashCardTemplate, [] {
        engine::GameObject* root = engine::GameObject::Create("FlashCardCanvas");
        engine::GameObject* manager = engine::GameObject::Create("GameManager");
        manager->transform()->SetParent(root->transform(), false);
        manager->AddComponent<TestCardGame>();
        return root;
    });
    std::vector<int> rewards;
    PlayRoom::InterfaceControl::createReward = [&](int coins) { rewards.push_back(coins); };
    // The first pass has a line the character can say, the second a key without one; the two
    // passes start the game in different ways.
    for (const std::string line : {"Game_FlashCard", "No_Such_Line"}) {
        SCOPED_TRACE(line);
        spoken.clear();
        // Cleared so that a set finish proves the game started in this pass and not in the last
        // one.
        TestCardGame::finish = nullptr;
        BubbleQuestItem::availableGames.clear();
        BubbleQuestItem::availableToys.clear();
        BubbleQuestItem* bubble = Bubble();
        BubbleQuestItem::GameData game;
        game.location = line;
        // A single game in the table leaves the draw only one candidate.
        bubble->funGameDatas = std::vector<BubbleQuestItem::GameData>{game};
        // A draw of 50 or more offers a game: seed 1's first draw.
        for (int seed = 1;; ++seed) {
            engine::Random::InitState(seed);
            if (engine::Random::Range(0, 100) >= 50) {
                // Seeded again because the check above used up the first draw, and Init has to
                // meet that same value.
                engine::Random::InitState(seed);
                break;
            }
        }
        bubble->Init(NeedOf(Need::Fun));
        ASSERT_TRUE(bubble->ActiveData);
        Tap(bubble);
        EXPECT_TRUE(bubble->gameRunButton->gameObject()->activeSelf());
        // 51 frames are 1.02 s, just past the delay before the line.
        Step(51);
        // With a spoken line the game waits for its run button, so finish is still empty until the
        // click below. In the other pass no button is pressed, and finish must already be set.
        if (line == "Game_FlashCard") {
            ASSERT_EQ(spoken.size(), 1u);
            EXPECT_FALSE(TestCardGame::finish);
            bubble->gameRunButton->onClick().Invoke();
        }
        ASSERT_TRUE(TestCardGame::finish);
        EXPECT_EQ(zebra->activityMode, Zerezore3V::CharacterBehaviour::ActivityMode::Communicate);
        TestCardGame::finish(7);
        // One frame for the removal of the cards to take effect before they are looked up.
        Step();
        EXPECT_EQ(engine::GameObject::Find("FlashCardCanvas(Clone)"), nullptr);
        EXPECT_EQ(zebra->activityMode, Zerezore3V::CharacterBehaviour::ActivityMode::Normal);
        // With the 51 frames and the single one before, 502 frames or 10.04 s have passed since
        // the tap, just over the run button's 10 s.
        Step(450);
        EXPECT_FALSE(bubble->gameRunButton->gameObject()->activeSelf());
    }
    // The expected amount comes from the same service for the same score of 7, so a change of the
    // coin rates does not break the test. Exactly two entries show that each game paid once.
    const int coins = CoinService::Instance()->GetCoinFromScore(7, 1, "FlashCardGame");
    EXPECT_EQ(rewards, (std::vector<int>{coins, coins}));
}

TEST_F(BubblesTest, ABubbleFollowsItsCharacterRaisedByItsOffsets) {
    BubbleQuestItem* bubble = Bubble();
    bubble->OffsetWidth(0.5f);
    bubble->OffsetHeight(4.5f);
    bubble->Show(zebra);
    const auto* parent = static_cast<engine::RectTransform*>(canvas->transform());
    const auto* rect = static_cast<engine::RectTransform*>(bubble->transform());
    // Worked out anew at each call, so the same check serves before and after the character moves.
    const auto raised = [&] { return zebra->transform()->position() + engine::Vector3{0.5f, 4.5f, 0.0f}; };
    EXPECT_EQ(rect->anchoredPosition(), Zerezore3V::CharacterBubble::AnchorOf(raised(), parent));
    // Guards against offsets that are ignored or too small to change the anchor.
    EXPECT_NE(rect->anchoredPosition(), Zerezore3V::CharacterBubble::AnchorOf(zebra->transform()->position(), parent));
    // The cameras follow the character after the frame's updates, so the bubble has it a frame later.
    zebra->transform()->position({1.0f, 0.0f, 1.0f});
    Step(2);
    EXPECT_EQ(rect->anchoredPosition(), Zerezore3V::CharacterBubble::AnchorOf(raised(), parent));
}

TEST_F(BubblesTest, TheThoughtBubbleOpensTwoSecondsAfterShowAndClosesHalfASecondAfterHide) {
    engine::GameObject* object = Child(canvas, "BubbleThink");
    auto* think = object->AddComponent<BubbleThink>();
    think->animator = object->AddComponent<engine::Animator>();
    // This is the animator's controller; within this test it hides the fixture's game controller
    // of the same name.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{BubbleThink::kState, engine::AnimatorControllerParameterType::Int}};
    controller->layers.push_back({"Base Layer", "Idle", {{"Idle", "", 1.0f, {}}}, {}});
    think->animator->runtimeAnimatorController(controller);
    think->Show(dovo);
    EXPECT_EQ(think->animator->GetInteger(BubbleThink::kState), 0);
    // 1.98 s, then 2.02 s: the state must turn from 0 to 1 between them.
    Step(99);
    EXPECT_EQ(think->animator->GetInteger(BubbleThink::kState), 0);
    Step(2);
    EXPECT_EQ(think->animator->GetInteger(BubbleThink::kState), 1);
    think->Hide();
    EXPECT_EQ(think->animator->GetInteger(BubbleThink::kState), 2);
    // Hide sets state 2 at once but leaves the object active while it closes: still there at 0.48
    // s, gone at 0.52 s with the state back at 0.
    Step(24);
    EXPECT_TRUE(object->activeSelf());
    Step(2);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(think->animator->GetInteger(BubbleThink::kState), 0);
    // A second Hide must not set state 2 on a bubble that is already closed.
    think->Hide();
    EXPECT_EQ(think->animator->GetInteger(BubbleThink::kState), 0) << "a hidden bubble stays as it is";
}

// The limit is 145 visible characters, counted without spaces or tags. The word that passes it is
// still shown whole, and "..." follows only if more words remain.
TEST(BubbleChatText, WordsAreKeptUntilTheOneThatPassesTheVisibleLimit) {
    const std::string hundred(100, 'a'), forty(40, 'b');
    struct Case {
        std::string message, shown;
    };
    // In the second case 100 + 40 + 5 is exactly 145, so "d" is still taken and makes 146, and "e"
    // gives way to the dots. In the fourth the color tags add nothing, or the text would be cut
    // after the forty. Each word is followed by a space, and the double space of the last case
    // survives.
    for (const Case& c : {
             Case{hundred + " " + hundred + " c", hundred + " " + hundred + " ..."},
             Case{hundred + " " + forty + " ccccc d e", hundred + " " + forty + " ccccc d ..."}, // 145, then 146
             Case{hundred + " " + forty + " cccc d", hundred + " " + forty + " cccc d "},        // 145 at the end
             Case{"<color=red>" + hundred + "</color> " + forty + " ccccc",
                  "<color=red>" + hundred + "</color> " + forty + " ccccc "},
             Case{"a  b", "a  b "},
         }) {
        EXPECT_EQ(BubbleChat::ShownText(c.message), c.shown) << c.message.size();
    }
}

// Upright, the balloon stands over its point; one whose top would reach the screen's top stays
// 20 pixels below it.
TEST_F(BubblesTest, AnUprightBalloonIsClampedBelowTheTopOfTheScreen) {
    engine::GameObject* object = Child(canvas, "BubbleChat");
    auto* chat = object->AddComponent<BubbleChat>();
    engine::GameObject* body = Child(object, "Balloon");
    chat->bubbleRect = static_cast<engine::RectTransform*>(body->transform());
    chat->bubbleRect->sizeDelta({300.0f, 120.0f});
    chat->isVertical = true;
    const auto* parent = static_cast<engine::RectTransform*>(canvas->transform());
    const auto* rect = static_cast<engine::RectTransform*>(object->transform());
    const auto height = static_cast<float>(engine::Screen::height());
    const engine::Vector3 low{0.0f, 0.0f, 0.0f};
    const float lowY = Zerezore3V::CharacterBubble::AnchorOf(low, parent).y;
    // The first check needs room for 120 pixels above the point; otherwise it would meet the
    // clamp.
    ASSERT_LT(lowY + 120.0f, height);
    chat->UpdatePosition(low);
    // The anchor is the balloon's top left corner: half its width of 300 to the left, and its full
    // height above the point.
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{-150.0f, lowY + 120.0f}));
    // A height that puts the top exactly at the screen's top, lowY + (height - lowY), which
    // already counts as reaching it.
    chat->bubbleRect->sizeDelta({300.0f, height - lowY});
    chat->UpdatePosition(low);
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{-150.0f, height - 20.0f}));
    // One pixel less and the clamp does not apply: the top stays at height - 1, above the 20 pixel
    // margin that a clamped balloon gets.
    chat->bubbleRect->sizeDelta({300.0f, height - lowY - 1.0f});
    chat->UpdatePosition(low);
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{-150.0f, height - 1.0f}));
}

} // namespace
