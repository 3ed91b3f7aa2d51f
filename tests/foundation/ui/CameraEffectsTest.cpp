/*
 * Steps a fixed clock through scrolling strips, a panning camera, a snapshot, a screen turn, a
 * delayed fade and a stencil material, and compares the results with values worked out from the
 * scene's sizes. MakeStrip produces strips from a template, while the PanningCameraTest
 * constructor builds a camera, background and item and then calls Setup on the mover. In the
 * panning tests, input moves the mover's follow point and the follower trails behind it, so the
 * two positions are checked separately. GlobalSpeed and isPointerOverUIElement are static and act
 * beyond a single object.
 */
#include "foundation/ui/CZParallax.h"
#include "foundation/ui/CameraCapture.h"
#include "foundation/ui/CameraOverMove.h"
#include "foundation/ui/CutOutUI.h"
#include "foundation/ui/GradiendAlpha.h"
#include "foundation/ui/QRScan.h"

#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Time.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"
#include "tests/engine/ui/CanvasFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::Vector3;

// The screen is 1000 × 600 pixels.
using CameraEffectsTest = testing_support::CanvasFixture;

// Parallax strips 20 units wide at speed 10, made from a template as a scene
// would make them.
class ParallaxTest : public CameraEffectsTest {
protected:
    CZParallax* MakeStrip(bool withCollider = true) {
        // The flag is captured by value because the template is stored in the strip below and
        // outlives this call; a reference would dangle.
        engine::ObjectTemplate strip("Strip", [withCollider] {
            GameObject* obj = GameObject::Create("Strip");
            if (withCollider) obj->AddComponent<engine::BoxCollider2D>()->size({20.0f, 1.0f});
            obj->AddComponent<CZParallax>()->ParallaxSpeed = 10.0f;
            return obj;
        });
        auto* parallax = engine::Object::Instantiate(strip)->GetComponent<CZParallax>();
        // Set before the first step, since the strip's copy must exist once that step is over.
        parallax->stripTemplate = strip;
        return parallax;
    }
    static float X(const CZParallax* p) { return p->transform()->position().x; }
};

TEST_F(ParallaxTest, StripMovesLeftAndJumpsBackOnceMoreThanItsWidthFromTheStart) {
    CZParallax* strip = MakeStrip();
    // A step of zero length lets the strip start up and make its copy without moving, so the
    // positions below are exactly 0 and 20.
    Step(1, 0.0f);
    ASSERT_TRUE(strip->_clone);
    EXPECT_EQ(strip->_clone->transform()->parent(), strip->transform());
    // The copy must not carry the scrolling component, or it would move by itself on top of moving
    // with its parent.
    EXPECT_EQ(strip->_clone->GetComponent<CZParallax>(), nullptr);
    EXPECT_FLOAT_EQ(strip->_clone->transform()->position().x, 20.0f);

    Step(10, 0.1f);
    EXPECT_NEAR(X(strip), -1.0f, 1e-4f) << "one unit per second";
    // 10 + 189 steps of 0.1 s are 19.9 s, so the strip is 19.9 units out, just short of its width
    // of 20.
    Step(189, 0.1f);
    EXPECT_NEAR(X(strip), -19.9f, 1e-3f) << "less than one width away: no jump yet";
    // After 201 steps the strip has travelled 20.1 units, 0.1 more than its width, so it shows at
    // -0.1 and its copy 20 further right at 19.9. Taking two steps avoids checking at exactly -20,
    // where rounding would decide whether it has jumped.
    Step(2, 0.1f);
    EXPECT_NEAR(X(strip), -0.1f, 1e-3f);
    EXPECT_NEAR(strip->_clone->transform()->position().x, 19.9f, 1e-3f) << "the copy moves with it";
}

TEST_F(ParallaxTest, GlobalSpeedScalesEveryStripAndAStripWithoutColliderStaysPut) {
    CZParallax* a = MakeStrip();
    CZParallax* b = MakeStrip();
    // The capture has to exist before the strip without a collider is made and started, or the
    // error would be missed.
    testing_support::LogCapture log;
    CZParallax* bare = MakeStrip(false);
    Step(1, 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "The PoolableObject Strip(Clone) is set as having Collider based "
                                                     "bounds but no Collider component can be found."));

    CZParallax::GlobalSpeed = 0.0f;
    Step(10, 0.1f);
    EXPECT_FLOAT_EQ(X(a), 0.0f);
    // One second at double speed moves the strips 2 units instead of 1. Checking the bare strip at
    // this speed shows that it stays put by itself and not because the global speed is zero.
    CZParallax::GlobalSpeed = 2.0f;
    Step(10, 0.1f);
    EXPECT_NEAR(X(a), -2.0f, 1e-4f);
    EXPECT_NEAR(X(b), -2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(X(bare), 0.0f);
}

