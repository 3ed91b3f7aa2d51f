#include "playroom/room/aichat/ChatAiText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace Text = AiChat::ChatAiText;

TEST(ChatAiTextTest, RepliesAreCleanedOfSpeakerNamesAndHyphens) {
    struct Row {
        const char* reply;
        const char* spoken;
    };
    for (const Row& row :
         {Row{"Pira: I like cats too!", "I like cats too!"}, Row{"Pira: I like cats: and dogs", "I like cats"},
          Row{"an ice-cream", "an ice. cream"}, Row{"Dovo:  well-done ", "well. done"}, Row{":", "(empty)"},
          Row{"", "(empty)"}, Row{"Plain words.", "Plain words."}}) {
        SCOPED_TRACE(row.reply);
        EXPECT_EQ(Text::CleanReply(row.reply, "(empty)"), row.spoken);
    }
}

// A correction that the child's sentence holds counts as the same; one that adds a word does not.
TEST(ChatAiTextTest, ACorrectionEqualsTheSentenceThatHoldsIt) {
    struct Row {
        const char* corrected;
        const char* said;
        bool equal;
    };
    for (const Row& row : {Row{"I like cats", "I like cats", true}, Row{"  i LIKE cats ", "I like cats", true},
                           Row{"I like", "I like cats", true}, Row{"like cats", "I like cats", true},
                           Row{"I like the cats", "I like cats", false}, Row{"I like cats.:\"", "I like cats", true},
                           Row{"I like cats!:\"", "I like cats", false}, Row{"I like cats", "", false}}) {
        SCOPED_TRACE(row.corrected);
        EXPECT_EQ(Text::Equals(row.corrected, row.said), row.equal);
    }
}

TEST(ChatAiTextTest, TheFinalAnswerIsTheLineThatHoldsTheSentence) {
    EXPECT_EQ(Text::FinalAnswer("One line", "other"), "One line");
    EXPECT_EQ(Text::FinalAnswer("Here:\n \n  I LIKE cats here \nI like cats", "i like cats"), "I LIKE cats here");
    EXPECT_EQ(Text::FinalAnswer("a\nb", "c"), "a\nb");
}

TEST(ChatAiTextTest, TheDisplayedSentenceIsTheFirstThatIsNotBlank) {
    EXPECT_EQ(Text::DisplaySentence("  no marks here "), "no marks here");
    EXPECT_EQ(Text::DisplaySentence(" . Hello there! Bye."), "Hello there");
    EXPECT_EQ(Text::DisplaySentence("?!."), "?!.");
}

TEST(ChatAiTextTest, TheDiffTextMarksTheWordsThatDifferInRed) {
    EXPECT_EQ(Text::CreateDiffText("I like cat", "I like cats"), " I like <color=red>cats</color>");
    EXPECT_EQ(Text::CreateDiffText("I like cats", "I like cats too"), " I like cats <color=red>too</color>");
    // Two spaces give an empty word, which shifts the places after it.
    EXPECT_EQ(Text::CreateDiffText("a  b", "a b"), " a <color=red>b</color>");
}

} // namespace
