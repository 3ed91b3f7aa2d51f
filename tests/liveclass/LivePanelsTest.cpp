// The classroom's star display, star conversion and rating panels in a joined class against a
// loopback server, on the stepped clock.
#include "tests/liveclass/LiveClassFixture.h"

#include "liveclass/panels/ConvertStarPanel.h"
#include "liveclass/panels/LiveDisplayStar.h"
#include "liveclass/panels/RateClassPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/json/JsonUtility.h"
#include "engine/json/JsonValue.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using liveclass_testing::LiveClassFixture;

class LivePanelsTest : public LiveClassFixture {
protected:
    void SetUp() override {
        LiveClassFixture::SetUp();
        OpenScene();
        JoinClass(ClassJson("[]"));
        Step();
    }
    LiveClass::LiveDisplayStar& Display() { return static_cast<LiveClass::LiveDisplayStar&>(*Room().liveDisplayStar); }
    LiveClass::ConvertStarPanel& Convert() { return static_cast<LiveClass::ConvertStarPanel&>(*Room().convertStar); }
    LiveClass::RateClassPanel& Rate() { return static_cast<LiveClass::RateClassPanel&>(*Room().rateClass); }
    static std::size_t Splashes() {
        std::size_t count = 0;
        for (auto* image : engine::Object::FindObjectsOfType<engine::Image>())
            if (image->gameObject()->name() == "ParticleStarSplash(Clone)") ++count;
        return count;
    }
    // The rewards the server was asked to credit, as their amounts.
    std::vector<int> Credited() const {
        std::vector<int> amounts;
        for (const auto& request : On("/api/reward/child"))
            if (auto body = engine::JsonUtility::Parse(request.body))
                for (const auto& reward : (*body)["rewards"]) amounts.push_back(reward["amount"].get<int>());
        return amounts;
    }
    // Whether each star of the rating is lit (its lit graphic drawn opaque).
    std::vector<bool> Lit() {
        std::vector<bool> lit;
        for (int i = 0; i < Rate().starGroup->childCount(); ++i)
            lit.push_back(Rate()
                              .starGroup->GetChild(i)
                              ->GetChild(0)
                              ->GetComponent<engine::Graphic>()
                              ->canvasRenderer()
                              ->GetColor()
                              .a > 0.5f);
        return lit;
    }
};

// A given star and the conversion's taking of stars both celebrate: a splash and the new count
// a sixth of a second later.
TEST_F(LivePanelsTest, TheStarDisplayCelebratesEveryChange) {
    ASSERT_TRUE(Display().gameObject()->activeSelf());
    EXPECT_EQ(Display().mountText->text(), "0");
    Data().IncreaseStar(1);
    Step(4); // 0.08 s
    EXPECT_EQ(Splashes(), 0u);
    EXPECT_EQ(Display().mountText->text(), "0");
    Step(6); // 0.2 s
    EXPECT_EQ(Splashes(), 1u);
    EXPECT_EQ(Display().mountText->text(), "1");
    Data().StarAmount(12);
    Convert().Show([] {});
    Step(10);
    EXPECT_EQ(Splashes(), 2u);
    EXPECT_EQ(Display().mountText->text(), "2");
}

// 27 stars count down to 7 and the gems up to 2 over 4 s while the count is 7 at once and 2 gems
// are credited; 11 give 1 gem and leave 1. Confirming hides the panel and runs the end again.
TEST_F(LivePanelsTest, TheConversionTurnsEveryTenStarsIntoAGem) {
    Data().StarAmount(27);
    Room().LiveFinished();
    ASSERT_TRUE(Convert().gameObject()->activeSelf());
    EXPECT_EQ(Data().StarAmount(), 7);
    EXPECT_EQ(Convert().starText->text(), "27");
    EXPECT_EQ(Convert().gemText->text(), "0");
    Step(110); // 2.2 s
    EXPECT_EQ(Convert().starText->text(), "16");
    EXPECT_EQ(Convert().gemText->text(), "1");
    Step(95); // past 4 s
    EXPECT_EQ(Convert().starText->text(), "7");
    EXPECT_EQ(Convert().gemText->text(), "2");
    ASSERT_TRUE(Await([this] { return !Credited().empty(); }));
    EXPECT_EQ(Credited(), std::vector<int>{2});

    Convert().confirmBtn->onClick().Invoke();
    EXPECT_FALSE(Convert().gameObject()->activeSelf());
    EXPECT_TRUE(Rate().gameObject()->activeSelf());

    Rate().Hide();
    Data().StarAmount(11);
    Room().LiveFinished();
    EXPECT_EQ(Data().StarAmount(), 1);
    EXPECT_EQ(Convert().gemNumB, 1);
    ASSERT_TRUE(Await([this] { return Credited().size() == 2u; }));
    EXPECT_EQ(Credited().back(), 1);
}

// Pressing the third star lights 1 to 3 over 0.2 s of unscaled time; pressing the first then
// leaves it alone lit. Submitting sends the stars and the comment and leaves the class; without
// a star pressed it sends 0.
TEST_F(LivePanelsTest, TheRatingLightsTheStarsUpToThePressedOneAndSendsThem) {
    for (const bool press : {true, false}) {
        SCOPED_TRACE(press);
        if (!press) JoinClass(ClassJson("[]"));
        Data().StarAmount(3);
        Room().LiveFinished();
        ASSERT_TRUE(Rate().gameObject()->activeSelf());
        Step();
        EXPECT_EQ(Lit(), std::vector<bool>(5, false));
        if (press) {
            engine::Time::timeScale(0.0f);
            Rate().starGroup->GetChild(2)->GetComponent<engine::Button>()->onClick().Invoke();
            Step(3); // 0.06 s
            EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false, false, false}));
            Step(8);
            EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true, false, false}));
            Rate().starGroup->GetChild(0)->GetComponent<engine::Button>()->onClick().Invoke();
            Step(11);
            EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false, false, false}));
            engine::Time::timeScale(1.0f);
            Rate().inputField->text("fun");
        }
        const std::size_t sent = On("/api/live/classrating").size();
        Rate().button->onClick().Invoke();
        ASSERT_TRUE(Await([&] { return On("/api/live/classrating").size() > sent; }));
        auto rating = engine::JsonUtility::FromJson<RatingData>(On("/api/live/classrating").back().body);
        ASSERT_TRUE(rating);
        EXPECT_EQ(rating->points, press ? 1 : 0);
        EXPECT_EQ(rating->message.value_or(""), press ? "fun" : "");
        EXPECT_EQ(rating->class_id.value_or(""), "c-9");
        ASSERT_TRUE(Await([this] { return Control().lobby->gameObject()->activeSelf(); }));
        EXPECT_FALSE(Room().gameObject()->activeSelf());
    }
}

} // namespace
