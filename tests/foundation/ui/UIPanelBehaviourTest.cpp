/*
 * Slides a panel in and out on the stepped clock and checks, at times on either side of each
 * change, its position, the touch blocker, the background shade and the order of its hooks. The
 * fixture keeps a touch target away from the panel's path, so whether a tap reaches it tells if
 * touches are being blocked. Sounds are read as keys from the captured log. The later tests cover
 * overlapping movements, paused time, popups with a higher sorting order and a panel without a
 * canvas.
 */
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UIPanelBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/EventSystemFixture.h"
#include "tests/foundation/ui/SoundKeys.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Vector2;

// Records the slide hooks in the shared log.
class RecordingPanel : public UIPanelBehaviour {
public:
    // Used without a null check, so it must be set before the panel first moves; the fixture does
    // so right after adding the component.
    std::vector<std::string>* hooks = nullptr;
    void OnWhenActivePanel(bool isActive) override { hooks->push_back(isActive ? "arrived" : "left"); }
};

class UIPanelBehaviourTest : public testing_support::EventSystemFixture {
protected:
    // The shade covers the whole canvas, so its raycast target is turned off: a tap that misses
    // the target can then only be the blocker's doing. The panel begins inactive, the state from
    // which Show has to bring it up.
    UIPanelBehaviourTest() {
        engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
        // A touch target in the upper-left corner, clear of the panel's path.
        target = Record(MakeTarget("Target", nullptr, {100, 550}, {100, 60}));
        engine::RectTransform* shade = MakeRect("Shade", canvas->transform(), {1000, 600});
        engine::RectTransform* rect = MakeRect("Panel", canvas->transform(), {400, 300});
        panel = Add<RecordingPanel>(rect);
        panel->hooks = &hooks;
        panel->blockScreen = Add<engine::Image>(shade);
        panel->blockScreen->raycastTarget(false);
        rect->gameObject()->SetActive(false);
        Step();
    }

    // Counts direct children of the canvas by name, so a blocker left behind or made twice shows
    // up as a wrong number.
    int Blockers() const {
        int count = 0;
        for (int i = 0; i < canvas->transform()->childCount(); ++i)
            if (canvas->transform()->GetChild(i)->gameObject()->name() == "Blocker") ++count;
        return count;
    }
    // Reads the alpha of the canvas renderer, which is separate from the image's own colour.
    float ShadeAlpha() const { return panel->blockScreen->canvasRenderer()->GetAlpha(); }
    Vector2 Position() const { return panel->m_rectTranfrom()->anchoredPosition(); }
    // Steps until `seconds` of game time have passed since `start`.
    void StepUntil(float start, float seconds) {
        while (engine::Time::time() - start < seconds - 1e-4f) Step();
    }
    // Clears the pointer events first, so a click from an earlier tap cannot count for this one.
    bool TapReachesTarget() {
        log->clear();
        Press({100, 550});
        Release();
        const std::vector<std::string> events = Events("Target");
        return std::find(events.begin(), events.end(), "click") != events.end();
    }
    std::vector<std::string> Sounds() const { return testing_support::SoundKeys(logs); }

    // Separate from the inherited log of pointer events, so clearing that one before a tap keeps
    // the sound keys collected here.
    testing_support::LogCapture logs;
    testing_support::EventRecorder* target = nullptr;
    RecordingPanel* panel = nullptr;
    std::vector<std::string> hooks;
};

// The blocker goes before the slide ends: it is gone by 0.62 s, while the panel arrives between
// 1.06 and 1.12 s. Only after that does the shade fade in, and it is opaque by 1.34 s.
TEST_F(UIPanelBehaviourTest, ShowSlidesUpBlocksTouchesThenFadesTheShadeIn) {
    ASSERT_TRUE(TapReachesTarget()) << "the target is reachable before the panel moves";
    const float start = engine::Time::time();
    panel->Show();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(Sounds(), std::vector<std::string>{"SFX_SlideIn"});
    // The slide begins a full canvas height, 600, below the resting place.
    testing_support::ExpectNear(Position(), {0, -600});
    EXPECT_EQ(Blockers(), 1);
    EXPECT_FALSE(TapReachesTarget()) << "the blocker swallows touches";
    StepUntil(start, 0.5f);
    EXPECT_FALSE(TapReachesTarget());

    StepUntil(start, 0.62f);
    EXPECT_EQ(Blockers(), 0);
    EXPECT_FALSE(panel->panelBlock);
    EXPECT_TRUE(TapReachesTarget()) << "touches pass again after 0.6 s";

    StepUntil(start, 1.06f);
    EXPECT_TRUE(hooks.empty());
    EXPECT_EQ(ShadeAlpha(), 0.0f);
    StepUntil(start, 1.12f);
    testing_support::ExpectNear(Position(), {0, 0});
    EXPECT_EQ(hooks, std::vector<std::string>{"arrived"});
    StepUntil(start, 1.34f);
    EXPECT_FLOAT_EQ(ShadeAlpha(), 1.0f);
}

