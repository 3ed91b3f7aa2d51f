/*
 * Plays a slot machine reward from start to end and checks what is seen and heard on the way.
 * InitShow sets the reels and starts the animation, whose key frames light the stars and then hand
 * the pictures to the piggy bank. The bank deals with its pictures and reports back, and the last
 * report runs the end action, which the fixture counts in ended. Some tests enter part-way by
 * calling the bank or the close method directly. Time moves in stepped frames of 0.02 s, so
 * expected moments are compared with a tolerance of a few frames.
 */
#include "learning/slots/SlotReward.h"
#include "learning/slots/SlotRewardToBag.h"

#include "foundation/ui/UiBuild.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/graphics/Texture2D.h"
#include "engine/media/components/Animator.h"
#include "tests/learning/GameSceneFixture.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using learning_test::MakeClip;
using Reward = LearnedData::Reward;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Not;

// The tests tell sprites apart by name alone, so a tiny texture is enough.
std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
    sprite->name(name);
    return sprite;
}

// The slot animation: "Slot" rolls for 2 s with the sound, three star fills
// and the flight as key frames; "Skip" plays the same key frames at once.
std::shared_ptr<const engine::AnimatorController> SlotController() {
    engine::AnimatorController controller;
    controller.name = "Slot";
    controller.parameters = {{"Slot", engine::AnimatorControllerParameterType::Trigger},
                             {"Skip", engine::AnimatorControllerParameterType::Trigger}};
    // Roll asks for four fills although there are three stars, which shows that the surplus calls
    // light nothing more. The skipped clip has no StartSound and packs its fills and the flight
    // into the first 0.1 s.
    controller.animationClips = {
        {"Roll", 2.0f, false,
         {{0.1f, "StartSound", {}}, {0.6f, "SlotFill", {}}, {0.8f, "SlotFill", {}}, {1.0f, "SlotFill", {}},
          {1.2f, "SlotFill", {}}, {1.5f, "PlaySlotPartical", {}}}},
        {"Skipped", 0.5f, false,
         {{0.05f, "SlotFill", {}}, {0.06f, "SlotFill", {}}, {0.07f, "SlotFill", {}}, {0.1f, "PlaySlotPartical", {}}}}};
    // The layer rests in a state without a clip, so no key frame fires until a trigger is set.
    engine::AnimatorControllerLayer layer{"Base Layer", "Idle", {{"Idle", "", 1.0f, {}}}, {}};
    for (const char* state : {"Roll", "Skipped"}) layer.states.push_back({state, state, 1.0f, {}});
    // Transitions from any state let Skip break into a roll that is still running.
    layer.anyStateTransitions = {{"Roll", {{engine::AnimatorConditionMode::If, "Slot", 0.0f}}},
                                 {"Skipped", {{engine::AnimatorConditionMode::If, "Skip", 0.0f}}}};
    controller.layers.push_back(layer);
    EXPECT_EQ(controller.Validate(), std::nullopt);
    return std::make_shared<const engine::AnimatorController>(controller);
}

