/*
 * Drives room furniture, a decoration, a carried toy and a television in a live test room and
 * checks what the player would see and hear. Furniture() builds an object and runs a frame, Tap()
 * sends a press through the pointer, and small readers then fetch the pop-ups, the emission colour
 * and the animator state. Speech and video become ready some frames after the action, so those
 * checks wait with RunUntil. Times are counted in frames of 0.02 s. The selected character type,
 * the resources root and the game configuration outlive a single test, so the fixtures put them
 * back.
 */
#include "backend/startup/GameConfig.h"
#include "learning/IntroPopUpHandle.h"
#include "foundation/ui/UiBuild.h"
#include "playroom/room/InteractableObject3D.h"
#include "playroom/room/InterfaceControl.h"
#include "playroom/room/furniture/DecorateObject.h"
#include "playroom/room/furniture/EnvironmentInteractive.h"
#include "playroom/room/furniture/FurnitureBuild.h"
#include "playroom/room/furniture/RefrigeratorEnvironment.h"
#include "playroom/room/furniture/TvInteract.h"
#include "playroom/room/shop/ShopPopUpService.h"
#include "playroom/world/MeshShape.h"
#include "tests/playroom/room/RoomScene.h"
#include "tests/speech/tts/LoopbackSynthesis.h"
#include "tests/support/SceneBuilders.h"
#include "tests/support/TestFiles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/files/Resources.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/MediaPlayer.h"
#include "engine/physics3d/BoxCollider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Vector3;
using Zerezore3V::EnvironmentInteractive;

// The emission while a flash lasts and once it is over. A material that has not flashed yet need
// not hold the second value, so tests for "no flash" on fresh furniture compare against the first.
constexpr Color kLit{0.1f, 0.1f, 0.1f, 0.1f};
constexpr Color kUnlit{0.0f, 0.0f, 0.0f, 1.0f};

// An animation set with the states "Idle" and "play" and the bool "open".
std::shared_ptr<const engine::AnimatorController> FurnitureController() {
    // The state names must match what the tests ask for: Playing() looks for "play", and the
    // refrigerator test reads the bool "open" back.
    auto made = std::make_shared<engine::AnimatorController>();
    made->parameters = {{"open", engine::AnimatorControllerParameterType::Bool}};
    made->layers.push_back({"Base Layer", "Idle", {{"Idle", "", 1.0f, {}}, {"play", "", 1.0f, {}}}, {}});
    return made;
}

// Furniture in the test room at (−2, 0.5, 0), with no collider of its own, a model whose
// renderer flashes and an animator.
class FurnitureTest : public room_tests::RoomScene {
protected:
    FurnitureTest() {
        // Tagged before the first frame, so whatever looks the main camera up by its tag from then
        // on finds this one.
        camera->gameObject()->tag("MainCamera");
        Step();
    }
    // The selected type is static and the refrigerator test changes it. An ASSERT that fails
    // halfway would otherwise leave Frillo selected for the next test.
    ~FurnitureTest() override { GameController::SelectedCharacterType = CharacterType::Dovo; }

    // Returns the component, which the scene owns. T selects the furniture class, and the closing
    // Step() gives it a frame before the caller taps it.
    template <typename T = EnvironmentInteractive>
    T* Furniture(const std::string& name, Vector3 at = {-2.0f, 0.5f, 0.0f}) {
        // Stays inactive until the name and animator are filled in, so the component's start-up
        // code sees both when SetActive(true) runs.
        engine::GameObject* object = testing_support::MakeObject("Furniture", nullptr, false);
        object->transform()->position(at);
        Zerezore3V::MeshShape{Zerezore3V::MeshShape::UnitBox(), Color::white()}.Make("Model", object->transform(),
                                                                                     Vector3::zero(), Vector3::one());
        object->AddComponent<engine::Animator>()->runtimeAnimatorController(FurnitureController());
        auto* furniture = object->AddComponent<T>();
        furniture->item_name_eng = name;
        furniture->anim = object->GetComponent<engine::Animator>();
        object->SetActive(true);
        Step();
        return furniture;
    }

    // A tap on the furniture through the pointer: pressed for two frames.
    void Tap(const EnvironmentInteractive* furniture) {
        // Aims at the projected position of the object itself, so two pieces tapped in one test
        // must stand apart.
        Press(ScreenOf(furniture->transform()->position()));
        Step();
        Release();
    }