// An orthographic main camera 16 units wide over a background 40 units wide,
// with a box collider standing for an object at the screen's left edge.
class PanningCameraTest : public CameraEffectsTest {
protected:
    PanningCameraTest() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag("MainCamera");
        cam->transform()->position({0.0f, 0.0f, -10.0f});
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->orthographic(true);
        camera->orthographicSize(4.8f);  // 9.6 high, 16 wide at 1000 × 600
        follow = cam->AddComponent<Demo::CameraFollow>();
        mover = cam->AddComponent<CameraOverMove>();
        mover->cameraFollow = follow;

        auto texture = std::make_shared<engine::Texture2D>(400, 100);
        GameObject* bg = GameObject::Create("Background");
        auto* renderer = bg->AddComponent<engine::SpriteRenderer>();
        // 400 pixels at 10 pixels per unit give the width of 40 units, centred on x = 0 by the
        // middle pivot.
        renderer->sprite(engine::Sprite::Create(texture, {0, 0, 400, 100}, {0.5f, 0.5f}, 10.0f));
        mover->bound = renderer;

        GameObject* item = GameObject::Create("Item");
        // The box covers x from -8 to -6 and y from -1 to 1. At 62.5 pixels per unit that is 0 to
        // 125 pixels across and 237.5 to 362.5 up, so a press at (50, 300) hits it and one at
        // height 100 does not.
        item->transform()->position({-7.0f, 0.0f, 0.0f});
        item->AddComponent<engine::BoxCollider2D>()->size({2.0f, 2.0f});
        Step();
        // Comes last, when the camera size, the follower and the background are in place; the pan
        // limits depend on them.
        mover->Setup();
    }
    // Places the pointer before pressing, so the press lands on the given point. The button stays
    // down afterwards, and a caller that needs a new press must release it first.
    void Hold(Vector2 at, int frames, float dt = 0.1f) {
        Input::SetMousePosition({at.x, at.y, 0.0f});
        Input::PressMouseButton(0);
        Step(frames, dt);
    }
    // This is the point the camera is heading for, not where it is; the camera itself lags behind.
    float FollowX() const { return mover->cameraFollowPosition.x; }

    Demo::CameraFollow* follow = nullptr;
    CameraOverMove* mover = nullptr;
};

TEST_F(PanningCameraTest, DraggingTheBackgroundNeverTakesTheFollowPointPastTheBackground) {
    // The view may shift by (40 - 16) / 2 = 12 units before its edge meets the background's. Mind
    // the signs: xMin holds the positive limit and xMax the negative one.
    EXPECT_NEAR(mover->xMin, 12.0f, 1e-3f);
    EXPECT_NEAR(mover->xMax, -12.0f, 1e-3f);
    float lowest = 0.0f;
    float highest = 0.0f;
    // Three full-width swipes each way: together far more than the background.
    for (Vector2 swipe : {Vector2{0, 1000}, Vector2{0, 1000}, Vector2{0, 1000}, Vector2{1000, 0}, Vector2{1000, 0},
                          Vector2{1000, 0}}) {
        Hold({swipe.x, 100}, 1, 0.05f);  // below the item: on the background
        EXPECT_TRUE(mover->hitEmpty);
        for (int i = 1; i <= 40; ++i) {
            // Each move is 1000 / 40 = 25 pixels, or 0.4 units. The limits are checked after each
            // of them, so even a brief overshoot would be caught.
            Input::SetMousePosition({swipe.x + (swipe.y - swipe.x) * static_cast<float>(i) / 40.0f, 100.0f, 0.0f});
            Step(1, 0.05f);
            EXPECT_GE(FollowX(), -12.0f - 1e-3f);
            EXPECT_LE(FollowX(), 12.0f + 1e-3f);
            lowest = std::min(lowest, FollowX());
            highest = std::max(highest, FollowX());
        }
        // Without the release the next swipe would continue the old press, and its jump back to
        // the starting edge would count as dragging.
        Input::ReleaseMouseButton(0);
        Step(20, 0.05f);
    }
    EXPECT_NEAR(lowest, -12.0f, 1e-3f) << "a drag to the right pulls the view left up to the limit";
    EXPECT_NEAR(highest, 12.0f, 1e-3f);
}

TEST_F(PanningCameraTest, HoldingAPressOnAnObjectAtTheLeftEdgeScrollsLeftUntilTheLimit) {
    // The press frame only registers the hit, so nine of the ten frames scroll: 9 × 0.1 s × 10 = 9
    // units to the left.
    Hold({50, 300}, 10);
    EXPECT_FALSE(mover->hitEmpty);
    EXPECT_NEAR(FollowX(), -9.0f, 1e-3f) << "10 units per second after the press frame";
    // Another 20 frames would reach -29 without a limit, so the point must stop at exactly -12.
    Step(20, 0.1f);
    EXPECT_FLOAT_EQ(FollowX(), -12.0f);
}

