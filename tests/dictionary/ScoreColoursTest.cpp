/*
 * Checks how a score turns into a colour, an underline, a bar and a gauge. The colour helpers are
 * called directly, while the bar and the gauge are components on one GameObject that animate as
 * Step feeds them frames. Each animation test sets a target, steps, and compares the value shown
 * with frame count times frame length.
 */
#include "dictionary/DicScorePercent.h"
#include "dictionary/DictProgressBar.h"
#include "seams/dictionary/DicColorPattern.h"

#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(ScoreColoursTest, TheBandsMeetAt75And50AndOnlyRedIsUnderlined) {
    struct Case {
        int percent;
        const char* colour;
        bool underlined;
    };
    // Each limit is tried from both sides: 75 is still green and 74 amber, 50 still amber and 49
    // red.
    for (const Case& c : {Case{100, "#40C057", false}, Case{75, "#40C057", false}, Case{74, "#f59f00", false},
                          Case{50, "#f59f00", false}, Case{49, "#FA5252", true}, Case{0, "#FA5252", true}}) {
        // Starts empty, so a callback that is not called fails the check for false as well as for
        // true.
        std::optional<bool> underline;
        EXPECT_EQ(DicColorPattern::SetColorTextWithUnderLine(c.percent, [&](bool under) { underline = under; }),
                  c.colour)
            << c.percent;
        EXPECT_EQ(underline, c.underlined) << c.percent;
        EXPECT_EQ(DicColorPattern::codeTxt, c.colour);
        EXPECT_EQ(DicColorPattern::SetColorText(c.percent), c.colour);
    }
    EXPECT_EQ(DicColorPattern::SetPhoncColor("ae", 80), "<color=#40C057>ae</color>");
}

class BarTest : public testing_support::EngineFixture {
protected:
    BarTest() {
        auto* object = engine::GameObject::Create("Bar");
        bar = object->AddComponent<DictProgressBar>();
        gauge = object->AddComponent<DicScorePercent>();
        gauge->percentText = QuorUI::MakeText("Text", object->transform(), {.size = {100.0f, 40.0f}});
    }
    DictProgressBar* bar = nullptr;
    DicScorePercent* gauge = nullptr;
};

TEST_F(BarTest, ABarOfThreeUpdatedFourTimesStaysFull) {
    bar->InitBar(3);
    for (int i = 0; i < 4; ++i) bar->UpdateBar();
    EXPECT_EQ(bar->Current(), 3);
    Step(20, 0.05f); // t grows by 3 x 0.05 a frame: arrived after 7 frames
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
    EXPECT_FALSE(bar->IsAnimating());
}

TEST_F(BarTest, ARefreshToTheValueShownStartsNoAnimation) {
    bar->InitBar(0);
    EXPECT_FALSE(bar->IsAnimating()) << "0 of 0 is what an empty bar shows";
    bar->InitBar(2);
    bar->UpdateBar();
    EXPECT_TRUE(bar->IsAnimating());
    Step(3, 0.1f);
    EXPECT_NEAR(bar->Value(), 0.45f, 1e-5f) << "t = 0.9 of the way to one half";
    // Two more frames would take t to 1.5, so an exact 0.5 shows that it stops at 1.
    Step(2, 0.1f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
}

TEST_F(BarTest, AFractionWaitsTwoSecondsThenFills) {
    bar->InitPercentBar(0.6f);
    // 19 frames of 0.1 s make 1.9 s, still inside the wait; the next 8 reach 2.7 s, which leaves
    // 0.7 s for the fill.
    Step(19, 0.1f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.0f);
    Step(8, 0.1f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.6f);
    bar->InitPercentBar(0.0f);
    Step(30, 0.1f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.0f);
}

TEST_F(BarTest, TheGaugeFillsInOneSecondAndRoundsHalvesToEven) {
    int ended = 0;
    gauge->AddPercent(62.5f, [&ended] { ++ended; });
    EXPECT_EQ(gauge->HexColor(), "#f59f00");
    EXPECT_FLOAT_EQ(gauge->Target(), 0.625f);
    // Half a second covers half of 0.625, that is 0.3125, and 31.25 is shown as 31%.
    Step(5, 0.1f);
    EXPECT_EQ(ended, 0);
    EXPECT_NEAR(gauge->Fill(), 0.3125f, 1e-5f);
    EXPECT_EQ(gauge->percentText->text(), "<color=#f59f00>31%</color> ");
    Step(5, 0.1f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(gauge->percentText->text(), "<color=#f59f00>62%</color> ") << "62.5 rounds to the even 62";

    // The text changes at once, before any frame, and a zero carries no colour tag although
    // HexColor turns red.
    gauge->PercentValue(0.0f);
    EXPECT_EQ(gauge->percentText->text(), "0%");
    EXPECT_EQ(gauge->HexColor(), "#FA5252");
    Step();
    EXPECT_EQ(ended, 2) << "the end callback stays for later fills";
}

} // namespace
