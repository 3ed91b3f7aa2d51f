// The easy spelling game played from a lesson against the loopback server:
// its word row and letter cards, drags onto the slots, the hint, the
// celebration and the next word, object input and faulty decks.
#include "tests/activities/tracing/SpellingFixture.h"

#include "activities/tracing/spelling/EasySpellingIconController.h"

#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <set>

namespace {

using spelling_testing::EasySpellingGameUIController;
using spelling_testing::SpellingFixture;
using spelling_testing::State;
using spelling_testing::Upper;

using SpellingGameTest = SpellingFixture;
using WordSize = EasySpellingGameUIController::WordSize;

TEST(SpellingWordSize, LengthsGiveTheSizeClassesAndFonts) {
    const std::tuple<std::size_t, WordSize, int> cases[] = {
        {3, WordSize::xs, 140}, {4, WordSize::s, 140}, {5, WordSize::m, 100}, {6, WordSize::m, 100},
        {7, WordSize::l, 60},   {8, WordSize::l, 60},  {9, WordSize::xl, 35}, {10, WordSize::xl, 35}};
    for (const auto& [length, size, font] : cases) {
        EXPECT_EQ(EasySpellingGameUIController::GetWordSize(length), size) << length;
        EXPECT_EQ(EasySpellingGameUIController::FontSizeOf(size), font) << length;
    }
}

// The missing letters and 3 to 1 distinct wrong ones make the four cards;
// only the missing ones carry the word's prompt.
void ExpectChoices(const std::array<MixAndMatch::ChoiceData, 4>& choices, const std::string& word,
                   const std::vector<int>& missing) {
    std::multiset<std::string> letters;
    std::set<std::string> wrong;
    std::set<std::string> wanted;
    for (int at : missing) wanted.insert(Upper(word.substr(static_cast<std::size_t>(at), 1)));
    for (const auto& choice : choices) {
        letters.insert(Upper(choice.word));
        if (!wanted.contains(Upper(choice.word))) {
            wrong.insert(Upper(choice.word));
            EXPECT_TRUE(choice.missing_tts_message.empty()) << "a wrong letter carries no prompt";
        } else {
            EXPECT_EQ(choice.missing_tts_message, "find " + word);
        }
    }
    for (const std::string& letter : wanted) EXPECT_EQ(letters.count(letter), 1u) << letter;
    EXPECT_EQ(wrong.size(), 4u - missing.size()) << "distinct wrong letters";
}

// A deck of three words played by drags: each word's cards, the size of its
// letters, the upper-case first slot; a wrong letter and a right letter on
// another missing slot both count wrong; the icon shows its correct sprite
// from the first right letter on; the hint runs on the first word only; the
// last word ends the game once.
TEST_F(SpellingGameTest, ADeckIsSpelledByDraggingLetters) {
    const std::string prompt = R"(,"missing_tts_message":"find )";
    OneDeck(Word("cat", "1", prompt + R"(cat")") + "," + Word("dogs", "0,2", prompt + R"(dogs")") + "," +
            Word("rabbit", "1,2,5", prompt + R"(rabbit")"));
    OpenActivity();
    ASSERT_TRUE(Await([] { return Found() && Manager().state == State::waiting_input; }));
    EXPECT_TRUE(Ui().fingerObj->gameObject()->activeSelf()) << "the hint on the first word";
    EXPECT_FALSE(Manager().isDrag);
    AwaitWord(3);
    EXPECT_FALSE(Ui().fingerObj->gameObject()->activeSelf());
    ExpectChoices(Manager().choices, "cat", {1});
    EXPECT_EQ(SlotAt(0).charText->text(), "C");
    EXPECT_EQ(SlotAt(2).charText->text(), "t");
    EXPECT_EQ(SlotAt(0).charText->fontSize(), 140);
    std::string wrong;
    for (const auto& choice : Manager().choices)
        if (Upper(choice.word) != "A") wrong = choice.word;
    DropLetter(wrong, 1);
    EXPECT_EQ(Manager().state, State::waiting_input);
    EXPECT_TRUE(SlotAt(1).charText->text().empty());
    DropLetter("a", 1);
    EXPECT_EQ(Manager().state, State::result);
    EXPECT_EQ(SlotAt(1).charText->text(), "a");
    EXPECT_EQ(Ui().iconList.at(0)->image->sprite(), Ui().iconList.at(0)->correctImage);

    AwaitWord(4);
    EXPECT_FALSE(Ui().fingerObj->gameObject()->activeSelf()) << "no hint on the second word";
    ExpectChoices(Manager().choices, "dogs", {0, 2});
    DropLetter("g", 0);
    EXPECT_TRUE(SlotAt(0).charText->text().empty()) << "a right letter on another slot is wrong";
    EXPECT_TRUE(SlotAt(2).charText->text().empty());
    DropLetter("d", 0);
    EXPECT_EQ(Manager().state, State::waiting_input);
    EXPECT_EQ(Ui().iconList.at(1)->image->sprite(), Ui().iconList.at(1)->correctImage);
    DropLetter("g", 2);
    EXPECT_EQ(Manager().state, State::result);

    AwaitWord(6);
    ExpectChoices(Manager().choices, "rabbit", {1, 2, 5});
    EXPECT_EQ(SlotAt(0).charText->fontSize(), 100);
    SolveWord();
    ASSERT_TRUE(Await([this] { return ended == 1; }));
    EXPECT_EQ(Manager().state, State::gameover);
    Wait(3.0f);
    EXPECT_EQ(ended, 1);
}

// A word finished while its clip still plays: the end of the clip and the end
// of the celebration both come, and the game moves on by one word.
TEST_F(SpellingGameTest, AFinishedWordMovesOnOnce) {
    OneDeck(Word("cat", "0", R"(,"sound_uri":")" + Media("long-cat.wav") + "\"") + "," + Word("dog", "0") + "," +
            Word("bee", "0"));
    OpenActivity();
    AwaitWord(3);
    DropLetter("c", 0);
    AwaitWord(3);
    EXPECT_EQ(Manager().currenrCardIndex, 1);
    Wait(8.0f);
    EXPECT_EQ(Manager().currenrCardIndex, 1);
    EXPECT_EQ(Manager().state, State::waiting_input);
}