TEST_F(PanningCameraTest, NothingMovesOverTheInterfaceOrWhileMovingIsOff) {
    CameraOverMove::isPointerOverUIElement = [] { return true; };
    Hold({50, 300}, 10);
    EXPECT_FLOAT_EQ(FollowX(), 0.0f);
    // Ends the first press and lets a frame see it, so the second half begins with a new one.
    Input::ReleaseMouseButton(0);
    Step();

    // The hook is cleared before moving is switched off, so each half has a single reason for
    // standing still.
    CameraOverMove::isPointerOverUIElement = nullptr;
    mover->isCameraMoveAble = false;
    Hold({50, 300}, 10);
    EXPECT_FLOAT_EQ(FollowX(), 0.0f);
}

TEST_F(PanningCameraTest, FollowerClosesTwiceTheGapPerSecondAndNeverOvershoots) {
    mover->cameraFollowPosition = {10.0f, 0.0f, -10.0f};
    mover->isCameraMoveAble = false;  // keep the pointer out of it
    // The gap is 10, and a step covers 2 × 0.02 = 0.04 of it, which is 0.4.
    Step(1, 0.02f);
    EXPECT_NEAR(follow->transform()->position().x, 0.4f, 1e-4f);
    follow->cameraMoveSpeed = 10.0f;
    // Speed 10 over 0.3 s would cover three times the gap; the share has to be capped at 1 for the
    // camera to land on 10.
    Step(1, 0.3f);
    EXPECT_FLOAT_EQ(follow->transform()->position().x, 10.0f) << "a step past the target lands on it";
}

TEST_F(CameraEffectsTest, SnapshotIsFullHdByDefaultAndTheHiddenObjectComesBack) {
    GameObject* cam = GameObject::Create("Camera");
    auto* camera = cam->AddComponent<engine::Camera>();
    auto* capture = cam->AddComponent<CameraCapture>();
    capture->hideGameObject = GameObject::Create("Watermark");
    auto shot = capture->TakeScreenShot();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 1920);
    EXPECT_EQ(shot->height(), 1080);
    EXPECT_EQ(shot->format(), engine::TextureFormat::RGB24);
    EXPECT_EQ(camera->renderCount(), 1);
    // A target left on the camera would keep later frames going into the snapshot's texture
    // instead of to the screen.
    EXPECT_EQ(camera->targetTexture(), nullptr);
    EXPECT_TRUE(capture->hideGameObject->activeSelf());
}

TEST_F(CameraEffectsTest, QrViewTurnsTheScreenToPortraitWhileOpen) {
    engine::Screen::orientation(engine::ScreenOrientation::LandscapeLeft);
    GameObject* view = GameObject::Create("QR");
    // Kept inactive while the component and listener are added, so the turn to portrait is tied to
    // the activation below and the landscape setting is still there to be remembered.
    view->SetActive(false);
    auto* scan = view->AddComponent<QRScan>();
    std::string read;
    scan->onResult.AddListener([&](const std::string& text) { read = text; });
    view->SetActive(true);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
    scan->getResult("code");
    EXPECT_EQ(read, "code");
    view->SetActive(false);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
}

TEST_F(CameraEffectsTest, DelayedFadeShowsTheGraphicAfterHalfASecondEachTimeItIsEnabled) {
    engine::RectTransform* rt = MakeRect("Hint", MakeCanvas()->transform());
    auto* graphic = Add<engine::Graphic>(rt);
    // Switched off before the fade is added, so that its first enabling happens inside the loop,
    // under the same conditions as the second.
    rt->gameObject()->SetActive(false);
    Add<GradiendAlpha>(rt);
    // Reads the renderer's alpha, which is separate from the graphic's own colour.
    const auto alpha = [&] { return graphic->canvasRenderer()->GetAlpha(); };
    for (int time = 0; time < 2; ++time) {
        rt->gameObject()->SetActive(true);
        Step(1, 0.05f);
        EXPECT_FLOAT_EQ(alpha(), 0.0f) << "time " << time;
        // Ten steps make 0.5 s, when the graphic is not yet fully shown; three more reach 0.65 s,
        // when it must be. The second round also proves that enabling starts again from 0.
        Step(9, 0.05f);
        EXPECT_LT(alpha(), 1.0f) << "time " << time;
        Step(3, 0.05f);
        EXPECT_FLOAT_EQ(alpha(), 1.0f) << "time " << time;
        rt->gameObject()->SetActive(false);
    }
}

TEST_F(CameraEffectsTest, CutOutDrawsWithAFreshNotEqualStencilCopy) {
    engine::RectTransform* rt = MakeRect("Hole", MakeCanvas()->transform());
    auto* cutOut = Add<CutOutUI>(rt);
    auto drawn = cutOut->materialForRendering();
    EXPECT_EQ(drawn->GetInt("_StencilComp"), 6);
    EXPECT_EQ(drawn->shaderName(), cutOut->material()->shaderName());
    // The copy matters because the base material is shared: writing the comparison into it would
    // change other graphics that draw with it.
    EXPECT_NE(drawn, cutOut->material());
    EXPECT_EQ(cutOut->material()->GetInt("_StencilComp"), engine::Graphic::defaultGraphicMaterial()->GetInt("_StencilComp"))
        << "the shared material is left alone";
}

} // namespace