// The first round leaves the panel inactive, so the second also shows that Show can bring it back
// after a Hide.
TEST_F(UIPanelBehaviourTest, HideSlidesDownAndSetsTheActiveStateAfterTheCallback) {
    for (bool keepActive : {false, true}) {
        SCOPED_TRACE(keepActive);
        hooks.clear();
        panel->Show();
        // Lets the panel arrive, so that "arrived" is already recorded and Hide starts from the
        // resting place.
        Step(80);
        const float start = engine::Time::time();
        panel->Hide(keepActive, [&] { hooks.push_back("callback"); });
        EXPECT_EQ(ShadeAlpha(), 0.0f) << "the shade goes at once";
        EXPECT_EQ(Blockers(), 1);
        StepUntil(start, 0.56f);
        EXPECT_TRUE(panel->gameObject()->activeSelf());
        StepUntil(start, 0.62f);
        testing_support::ExpectNear(Position(), {0, -600});
        EXPECT_EQ(panel->gameObject()->activeSelf(), keepActive);
        // The caller's callback runs before the panel's own "left" hook, whether or not the panel
        // stays active.
        EXPECT_EQ(hooks, (std::vector<std::string>{"arrived", "callback", "left"}));
        EXPECT_EQ(Blockers(), 0);
    }
}

// The fixture leaves the panel inactive and Show is not called. There is nothing to slide, so the
// callback is dropped and not run early.
TEST_F(UIPanelBehaviourTest, HideOfAnInactivePanelOnlyPlaysTheSound) {
    bool ran = false;
    panel->Hide(false, [&] { ran = true; });
    Step(40);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"SFX_SlideOut"});
    EXPECT_FALSE(ran);
    EXPECT_EQ(Blockers(), 0);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

// Show's blocker would end 0.6 s after Show. Hide comes at 0.4 s, so the check 0.3 s later is at
// 0.7 s, when only a time counted from Hide still keeps the blocker up. It ends about 1.0 s after
// Show.
TEST_F(UIPanelBehaviourTest, AMovementDuringAnotherKeepsOneBlockerForItsOwnTime) {
    panel->Show();
    StepUntil(engine::Time::time(), 0.4f);
    const float hideAt = engine::Time::time();
    panel->Hide(true, nullptr);
    EXPECT_EQ(Blockers(), 1);
    StepUntil(hideAt, 0.3f);
    EXPECT_EQ(Blockers(), 1) << "the blocker of Hide outlives the time of the one of Show";
    EXPECT_FALSE(TapReachesTarget());
    StepUntil(hideAt, 0.62f);
    EXPECT_EQ(Blockers(), 0);
}

TEST_F(UIPanelBehaviourTest, PausedTimeHoldsTheSlideAndTheBlocker) {
    panel->Show();
    // With a scale of 0 the steps still run but game time stands still, so neither the slide nor
    // the blocker's time advances.
    engine::Time::timeScale(0.0f);
    Step(100);
    EXPECT_EQ(Blockers(), 1);
    testing_support::ExpectNear(Position(), {0, -600});
    // The scale is global, so it has to be set back before the movement can finish.
    engine::Time::timeScale(1.0f);
    Step(80);
    EXPECT_EQ(Blockers(), 0);
    testing_support::ExpectNear(Position(), {0, 0});
}

TEST_F(UIPanelBehaviourTest, TheBlockerCoversPopupsThatSortAboveTheCanvas) {
    engine::RectTransform* popup = MakeRect("Popup", canvas->transform(), {1000, 600});
    auto* popupCanvas = Add<engine::Canvas>(popup);
    // The popup sorts on its own at 4999 and has its own raycaster, so it would take the press at
    // (800, 100) unless the blocker ranks above it.
    popupCanvas->overrideSorting(true);
    popupCanvas->sortingOrder(4999);
    Add<engine::GraphicRaycaster>(popup);
    Record(MakeTarget("High", popup, {800, 100}, {100, 60}));
    panel->Show();
    Press({800, 100});
    Release();
    EXPECT_TRUE(Events("High").empty());
}

TEST_F(UIPanelBehaviourTest, APanelUnderNoCanvasCannotBeShown) {
    auto* loose = MakeRect("Loose")->gameObject()->AddComponent<UIPanelBehaviour>();
    EXPECT_THROW(loose->Show(), std::logic_error);
    // The failed Show leaves no block marked, so the panel is not stuck in a blocked state.
    EXPECT_FALSE(loose->panelBlock);
}

} // namespace
