/*
 * Drives the face camera component through its whole life on a simulated camera: it is opened,
 * shown small or full screen, fed with a fixed face, given pictures to place, and disposed. The
 * fixture builds the component from its registered template and waits for its initialisation, so
 * every test starts with a ready but hidden camera. The tests then call the component directly and
 * step the engine in frames of 1/60 s, because camera frames, anchors and destruction take effect
 * as frames pass. Pictures are handed over in the list given to UpdateCameraFullScreen, and each
 * one's script decides where it goes and how it reacts to a tap.
 */
#include "activities/cards/camera/WebCamFace.h"
#include "activities/cards/camera/WebCamFaceTemplate.h"

#include "tests/activities/frame/FingerTap.h"
#include "tests/support/EngineFixture.h"

#include "app/AppScenes.h"
#include "foundation/ui/UiBuild.h"

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;

// Frames of 1/60 s: the 30 fps camera brings a new frame every other one.
constexpr float kFrame = 1.0f / 60.0f;
// Points in pixels of the 320 x 240 camera picture. The first two lie 60 apart on one row;
// changing any point means recomputing the expected anchors in the test that compares them.
const engine::FaceLandmarks kFace{{160, 120}, {100, 120}, {130, 150}, {130, 180}};

// The sprite covers its whole texture, so width and height are also the native size that the
// sizeDelta checks expect.
std::shared_ptr<engine::Sprite> SpriteOf(int width, int height) {
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    return engine::Sprite::Create(texture, engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)),
                                  {0.5f, 0.5f});
}

// The face camera of a live class on a 1440 x 1080 screen, its camera the
// stand-in's, opened as the class opens it.
class WebCamFaceTest : public testing_support::EngineFixture {
protected:
    // The resolution has the camera's 4:3 shape, so both axes scale alike: 1440 / 320 = 1080 / 240
    // = 4.5. The templates must be registered before Find looks one up. Initialisation takes
    // several frames, hence the wait; a constructor cannot use ASSERT, so a failure here is only
    // recorded and the test body still runs.
    WebCamFaceTest() {
        engine::Screen::SetResolution(1440, 1080);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        canvas = QuorUI::MakeCanvas("Live", 0);
        vorlex::RegisterAppScenes();
        auto* root = engine::Object::Instantiate(engine::ObjectTemplate::Find(WebCamFaceTemplate::kTemplate),
                                                 canvas->transform());
        face = root->GetComponent<WebCamFace>();
        face->InitData();
        EXPECT_TRUE(RunUntil([&] { return face->hasInitDone(); }, 10, kFrame));
    }

    // A picture as the live class builds one: an image, its script, a button
    // that taps it, and for an interactive one a tapped picture.
    engine::GameObject* Picture(ArPosition position, bool interactive = false) {
        engine::Image* image = QuorUI::MakeImage("Picture", canvas->transform(), QuorUI::Fill());
        image->sprite(SpriteOf(40, 20));
        auto* script = image->gameObject()->AddComponent<ArImgDataScript>();
        const auto shown = [](const char* id) {
            ActionAnimate animate;
            animate.resource_id = id;
            animate.is_active = true;
            return animate;
        };
        // Both resources are marked active; position decides whether the picture goes to a face
        // anchor or to a screen region.
        script->arImgData = ArImgData{shown("pic"), shown("tapped"), interactive, position};
        if (interactive) {
            auto* button = image->gameObject()->AddComponent<engine::Button>();
            // The listener holds a plain pointer to the script, which sits on the same object as
            // the button.
            button->onClick().AddListener([script] { script->OnClikerObjImg(); });
            engine::Image* tapped = QuorUI::MakeImage("Tapped", canvas->transform(), QuorUI::Fill());
            tapped->sprite(SpriteOf(80, 60));
            // Starts hidden, so that finding it active later proves the tap showed it.
            tapped->gameObject()->SetActive(false);
            script->SetupClikerObjImg(tapped->gameObject());
        }
        return image->gameObject();
    }

    void Tap(engine::GameObject& object) {
        cards_testing::FingerTap(object, [this] { Step(1, kFrame); });
    }

    // Reads the position as placed on the canvas, after scaling, not the camera pixel; at() throws
    // on an index outside facePos.
    Vector2 Anchor(int index) const { return face->facePos.at(static_cast<std::size_t>(index))->anchoredPosition(); }

    engine::Canvas* canvas = nullptr;
    WebCamFace* face = nullptr;
};