    static Color Emission(const EnvironmentInteractive* furniture) {
        return furniture->GetComponentInChildren<engine::Renderer>()->material()->GetColor(
            EnvironmentInteractive::kEmission);
    }
    static bool Playing(const EnvironmentInteractive* furniture) {
        return furniture->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("play");
    }
    // Text and height of each pop-up now in the scene. The order of the search is not fixed here,
    // so compare whole lists only where at most one pop-up is expected.
    static std::vector<std::pair<std::string, float>> Popups() {
        std::vector<std::pair<std::string, float>> shown;
        for (const auto* popup : engine::Object::FindObjectsOfType<IntroPopUpHandle>())
            shown.emplace_back(popup->intro_popup_text->text(), popup->positionY);
        return shown;
    }

    using GameController = Zerezore3V::GameController;
    // Records each utterance. As a member of this class it is destroyed before the room scene in
    // the base class.
    speech_testing::LoopbackSynthesis synthesis;
};

TEST_F(FurnitureTest, ATapShowsAndSaysTheCapitalisedNameFlashesForAFewTenthsAndPlays) {
    EnvironmentInteractive* bed = Furniture("bed");
    // Furniture() adds no BoxCollider, so one found here was added by the component; without it
    // the pointer would have nothing to hit.
    ASSERT_NE(bed->GetComponent<engine::BoxCollider>(), nullptr) << "a collider added";
    Tap(bed);
    EXPECT_EQ(Popups(), (std::vector<std::pair<std::string, float>>{{"Bed", -40.0f}}));
    EXPECT_EQ(Emission(bed), kLit);
    EXPECT_TRUE(Playing(bed));
    Step(18); // 0.36 s
    EXPECT_EQ(Emission(bed), kLit);
    // 21 frames make 0.42 s, so the flash has to end between 0.36 s and 0.42 s, give or take the
    // tap's own frames.
    Step(3);
    EXPECT_EQ(Emission(bed), kUnlit);
    ASSERT_TRUE(RunUntil([&] { return !synthesis.Spoken().empty(); }));
    // Comparing the whole list also catches a name spoken twice.
    EXPECT_EQ(synthesis.Spoken(), (std::vector<speech_testing::Utterance>{{"Bed", "enUSJessaNeural", 0}}));
}

TEST_F(FurnitureTest, ASecondTapWithinTwoSecondsDoesNothingAndOneAfterThemIsHeard) {
    EnvironmentInteractive* bed = Furniture("bed");
    Tap(bed);
    // 93 frames are 1.86 s, and the frames of the tap bring it to about 1.9 s. The flash being
    // over is what lets the unlit colour below show that the second tap was ignored.
    Step(93); // 1.9 s after the tap: the flash is over, the pop-up still up
    Tap(bed);
    EXPECT_EQ(Emission(bed), kUnlit);
    EXPECT_EQ(Popups().size(), 1u);
    Step(10); // past 2 s: the first pop-up has gone
    ASSERT_TRUE(Popups().empty());
    // Only about 0.2 s after the refused tap, so this also shows that a refused tap does not start
    // the two seconds again.
    Tap(bed);
    EXPECT_EQ(Emission(bed), kLit);
    EXPECT_EQ(Popups().size(), 1u);
}

TEST_F(FurnitureTest, NothingHappensWhileTheSelectedCharacterTalksOrMustNotBeDisturbed) {
    EnvironmentInteractive* bed = Furniture("bed");
    controller->SelectedCharacter(dovo);
    ASSERT_EQ(GameController::LiveSelected(), dovo);
    // The two obstacles are tried one at a time, each removed before the next, so either must be
    // enough to block the tap.
    dovo->dontDisturb = true;
    Tap(bed);
    EXPECT_TRUE(Popups().empty());
    dovo->dontDisturb = false;
    dovo->Mode(Zerezore3V::CharacterBehaviour::ActivityMode::Communicate);
    Tap(bed);
    EXPECT_TRUE(Popups().empty());
    EXPECT_NE(Emission(bed), kLit) << "never flashed";
    dovo->Mode(Zerezore3V::CharacterBehaviour::ActivityMode::Normal);
    // Follows the refused taps within a few frames: it works only if they did not start the
    // two-second wait.
    Tap(bed);
    EXPECT_EQ(Popups().size(), 1u);
}

TEST_F(FurnitureTest, ATapWhileTheRoomIsZoomedOutDoesNothing) {
    EnvironmentInteractive* bed = Furniture("bed");
    Zerezore3V::InterfaceControl* hud =
        Zerezore3V::InterfaceControl::Build(QuorUI::MakeScreenCanvas("PlayroomCanvas", 0)->transform());
    hud->IsZoomOut(true);
    // Calls the handler directly, so the outcome depends on the zoom and not on what the pointer
    // hits beneath the canvas.
    bed->OnMouseClick();
    EXPECT_TRUE(Popups().empty());
    // A refused click must leave this flag unset, as the next click comes without any frame in
    // between.
    EXPECT_FALSE(bed->isClick);
    hud->IsZoomOut(false);
    bed->OnMouseClick();
    EXPECT_EQ(Popups().size(), 1u);
}

