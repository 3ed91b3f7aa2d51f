/*
 * Plays a countdown frame by frame in a test scene and compares what appeared and sounded, and
 * when, with an expected timeline. Build assembles the panel, its images and its sounds; Run
 * starts the countdown, samples the scene before each step and returns the changes as marks;
 * ExpectMarks compares them within a small time tolerance. A separate test at the end covers a
 * component that releases its neighbours when it is destroyed.
 */
#include "learning/CountDownPanel.h"
#include "learning/CharacterSoundManager.h"
#include "learning/ClearTextureMemory.h"

#include "backend/storage/LocalDataPlayer.h"

#include "engine/graphics/Texture2D.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/learning/GameSceneFixture.h"
#include "tests/support/SceneBuilders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using learning_test::MakeClip;

// The name is what matters here, because Run reports the shown image by its sprite's name.
std::shared_ptr<engine::Sprite> NamedSprite(const std::string& name) {
    auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), engine::Rect(0, 0, 4, 4), {0.5f, 0.5f});
    sprite->name(name);
    return sprite;
}

// A null parent is accepted and is used for an image that stands outside a panel.
engine::Image* MakeImage(const std::string& name, engine::Transform* parent) {
    engine::GameObject* obj = engine::GameObject::CreateWith<engine::RectTransform>(name);
    obj->transform()->SetParent(parent, false);
    return obj->AddComponent<engine::Image>();
}

// A panel with four images per set ("n0".."n3", "zh0".."zh3") and the given
// sound keys; the sound manager's table is empty, so only the panel's sounds play.
class CountDownPanelTest : public learning_test::GameSceneFixture {
protected:
    // Pass 0 images to leave both sets empty. The panel's fields are filled by hand here, so a
    // test has to call Build before it touches the panel.
    void Build(const std::vector<std::string>& soundKeys, int images = 4) {
        LoadGameScene();
        engine::GameObject* holder = testing_support::MakeObject("CountDown");
        panel = holder->AddComponent<CountDownPanel>();
        engine::GameObject* screen = testing_support::MakeObject("Panel", holder->transform(), false);
        panel->countdownPanel = screen;
        panel->countdownNumberImage = MakeImage("Number", screen->transform());
        // The image and the rect fields refer to the same object: Run reads the sprite through the
        // image, while the tests read scale and rotation through the rect.
        panel->countdownNumberRect = panel->countdownNumberImage->GetComponent<engine::RectTransform>();
        panel->countdownEffectImage = MakeImage("Burst", screen->transform());
        panel->countdownEffectRect = panel->countdownEffectImage->GetComponent<engine::RectTransform>();
        for (int i = 0; i < images; ++i) {
            panel->countdownImg.push_back(NamedSprite("n" + std::to_string(i)));
            panel->countdownImgChinese.push_back(NamedSprite("zh" + std::to_string(i)));
        }
        auto* sounds = holder->AddComponent<CharacterSoundManager>();
        sounds->_sounds = std::make_shared<SFXData>();
        for (const std::string& key : soundKeys) sounds->_sounds->data.push_back({key, MakeClip(key, 0.1f)});
        panel->sfx_CharacterSoundManager = sounds;
    }

    // What changed, at seconds since the call: "show <sprite>", "burst", a
    // sound's name, and "end" when the callback ran. `probe` sees every frame.
    struct Mark {
        std::string what;
        float at;
    };
    // Samples a frame first and steps afterwards, so frame 0 shows the state StartCountDown left
    // behind before time has moved. Within one frame the marks come in the order sprite, burst,
    // sounds. The probe is not called for the frame in which the end is noticed.
    std::vector<Mark> Run(CountDownPanel::CountSFX type, const std::function<void(int frame)>& probe = nullptr) {
        std::vector<Mark> marks;
        bool ended = false;
        panel->StartCountDown(type, [&] { ended = true; });
        std::string shown;
        bool burst = false;
        std::vector<std::string> heard;
        // The limit keeps a countdown that does not finish from hanging the test: the loop then
        // returns without an "end" mark, and the comparison fails on the number of marks.
        for (int frame = 0; frame < 300; ++frame) {
            const float at = frame * kDefaultDt;
            // Checked before the sampling, so a callback that ran inside StartCountDown itself is
            // marked at 0 seconds and nothing else is recorded for that frame.
            if (ended) {
                marks.push_back({"end", at});
                break;
            }
            auto sprite = panel->countdownNumberImage->sprite();
            if (sprite && sprite->name() != shown) marks.push_back({"show " + (shown = sprite->name()), at});
            // Only the change from hidden to shown makes a mark; a burst that stays visible adds
            // none.
            const bool burstNow = panel->countdownEffectImage->gameObject()->activeSelf();
            if (burstNow && !burst) marks.push_back({"burst", at});
            burst = burstNow;
            for (const std::string& name : PlayingSounds())
                if (std::find(heard.begin(), heard.end(), name) == heard.end()) {
                    // A sound is marked the first time it is heard. A tick that sounds again for a
                    // later number therefore adds no second mark.
                    heard.push_back(name);
                    marks.push_back({name, at});
                }
            if (probe) probe(frame);
            Step();
        }
        return marks;
    }

