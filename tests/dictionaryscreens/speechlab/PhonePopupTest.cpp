#include "tests/dictionaryscreens/speechlab/SpeakingFixture.h"

#include "dictionaryscreens/speechlab/DicPhonePopup.h"
#include "dictionaryscreens/speechlab/DicPopupPhoneItem.h"

#include "backend/storage/LocalDataPlayer.h"

#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace speaking_testing {
namespace {

class PhonePopupTest : public SpeakingFixture {
protected:
    // "cat" said with its three groups scored 90, 60 and 30.
    void SayCat() {
        tagWords["animals"] = "[" + Word("cat", {{"k", "k"}, {"ae", "ae"}, {"t", "t"}}) + "]";
        OpenFromTabBar();
        StartTag("animals");
        Assessment assessment = Assessed({88.7}, {{"k", 90}, {"ae", 60}, {"t", 30}});
        assessment.results.back().FluencyScore = 71.9;
        assessment.results.back().CompletenessScore = 100;
        ASSERT_TRUE(Speak(assessment));
    }
    static DicSpeaking::DicPhonePopup& Popup() { return *Game().dicPhonePopup; }
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const auto& row : Popup().tempItem)
            if (auto* item = row->GetComponent<DicSpeaking::DicPopupPhoneItem>())
                rows.push_back(item->txtPhone->text() + " " + item->txtPercentInt->text());
        return rows;
    }
};

// The word's groups k, ae and t make the mixed text k-ae-t and three score rows; the scores are
// the integer parts. Once slid in, the game offers the next word. With pinyin display off the
// mixed texts are empty while the rows stay.
TEST_F(PhonePopupTest, GroupsJoinedAndRows) {
    SayCat();
    Tap(*engine::GameObject::Find("PhonemeButton"));
    EXPECT_TRUE(Popup().gameObject()->activeSelf());
    EXPECT_EQ(Popup().wordTxt->text(), "cat");
    EXPECT_EQ(Popup().wordCopyTxt->text(), "cat");
    EXPECT_EQ(Popup().wordMixPhoneTxt->text(), "k-ae-t");
    EXPECT_EQ(Popup().wordCopyMixPhoneTxt->text(), "k-ae-t");
    EXPECT_EQ(Popup().fluencyScoreTxt->text(), "Fluency 71%");
    EXPECT_EQ(Popup().pronScoreTxt->text(), "Pronscore 88%");
    EXPECT_EQ(Popup().completenessScoreTxt->text(), "Complete 100%");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"k <color=#40C057>90%</color>", "ae <color=#f59f00>60%</color>",
                                                "t <color=#FA5252>30%</color>"}));
    ASSERT_TRUE(AwaitCountdown());

    LocalDataPlayer::Pinyin(false);
    Popup().SetupPopupPhone();
    EXPECT_EQ(Popup().wordMixPhoneTxt->text(), "");
    EXPECT_EQ(Popup().wordCopyMixPhoneTxt->text(), "");
    EXPECT_EQ(Rows().size(), 3u);
}

// Closing twice destroys the rows once and leaves none; the closed popup is parked off screen
// to the right. The next word closes an open popup as well.
TEST_F(PhonePopupTest, ClosedTwice) {
    SayCat();
    Popup().SetupPopupPhone();
    std::vector<engine::Ref<engine::GameObject>> rows = Popup().tempItem;
    ASSERT_EQ(rows.size(), 3u);
    Popup().ExitPopup();
    Popup().ExitPopup();
    Step();
    EXPECT_TRUE(Popup().tempItem.empty());
    for (const auto& row : rows) EXPECT_FALSE(row);
    EXPECT_FALSE(Popup().gameObject()->activeSelf());
    EXPECT_EQ(Popup().GetComponent<engine::RectTransform>()->anchoredPosition().x, 1200.0f);

    Popup().SetupPopupPhone();
    rows = Popup().tempItem;
    Game().NextRound(false, false);
    Step();
    EXPECT_FALSE(Popup().gameObject()->activeSelf());
    for (const auto& row : rows) EXPECT_FALSE(row);
}

} // namespace
} // namespace speaking_testing
