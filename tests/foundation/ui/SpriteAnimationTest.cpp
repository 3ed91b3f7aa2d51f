/*
 * Plays three sprite frames on a UI image and on a scene renderer, steps the game clock in small
 * amounts, and checks which frame is on show at chosen times. The fixture cuts one 300 x 100 sheet
 * into the frames and turns the sprite on show back into its number, so expectations are plain
 * lists of indices. The two players take the same frames and delay but differ in how they count
 * passes, when the first frame appears and how they resume. The remaining tests cover cutting a
 * sheet into a grid and a spinner that shows frames by index.
 */
#include "foundation/ui/SpriteAnimate.h"
#include "foundation/ui/SpriteRendererAnimate.h"
#include "foundation/ui/SpriteSlice.h"
#include "foundation/ui/SpriteSpinner.h"

#include "engine/core/Time.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/graphics/SpriteRenderer.h"
#include "tests/engine/ui/EventSystemFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Sprite;
using engine::Texture2D;
using SpriteList = std::vector<std::shared_ptr<Sprite>>;

// The rectangle spans the whole texture in pixels and the pivot is given as a fraction, so slices
// can be checked against the sheet's size alone.
std::shared_ptr<Sprite> Sheet(int width, int height) {
    auto texture = std::make_shared<Texture2D>(width, height);
    return Sprite::Create(texture, {0, 0, static_cast<float>(width), static_cast<float>(height)}, {0.5f, 0.5f});
}

class SpriteAnimationTest : public testing_support::EventSystemFixture {
protected:
    // Three columns and one row give three frames of 100 x 100. Both animations share this list,
    // so an index means the same sprite on either.
    SpriteAnimationTest() : frames(SpriteSlice::Slice(*Sheet(300, 100), 3, 1, 0, 0, 0)) {
        image = Add<engine::Image>(MakeRect("Word", canvas->transform(), {100, 100}));
        animate = image->gameObject()->AddComponent<SpriteAnimate>();
        renderer = engine::GameObject::Create("Reward")->AddComponent<engine::SpriteRenderer>();
        rendererAnimate = renderer->gameObject()->AddComponent<SpriteRendererAnimate>();
    }

    // Compares pointers, not contents: a player must show the very sprites it was given. -1 means
    // that none of them is on show, as after the sprite is set to null.
    int Index(const std::shared_ptr<Sprite>& shown) const {
        for (size_t i = 0; i < frames.size(); ++i)
            if (frames[i] == shown) return static_cast<int>(i);
        return -1;
    }
    int UiFrame() const { return Index(image->sprite()); }
    int SceneFrame() const { return Index(renderer->sprite()); }
    // Goes in steps of 10 ms and stops at the first frame at or past the given time, so it
    // overshoots by less than a step. A time already reached takes no step.
    void StepUntil(double at) {
        while (engine::Time::time() < at) Step(1, 0.01f);
    }

    SpriteList frames;
    engine::Image* image = nullptr;
    SpriteAnimate* animate = nullptr;
    engine::SpriteRenderer* renderer = nullptr;
    SpriteRendererAnimate* rendererAnimate = nullptr;
};

// The frame on show at 50 ms, 150 ms, ... after the frame in which the animation began.
struct TimingCase {
    const char* name;
    bool onImage;
    bool reverse;
    // Handed unchanged to either Setup, which read it differently: 1 is one pass on the image but
    // two on the renderer, and 0 is no pass on the image but one on the renderer.
    int32_t loop;
    // Entry k is the index expected 50 + 100 k ms after the start; -1 is no frame yet.
    std::vector<int> samples;
    bool playingAtEnd;
};

