/*
 * Pins down how QuestScript rewrites quest texts: bracket commands that insert remembered or asked
 * words, pronouns and numbers, then character names, tags and keywords. The fixture remembers "a
 * cat" and sets the asked word to "dogs", so the two sources can be told apart in a result. Most
 * tests pass a text through One for a single result or All for its variants. The asked word and
 * MatchMemoryIndex are kept outside the fixture, and some calls or lines change them, so the order
 * of expectations within a test matters.
 */
#include "activities/conversation/tour/QuestManager.h"
#include "activities/conversation/tour/QuestScript.h"
#include "backend/storage/PlayerDataManager.h"
#include "tests/support/EngineFixture.h"

#include "engine/math/Random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class QuestScriptTest : public testing_support::EngineFixture {
protected:
    QuestScriptTest() {
        memory.push_back({{"a ", "cat", "0"}, "animals", 0, 0});
        Asked() = {"", "dogs", "3"};
    }
    // Returned by reference, so a test can overwrite the asked word in place in the manager that
    // QuestScript reads.
    static WordFinal& Asked() { return QuestManager::Instance()->AskingWord(); }
    std::string One(const std::string& text) { return QuestScript::DescriptAllSign(text, memory, {}); }
    std::vector<std::string> All(const std::string& text) {
        return QuestScript::DescriptAllSignList(text, memory, {}, false);
    }

    std::vector<MemoryData> memory;
};

TEST_F(QuestScriptTest, MemoryAndAskedWordMarkers) {
    // Memory markers count from 1 and join article and word, "a " + "cat"; the suffix .1 takes the
    // word alone.
    EXPECT_EQ(One("Is it (#1)?"), "Is it a cat?");
    EXPECT_EQ(One("I like (@)."), "I like dogs.");
    EXPECT_EQ(One("(#1.1)s"), "cats");
    EXPECT_EQ(One("(#2) stays"), " stays") << "an unresolved marker is the first group: removed";
    // Called directly, replaceMemorySign leaves an unknown marker standing; its removal belongs to
    // the full pass. The true flag capitalises the inserted phrase.
    EXPECT_EQ(QuestScript::replaceMemorySign("(#2) and (#1)", memory, true), "(#2) and A cat");
}

TEST_F(QuestScriptTest, TheMadeFormPointsTheAskedWordAtTheMemoryWord) {
    // The & form has a lasting effect: (@) in this text still reads "dogs", but the next text gets
    // "a cat", so these two calls cannot be swapped.
    EXPECT_EQ(One("&(#1) or (@)"), "a cat or dogs");
    EXPECT_EQ(One("I like (@)."), "I like a cat.");
    EXPECT_EQ(QuestScript::replaceMemorySign("&(#1) and (#1)", memory, false), "a cat and (#1)");
}

TEST_F(QuestScriptTest, PronounAndNumberCommands) {
    memory[0].wordFinal[2] = "1";
    // The pronoun index is a zero-based position in the list: 1 picks "he", the second
    // alternative.
    EXPECT_EQ(One("(#N:#1=it/he/she/they) is big"), "he is big");
    memory[0].number = 2;
    // The entry's number picks in the same way: 2 gives "two", while 5 lies past the list and the
    // command disappears, leaving the space after it.
    EXPECT_EQ(One("(#CN:#1=none/one/two) apple"), "two apple");
    memory[0].number = 5;
    EXPECT_EQ(One("(#CN:#1=none/one/two) apple"), " apple");
    EXPECT_EQ(One("(#N:#2=it/he/she/they) run"), "they run") << "past the memory: the asked word's pronoun";
}

TEST_F(QuestScriptTest, VariantsOfAListAndOfTheMemory) {
    EXPECT_THAT(All("I want (#R:tea/milk)"), ElementsAre("I want tea", "I want milk"));
    memory.push_back({{"an ", "egg", "0"}, "food", 0, 0});
    // Each remembered word gives two variants, with its article and without, in memory order.
    EXPECT_THAT(All("Take ($M)"), ElementsAre("Take a cat", "Take cat", "Take an egg", "Take egg"));
    memory.clear();
    // With no memory the list form yields no variant at all, while the single form drops the
    // marker and keeps the rest of the text.
    EXPECT_THAT(All("Take ($M)"), IsEmpty());
    EXPECT_EQ(One("Take ($M)"), "Take ");
}

TEST_F(QuestScriptTest, UpperFirstOneCommandAndNames) {
    Asked() = {"a ", "cat", "0"};
    EXPECT_EQ(One("(^1(@)) is here"), "A cat is here");
    // Of the groups that are no known marker, just the first is removed; "(wave)" stays as text.
    EXPECT_EQ(One("(smile) hello (wave)"), " hello (wave)");
}

