#include "tests/dictionaryscreens/speechlab/SpeakingFixture.h"

#include "seams/dictionary/DicColorPattern.h"

#include "engine/core/Transform.h"
#include "engine/json/JsonUtility.h"

#include <gtest/gtest.h>

namespace speaking_testing {
namespace {

class PhonicsPanelTest : public SpeakingFixture {
protected:
    // The panel as a list shows it, on the game-play screen.
    void SetUp() override {
        OpenFromTabBar();
        Game().gamePlayPanel->SetActive(true);
    }

    // Builds `json` (a word record) on the game's panel and waits until it is shown.
    void Build(const std::string& json) {
        auto word = engine::JsonUtility::FromJson<DicPhonicsData>(json);
        ASSERT_TRUE(word) << word.error();
        bool built = false;
        Panel().SetupGame(*word, [&built] { built = true; });
        ASSERT_TRUE(Await([&built] { return built; }, 1000));
        // Each loaded clip is heard by the last part of its address.
        for (const auto& [address, clip] : Panel().Sounds())
            if (clip) clip->name(address.substr(address.rfind('/') + 1));
    }
    // The names of the panel's children, in order.
    static std::vector<std::string> Children() {
        std::vector<std::string> names;
        const engine::Transform* panel = Panel().transform();
        for (int i = 0; i < panel->childCount(); ++i) names.push_back(panel->GetChild(i)->gameObject()->name());
        return names;
    }
    // Steps until `done`, noting every clip started on the way.
    std::vector<std::string> Listen(const std::function<bool()>& done) {
        std::vector<std::string> heard;
        for (int frame = 0; frame < 2000 && !done(); ++frame) {
            Step();
            for (std::string& name : StartedSounds()) heard.push_back(std::move(name));
        }
        EXPECT_TRUE(done());
        return heard;
    }
    std::string Phonic(const std::string& phone, const std::string& extra = "") const {
        return R"({"phone":")" + phone + R"(","soundUri":")" + Media(phone + ".wav") + "\"" + extra + "}";
    }
};

// A two-word entry gets a space (no separator) before the group after its blank, separators
// between the other groups and none before the first; the whole word is one hidden letter a character.
TEST_F(PhonicsPanelTest, ATwoWordEntryGetsItsSpace) {
    Build(R"({"word":"ice cream","phonicSound":[)" + Phonic("i") + "," + Phonic("ce") + "," + Phonic("cr") + "," +
          Phonic("ea") + "," + Phonic("m") + "]}");
    EXPECT_EQ(Children(),
              (std::vector<std::string>{"Phone Group1", "spaceLine", "Phone Group2", "space", "Phone Group3",
                                        "spaceLine", "Phone Group4", "spaceLine", "Phone Group5"}));
    const engine::Transform* second = Panel().Groups().at(1)->transform();
    EXPECT_TRUE(second->Find("TempItem 1 [c]"));
    EXPECT_TRUE(second->Find("TempItem 1 [e]"));
    ASSERT_EQ(Panel().LastWord().size(), 9u);
    EXPECT_EQ(Panel().LastWord()[3]->gameObject()->name(), "LastWord 3 [ ]");
    EXPECT_FALSE(Panel().LastWord()[0]->gameObject()->activeSelf());
}

// More than ten units shrink the panel to 10 / units x 0.9; ten leave it at full size.
TEST_F(PhonicsPanelTest, ElevenUnitsShrinkThePanel) {
    const std::string five = Phonic("a") + "," + Phonic("b") + "," + Phonic("c") + "," + Phonic("d") + ",";
    Build(R"({"word":"abcdef","phonicSound":[)" + five + Phonic("ef") + "]}");
    Step(2);
    EXPECT_EQ(Panel().Units(), 10);
    EXPECT_FLOAT_EQ(Panel().transform()->localScale().x, 1.0f);
    Build(R"({"word":"abcdef","phonicSound":[)" + five + Phonic("e") + "," + Phonic("f") + "]}");
    Step(2);
    EXPECT_EQ(Panel().Units(), 11);
    EXPECT_FLOAT_EQ(Panel().transform()->localScale().x, 10.0f / 11.0f * 0.9f);
}

// The first group plays even when marked skip, a repeat of 3 plays it three times; groups that
// skip or sound with another are passed over; then the groups merge into the whole word, its
// sound plays and the callback runs with the groups shown again.
TEST_F(PhonicsPanelTest, PlayingTheGroups) {
    Build(R"({"word":"abcd","soundUri":")" + Media("abcd.wav") + R"(","phonicSound":[)" +
          Phonic("a", R"(,"repeat":3,"skip":true)") + "," + Phonic("b", R"(,"playWith":0)") + "," +
          Phonic("c", R"(,"skip":true)") + "," + Phonic("d", R"(,"repeat":0)") + "]}");
    bool ended = false;
    Panel().StartPhonics([&ended] { ended = true; });
    const std::vector<std::string> heard = Listen([&ended] { return ended; });
    EXPECT_EQ(heard, (std::vector<std::string>{"a.wav", "a.wav", "a.wav", "d.wav", "abcd.wav"}));
    EXPECT_TRUE(Panel().Groups().at(0)->gameObject()->activeSelf());
    EXPECT_FALSE(Panel().LastWord().at(0)->gameObject()->activeSelf());
    EXPECT_EQ(Panel().CountSequence(), 0);
}

// Scores colour a group's letters by band, the red band with its red line; with phonics hidden
// scores change nothing. A word without an extra sound runs its callback at once.
TEST_F(PhonicsPanelTest, ScoresColourTheGroups) {
    Build(R"({"word":"cat","phonicSound":[)" + Phonic("c") + "," + Phonic("a") + "," + Phonic("t") + "]}");
    const std::vector<std::pair<int, std::string>> bands{
        {75, DicColorPattern::greenColor}, {50, DicColorPattern::orangeColor}, {49, DicColorPattern::redColor}};
    for (std::size_t i = 0; i < bands.size(); ++i) {
        Panel().SetGroupScore(static_cast<int>(i), bands[i].first);
        const auto& group = *Panel().Groups()[i];
        const std::string letter = std::string(1, "cat"[i]);
        EXPECT_EQ(Panel().Sequence()[i].alphabetObj[0]->Shown(),
                  "<color=" + bands[i].second + ">" + letter + "</color>");
        EXPECT_EQ(group.transform()->Find("RedLine")->gameObject()->activeSelf(), i == 2) << i;
    }
    Panel().SetGroupScore(3, 10);
    Panel().AddWordColor("cat");
    EXPECT_EQ(Panel().WordColors().at("cat").phonicColors.size(), 3u);

    Panel().IsPhonic = false;
    Panel().SetGroupScore(0, 10);
    EXPECT_EQ(Panel().Sequence()[0].alphabetObj[0]->Shown(), "<color=" + DicColorPattern::greenColor + ">c</color>");

    bool ran = false;
    Panel().PlayExtraWordSfx(true, [&ran] { ran = true; });
    EXPECT_TRUE(ran);
}

} // namespace
} // namespace speaking_testing