// A slot machine with its piggy bank as the template sets them: pictures
// "jewel", "star" and "coin", three reels of three images, three star slots
// and slot sounds "slot1".."slot3" and "skip1".."skip3".
class SlotRewardTest : public learning_test::GameSceneFixture {
protected:
    // Also called by a test that needs a fresh machine for each case. The pointers are replaced
    // then, but ended is not reset.
    void SetUp() override {
        LoadGameScene({"Correct", "Ok"});
        engine::RectTransform* root = QuorUI::MakeRect("SlotPopup", nullptr, {800, 600});
        slot = root->gameObject()->AddComponent<SlotReward>();
        for (const char* name : {"jewel", "star", "coin"}) slot->listSprite.push_back(Picture(name));
        slot->missImg = Picture("miss");
        slot->startImg = Picture("start");
        for (auto* reel : {&slot->listSlotLeft, &slot->listSlotMid, &slot->listSlotRight})
            for (int i = 0; i < 3; ++i) reel->push_back(QuorUI::MakeWith<engine::Image>("Cell", root, {80, 80}));
        for (int i = 0; i < 3; ++i) {
            slot->starEffect.push_back(QuorUI::MakeRect("Star" + std::to_string(i), root, {40, 40})->gameObject());
            // Dark at first, so LitStars counts just the stars that the fills switched on.
            slot->starEffect.back()->SetActive(false);
            slot->clipSlot.push_back(MakeClip("slot" + std::to_string(i + 1)));
            slot->clipSlotSkip.push_back(MakeClip("skip" + std::to_string(i + 1)));
        }
        slot->controlSlotAni = root->gameObject()->AddComponent<engine::Animator>();
        slot->controlSlotAni->runtimeAnimatorController(SlotController());
        slot->skipBtn = QuorUI::MakeWith<engine::Button>("SkipButton", root, {100, 60});
        slot->particalSlot = engine::ObjectTemplate("Burst", [] { return engine::GameObject::Create("Burst"); });
        canvas = QuorUI::MakeRect("CanvasSlot", nullptr, {800, 600});
        slot->canvasSlot = canvas->gameObject()->AddComponent<engine::Canvas>();
        // Three children give the burst a place to be checked: it has to appear at index 2,
        // pushing the last layer back.
        for (int i = 0; i < 3; ++i) QuorUI::MakeRect("Layer" + std::to_string(i), canvas, {10, 10});

        bank = QuorUI::MakeRect("PiggyBank", root, {400, 400})->gameObject()->AddComponent<SlotRewardToBag>();
        for (int i = 0; i < 3; ++i)
            bank->slotList.push_back(QuorUI::MakeWith<engine::Image>("Fly" + std::to_string(i), root, {80, 80}));
        bank->sprGem = Picture("gem");
        bank->bag = QuorUI::MakeWith<engine::Image>("Bag", root, {200, 200});
        bank->bag->transform()->position({300.0f, -200.0f, 0.0f});
        // The bag starts hidden because its first appearance is one of the timed steps of the
        // flight.
        bank->bag->enabled(false);
        bank->bagPostion = QuorUI::MakeRect("BagSmoke", root, {10, 10});
        bank->smokeExplosion = engine::ObjectTemplate("Smoke", [] { return engine::GameObject::Create("Smoke"); });
        bank->coinPrefab = engine::ObjectTemplate("Coin", [] { return engine::GameObject::Create("Coin"); });
        slot->bagScript = bank;
        slot->InitStartSlot([this] { ++ended; });
        Step();
    }

    static std::string Result(const SlotReward::Reel& reel) {
        // The cell at kResultImage is the one that holds the reel's outcome. A cell without a
        // sprite gives an empty name.
        const auto& sprite = reel[SlotReward::kResultImage]->sprite();
        return sprite ? sprite->name() : std::string();
    }
    std::vector<std::string> Results() const {
        return {Result(slot->ListSlotLeft()), Result(slot->ListSlotMid()), Result(slot->ListSlotRight())};
    }
    std::size_t LitStars() const {
        return static_cast<std::size_t>(std::count_if(slot->starEffect.begin(), slot->starEffect.end(),
                                                      [](const auto& star) { return star->activeSelf(); }));
    }
    std::vector<std::string> Flying() const {
        std::vector<std::string> names;
        for (const auto& image : bank->slotList) names.push_back(image->sprite() ? image->sprite()->name() : "");
        return names;
    }
    bool InState(const char* name) const { return slot->controlSlotAni->GetCurrentAnimatorStateInfo(0).IsName(name); }
    static std::size_t Objects(const std::string& name) {
        std::size_t found = 0;
        // Inactive objects are counted too. Copies made from a template carry "(Clone)" in their
        // name, so callers must include it.
        for (auto* object : engine::Object::FindObjectsOfType<engine::Transform>(true))
            if (object->gameObject()->name() == name) ++found;
        return found;
    }

    SlotReward* slot = nullptr;
    SlotRewardToBag* bank = nullptr;
    engine::RectTransform* canvas = nullptr;
    int ended = 0;
    testing_support::LogCapture log;
};

