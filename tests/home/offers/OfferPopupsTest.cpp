/*
 * Checks which offers are due, how the popup pages through them, what closing remembers and where
 * the command button leads. The clock is fixed, so the dates in the tests decide which offers are
 * active. Offers pass from the configuration through the date filter and then the stored list of
 * watched pictures, and what is left goes into the popup. A test has to call Configure before
 * Open, because Open reads the unwatched offers at that moment. The picture URL identifies an
 * offer in the stored list.
 */
#include "home/offers/OfferPopups.h"

#include "backend/startup/GameConfig.h"
#include "backend/storage/LocalDataPlayer.h"
#include "learning/ActivityDataManager.h"
#include "tests/backend/RequestFixture.h"
#include "tests/backend/scenes/LoadingFixture.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/Texture2D.h"
#include "engine/json/JsonUtility.h"
#include "engine/text/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Now is 10 May 2026, 12:00 local time. The loopback server serves the offer
// pictures; the popup lives on a canvas of the open scene.
class OfferPopupsTest : public backend_testing::LoadingFixture<backend_testing::RequestFixture> {
protected:
    OfferPopupsTest() {
        engine::Clock::Set(engine::DateTime(2026, 5, 10, 12, 0, 0, engine::DateTimeKind::Local), {});
        // Empty scenes are enough, since the tests look only at which scene is current after a
        // link is followed.
        for (const char* name : {"VorlexLiveClass", "PlayRoom"}) engine::SceneManager::RegisterScene(name, [](engine::Scene) {});
        const auto png = engine::Texture2D(2, 2).EncodeToPNG();
        // A single 2 x 2 picture answers for every offer. The handler keeps its own copy of the
        // bytes, because the local buffer is gone when requests arrive.
        server.OnRegex("GET", "/offers/.*", [body = std::string(png.begin(), png.end())](const testing_support::RecordedRequest&) {
            return testing_support::Reply(200, body);
        });
        canvas = engine::GameObject::CreateWith<engine::RectTransform>("PopupCanvas");
        canvas->AddComponent<engine::Canvas>();
    }

    std::string Url(const std::string& name) const { return server.BaseUrl() + "/offers/" + name + ".png"; }
    OfferPopupData Offer(const std::string& name, const std::string& start, const std::string& end,
                         const std::string& command = {}) const {
        return {Url(name), start, end, command};
    }
    void Configure(std::vector<OfferPopupData> offers) { GameConfig::Instance()->configData.offer_data = std::move(offers); }
    static std::vector<std::string> Pictures(const std::vector<OfferPopupData>& offers) {
        std::vector<std::string> out;
        // Keeps what follows the last slash, so ".../offers/one.png" becomes "one.png" and the
        // server's address stays out of the comparisons. A URL without a slash would come back
        // whole.
        for (const auto& offer : offers) out.push_back(offer.image_url.substr(offer.image_url.rfind('/') + 1));
        return out;
    }
    // A popup with the unwatched offers, its first picture arrived.
    OfferPopups* Open() {
        OfferPopups* popup = OfferPopups::Create(canvas->transform());
        popup->Setup(OfferPopups::UnwatchedData());
        Step();  // the popup starts before the child can tap it
        EXPECT_TRUE(Await([popup] { return !popup->isLoading; }));
        return popup;
    }
    // The tap marks the popup as loading straight away, so the wait ends when the new picture is
    // there and not before the page has changed.
    void Next(OfferPopups* popup) {
        popup->nextBtn->onClick().Invoke();
        EXPECT_TRUE(Await([popup] { return !popup->isLoading; }));
    }
    static bool Shown(const engine::Ref<engine::Button>& button) { return button->gameObject()->activeSelf(); }

    engine::GameObject* canvas = nullptr;
};

TEST_F(OfferPopupsTest, OffersCountWithinTheirDatesBothEndsIncluded) {
    Configure({
        Offer("ends-now", "2026-05-01T00:00:00", "2026-05-10T12:00:00"),
        Offer("starts-in-a-second", "2026-05-10T12:00:01", "2026-06-01T00:00:00"),
        Offer("starts-now", "2026-05-10T12:00:00", "2026-05-10T12:00:00"),
        Offer("ended-a-second-ago", "2026-05-01T00:00:00", "2026-05-10T11:59:59"),
        Offer("undated", "", "2026-06-01T00:00:00"),
    });
    // Now is 12:00:00. An offer that ends or starts at exactly that second counts, even one whose
    // start and end are the same; one second to either side does not. An offer without a start
    // date is left out, not treated as already running.
    EXPECT_EQ(Pictures(OfferPopups::ActiveData()), (std::vector<std::string>{"ends-now.png", "starts-now.png"}));

    // The stored list is a JSON array of full picture URLs. An entry takes out just the offer with
    // that URL.
    LocalDataPlayer::WatchedOfferPopups(engine::JsonUtility::ToJson(std::vector<std::string>{Url("ends-now")}));
    EXPECT_EQ(Pictures(OfferPopups::UnwatchedData()), std::vector<std::string>{"starts-now.png"});
}