TEST_F(WebCamFaceTest, TheCameraOpensHiddenThenShowsSmallOrFullScreen) {
    EXPECT_FALSE(face->controlSize->activeSelf());
    // With no face seen yet, the anchors are parked beyond the top left, out of view.
    for (int i = 0; i < WebCamFace::kFaceAnchors; ++i) EXPECT_EQ(Anchor(i), Vector2(-1000, 1000)) << i;

    face->UpdateCameraSmall();
    Step(1, kFrame);
    EXPECT_TRUE(face->controlSize->activeSelf());
    EXPECT_TRUE(face->coverImg->activeSelf());
    EXPECT_FALSE(face->bgImg->activeSelf());
    EXPECT_EQ(face->videoRect->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(face->videoRect->anchorMax(), Vector2(0, 0));
    EXPECT_EQ(face->videoRect->pivot(), Vector2(0, 0));
    EXPECT_EQ(face->videoRect->anchoredPosition(), Vector2(25, 25));
    // 240 x 180 keeps the 4:3 shape of the camera picture, at 0.75 of its size.
    EXPECT_EQ(face->videoRect->rect().width, 240.0f);
    EXPECT_EQ(face->videoRect->rect().height, 180.0f);

    face->UpdateCameraFullScreen(false, {});
    EXPECT_FALSE(face->coverImg->activeSelf());
    EXPECT_TRUE(face->bgImg->activeSelf());
    EXPECT_TRUE(face->isFitInParent);
    // The y factor is negative because picture rows count downwards while canvas positions grow
    // upwards: pixel (160, 120) lands at (720, -540).
    EXPECT_EQ(face->scaleVector, Vector2(4.5f, -4.5f));

    face->SetOnOffCamera(false);
    EXPECT_FALSE(face->controlSize->activeSelf());
}

TEST_F(WebCamFaceTest, FaceAnchorsFollowEachCameraFrameWithoutCompounding) {
    const auto anchors = WebCamFace::FaceAnchors(kFace);
    // The first four are the landmarks themselves. The others spread out from them: 175 and 85 lie
    // 15, a quarter of the 60 between the first two points, outside 160 and 100, and 220 and 40
    // lie a full 60 outside.
    const std::vector<Vector2> expected{{160, 120}, {100, 120}, {130, 150}, {130, 180}, {175, 150},
                                        {85, 150},  {220, 120}, {40, 120},  {130, 75},  {130, 0}};
    for (int i = 0; i < WebCamFace::kFaceAnchors; ++i) EXPECT_EQ(anchors[i], expected[i]) << i;

    face->UpdateCameraFullScreen(false, {});
    // No face in the picture: the anchors stay off screen while the frames arrive.
    Step(10, kFrame);
    // Proves that frames did arrive, so the parked anchors below are due to the missing face and
    // not to a silent camera.
    ASSERT_FALSE(face->_colors.empty());
    EXPECT_EQ(Anchor(WebCamFace::NOSE), Vector2(-1000, 1000));
    const auto uploads = face->texture()->updateCount();

    engine::WebCamDevice::face(kFace);
    for (int frame = 0; frame < 100; ++frame) {
        Step(1, kFrame);
        // Checked exactly on every frame: if the scale were applied to an already scaled value, x
        // would run from 160 to 720 and then to 3240.
        for (int i = 0; i < WebCamFace::kFaceAnchors; ++i)
            ASSERT_EQ(Anchor(i), Vector2(expected[i].x * 4.5f, expected[i].y * -4.5f)) << i << " at frame " << frame;
    }
    // A new camera frame every other engine frame, each one uploaded.
    EXPECT_NEAR(static_cast<double>(face->texture()->updateCount() - uploads), 50.0, 1.0);
    EXPECT_EQ(face->_colors.size(), 320u * 240u);
}

TEST_F(WebCamFaceTest, PicturesGoToTheirPlacesAndTheMouthFeedsTheEffect) {
    engine::WebCamDevice::face(kFace);
    engine::GameObject* corner = Picture(ArPosition::TopRight);
    engine::GameObject* nose = Picture(ArPosition::Nose, true);
    engine::GameObject* firstMouth = Picture(ArPosition::Mouth);
    engine::GameObject* secondMouth = Picture(ArPosition::Mouth);
    // The null entry stands between real pictures to show that it is skipped and the ones after it
    // are still placed.
    face->UpdateCameraFullScreen(false, {corner, nose, nullptr, firstMouth, secondMouth});
    for (engine::GameObject* picture : {corner, nose, firstMouth, secondMouth})
        picture->GetComponent<ArImgDataScript>()->SetNativeSize();
    Step(10, kFrame);

    // The corner picture: upper-right of its region, a quarter of its native size.
    auto* cornerRect = corner->GetComponent<engine::RectTransform>();
    // Index 12 lies past the face anchors, among the fixed screen regions, so this picture does
    // not move with the face.
    EXPECT_EQ(corner->transform()->parent(), face->facePos[12].get());
    EXPECT_EQ(cornerRect->anchorMin(), Vector2(1, 1));
    EXPECT_EQ(cornerRect->pivot(), Vector2(1, 1));
    EXPECT_EQ(cornerRect->anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(cornerRect->sizeDelta(), Vector2(40, 20));
    EXPECT_EQ(corner->transform()->localScale().x, 0.25f);
    // Switches off the pictures that follow the face; one in a corner stays visible.
    face->SetArObjectEnable(false);
    EXPECT_TRUE(corner->GetComponent<engine::Image>()->enabled());
    EXPECT_FALSE(nose->GetComponent<engine::Image>()->enabled());
    face->SetArObjectEnable(true);

    // Only the second mouth picture's sprite reaches the effect; both hide themselves.
    EXPECT_EQ(face->mouthScript.get(), secondMouth->GetComponent<ArImgDataScript>());
    const auto& sprites = face->mouthEffect->textureSheetAnimation().sprites;
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0], secondMouth->GetComponent<engine::Image>()->sprite());
    EXPECT_FALSE(firstMouth->activeSelf());
    EXPECT_FALSE(secondMouth->activeSelf());

    // The nose picture sits on the nose and switches once to its tapped picture.
    EXPECT_EQ(nose->transform()->parent(), face->facePos[WebCamFace::NOSE].get());
    auto* script = nose->GetComponent<ArImgDataScript>();
    // A real tap, running through the button's listener to the script.
    Tap(*nose);
    ASSERT_TRUE(script->is_clicked);
    EXPECT_FALSE(script->picImg()->enabled());
    EXPECT_TRUE(script->clickerObjImg->activeSelf());
    EXPECT_EQ(script->clickerObjImg->GetComponent<engine::RectTransform>()->sizeDelta(), Vector2(80, 60));
    EXPECT_FALSE(nose->GetComponent<engine::Button>()->interactable());
    // A different sprite makes a second run visible: had the repeated call done its work again,
    // the size would have become 10 x 10. The script is called directly since the button no longer
    // accepts taps.
    script->clickerObjImg->GetComponent<engine::Image>()->sprite(SpriteOf(10, 10));
    script->OnClikerObjImg();
    EXPECT_EQ(script->clickerObjImg->GetComponent<engine::RectTransform>()->sizeDelta(), Vector2(80, 60));

    // Lets go of the pictures without destroying them: the corner object is still there, with only
    // its image switched off.
    face->ReturnArObjImg();
    EXPECT_TRUE(face->arObjImgs.empty());
    EXPECT_FALSE(face->mouthScript);
    EXPECT_FALSE(corner->GetComponent<engine::Image>()->enabled());
}

