#include "account/BoardingManager.h"
#include "account/onboarding/LoginPage.h"
#include "app/AppScenes.h"
#include "backend/startup/BundleBgmManager.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/sound/Audio.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/OverlayCanvas.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/ui/VorlexDialog.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SplashHost.h"

#include "engine/app/Application.h"
#include "engine/app/BuildSettings.h"
#include "engine/app/Input.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/media/components/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventSystemInputModule.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <future>
#include <utility>

namespace {

using testing_support::SplashHost;

// The app's scene registry over a loopback host, as the app starts.
class SceneServicesTest : public backend_testing::BackendFixture {
protected:
    SceneServicesTest() : host(dataPath() / "host") {
        engine::BuildSettings::Set(host.Settings());
        engine::Application::version(SplashHost::kAppVersion);
        vorlex::RegisterAppScenes();
    }

    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

    // The centre of an object's rectangle on the screen.
    static engine::Vector2 ScreenCentre(engine::GameObject& object) {
        std::vector<engine::Vector3> corners;
        object.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        return engine::RectTransformUtility::WorldToScreenPoint(nullptr, centre);
    }
    // The object a finger at the point reaches first.
    static engine::GameObject* FirstHit(engine::Vector2 point) {
        engine::PointerEventData pointer(engine::EventSystem::current());
        pointer.position(point);
        std::vector<engine::RaycastResult> hits;
        engine::EventSystem::current()->RaycastAll(pointer, hits);
        return engine::EventSystemInputModule::FindFirstRaycast(hits).gameObject();
    }
    // A finger down and up at the point, through the engine's input.
    void Tap(engine::Vector2 point) {
        for (engine::TouchPhase phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
            engine::Touch touch;
            touch.position = point;
            touch.phase = phase;
            engine::Input::SetTouches({touch});
            Step();
        }
        engine::Input::SetTouches({});
        Step();
    }

