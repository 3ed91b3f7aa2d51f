/*
 * Drives the welcome carousel, the onboarding video page and its item list through a running scene
 * and checks what each shows. A test stores a signed-out state, opens the scene, waits for the
 * welcome page, then switches to the page it needs or clicks its way there. The video tests write
 * the language-to-clip table into the shared game configuration before the page is reached, since
 * the page picks its clip from that table and the current language. Waits are bounded, so a page
 * that never arrives fails the test.
 */
#include "account/onboarding/ItemListPanel.h"
#include "account/onboarding/VideoPage.h"
#include "account/onboarding/WelcomePage.h"
#include "learning/video/VideoAddOnComponentForVidplay.h"
#include "tests/account/onboarding/OnboardingFixture.h"
#include "tests/support/TestFiles.h"

#include "backend/localization/LocalizationService.h"
#include "backend/startup/GameConfig.h"
#include "foundation/ui/ScrollRectSnap.h"

#include "engine/app/Screen.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/media/components/MediaPlayer.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace onboarding_testing;
using Strings = std::vector<std::string>;

// The committed 32 x 32 test clip.
std::string TinyVideo() { return testing_support::TinyVideo().string(); }

class ContentPagesTest : public OnboardingFixture {
protected:
    // A signed-out parent: the scene opens on the welcome page.
    void OpenSignedOut() {
        // The stored state has to be in place before the scene opens, because the scene decides
        // from it which page comes first.
        Store(false, false, "");
        OpenScene();
        ASSERT_TRUE(AwaitPage("WelcomePage"));
    }
    static std::string PlayingPath() {
        // An empty result covers a page with no video add-on as well as an add-on with no source,
        // so a test can compare with "" to say that nothing plays yet.
        auto& page = PageOf<Onboarding::VideoPage>();
        return page.videoAddOn && page.videoAddOn->source ? page.videoAddOn->source->MediaPath() : "";
    }
};

TEST_F(ContentPagesTest, NextMovesTheCarouselAndOnTheLastPictureGoesToThePreLoginPage) {
    OpenSignedOut();
    auto& welcome = PageOf<Onboarding::WelcomePage>();
    ASSERT_EQ(welcome.scrollRectSnap->steps(), 3);
    EXPECT_TRUE(welcome.bulletList[0]->interactable());
    EXPECT_FALSE(welcome.bulletList[1]->interactable());
    // The three pictures have indices 0 to 2. Two clicks reach index 2 and stay on the page; the
    // third click, after the loop, leaves it.
    for (int expected = 1; expected <= 2; ++expected) {
        Click(welcome.nextBtn);
        ASSERT_TRUE(Await([&] { return welcome.scrollRectSnap->Index() == expected; }, 120));
        // The extra frames give an unwanted page change time to show before the page list is
        // checked.
        Step(30);
        EXPECT_EQ(ShownPages(), Strings{"WelcomePage"});
        EXPECT_TRUE(welcome.bulletList[expected]->interactable());
        EXPECT_FALSE(welcome.bulletList[expected - 1]->interactable());
    }
    Click(welcome.nextBtn);
    EXPECT_TRUE(AwaitPage("PreLoginPage"));
}

TEST_F(ContentPagesTest, TraditionalChineseWithBothRegionsWaitsForTheRegionBeforePlaying) {
    const std::string clip = TinyVideo();
    // Only the Hong Kong entry names a clip that exists, so a match with that path later proves
    // that the second item was the one played.
    GameConfig::Instance()->configData.onboard_video =
        engine::OrderedMap<std::string, std::string>{{"Taiwan", "taiwan.mp4"}, {"HongKong", clip}};
    Localization::LocalizationService::Instance()->Localization("ChineseTraditional");
    OpenSignedOut();
    Manager().SwitchPage(Onboarding::Page::VideoPage);
    Step(5);
    auto& page = PageOf<Onboarding::VideoPage>();
    ASSERT_TRUE(page.itemListPanel->gameObject()->activeSelf());
    ASSERT_EQ(page.itemListPanel->items.size(), 2u);
    EXPECT_EQ(PlayingPath(), "") << "the first region is selected before the page listens";

    Click(engine::Ref<engine::Button>(page.itemListPanel->items[1]->GetComponent<engine::Button>()));
    EXPECT_EQ(PlayingPath(), clip);
    EXPECT_EQ(page.itemListPanel->value, 1);
    // The square clip turns the screen to landscape once it plays.
    EXPECT_TRUE(Await([] { return engine::Screen::orientation() == engine::ScreenOrientation::LandscapeLeft; }, 120));
}

TEST_F(ContentPagesTest, OtherLanguagesPlayTheirOwnVideoOrTheEnglishOneAndSkipContinuesTheFlow) {
    struct Case {
        const char* language;
        const char* expected;
    };
    // The copies are made once, outside the loop, because copy_file throws when the target is
    // already there.
    for (const char* name : {"en.mp4", "th.mp4"}) std::filesystem::copy_file(TinyVideo(), dataPath() / name);
    const std::string en = (dataPath() / "en.mp4").string(), th = (dataPath() / "th.mp4").string();
    // Thai has its own entry and plays th.mp4; Japanese has none in the table and falls back to
    // en.mp4.
    for (const Case& c : {Case{"Thai", "th.mp4"}, Case{"Japanese", "en.mp4"}}) {
        SCOPED_TRACE(c.language);
        GameConfig::Instance()->configData.onboard_video =
            engine::OrderedMap<std::string, std::string>{{"English", en}, {"Thai", th}};
        Localization::LocalizationService::Instance()->Localization(c.language);
        OpenSignedOut();
        Manager().SwitchPage(Onboarding::Page::VideoPage);
        Step(5);
        EXPECT_NE(PlayingPath().find(c.expected), std::string::npos) << PlayingPath();
        Click(PageOf<Onboarding::VideoPage>().skipBtn);
        EXPECT_TRUE(AwaitPage("WelcomePage")) << "a signed-out parent starts again";
    }
}

TEST_F(ContentPagesTest, AListSelectsOneItemAtATimeAndReportsNameThenIndex) {
    OpenSignedOut();
    auto& list = *PageOf<Onboarding::VideoPage>().itemListPanel;
    Strings reports;
    // Both listeners are added before the list is filled, since filling it selects the first item
    // and reports that at once.
    list.OnSelectItem.Add([&](const std::string& name) { reports.push_back(name); });
    list.OnSelectedIndex.Add([&](std::int32_t index) { reports.push_back(std::to_string(index)); });
    list.CreateItem({"A", "B", "C"});
    EXPECT_EQ(reports, (Strings{"A", "0"}));
    // Selecting 2 reports "C" and then "2". The silent call moves the selection to 1 but adds
    // nothing, so four reports remain while the value is 1.
    list.SetValue(2);
    list.SetValueWithoutNotify(1);
    EXPECT_EQ(reports, (Strings{"A", "0", "C", "2"}));
    EXPECT_EQ(list.value, 1);
    // The selected item is the one whose button cannot be clicked, so item 2 has to become
    // clickable again once item 1 takes over.
    EXPECT_TRUE(list.items[2]->GetComponent<engine::Button>()->interactable());
    EXPECT_FALSE(list.items[1]->GetComponent<engine::Button>()->interactable());

    list.CreateItem({});
    Step();
    EXPECT_TRUE(list.items.empty());
    EXPECT_FALSE(list.currentItem);
}

} // namespace
