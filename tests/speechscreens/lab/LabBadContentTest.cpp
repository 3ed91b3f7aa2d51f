#include "tests/speechscreens/lab/LabFixture.h"

#include <gtest/gtest.h>

namespace {

using lab_testing::LabFixture;
using SpeechLabAddOn::SpLManager;

class LabBadContentTest : public LabFixture {};

// Content the lab cannot play ends in its dialog with the panel left open and the back
// button free; content it can play without a part of it goes on to the microphone.
TEST_F(LabBadContentTest, BadContentEndsInItsDialogOrPlaysWithoutThePart) {
    struct Case {
        const char* name;
        std::string words;  // the answer for the tag "easy"
        bool validate;      // every link checked first
        std::string dialog; // empty: the round reaches the microphone
    };
    const std::string missingSound = R"(,"soundUri":")" + Media("missing.wav") + "\"";
    const std::string missingPicture = R"(,"img_uri":")" + Media("missing.png") + "\"";
    const Case cases[] = {
        {"no words for the tag", "[]", false, "Cannot find tag data 'easy'.\n> Fix on Web Tools"},
        {"not a list", R"({"word":"cat"})", false, "Cannot find tag data 'easy'.\n> Fix on Web Tools"},
        {"a wrong-typed field", R"([{"word":5}])", false, "Cannot find tag data 'easy'.\n> Fix on Web Tools"},
        {"a bad link, checked", "[" + Word("cat") + "," + Word("dog", {}, missingPicture) + "]", true,
         "Data invalid [URL]'dog' \n> Fix on Web Tools"},
        {"a sound that does not download", "[" + Word("cat", {}, missingSound) + "]", false, ""},
        {"a word without sound", "[" + Word("cat", {}, R"(,"soundUri":"")") + "]", false, ""},
        {"a picture that does not download", "[" + Word("cat", {}, missingPicture) + "]", false, ""},
        {"a word without picture", "[" + Word("cat", {}, R"(,"img_uri":"")") + "]", false, ""},
    };
    // Links are checked in a review build, and only with isValidate.
    reviewBuild = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tagWords["easy"] = c.words;
        OpenFromHomeCell();
        // Set before the panel has slid in and asked for its words.
        Lab().isValidate = c.validate;
        if (c.dialog.empty()) {
            ASSERT_TRUE(AwaitMic());
            EXPECT_FALSE(DialogUp());
            const LoadingPanel* loading = LoadingPanel::Instance();
            EXPECT_TRUE(!loading || !loading->target || !loading->target->activeSelf()) << "no cover over the round";
            const bool noPicture = c.words.find("missing.png") != std::string::npos ||
                                   c.words.find(R"("img_uri":"")") != std::string::npos;
            if (noPicture) {
                EXPECT_FALSE(Round().imgCard->enabled());
            }
        } else {
            ASSERT_TRUE(Await([] { return DialogUp(); }));
            EXPECT_EQ(DialogText(), c.dialog);
            Step(20);
            EXPECT_TRUE(SpLManager::IsLive()) << "the panel stays open";
            EXPECT_FALSE(MicUp());
            VorlexDialog::Dialog()->positiveBtn->onClick().Invoke();
            Step(5);
        }
        // The back button closes the lab: after its word's result it ends the cell; before, it
        // leaves for home without ending it.
        const int ended = cellsEnded;
        ASSERT_TRUE(Await([] { return !MicUp(); }));
        ASSERT_TRUE(Await([] { return BackShown(); }));
        const bool answered = Lab().PlayedThrough();
        Tap(*UniversalBack::Instance()->backBtn->gameObject());
        ASSERT_TRUE(Await([] { return !SpLManager::IsLive(); }));
        if (answered) ASSERT_TRUE(Await([this, ended] { return cellsEnded == ended + 1; }));
        else ASSERT_TRUE(Await([] { return ActiveScene() == "newLearningPath"; }));
        EXPECT_EQ(cellsEnded, ended + (answered ? 1 : 0));
    }
}

} // namespace