TEST_F(WebCamFaceTest, ATapWithoutATappedSpriteDoesNothingAndCanBeRepeated) {
    engine::GameObject* nose = Picture(ArPosition::Nose, true);
    auto* script = nose->GetComponent<ArImgDataScript>();
    // Without a sprite the tap must leave is_clicked unset, otherwise the retry below would count
    // as a repeat and be ignored.
    script->clickerObjImg->GetComponent<engine::Image>()->sprite(nullptr);
    script->OnClikerObjImg();
    EXPECT_FALSE(script->is_clicked);
    script->clickerObjImg->GetComponent<engine::Image>()->sprite(SpriteOf(8, 8));
    script->OnClikerObjImg();
    EXPECT_TRUE(script->is_clicked);
}

TEST_F(WebCamFaceTest, DisposingReleasesTheCameraAndThePictures) {
    engine::GameObject* corner = Picture(ArPosition::TopLeft);
    // The Ref turns false once its object is destroyed, which the plain pointer could not show.
    engine::Ref<engine::GameObject> kept = corner;
    face->UpdateCameraFullScreen(true, {corner});
    EXPECT_TRUE(face->isMouthDetect);
    face->DisposeWebCam();
    // Gives the destruction a frame to take effect before the checks.
    Step(1, kFrame);
    EXPECT_FALSE(kept);
    EXPECT_FALSE(face->hasInitDone());
    EXPECT_FALSE(face->texture());
    EXPECT_FALSE(face->controlSize->activeSelf());
}

} // namespace