TEST_F(QuestScriptTest, PlayerAndCharacterNames) {
    PlayerDataManager::Instance()->_playerData.Name = "Tom";
    const std::vector<NpcType> npcs = {NpcType::Pira};
    EXPECT_EQ(QuestScript::DescriptContainNpc("@N1 and @N2", &npcs), "Pira and @N2");
    EXPECT_EQ(QuestScript::DescriptContainNpc("Hi @P, @N1", nullptr), "Hi Tom, @N1");
    // @N5 yields a name although the list holds one character, so numbers past the list can still
    // resolve; @N7 does not and stays.
    EXPECT_EQ(QuestScript::DescriptContainNpc("@N5 @N5 @N7", &npcs), "Lorra Lorra @N7");
    // One digit is read, so @N10 is @N1 followed by a plain 0.
    EXPECT_EQ(QuestScript::DescriptContainNpc("@N10 x", &npcs), "Pira0 x");
    EXPECT_EQ(QuestScript::DescriptContainNpc("see @N", &npcs), "see @N");
    EXPECT_EQ(QuestScript::DescriptContainNpc("@Nx", &npcs), "@Nx");
}

TEST_F(QuestScriptTest, MatchedMemoryMarkers) {
    memory.push_back({{"an ", "egg", "0"}, "food", 0, 0});
    EXPECT_EQ(One("(&M) x"), " x") << "no match yet: the marker is the first group and goes";
    // This index counts from 0, unlike the # markers, so 1 is the egg. Here .1 adds the article,
    // the reverse of (#1.1), and (!M) takes an entry other than the matched one.
    QuestScript::MatchMemoryIndex = 1;
    EXPECT_EQ(One("got (&M), (&M.1), not (!M) or (!M.1)"), "got egg, an egg, not cat or a cat");
    memory.pop_back();
    // The matched cat is now the only entry, so (!M.1) has no other to take and falls back to it.
    QuestScript::MatchMemoryIndex = 0;
    EXPECT_EQ(One("only (!M.1)"), "only a cat");
}

TEST_F(QuestScriptTest, ScriptErrorsLeaveTheTextOrDropTheCommand) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // A faulty command is dropped whole and the space after it stays. Text without a complete
    // bracket pair is left alone, and #0 fails because memory counts from 1.
    for (const Case& c : std::vector<Case>{{"(#N) x", " x"},
                                           {"(#N:#a=it/he) x", " x"},
                                           {"(#N:#1) x", " x"},
                                           {"(#N:#0=it/he) x", " x"},
                                           {"(#CN:#0=none/one) x", " x"},
                                           {"(#CN:#) x", " x"},
                                           {"(#R) x", " x"},
                                           {"a) b (c", "a) b (c"},
                                           {"(^1) x", " x"},
                                           {"no command", "no command"},
                                           {"(^1oops", "(^1oops"}})
        EXPECT_EQ(One(c.text), c.expected) << c.text;
    memory[0].wordFinal[2] = "7";
    EXPECT_EQ(One("(#N:#1=it/he) x"), " x") << "a pronoun past the alternatives";
}

TEST_F(QuestScriptTest, KeywordTest) {
    EXPECT_FALSE(QuestScript::CorrectWithoutKeyword("it is a cat", "", "it is a"));
    // A sentence that lacks the keyword passes whatever the third argument is.
    EXPECT_TRUE(QuestScript::CorrectWithoutKeyword("it is a dog", "cat", "anything"));
    // The keyword is found regardless of case, and the words around it are then compared with the
    // third argument.
    EXPECT_TRUE(QuestScript::CorrectWithoutKeyword("I see a Cat now", "cat", "i see a now"));
    EXPECT_FALSE(QuestScript::CorrectWithoutKeyword("I see a Cat now", "cat", "hello"));
}

TEST_F(QuestScriptTest, TagCutting) {
    std::string command;
    const auto parts = QuestScript::GetCommandInside("say <b>hi", '<', command);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->first, "say ");
    EXPECT_EQ(parts->second, "hi");
    EXPECT_EQ(command, "b");
    EXPECT_FALSE(QuestScript::GetCommandInside("say [b", '[', command));
    EXPECT_EQ(QuestScript::RemoveScriptTag("No, <color=#ff0000>dog</color>."), "No, dog.");
    // A > with no < before it is ordinary text, so only "<c>" is cut.
    EXPECT_EQ(QuestScript::RemoveScriptTag("a>b<c>d"), "a>bd");
}

TEST_F(QuestScriptTest, ToSingleStringJoinsTheChosenAlternative) {
    EXPECT_EQ(QuestScript::ToSingleString({{"Hello ", "there", "!"}}), "Hello there!");
    engine::Random::InitState(3);
    std::vector<std::string> seen;
    // If both alternatives are equally likely, 40 draws miss one of them with a chance of 2 in
    // 2^40, and the seed makes the run repeatable.
    for (int i = 0; i < 40; ++i) seen.push_back(QuestScript::ToSingleString({{"a"}, {"b"}}));
    EXPECT_THAT(seen, ::testing::Contains("a"));
    EXPECT_THAT(seen, ::testing::Contains("b"));
    EXPECT_EQ(QuestScript::ToSingleString({}), "");
}

} // namespace