TEST_F(FurnitureTest, FurnitureWithoutANameShowsAndSaysNothingButStillFlashesAndPlays) {
    EnvironmentInteractive* nameless = Furniture("");
    EnvironmentInteractive* table = Furniture("table", {2.0f, 0.5f, 0.0f});
    Tap(nameless);
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(Emission(nameless), kLit);
    EXPECT_TRUE(Playing(nameless));
    // The named one's speech is the first the service hears.
    Tap(table);
    ASSERT_TRUE(RunUntil([&] { return !synthesis.Spoken().empty(); }));
    // Speech is late, so silence right after the first tap would prove little. Had the nameless
    // piece spoken, the list would hold another entry.
    EXPECT_EQ(synthesis.Spoken(), (std::vector<speech_testing::Utterance>{{"Table", "enUSJessaNeural", 0}}));
}

TEST_F(FurnitureTest, TheRefrigeratorOpensThenOpensTheFoodShopAndClosesButNeverForFrillo) {
    using Zerezore3V::RefrigeratorEnvironment;
    struct Case {
        CharacterType selected;
        float x;
        bool openAfterFirst, shopAfterSecond;
    };
    // For Frillo both taps leave the door shut and no shop appears. For Dovo the first tap opens
    // the door, the second shuts it and brings up the shop. The pieces stand at x = -2 and x = 2
    // because the first refrigerator is still in the room during the second case.
    for (const Case& c :
         {Case{CharacterType::Frillo, -2.0f, false, false}, Case{CharacterType::Dovo, 2.0f, true, true}}) {
        GameController::SelectedCharacterType = c.selected;
        auto* fridge = Furniture<RefrigeratorEnvironment>("refrigerator", {c.x, 0.5f, 0.0f});
        engine::Animator* door = fridge->GetComponent<engine::Animator>();
        Tap(fridge);
        EXPECT_EQ(fridge->isOpen, c.openAfterFirst);
        EXPECT_EQ(door->GetBool("open"), c.openAfterFirst);
        EXPECT_TRUE(Popups().empty()) << "the refrigerator says no name";
        // Holds for Dovo too: opening the door alone must not bring up the shop.
        EXPECT_EQ(PlayRoom::ShopPopUpService::Instance(), nullptr);
        // 110 frames are 2.2 s; a sooner tap would be ignored and the second half would test
        // nothing.
        Step(110); // clear of the furniture's two seconds
        Tap(fridge);
        EXPECT_FALSE(fridge->isOpen);
        EXPECT_FALSE(door->GetBool("open"));
        PlayRoom::ShopPopUpService* shop = PlayRoom::ShopPopUpService::Instance();
        ASSERT_EQ(shop != nullptr, c.shopAfterSecond) << static_cast<int>(c.selected);
        if (shop) {
            EXPECT_EQ(shop->category, PlayRoom::ShopCategory::Food);
            // The shop is found through a static Instance(), so one left behind would break the
            // null check of any case added after this one.
            engine::Object::Destroy(shop->gameObject());
        }
        Step();
    }
}

TEST_F(FurnitureTest, ADecorationReleasedUnderTheFingerGoesBackToIdle) {
    engine::GameObject* flower = testing_support::MakeObject("Flower", nullptr, false);
    flower->transform()->position({-2.0f, 0.5f, 0.0f});
    flower->AddComponent<engine::BoxCollider>();
    // Hides the fixture's member of the same name for the rest of this test.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{"idle", engine::AnimatorControllerParameterType::Trigger}};
    controller->layers.push_back({"Base Layer", "Idle", {{"Idle", "", 1.0f, {}}}, {}});
    flower->AddComponent<engine::Animator>()->runtimeAnimatorController(controller);
    flower->AddComponent<Zerezore3V::DecorateObject>();
    flower->SetActive(true);
    Step();
    Press(ScreenOf(flower->transform()->position()));
    // Checked while the finger is still down, so the trigger found set below must come from the
    // release.
    EXPECT_FALSE(flower->GetComponent<engine::Animator>()->GetBool("idle"));
    Release();
    EXPECT_TRUE(flower->GetComponent<engine::Animator>()->GetBool("idle"));
}