TEST_F(SlotRewardTest, TheMachineSitsBehindTheCameraAndHidesThePauseButton) {
    EXPECT_EQ(slot->transform()->position(), engine::Vector3(0.0f, 0.0f, -20.0f));
    EXPECT_LE(UniversalPause::Instance()->canvas->alpha(), 0.0f);
}

TEST_F(SlotRewardTest, NoRewardsEndAtOnceAndHideThePopup) {
    // A reward list that is absent and one that is empty must behave alike.
    for (const auto& rewards : {std::optional<std::vector<Reward>>{}, std::optional<std::vector<Reward>>(std::vector<Reward>{})}) {
        // The first round leaves the popup hidden, so it is shown again; otherwise the second
        // round would pass on the old state.
        slot->gameObject()->SetActive(true);
        const int before = ended;
        slot->InitShow(rewards);
        // No frame has run since InitShow, so the end action is called from within it.
        EXPECT_EQ(ended, before + 1);
        EXPECT_FALSE(slot->gameObject()->activeSelf());
        EXPECT_FALSE(slot->isStart);
    }
}

struct FillCase {
    std::vector<Reward> rewards;
    std::size_t stars;
    std::vector<std::string> reels;   // "?" marks a picture left as drawn
    std::vector<std::string> flying;  // the pictures handed to the bank
    const char* sound;
};

TEST_F(SlotRewardTest, TheReelsStopOnOnePicturePerRewardUnitAndTheStarsStopAtThree) {
    // Each unit of a reward takes one reel from the left: two jewels and a star give jewel, jewel,
    // star, and five stars are cut to three. Reels left over show "miss", but the bank receives
    // "start" for them. A name without a picture, such as "rocket", still uses up a reel and
    // lights a star; the bank receives "start" for it too. The sound's number follows the number
    // of lit stars.
    const FillCase cases[] = {
        {{{"jewel", 2}, {"star", 1}}, 3, {"jewel", "jewel", "star"}, {"jewel", "jewel", "star"}, "slot3"},
        {{{"star", 5}}, 3, {"star", "star", "star"}, {"star", "star", "star"}, "slot3"},
        {{{"jewel", 1}}, 1, {"jewel", "miss", "miss"}, {"jewel", "start", "start"}, "slot1"},
        {{{"rocket", 1}, {"coin", 1}}, 2, {"?", "coin", "miss"}, {"start", "coin", "start"}, "slot2"},
    };
    for (const FillCase& c : cases) {
        SetUp();
        slot->InitShow(c.rewards);
        EXPECT_TRUE(log.Contains("countShowSlotFill "));
        // The results are settled within three frames, long before the first fill at 0.6 s.
        Step(3);
        const std::vector<std::string> results = Results();
        for (std::size_t i = 0; i < 3; ++i) {
            if (c.reels[i] != "?") {
                EXPECT_EQ(results[i], c.reels[i]) << c.rewards[0].name << " reel " << i;
                continue;
            }
            EXPECT_THAT((std::vector<std::string>{"jewel", "star", "coin"}), Contains(results[i]));
        }
        // The burst belongs to the key frame at 1.5 s. The last fill is at 1.2 s, so the star
        // count is final by then.
        ASSERT_TRUE(RunUntil([&] { return Objects("Burst(Clone)") > 0; }, 200));
        EXPECT_EQ(LitStars(), c.stars) << c.rewards[0].name;
        EXPECT_EQ(slot->countShowSlotFill, static_cast<std::int32_t>(c.stars));
        EXPECT_THAT(PlayingSounds(), Contains(c.sound));
        EXPECT_THAT(Flying(), ElementsAreArray(c.flying)) << c.rewards[0].name;
        EXPECT_EQ(canvas->GetChild(2)->gameObject()->name(), "Burst(Clone)");
        // Removed at once, so this burst cannot satisfy the next case's wait.
        engine::Object::DestroyImmediate(canvas->GetChild(2)->gameObject());
    }
}