TEST_F(OfferPopupsTest, PagesShowTheirButtonsAndIgnoreTapsWhileLoading) {
    Configure({Offer("one", "2026-05-01", "2026-06-01", "speech_lab"), Offer("two", "2026-05-01", "2026-06-01"),
               Offer("three", "2026-05-01", "2026-06-01")});
    OfferPopups* popup = Open();
    EXPECT_EQ(popup->currentIndex, 0);
    EXPECT_TRUE(Shown(popup->nextBtn));
    EXPECT_FALSE(Shown(popup->prevBtn));
    // The command button depends on the page: the first offer has a command and shows it, the
    // second has none and hides it. The arrows disappear at either end of the list.
    EXPECT_TRUE(Shown(popup->deepLinkBtn));
    EXPECT_FLOAT_EQ(popup->img->color().a, 1.0f);
    EXPECT_TRUE(popup->img->sprite());

    // A second tap before the picture arrives is ignored.
    popup->nextBtn->onClick().Invoke();
    // The picture is made transparent by the tap itself, before the new one has loaded.
    EXPECT_FLOAT_EQ(popup->img->color().a, 0.0f);
    // Cleared between the two taps so that the message can only come from the second one. Ending
    // on page 1 and not 2 shows that this tap was dropped.
    log.Clear();
    popup->nextBtn->onClick().Invoke();
    EXPECT_TRUE(log.Contains("[OfferPopups] Loading"));
    ASSERT_TRUE(Await([popup] { return !popup->isLoading; }));
    EXPECT_EQ(popup->currentIndex, 1);
    EXPECT_TRUE(Shown(popup->prevBtn));
    EXPECT_FALSE(Shown(popup->deepLinkBtn));

    Next(popup);
    EXPECT_EQ(popup->currentIndex, 2);
    EXPECT_FALSE(Shown(popup->nextBtn));
    // With three offers the pages run from 0 to 2. A page outside that range throws instead of
    // being moved to the nearest one.
    EXPECT_THROW(popup->SelectPage(3), std::out_of_range);
    EXPECT_THROW(popup->SelectPage(-1), std::out_of_range);
}

TEST_F(OfferPopupsTest, ClosingStoresTheShownPagesOnlyWithTheToggleOn) {
    Configure({Offer("one", "2026-05-01", "2026-06-01"), Offer("two", "2026-05-01", "2026-06-01"),
               Offer("three", "2026-05-01", "2026-06-01")});
    // Toggle off: nothing is stored, so every offer comes again.
    OfferPopups* popup = Open();
    Next(popup);
    popup->closeBtn->onClick().Invoke();
    EXPECT_EQ(LocalDataPlayer::WatchedOfferPopups(), "");
    EXPECT_EQ(OfferPopups::UnwatchedData().size(), 3u);
    // The closing takes some frames. Afterwards the popup object still exists and is merely
    // inactive.
    Step(40);
    EXPECT_FALSE(popup->gameObject()->activeSelf());

    // Toggle on after seeing offers one and two: only three is left.
    popup = Open();
    // The toggle covers the pages actually shown. One and two were seen, so three, which was in
    // the popup but never reached, comes again.
    Next(popup);
    popup->toggle->isOn(true);
    popup->closeBtn->onClick().Invoke();
    EXPECT_EQ(Pictures(OfferPopups::UnwatchedData()), std::vector<std::string>{"three.png"});

    // The next close adds to the stored list.
    popup = Open();
    // Only three is unwatched now, so this popup opens on it as its first page. Calling Hide
    // directly stores the page just as the close button does.
    popup->toggle->isOn(true);
    popup->Hide();
    EXPECT_TRUE(OfferPopups::UnwatchedData().empty());
    // Earlier entries are kept and new ones follow them, in the order in which the pages were
    // seen.
    EXPECT_EQ(engine::JsonUtility::FromJson<std::vector<std::string>>(LocalDataPlayer::WatchedOfferPopups()).value(),
              (std::vector<std::string>{Url("one"), Url("two"), Url("three")}));
}

TEST_F(OfferPopupsTest, TheCommandButtonFollowsItsLinkThenCloses) {
    struct Case {
        std::string command;
        std::optional<SceneName> scene;
    };
    const std::vector<Case> cases = {{"live_class", SceneName::VorlexLiveClass},
                                     {"speech_lab", SceneName::SpeechLab},
                                     {"chat_room", SceneName::PlayRoom},
                                     {"unknown", std::nullopt}};
    for (const Case& c : cases) {
        // Each case starts from the dictionary scene, so a different scene afterwards can only
        // come from the link. Loading it drops the objects of the scene before, which is why the
        // canvas is made anew below.
        manager->LoadScene(SceneName::Dictionary);
        ASSERT_TRUE(Await([this] { return !manager->IsLoading(); }));
        canvas = engine::GameObject::CreateWith<engine::RectTransform>("PopupCanvas");
        canvas->AddComponent<engine::Canvas>();
        // Reset so that GAME can only have been set by the tap in the chat_room case.
        ActivityDataManager::Instance()->StoryType(ActivityDataManager::PlaygroundStoryType::NONE);
        Configure({Offer("one", "2026-05-01", "2026-06-01", c.command)});
        OfferPopups* popup = Open();
        popup->deepLinkBtn->onClick().Invoke();
        if (c.command == "chat_room") {
            EXPECT_EQ(ActivityDataManager::Instance()->StoryType(), ActivityDataManager::PlaygroundStoryType::GAME);
        }
        Step(40);
        EXPECT_EQ(manager->CurrentScene(), c.scene.value_or(SceneName::Dictionary)) << c.command;
        // The popup can be examined only if no link was followed, because a scene change takes it
        // away with its canvas. An unknown command leaves the scene alone and still closes the
        // popup.
        if (!c.scene) {
            EXPECT_FALSE(popup->gameObject()->activeSelf());
        }
    }

    Configure({Offer("plain", "2026-05-01", "2026-06-01")});
    // An offer without a command hides its button, so this path is reached by a direct call. The
    // last case stayed in the dictionary scene, so its canvas is still there to open on.
    EXPECT_THROW(Open()->OnCommandDeepLink(), std::invalid_argument);
}

} // namespace