    static void ExpectMarks(const std::vector<Mark>& marks, const std::vector<std::pair<std::string, float>>& expected) {
        // Ends this helper when the counts differ, since the loop below would otherwise index past
        // the shorter list.
        ASSERT_EQ(marks.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(marks[i].what, expected[i].first);
            // Marks fall on whole frames, so the times need some slack; 0.05 s is two and a half
            // frames at 0.02 s.
            EXPECT_NEAR(marks[i].at, expected[i].second, 0.05f) << marks[i].what;
        }
    }

    CountDownPanel* panel = nullptr;
};

TEST_F(CountDownPanelTest, ThreeNumbersAndTheStartImageTakeAbout435Seconds) {
    // "startNormal" is loaded as well, so its absence from the timeline shows that the countdown
    // type picks the start sound.
    Build({"countdownNormal", "startNormal", "startWhackAMole_01"});
    std::vector<float> numberScale;
    // The images run from the highest index down to 0, with a second between changes. The last one
    // appears at 3.0 s, its burst follows at 3.2 s, and 1.15 s later, at 4.35 s, the callback has
    // run.
    const auto marks = Run(CountDownPanel::CountSFX::WhackAMole, [&](int frame) {
        if (frame == 0) {
            EXPECT_TRUE(panel->countdownPanel->activeSelf());
        }
        numberScale.push_back(panel->countdownNumberRect->localScale().x);
    });
    // The tick is the same for every type; the start sound follows the type
    // and is found by the fuzzy lookup.
    ExpectMarks(marks, {{"show n3", 0.0f}, {"countdownNormal", 0.5f}, {"show n2", 1.0f}, {"show n1", 2.0f},
                        {"show n0", 3.0f}, {"burst", 3.2f}, {"startWhackAMole_01", 3.5f}, {"end", 4.35f}});
    EXPECT_FALSE(panel->countdownPanel->activeSelf());
    EXPECT_FALSE(panel->countdownEffectImage->gameObject()->activeSelf());
    // Each number overshoots to 1.2 and settles at 1.
    const float peak = *std::max_element(numberScale.begin(), numberScale.begin() + 50);
    // The first 50 samples cover the first second, which is the time the first number is on
    // screen.
    EXPECT_NEAR(peak, 1.2f, 0.05f);
    // Sample 45 is taken at 0.9 s, late enough for the first number to have settled and before the
    // next one starts.
    EXPECT_FLOAT_EQ(numberScale[45], 1.0f);
    // The burst spun 2 degrees a frame for the 1.15 s it was shown.
    EXPECT_NEAR(panel->countdownEffectRect->localEulerAngles().z, 360.0f - 2.0f * 57.5f, 4.0f);
}

TEST_F(CountDownPanelTest, SchoolEditionTakesTheChineseImagesAndMissingSoundsPlayNothing) {
    Build({});
    // The edition is switched after the panel was built, so the image set has to be chosen no
    // earlier than the start of the countdown.
    LocalDataPlayer::ActiveWexa(true);
    const auto marks = Run(CountDownPanel::CountSFX::Normal);
    ExpectMarks(marks, {{"show zh3", 0.0f}, {"show zh2", 1.0f}, {"show zh1", 2.0f}, {"show zh0", 3.0f},
                        {"burst", 3.2f}, {"end", 4.35f}});
}

TEST_F(CountDownPanelTest, AnEmptyImageSetEndsAtOnce) {
    Build({"countdownNormal", "startNormal"}, 0);
    // With nothing to show, the callback runs inside StartCountDown: the end is seen at frame 0,
    // before a single step, and the loaded sounds leave no mark.
    const auto marks = Run(CountDownPanel::CountSFX::Normal);
    ExpectMarks(marks, {{"end", 0.0f}});
    EXPECT_FALSE(panel->countdownPanel->activeSelf());
}

// Destroying the component alone shows what it releases on its object.
TEST_F(CountDownPanelTest, ClearTextureMemoryReleasesTheSpriteAndTheAnimator) {
    LoadGameScene();
    engine::Image* image = MakeImage("Picture", nullptr);
    image->sprite(NamedSprite("big"));
    // Held through a Ref because the animator is about to be destroyed: the Ref then tests false,
    // where a raw pointer would dangle.
    engine::Ref<engine::Animator> animator = image->gameObject()->AddComponent<engine::Animator>();
    auto* releaser = image->gameObject()->AddComponent<ClearTextureMemory>();
    engine::Object::Destroy(releaser);
    // One step is enough for the component to be destroyed and for its release of the animator to
    // take effect.
    Step();
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_FALSE(animator);
}

} // namespace