    SplashHost host;
};

// Log lines that tell of a service a scene's code reaches but that nobody created, or that
// the scene-singleton lookup had to create empty (an overlay without buttons).
const char* const kMissingService[] = {
    "has woken",
    "An instance of UniversalPause is needed",
    "An instance of UniversalBack is needed",
    "no VorlexNetworkManager",
    "no LoadingSceneManager",
    "no REST client",
};

// Each registered scene, loaded in turn as the first scene of a run is (the splash runs its
// start-up meanwhile), finds every long-lived service its code reaches.
TEST_F(SceneServicesTest, EveryRegisteredSceneFindsTheServicesItsCodeReaches) {
    LocalDataPlayer::ParentToken("parent-tok");
    LocalDataPlayer::ParentID("p1");
    const int count = engine::SceneManager::sceneCountInBuildSettings();
    ASSERT_GE(count, 5);
    for (int index = 0; index < count; ++index) {
        const std::string name = engine::SceneManager::GetSceneNameByBuildIndex(index);
        SCOPED_TRACE(name);
        testing_support::LogCapture log;
        engine::SceneManager::LoadScene(index);
        // Long enough for a scene's first requests to fail against this host and show their dialog.
        Await([] { return false; }, 300);
        for (const auto& entry : log.Entries())
            for (const char* missing : kMissingService)
                EXPECT_EQ(entry.message.find(missing), std::string::npos) << entry.message;
        EXPECT_TRUE(VorlexDialog::Instance());
        EXPECT_TRUE(OverlayCanvas::IsLive());
        EXPECT_TRUE(LoadingPanel::Instance());
        EXPECT_TRUE(engine::EventSystem::current()) << "touches reach the scene";
        // A dialog the scene left up would stop the next one's clock.
        if (VorlexDialog::Instance() && VorlexDialog::Instance()->dialog) VorlexDialog::Dismiss();
    }
}

// A failed request in the home scene shows the failure dialog, whose OK leads to onboarding.
TEST_F(SceneServicesTest, AFailedRequestInTheHomeSceneShowsItsDialogAndItsWayToOnboarding) {
    LocalDataPlayer::ParentToken("stale-tok");
    LocalDataPlayer::ChildToken("stale-tok");
    engine::SceneManager::LoadScene("newLearningPath");
    // The scene's first requests all fail on this host; each shows the dialog anew.
    ASSERT_TRUE(Await([&] {
        return host.Count("/api/chat_system/private") > 0 && host.Count("/api/learningpath/user") > 0 &&
               host.Count("/api/learningpath/level") > 0;
    }));
    ASSERT_TRUE(Await([] { return engine::Time::timeScale() == 0.0f && VorlexDialog::Instance()->dialog; }));
    Await([] { return false; }, 30); // the last answers come in

    EXPECT_EQ(VorlexDialog::Dialog()->hearderText->text(), "Fail!!");
    VorlexDialog::Dialog()->positiveBtn->onClick().Invoke();
    EXPECT_TRUE(Await([] { return ActiveScene() == "Onboarding"; }, 8000));
}

// The named sounds are the app's own table, with clips the build made.
TEST_F(SceneServicesTest, TheNamedInterfaceSoundsPlayTheirClips) {
    engine::SceneManager::LoadScene("Onboarding");
    Step(2);
    SoundManager& sound = SoundManager::Current();
    for (const char* key : {"Click", "SoundFail", "Ok", "Cancel", "SFX_ClickSelect", "Celebrate"}) {
        SCOPED_TRACE(key);
        testing_support::LogCapture log;
        sound.PlaySound(std::string(key));
        EXPECT_FALSE(log.Contains("GetSound Fail")) << "the table has the key";
        const Audio* played = sound.soundList.back().get();
        ASSERT_TRUE(played && played->clip);
        EXPECT_GT(played->clip->length(), 0.0f);
        EXPECT_TRUE(played->audioSource->isPlaying());
    }
}

// While the sign-in request runs, the waiting cover takes every tap: the page's own back
// button under it is not reached; the cover goes when the answer has come. The server holds
// the answer back until the tap has been tried, however slowly the machine runs.
TEST_F(SceneServicesTest, TheWaitingCoverBlocksTapsDuringASignInRequest) {
    struct Gate {
        std::promise<void> open;
        std::shared_future<void> opened = open.get_future().share();
        bool done = false;
        void Open() {
            if (!std::exchange(done, true)) open.set_value();
        }
        ~Gate() { Open(); } // a failed assertion must not leave the server's thread waiting
    } gate;
    host.server.On("POST", "/api/users/login", [opened = gate.opened](const testing_support::RecordedRequest&) {
        opened.wait();
        return testing_support::Reply(401, R"({"message":"Unauthorized"})");
    });
    testing_support::LogCapture log;
    engine::SceneManager::LoadScene("Onboarding");
    ASSERT_TRUE(Await([] { return engine::Object::FindObjectOfType<Onboarding::LoginPage>(true) != nullptr; }));
    Step(5);
    BoardingManager::Instance()->SwitchPage(Onboarding::Page::LoginPage);
    Step(30);
    // The welcome page waits under the cover for its pictures' bundle, which the host's
    // bundles do not hold, and asks again with each language change: the last time once the
    // version record's four tables are in. From then on nothing asks again during the sign-in.
    ASSERT_TRUE(Await([&] {
        const auto entries = log.Entries();
        const auto has = [](const std::string& text) {
            return [&text](const engine::LogEntry& entry) { return entry.message.find(text) != std::string::npos; };
        };
        // The last language change follows the fourth table saved after the update began.
        auto last = std::find_if(entries.begin(), entries.end(), has("Update Localization"));
        for (int table = 0; table < 4 && last != entries.end(); ++table)
            last = std::find_if(last + 1, entries.end(), has("Save success"));
        const LoadingPanel* cover = LoadingPanel::Instance();
        return last != entries.end() && std::any_of(last, entries.end(), has("bundle nullonboarding")) && cover &&
               cover->target && !cover->target->activeSelf();
    }));
    auto* login = engine::Object::FindObjectOfType<Onboarding::LoginPage>();
    ASSERT_TRUE(login);
    login->accountField->text("demo");
    login->passwordField->text("not-the-password");
    int backs = 0;
    login->backBtn->onClick().AddListener([&] { ++backs; });
    const engine::Vector2 back = ScreenCentre(*login->backBtn->gameObject());
    engine::GameObject* before = FirstHit(back);
    ASSERT_TRUE(before);
    EXPECT_TRUE(before == login->backBtn->gameObject() || before->transform()->IsChildOf(login->backBtn->transform()))
        << "reachable before the request, not " << before->name();

    login->loginBtn->onClick().Invoke();
    Step();
    engine::GameObject* hit = FirstHit(back);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name(), "Normal") << "the waiting cover lies over the page";
    Tap(back);
    EXPECT_EQ(backs, 0);

    gate.Open();
    ASSERT_TRUE(Await([&] { return FirstHit(back) != hit; }));
    EXPECT_EQ(host.Count("/api/users/login"), 1u);
}

// A game's background music is a set of our own table, its clips made by the build.
TEST_F(SceneServicesTest, TheBackgroundMusicOfAGameTypeFindsItsClip) {
    engine::SceneManager::LoadScene("Onboarding");
    Step(2);
    testing_support::LogCapture log;
    BundleBgmManager::Instance()->PlayBGMByGameType(BundleBgmManager::BgmType::FG);
    EXPECT_FALSE(log.Contains(engine::LogType::Error, ""));
    ASSERT_EQ(SoundManager::Current().musicList.size(), 1u);
    const Audio* music = SoundManager::Current().musicList.front().get();
    ASSERT_TRUE(music && music->clip);
    EXPECT_EQ(music->clip->name(), "bgm_play");
    EXPECT_TRUE(music->loop);
    EXPECT_FLOAT_EQ(music->volume, 0.6f);
}

} // namespace