// A letter placed on the screen and recognised counts for its missing slot;
// another letter counts wrong.
TEST_F(SpellingGameTest, ARecognisedObjectFillsItsMissingLetter) {
    OneDeck(Word("sun", "0,2") + "," + Word("dog", "0"));
    OpenActivity();
    AwaitWord(3);
    ObjectInputManager* objects = ObjectInputManager::instance();
    ASSERT_TRUE(objects);
    objects->SetActive(true);
    objects->OnRecognise.Invoke(RecogniseData("x", {}));
    EXPECT_EQ(Manager().state, State::waiting_input);
    EXPECT_TRUE(SlotAt(2).charText->text().empty());
    objects->OnRecognise.Invoke(RecogniseData("N", {}));
    EXPECT_EQ(SlotAt(2).charText->text(), "n");
    EXPECT_EQ(Manager().state, State::waiting_input);
    objects->OnRecognise.Invoke(RecogniseData("s", {}));
    EXPECT_EQ(Manager().state, State::result);
}

// A card whose picture does not download goes on without it.
TEST_F(SpellingGameTest, APictureThatFailsLeavesItsCardWithout) {
    OneDeck(Word("missing", "0") + "," + Word("dog", "0"));
    OpenActivity();
    AwaitWord(7);
    EXPECT_FALSE(Manager().deck.cards[0].img);
    EXPECT_TRUE(Manager().deck.cards[1].img);
}

struct BadDeck {
    friend void PrintTo(const BadDeck& c, std::ostream* out) { *out << c.name; }
    const char* name;
    const char* text;
    const char* missing;
    const char* message;
};

class SpellingBadContentTest : public SpellingFixture, public ::testing::WithParamInterface<BadDeck> {};

TEST_P(SpellingBadContentTest, EndsInTheFaultyContentDialog) {
    const BadDeck& bad = GetParam();
    OneDeck(Word(bad.text, bad.missing));
    OpenActivity();
    ExpectFaultyContent(std::string(bad.message) + "\n> Fix on Web Tools");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpellingBadContentTest,
    ::testing::Values(BadDeck{"FourMissing", "kitten", "0,1,2,4", "More than three missing letters: kitten"},
                      BadDeck{"LetterMissingTwice", "apple", "1,2", "A letter missing twice: apple"},
                      BadDeck{"IndexOutsideTheWord", "cat", "7", "A word of the deck cannot be played"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpellingGameTest, NoListedDeckEndsInTheFaultyContentDialog) {
    OneGameOf(kType, R"("d")");
    games["g1"] = R"([{"_id":"other","cards":[]}])";
    OpenActivity();
    ExpectFaultyContent("No content set of sub_id_list in the game data\n> Fix on Web Tools");
}

} // namespace