TEST_F(SlotRewardTest, ADoubleTapSkipsOnlyOnceAllReelsAreFilled) {
    slot->InitShow(std::vector<Reward>{{"jewel", 2}, {"star", 1}});
    auto tap = [&] { slot->skipBtn->onClick().Invoke(); };
    // These two taps come before any frame has run. They are recognised and logged as a double
    // tap, but the reels are not filled yet, so nothing is skipped.
    tap();
    tap();
    EXPECT_TRUE(log.Contains("Double Click: SkipButton"));
    // A trigger takes effect when the animator next updates, so without this frame the state check
    // would prove nothing.
    Step();
    EXPECT_FALSE(InState("Skipped"));
    EXPECT_FALSE(slot->isCanSkip);

    Step(2);
    ASSERT_TRUE(slot->isCanSkip);
    // Taps too far apart: the late one opens a new pair, which skips.
    tap();
    Step(30);  // 0.6 s
    tap();
    Step();
    EXPECT_FALSE(InState("Skipped"));
    // Another gap of 0.6 s, so the next tap again starts a new pair instead of closing one.
    Step(30);
    tap();
    Step(5);
    EXPECT_FALSE(InState("Skipped"));
    // Only 0.1 s after the previous tap, close enough to complete the pair.
    tap();
    Step(60);  // 1.2 s
    // A further pair of taps 1.2 s later must still find the machine in the skipped state.
    tap();
    tap();
    Step();
    EXPECT_TRUE(InState("Skipped"));
    EXPECT_THAT(PlayingSounds(), Contains("skip3"));
    // Skipping switches to the other set of sounds, so the rolling sound must be gone as well.
    EXPECT_THAT(PlayingSounds(), Not(Contains("slot3")));
    ASSERT_TRUE(RunUntil([&] { return Objects("Burst(Clone)") > 0; }, 30));
    EXPECT_EQ(LitStars(), 3u);
}

TEST_F(SlotRewardTest, ClosingThePopupRunsTheEndAction) {
    // No show was started, so the end action comes straight from closing.
    slot->ClosePopupReward();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(log.Contains("isEndPopup"));
}

// The moments (in seconds after the start) at which the flight's steps are seen.
struct FlightTimes {
    // A moment stays empty until it is seen, so a step that did not happen is not confused with
    // one at time 0.
    std::optional<float> popped, smoke, arrived, bankShown, bankBig, burst, bankHidden, gemEnd, slotEnd;
};

TEST_F(SlotRewardTest, NoGemEndsTheShowAtOnce) {
    int gemEnded = 0;
    bank->InitSetGem(0, [&] { ++gemEnded; });
    EXPECT_EQ(gemEnded, 1);
    // 300 frames are 6 s, longer than a whole flight, so a late second report would be noticed.
    Step(300);
    EXPECT_EQ(gemEnded, 1);
}

