/*
 * Checks that the marketing strip asks for its picture list in the interface language and shows
 * what the server lists. The fixture registers the list route, one missing picture and the default
 * answers, then creates a bare canvas for the strip. The test sets the language, builds the strip,
 * waits for two elements and inspects both the recorded request and the items.
 */
#include "home/islands/IslandsBuilders.h"
#include "home/islands/MKTLayoutControl.h"
#include "home/islands/MKTPanel.h"
#include "tests/backend/RequestFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include "backend/storage/LocalDataPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The marketing route of the loopback server lists two pictures, the second
// of which is never served.
class MarketingStripTest : public backend_testing::RequestFixture {
protected:
    MarketingStripTest() {
        // The body is put together when the request arrives, as a JSON array of the two addresses
        // below.
        server.On("GET", "/api/marketing_scroll_page/url_list", [this](const testing_support::RecordedRequest&) {
            return testing_support::Reply(200, "[\"" + a + "\",\"" + b + "\"]");
        });
        server.On("GET", "/pictures/missing.png", testing_support::Reply(404, "gone"));
        AnswerTheRest();
        Net();
        canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    // Returns copies of the recorded requests whose path matches exactly, in the order the server
    // holds them.
    std::vector<testing_support::RecordedRequest> On(const std::string& path) const {
        std::vector<testing_support::RecordedRequest> found;
        for (const auto& request : server.Requests())
            if (request.path == path) found.push_back(request);
        return found;
    }

    // Both addresses need the base class's server, which is constructed before these members; they
    // are ready when the constructor body runs.
    const std::string a = server.BaseUrl() + "/pictures/a.png";
    const std::string b = server.BaseUrl() + "/pictures/missing.png";
    engine::GameObject* canvas = nullptr;
};

TEST_F(MarketingStripTest, TheStripShowsThePicturesListedForTheInterfaceLanguage) {
    // Set before the strip is built, since the list request carries the language as its query.
    LocalDataPlayer::Localization("Thai");
    MKTPanel* panel = IslandsBuilders::BuildMarketingStrip(canvas->transform());
    MKTLayoutControl* strip = panel->layoutControl.get();
    ASSERT_TRUE(Await([&] { return strip->TotalElementsCount() == 2; }));

    const auto asked = On("/api/marketing_scroll_page/url_list");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Query("language"), "Thai");
    ASSERT_FALSE(strip->ActiveElements.empty());
    EXPECT_EQ(strip->ActiveElements[0]->Data().url, a);
    EXPECT_FLOAT_EQ(strip->ActiveElements[0]->RectTransform()->sizeDelta().x, 1366.0f);  // the view's longer side
    // Gives the picture requests time to end, so that an empty texture means a failed download and
    // not one still on its way.
    Settle();
    // A picture that does not arrive leaves its item empty.
    for (const auto& element : strip->ActiveElements)
        if (element->Data().url == b) {
            EXPECT_EQ(element->Item()->Img()->texture(), nullptr);
        }
}

} // namespace