TEST_F(FurnitureTest, ACarriedToyHidesItsShadowAndShowsItAgainOncePutDown) {
    testing_support::MakeObject("Hand", dovo->transform());
    engine::GameObject* ball = testing_support::MakeObject("Ball", nullptr, false);
    ball->transform()->position({-2.0f, 0.25f, 0.0f});
    ball->AddComponent<engine::BoxCollider>();
    auto* toy = ball->AddComponent<Zerezore3V::PickableItem3D>();
    toy->targetElement = "hand";
    engine::GameObject* shadow =
        Zerezore3V::FurnitureBuild::BlobShadow(ball->transform(), "Shadow", Zerezore3V::FurnitureBuild::kShadowColor,
                                               {0.6f, 0.02f, 0.6f})
            ->gameObject();
    ball->SetActive(true);
    Step();
    // Asserted, since the shadow checks mean nothing if the toy was not picked up.
    ASSERT_TRUE(dovo->PickItem(ball, true));
    // activeSelf() reads the shadow's own flag, so this is about the shadow and not about a hidden
    // parent.
    EXPECT_FALSE(shadow->activeSelf());
    dovo->UnpickItem(true);
    EXPECT_TRUE(shadow->activeSelf());
}

// The television's own video below a resources folder of the test's.
class TelevisionTest : public FurnitureTest {
protected:
    TelevisionTest() : kept(engine::Resources::Root()) {
        const std::filesystem::path assets = dataPath() / "assets";
        std::filesystem::create_directories(assets / "Videos");
        // copy_file throws if the target exists, so the data folder must not already hold this
        // video.
        std::filesystem::copy_file(testing_support::TinyVideo(), assets / "Videos/Tv.mp4");
        engine::Resources::SetRoot(assets);
        tv = Furniture<Zerezore3V::TvInteract>("television");
        // The set is already active and has run a frame, so the player, renderer and path given
        // here must be read at use, not at start-up.
        tv->mediaPlayer = tv->gameObject()->AddComponent<engine::MediaPlayer>();
        tv->mediaPlayerMat = tv->GetComponentInChildren<engine::Renderer>();
        tv->videoDefault = "Videos/Tv.mp4";
        // The station a character watches from.
        auto* item = tv->gameObject()->AddComponent<Zerezore3V::UnpickableItem3D>();
        Zerezore3V::StationData station;
        station.transform = testing_support::MakeObject("Seat")->transform();
        item->stations.push_back(station);
        tv->unpickableItem = item;
        // Counts how often a video became ready, which tells a resumed video from one opened
        // again.
        tv->mediaPlayer->Events().Add([this](engine::MediaPlayer*, engine::MediaPlayerEvent::EventType type,
                                             engine::MediaPlayerEvent::ErrorCode) {
            if (type == engine::MediaPlayerEvent::EventType::ReadyToPlay) ++opened;
        });
    }
    ~TelevisionTest() override {
        engine::Resources::SetRoot(kept);
        // The configuration is a singleton; an address left in it would replace the own video in
        // later tests.
        GameConfig::Instance()->configData.playroom.reset();
    }

    std::filesystem::path kept;
    Zerezore3V::TvInteract* tv = nullptr;
    int opened = 0;
};

TEST_F(TelevisionTest, WithoutAConfiguredAddressAUsePlaysTheOwnVideoPausesAtItsEndAndTheNextResumesIt) {
    dovo->PickItem(tv->gameObject(), true);
    const std::string own = (engine::Resources::Root() / "Videos/Tv.mp4").string();
    EXPECT_EQ(tv->mediaPlayer->MediaPath(), own);
    EXPECT_EQ(tv->mediaPlayerMat->material()->color(), Color::white());
    ASSERT_TRUE(RunUntil([&] { return tv->mediaPlayer->IsPlaying(); }));
    // Lets about 0.2 s of video pass, so that the paused time is above zero and a restart, only a
    // frame or so in, would fall short of it.
    Step(10);
    dovo->UnpickItem(true);
    EXPECT_TRUE(tv->mediaPlayer->IsPaused());
    const double pausedAt = tv->mediaPlayer->GetCurrentTime();
    EXPECT_GT(pausedAt, 0.0);
    Step(5);
    dovo->PickItem(tv->gameObject(), true);
    Step();
    EXPECT_TRUE(tv->mediaPlayer->IsPlaying());
    EXPECT_GE(tv->mediaPlayer->GetCurrentTime(), pausedAt) << "went on, not from the start";
    EXPECT_EQ(opened, 1) << "not reopened";
    EXPECT_EQ(tv->mediaPlayer->MediaPath(), own);
}

TEST_F(TelevisionTest, AConfiguredAddressIsOpenedAsItIs) {
    PlayroomConfig playroom;
    playroom.video_uri = testing_support::TinyVideo().string();
    GameConfig::Instance()->configData.playroom = playroom;
    tv->Pick(*dovo);
    // The configured string must arrive unchanged, whereas the own video's path is joined to the
    // resources root. It was set after the television was built, so it is read on each use.
    EXPECT_EQ(tv->mediaPlayer->MediaPath(), playroom.video_uri);
    ASSERT_TRUE(RunUntil([&] { return tv->mediaPlayer->IsPlaying(); }));
}

} // namespace
