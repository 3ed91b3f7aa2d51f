#include "account/onboarding/ItemListPanel.h"
#include "account/onboarding/VideoPage.h"
#include "account/onboarding/WelcomePage.h"
#include "learning/video/VideoAddOnComponentForVidplay.h"
#include "tests/account/onboarding/OnboardingFixture.h"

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

class ContentPagesTest : public OnboardingFixture {
protected:
    // A signed-out parent: the scene opens on the welcome page.
    void OpenSignedOut() {
        Store(false, false, "");
        OpenScene();
        ASSERT_TRUE(AwaitPage("WelcomePage"));
    }
};

TEST_F(ContentPagesTest, NextMovesTheCarouselAndOnTheLastPictureGoesToThePreLoginPage) {
    OpenSignedOut();
    auto& welcome = PageOf<Onboarding::WelcomePage>();
    ASSERT_EQ(welcome.scrollRectSnap->steps(), 3);
    EXPECT_TRUE(welcome.bulletList[0]->interactable());
    EXPECT_FALSE(welcome.bulletList[1]->interactable());
    for (int expected = 1; expected <= 2; ++expected) {
        Click(welcome.nextBtn);
        ASSERT_TRUE(Await([&] { return welcome.scrollRectSnap->Index() == expected; }, 120));
        Step(30);
        EXPECT_EQ(ShownPages(), Strings{"WelcomePage"});
        EXPECT_TRUE(welcome.bulletList[expected]->interactable());
        EXPECT_FALSE(welcome.bulletList[expected - 1]->interactable());
    }
    Click(welcome.nextBtn);
    EXPECT_TRUE(AwaitPage("PreLoginPage"));
}

TEST_F(ContentPagesTest, AListSelectsOneItemAtATimeAndReportsNameThenIndex) {
    OpenSignedOut();
    auto& list = *PageOf<Onboarding::VideoPage>().itemListPanel;
    Strings reports;
    list.OnSelectItem.Add([&](const std::string& name) { reports.push_back(name); });
    list.OnSelectedIndex.Add([&](std::int32_t index) { reports.push_back(std::to_string(index)); });
    list.CreateItem({"A", "B", "C"});
    EXPECT_EQ(reports, (Strings{"A", "0"}));
    list.SetValue(2);
    list.SetValueWithoutNotify(1);
    EXPECT_EQ(reports, (Strings{"A", "0", "C", "2"}));
    EXPECT_EQ(list.value, 1);
    EXPECT_TRUE(list.items[2]->GetComponent<engine::Button>()->interactable());
    EXPECT_FALSE(list.items[1]->GetComponent<engine::Button>()->interactable());

    list.CreateItem({});
    Step();
    EXPECT_TRUE(list.items.empty());
    EXPECT_FALSE(list.currentItem);
}

} // namespace
