#include "home/islands/IslandsBuilders.h"
#include "home/islands/MKTLayoutControl.h"
#include "home/islands/MKTPanel.h"
#include "tests/home/islands/IslandsFixture.h"

#include "backend/storage/LocalDataPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MarketingStripTest : public home_testing::HomePageFixture {};

TEST_F(MarketingStripTest, TheStripShowsThePicturesListedForTheInterfaceLanguage) {
    LocalDataPlayer::Localization("Thai");
    const std::string a = server.BaseUrl() + "/pictures/a.png";
    const std::string b = server.BaseUrl() + "/pictures/missing.png";
    server.On("GET", "/api/marketing_scroll_page/url_list", [a, b](const testing_support::RecordedRequest&) {
        return testing_support::Reply(200, "[\"" + a + "\",\"" + b + "\"]");
    });
    MKTPanel* panel = IslandsBuilders::BuildMarketingStrip(canvas);
    MKTLayoutControl* strip = panel->layoutControl.get();
    ASSERT_TRUE(Await([&] { return strip->TotalElementsCount() == 2; }));

    const auto asked = On("/api/marketing_scroll_page/url_list");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Query("language"), "Thai");
    ASSERT_FALSE(strip->ActiveElements.empty());
    EXPECT_EQ(strip->ActiveElements[0]->Data().url, a);
    EXPECT_EQ(strip->ActiveElements[0]->RectTransform()->sizeDelta(), engine::Vector2(1366, 1366));
    Settle();
    // A picture that does not arrive leaves its item empty.
    for (const auto& element : strip->ActiveElements)
        if (element->Data().url == b) {
            EXPECT_EQ(element->Item()->Img()->texture(), nullptr);
        }
}

} // namespace
