/*
 * Drives two reward cards through their animations and checks the timing of their counters, sounds
 * and end actions. Both cards are built by hand with a one-clip animator whose key frames call the
 * card's methods by name, so a test starts the show and then steps frames until a condition holds.
 * The percent card makes the piggy bank count up to a score, and the bank reports the end after a
 * fixed delay. The emoji card counts jewels up, sends its emoji to a corner and has the jewels
 * credited on the server.
 */
#include "learning/slots/EmojiResult.h"
#include "learning/slots/NewSlotRewardToBag.h"

#include "foundation/ui/UiBuild.h"

#include "engine/core/Time.h"
#include "engine/json/JsonUtility.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Canvas.h"
#include "tests/learning/GameSceneFixture.h"
#include "tests/learning/LearningFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using learning_test::MakeClip;
using ::testing::Contains;

// One clip that plays on entry and calls the given key frames.
std::shared_ptr<const engine::AnimatorController> KeyFrames(const std::vector<engine::AnimationEvent>& events) {
    // The clip lasts 3 s, so the key frames passed in have to lie within that time.
    engine::AnimatorController controller;
    controller.name = "Card";
    controller.animationClips = {{"Show", 3.0f, false, events}};
    controller.layers.push_back({"Base Layer", "Show", {{"Show", "Show", 1.0f, {}}}, {}});
    // EXPECT is used because ASSERT works only in functions that return void. A faulty controller
    // is reported here, not later as a key frame that did not fire.
    EXPECT_EQ(controller.Validate(), std::nullopt);
    return std::make_shared<const engine::AnimatorController>(controller);
}

// The piggy bank on a canvas with its percent card, whose animation starts
// the counting 0.5 s after the card is shown; sounds "pig0".."pig7".
class PercentCardTest : public learning_test::GameSceneFixture {
protected:
    void SetUp() override {
        LoadGameScene({"Correct"});
        engine::RectTransform* root = QuorUI::MakeRect("PigCanvas", nullptr, {800, 600});
        canvas = root->gameObject()->AddComponent<engine::Canvas>();
        engine::RectTransform* pig = QuorUI::MakeRect("Pig", root, {300, 300});
        bank = pig->gameObject()->AddComponent<NewSlotRewardToBag>();
        // Eight clips are needed: index 0 sounds at the start, and the seven sound key frames use
        // 1 to 7.
        for (int i = 0; i < 8; ++i) bank->fxlist.push_back(MakeClip("pig" + std::to_string(i)));
        // At 100 per second a count to 50 takes 0.5 s, which is the time the count test expects.
        bank->IncreasedPersecond = 100.0f;
        bank->_results = QuorUI::MakeWith<engine::Text>("Percent", pig, {100, 50});
        bank->smokeFx = engine::ObjectTemplate("PigSmoke", [] { return engine::GameObject::Create("PigSmoke"); });

        engine::RectTransform* card = QuorUI::MakeRect("PercentCard", pig, {200, 100});
        // Hidden before the animator is added, so the animation waits until InitSetPercent shows
        // the card.
        card->gameObject()->SetActive(false);
        bank->percentReward = card->gameObject();
        auto* progress = card->gameObject()->AddComponent<NewProgressReward>();
        // The key frames arrive on the card, and this reference is its way to the bank that does
        // the counting.
        progress->_newRewardBag = pig->gameObject();
        progress->panelbg = QuorUI::MakeRect("PanelBg", card, {200, 100})->gameObject();
        progress->panelbg->SetActive(false);
        card->gameObject()->AddComponent<engine::Animator>()->runtimeAnimatorController(
            KeyFrames({{0.2f, "StartSound", {}}, {0.5f, "setIsInit", {}}}));
        Step();
    }

    engine::Canvas* canvas = nullptr;
    NewSlotRewardToBag* bank = nullptr;
};

TEST_F(PercentCardTest, StartingPlaysTheFirstSoundAndLendsTheCanvasTheEffectCamera) {
    EXPECT_THAT(PlayingSounds(), Contains("pig0"));
    EXPECT_EQ(canvas->worldCamera(), camera);
    const char* keys[] = {"PlaySoundPig",     "PlaySoundGem",      "PlaySoundPigChomp", "PlaySoundPigEat",
                          "PlaySoundPopUpPig", "PlaySoundWhoop", "PlaySoundWhoopEnd"};
    // Clip 0 is the start sound, so key frame n sits at keys[n - 1] and must play clip n.
    for (int entry = 1; entry <= 7; ++entry) {
        EXPECT_TRUE(bank->ReceiveAnimationEvent({0.0f, keys[entry - 1], {}}));
        EXPECT_THAT(PlayingSounds(), Contains("pig" + std::to_string(entry))) << keys[entry - 1];
    }
    bank->CloneFx();
    ASSERT_TRUE(engine::GameObject::Find("PigSmoke(Clone)"));
}