// With 100 ms a frame, samples fall midway between changes, so a step of overshoot cannot alter
// them. The image's single pass reads 0, 0, 1, 2 at 50, 150, 250 and 350 ms: frame 0 lasts two
// intervals. The renderer reads -1, 0, 1, 2 instead, as it waits one interval before showing
// anything.
TEST_F(SpriteAnimationTest, FramesFollowTheSteppedClock) {
    const std::vector<TimingCase> cases = {
        {"ui one pass: first frame held twice", true, false, 1, {0, 0, 1, 2, 2, 2}, false},
        {"ui reverse", true, true, 1, {2, 2, 1, 0, 0}, false},
        {"ui two passes: later passes one time each", true, false, 2, {0, 0, 1, 2, 0, 1, 2, 2}, false},
        {"ui zero passes shows the first frame", true, false, 0, {0, 0, 0}, false},
        {"ui -2 is no pass either", true, false, -2, {0, 0}, false},
        {"ui endless", true, false, -1, {0, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0}, true},
        {"scene m_loop 0 is one pass", false, false, 0, {-1, 0, 1, 2, 2, 2}, false},
        {"scene m_loop 1 is two passes", false, false, 1, {-1, 0, 1, 2, 0, 1, 2, 2}, false},
        {"scene reverse from the rewound index shows frame 0 only", false, true, 0, {-1, 0, 0, 0}, false},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteFramePlayer* player = nullptr;
        if (c.onImage) {
            // The components are shared by all cases, so the last one, perhaps endless, is stopped
            // and its sprite removed; otherwise a leftover frame could pass for a result of this
            // case.
            animate->PauseAnimate(false);
            image->sprite(nullptr);
            animate->Setup(frames, 100, c.loop, c.reverse, false);
            animate->PlayAnimate();
            player = animate;
        } else {
            rendererAnimate->PauseAnimate(false);
            renderer->sprite(nullptr);
            rendererAnimate->Setup(frames, 100, c.loop, c.reverse);
            rendererAnimate->PlayAnimate();
            player = rendererAnimate;
        }
        // The playing state is set by PlayAnimate itself, before any step, even when the loop
        // value allows no pass.
        EXPECT_TRUE(player->isPlaying());
        // The animation begins within this step, so the start time is read after it and not at the
        // PlayAnimate call.
        Step(1, 0.01f);
        const double start = engine::Time::time();
        std::vector<int> shown;
        for (size_t k = 0; k < c.samples.size(); ++k) {
            StepUntil(start + 0.05 + 0.1 * static_cast<double>(k));
            shown.push_back(c.onImage ? UiFrame() : SceneFrame());
        }
        EXPECT_EQ(shown, c.samples);
        EXPECT_EQ(player->isPlaying(), c.playingAtEnd);
    }
}

TEST_F(SpriteAnimationTest, ReplayRestartsOnTheImageAndResumesOnTheRenderer) {
    animate->Setup(frames, 100, -1, false, false);
    rendererAnimate->Setup(frames, 100, -1, false);
    animate->PlayAnimate();
    rendererAnimate->PlayAnimate();
    Step(1, 0.01f);
    const double start = engine::Time::time();
    // At 250 ms both show frame 1, although they reached it differently: the image held frame 0
    // twice, the renderer began one interval late.
    StepUntil(start + 0.25);
    ASSERT_EQ(UiFrame(), 1);
    ASSERT_EQ(SceneFrame(), 1);

    animate->PlayAnimate();
    rendererAnimate->PlayAnimate();
    // Still short of the change at 300 ms, so frame 1 is right only if the second call did not
    // restart the image.
    StepUntil(start + 0.28);
    EXPECT_EQ(UiFrame(), 1) << "a second PlayAnimate changes nothing";
    EXPECT_EQ(SceneFrame(), 1);

    animate->PauseAnimate(false);
    rendererAnimate->PauseAnimate(false);
    EXPECT_FALSE(animate->isPlaying());
    EXPECT_FALSE(rendererAnimate->isPlaying());
    // Half a second is five intervals, enough for an endless animation that was still running to
    // move on.
    StepUntil(start + 0.75);
    EXPECT_EQ(UiFrame(), 1) << "paused frames stand still";
    EXPECT_EQ(SceneFrame(), 1);
    animate->PlayAnimate();
    rendererAnimate->PlayAnimate();
    Step(1, 0.01f);
    EXPECT_EQ(UiFrame(), 0) << "the image starts over";
    // Just over one interval: the image is still in the doubled hold of frame 0, while the
    // renderer has waited its interval and moved from frame 1 to 2.
    StepUntil(engine::Time::time() + 0.105);
    EXPECT_EQ(UiFrame(), 0);
    EXPECT_EQ(SceneFrame(), 2) << "the renderer goes on with the frame after the one it stopped on";
}

TEST_F(SpriteAnimationTest, ReEnablingRestartsAPlayingImageAndKeepsAnEndedOne) {
    animate->Setup(frames, 100, -1, false, false);
    animate->PlayAnimate();
    Step(1, 0.01f);
    StepUntil(engine::Time::time() + 0.25);
    ASSERT_EQ(UiFrame(), 1);
    animate->gameObject()->SetActive(false);
    EXPECT_TRUE(animate->isPlaying()) << "disabling keeps the playing state";
    animate->gameObject()->SetActive(true);
    Step(1, 0.01f);
    EXPECT_EQ(UiFrame(), 0);

    // Stops the endless run before the second half sets up a single pass on the same component.
    animate->PauseAnimate(false);
    animate->Setup(frames, 100, 1, false, false);
    animate->PlayAnimate();
    // One pass takes 200 + 100 + 100 = 400 ms, so it has ended by 500 ms.
    StepUntil(engine::Time::time() + 0.5);
    ASSERT_FALSE(animate->isPlaying());
    animate->gameObject()->SetActive(false);
    animate->gameObject()->SetActive(true);
    // A restart would put frame 0 on show within these 50 ms.
    Step(5, 0.01f);
    EXPECT_EQ(UiFrame(), 2) << "an ended animation stays on its last frame";
}