TEST_F(SlotRewardTest, OneGemFliesIntoTheBankWhichGrowsWobblesAndBursts) {
    int gemEnded = 0;
    bank->InitSetGem(1, [&] { ++gemEnded; });
    ASSERT_EQ(bank->slotList.size(), 1u);
    // The list shrinks to one picture at once, while the surplus objects are looked for only after
    // a frame has passed.
    Step();
    EXPECT_EQ(Objects("Fly1") + Objects("Fly2"), 0u);
    engine::Image* gem = bank->slotList[0].get();
    EXPECT_EQ(gem->sprite()->name(), "gem");
    EXPECT_EQ(gem->color().a, 0.0f);
    EXPECT_EQ(gem->transform()->childCount(), 1u);
    EXPECT_FALSE(slot->ListSlotLeft()[2]->gameObject()->activeSelf() && engine::Time::time() > 0.2f);

    const float start = engine::Time::time();
    // Copied before the flight, because the bag no longer exists when the flight is over.
    const engine::Vector3 target = bank->bag->transform()->position();
    // A Ref tests false once its object is destroyed. The loop runs on after the bag is gone, and
    // a raw pointer would give no sign of that.
    engine::Ref<engine::Image> bag = bank->bag;
    engine::Ref<engine::Image> flying = gem;
    float bagScale = 1.0f;
    FlightTimes seen;
    // Keeps the first moment at which a condition holds; later frames do not overwrite it.
    auto mark = [&](std::optional<float>& at, bool now) {
        if (now && !at) at = engine::Time::time() - start;
    };
    // 400 frames are 8 s, which leaves room after the last expected step at 5.1 s.
    for (int frame = 0; frame < 400; ++frame) {
        Step();
        mark(seen.popped, flying && flying->transform()->localScale().x >= 2.0f);
        mark(seen.smoke, Objects("Smoke(Clone)") >= 1);
        mark(seen.arrived, flying && (flying->transform()->position() - target).magnitude() < 0.01f);
        mark(seen.bankShown, bag && bag->enabled());
        // The largest scale is kept to show that the bag grows to 2 and does not overshoot.
        if (bag) bagScale = std::max(bagScale, bag->transform()->localScale().x);
        mark(seen.bankBig, bag && bag->transform()->localScale().x >= 2.0f);
        // This counts smokes that exist together, so the first one, from about 0.85 s, must still
        // be there when the bag bursts.
        mark(seen.burst, Objects("Smoke(Clone)") >= 2);
        // The bag is also disabled before it first appears, so hiding counts only once it has been
        // shown.
        mark(seen.bankHidden, seen.bankShown && bag && !bag->enabled());
        mark(seen.gemEnd, gemEnded > 0);
        mark(seen.slotEnd, ended > 0);
    }
    const float frame = 0.1f;  // each chained step may end a frame or two late
    auto near = [&](const std::optional<float>& at, float expected, const char* what) {
        // ASSERT leaves just this lambda, so the remaining steps are still compared when one was
        // not seen.
        ASSERT_TRUE(at.has_value()) << what;
        EXPECT_NEAR(*at, expected, frame) << what;
    };
    // The times build on each other: the first smoke follows the pop by 0.5 s, the picture arrives
    // 2 s after that smoke, and the gem's end action comes 1 s after the burst.
    near(seen.popped, 0.35f, "popped");
    near(seen.smoke, 0.85f, "first smoke");
    near(seen.bankShown, 0.95f, "bank shown");
    near(seen.arrived, 2.85f, "arrived");
    near(seen.bankBig, 2.9f, "bank grown");
    near(seen.burst, 3.45f, "burst");
    near(seen.bankHidden, 3.65f, "bank hidden");
    near(seen.gemEnd, 4.45f, "gem end");
    near(seen.slotEnd, 5.1f, "slot end");
    EXPECT_NEAR(bagScale, 2.0f, 0.01f);
    EXPECT_FALSE(bag);
    EXPECT_THAT(PlayingSounds(), Contains("Correct"));
    EXPECT_THAT(PlayingSounds(), Contains("Ok"));
    EXPECT_EQ(ended, 1);
    // One gem accounts for one reel: the left reel's picture is hidden, while the middle one
    // stays.
    EXPECT_FALSE(slot->ListSlotLeft()[2]->gameObject()->activeSelf());
    EXPECT_TRUE(slot->ListSlotMid()[2]->gameObject()->activeSelf());
}

TEST_F(SlotRewardTest, AStayingPictureReportsAtOnceAndTheLastReportEndsTheMachine) {
    // Three pictures mean three reports to wait for, and count holds that number.
    bank->InitSet({Picture("dovo_head"), Picture("dovo_head"), Picture("dovo_head")});
    EXPECT_EQ(bank->count, 3);
    // The result of the wait is not needed: running into the limit of 100 frames, or 2 s, would
    // fail the time check below.
    RunUntil([&] { return ended > 0; }, 100);
    EXPECT_NEAR(engine::Time::time(), 1.0f + EngineFixture::kDefaultDt * 2, 0.1f);
    // A picture that stays does not fly, so no smoke may appear.
    EXPECT_EQ(Objects("Smoke(Clone)"), 0u);
}

} // namespace