TEST_F(PercentCardTest, TheCountReachesTheScoreAndEndsOneSecondLater) {
    struct Case {
        std::int32_t percent;
        float counting;  // seconds from the start of the count to the score
        const char* shown;
    };
    // A percent of 0 needs no counting and leaves the text empty, while 50 is reached after half a
    // second.
    for (const Case& c : {Case{0, 0.0f, ""}, Case{50, 0.5f, "50"}}) {
        // Builds a fresh bank and card for each case. The fixture's pointers change here, so bank
        // must be read after this call.
        SetUp();
        int ended = 0;
        bank->InitSetPercent(c.percent, [&] { ++ended; });
        EXPECT_TRUE(bank->percentReward->activeSelf());
        // isPercent turns true when the key frame at 0.5 s starts the count. Reading the clock
        // only then keeps the animation's lead-in out of the measured time.
        ASSERT_TRUE(RunUntil([&] { return bank->isPercent; }, 100));
        const float counting = engine::Time::time();
        EXPECT_TRUE(bank->percentReward->GetComponent<NewProgressReward>()->panelbg->activeSelf());
        EXPECT_THAT(PlayingSounds(), Contains("Correct"));
        ASSERT_TRUE(RunUntil([&] { return ended > 0; }, 200));
        EXPECT_NEAR(engine::Time::time() - counting, c.counting + NewSlotRewardToBag::kEndDelay, 0.05f)
            << c.percent;
        EXPECT_EQ(bank->_results->text(), c.shown);
        // The extra frames would catch an end action that runs twice.
        Step(100);
        EXPECT_EQ(ended, 1);
    }
}

// An emoji card on a signed-in child's server: the animation starts the
// counting at 0.1 s, sends the card to its corner at 0.2 s and ends at 1.5 s.
class EmojiResultTest : public learning_testing::LearningFixture {
protected:
    EmojiResultTest() {
        engine::RectTransform* root = QuorUI::MakeRect("EmojiCard", nullptr, {400, 300});
        card = root->gameObject()->AddComponent<EmojiResult>();
        card->emojiText = QuorUI::MakeWith<engine::Text>("Gems", root, {100, 50});
        card->emojiObject = QuorUI::MakeRect("Emoji", root, {100, 100})->gameObject();
        card->corner = QuorUI::MakeRect("Corner", root, {10, 10});
        card->corner->position({120.0f, 80.0f, 0.0f});
        card->emojiAnim = root->gameObject()->AddComponent<engine::Animator>();
        card->emojiAnim->runtimeAnimatorController(KeyFrames(
            {{0.1f, "SetIsAnimtionTextFinish", {}}, {0.2f, "TranformToCorner", {}}, {1.5f, "EndRewardSlot", {}}}));
        // Held back until InitSetGem enables it, so the key frame times count from that call.
        card->emojiAnim->enabled(false);
        Step();
    }

    // The jewel credits posted so far, as the server received them.
    std::vector<engine::JsonValue> Credits() const {
        std::vector<engine::JsonValue> rewards;
        for (const auto& request : On("/api/reward/child"))
            if (request.method == "POST") rewards.push_back(engine::JsonUtility::Parse(request.body)->at("rewards"));
        return rewards;
    }

    EmojiResult* card = nullptr;
};

TEST_F(EmojiResultTest, TheCounterCountsUpToTheNewTotalAndTheJewelsAreCredited) {
    int ended = 0;
    // Three jewels on top of ten: the text shows 10 before any frame has run and must end at 13.
    card->InitSetGem(3, 10, [&] { ++ended; });
    EXPECT_EQ(card->emojiText->text(), "10");
    EXPECT_TRUE(card->emojiAnim->enabled());
    const float start = engine::Time::time();

    ASSERT_TRUE(RunUntil([&] { return card->emojiText->text() == "12"; }, 200));
    // The three jewels are counted over one second, beginning at the 0.1 s key frame. The number
    // is rounded down, so 12 appears after two thirds of that second; rounding to the nearest
    // would show it after half.
    EXPECT_NEAR(engine::Time::time() - start, 0.1f + 2.0f / 3.0f, 0.1f);
    // The flag falls when the count is over, at 0.1 s plus one second.
    ASSERT_TRUE(RunUntil([&] { return !card->IsAnimtionTextFinish; }, 200));
    EXPECT_EQ(card->emojiText->text(), "13");
    EXPECT_TRUE(card->isPlaySfxScoreUp);
    EXPECT_NEAR(engine::Time::time() - start, 1.1f, 0.1f);

    ASSERT_TRUE(RunUntil([&] { return ended > 0; }, 200));
    EXPECT_NEAR(engine::Time::time() - start, 1.5f + EmojiResult::kEndDelay, 0.1f);
    EXPECT_EQ(card->emojiObject->transform()->position(), card->corner->position());
    EXPECT_EQ(card->emojiText->text(), "13");
    // The credit reaches the server on its own time, so the test waits for it before checking that
    // there is exactly one.
    ASSERT_TRUE(Await([&] { return !Credits().empty(); }));
    const auto credits = Credits();
    // Both sizes are asserted because the indexing below needs one credit with one reward in it.
    ASSERT_EQ(credits.size(), 1u);
    ASSERT_EQ(credits[0].size(), 1u);
    EXPECT_EQ(credits[0][0]["amount"], 3);
}

} // namespace