TEST_F(SpriteAnimationTest, PlayOnAnInactiveObjectWaitsForItsActivation) {
    animate->Setup(frames, 100, 1, false, false);
    animate->gameObject()->SetActive(false);
    animate->PlayAnimate();
    EXPECT_TRUE(animate->isPlaying());
    // 300 ms would be enough to show frames if the animation ran while inactive; activation then
    // starts it from frame 0.
    Step(30, 0.01f);
    EXPECT_EQ(UiFrame(), -1);
    animate->gameObject()->SetActive(true);
    Step(1, 0.01f);
    EXPECT_EQ(UiFrame(), 0);
}

TEST_F(SpriteAnimationTest, EmptyFramesNeverPlay) {
    animate->Setup({}, 100, -1, false, false);
    animate->PlayAnimate();
    rendererAnimate->Setup({}, 100, -1, false);
    rendererAnimate->PlayAnimate();
    Step(20, 0.01f);
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_EQ(renderer->sprite(), nullptr);
}

// Setting an action turns the image into a raycast target and clearing it turns that off, so the
// second press at the same point leaves the count at 1.
TEST_F(SpriteAnimationTest, TheClickActionDecidesWhetherTheImageCatchesPointers) {
    image->transform()->position({500, 300, 0});
    int clicks = 0;
    animate->OnClickAction([&] { ++clicks; });
    EXPECT_TRUE(image->raycastTarget());
    Press({500, 300});
    Release();
    EXPECT_EQ(clicks, 1);

    animate->OnClickAction(nullptr);
    EXPECT_FALSE(image->raycastTarget());
    Press({500, 300});
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST(SpriteSliceTest, CutsRowsFromTheTopLeft) {
    const SpriteList frames = SpriteSlice::Slice(*Sheet(400, 200), 4, 2, 0, 0, 0);
    // Rectangles are measured from the bottom left, so the top row, which comes first, has y = 100
    // and the bottom row y = 0.
    const std::vector<engine::Vector2> corners = {{0, 100}, {100, 100}, {200, 100}, {300, 100},
                                                  {0, 0},   {100, 0},   {200, 0},   {300, 0}};
    ASSERT_EQ(frames.size(), corners.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        ASSERT_TRUE(frames[i]);
        EXPECT_EQ(frames[i]->rect(), (engine::Rect{corners[i].x, corners[i].y, 100, 100})) << i;
        EXPECT_EQ(frames[i]->pixelsPerUnit(), 100.0f);
        // The pivot is read in pixels: half of a 100 x 100 cell.
        EXPECT_EQ(frames[i]->pivot(), (engine::Vector2{50, 50}));
    }
    // One column keeps the full width of 400, and two rows halve the height to 100.
    const SpriteList one = SpriteSlice::Slice(*Sheet(400, 200), 0, 2, 0, 0, 0);
    ASSERT_EQ(one.size(), 2u) << "a column count of 0 counts as one";
    EXPECT_EQ(one[0]->rect(), (engine::Rect{0, 100, 400, 100}));
}

TEST_F(SpriteAnimationTest, SpinnerButtonsFollowTheIndexAndANegativeValueBecomesZero) {
    auto* spinner = engine::GameObject::Create("Spinner")->AddComponent<SpriteSpinner>();
    spinner->list = frames;
    spinner->m_target = image;
    spinner->plusBtn = engine::GameObject::Create("Plus")->AddComponent<engine::Button>();
    spinner->minusBtn = engine::GameObject::Create("Minus")->AddComponent<engine::Button>();
    std::vector<int32_t> raised;
    spinner->onValueChanged.AddListener([&](int32_t v) { raised.push_back(v); });
    // Set before the first step, so the spinner starts from 1; that value is reported ahead of the
    // clicks, as the first entry of the raised list shows.
    spinner->m_index = 1;
    Step();
    spinner->plusBtn->onClick().Invoke();
    EXPECT_EQ(spinner->Value(), 2);
    // Index 2 is the last of three frames, so there is nothing further to go to.
    EXPECT_FALSE(spinner->plusBtn->interactable());
    EXPECT_TRUE(spinner->minusBtn->interactable());
    EXPECT_EQ(UiFrame(), 2);

    spinner->Value(-5);
    EXPECT_EQ(UiFrame(), 0);
    EXPECT_TRUE(spinner->plusBtn->interactable());
    EXPECT_FALSE(spinner->minusBtn->interactable());
    // The listener receives the corrected 0, not the -5 that was passed in.
    EXPECT_EQ(raised, (std::vector<int32_t>{1, 2, 0}));
}

} // namespace
