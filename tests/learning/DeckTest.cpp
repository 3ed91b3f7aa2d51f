/*
 * Covers the records of a card deck and the preparation that makes them playable. Decks and story
 * games are read from JSON, then Init on a card works out which letters to hide, splits the
 * homophones and draws the sound flag; Init on a deck does this for its cards and reports whether
 * they succeeded. Letter positions count UTF-16 units, so accented words appear among the cases.
 * Random draws are seeded to make them repeatable.
 */
#include "learning/Deck.h"
#include "learning/StoryGameData.h"
#include "tests/support/LogCapture.h"

#include "engine/graphics/Texture2D.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"
#include "engine/text/Utf16.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Positions = std::vector<std::int32_t>;

TEST(DeckRecordsTest, ReadsTheDeckWithItsContentSetAndDefaults) {
    auto deck = engine::JsonUtility::FromJson<Deck>(R"({
        "learned_words":[{"word":"cat"}], "_id":"d1", "name":"Animals", "access":true, "bgm_uri":"bgm.mp3",
        "cards":[{"_id":"c1","text":"cat","missing_index":"1","homophone":"kat","is_sprite_sheet":true,
                  "sprite_sheet_data":{"column":4,"row":2,"frame_ms":80,"loop_count":3}},
                 {"_id":"c2","text":"dog","isMatchSound":false}]})");
    ASSERT_TRUE(deck) << deck.error();
    EXPECT_EQ(deck->learned_words.size(), 1u);
    EXPECT_EQ(deck->name, "Animals");
    ASSERT_EQ(deck->cards.size(), 2u);
    const WordCard& first = deck->cards[0];
    EXPECT_TRUE(first.isMatchSound);
    // Reading keeps "homophone" as plain text; the list is filled later by Init.
    EXPECT_TRUE(first.homophoneList.empty());
    EXPECT_EQ(first.sprite_sheet_data.column, 4);
    EXPECT_EQ(first.sprite_sheet_data.loop_count, 3);
    EXPECT_FALSE(deck->cards[1].isMatchSound);

    // Written back, the content-set keys come first and a card keeps its key order.
    const std::string written = engine::JsonUtility::ToJson(*deck);
    // A search backwards that may start no later than position 0 can match only there, so this
    // tests for a prefix.
    EXPECT_EQ(written.rfind(R"({"learned_words":)", 0), 0u) << written;
    EXPECT_NE(written.find(R"("cards":[{"_id":"c1","img_uri":"","text":"cat","missing_index":"1","missingWord":[])"),
              std::string::npos)
        << written;
    auto again = engine::JsonUtility::FromJson<Deck>(written);
    ASSERT_TRUE(again) << again.error();
    // Compares the texts of two writes, which shows that reading back what was written loses
    // nothing that gets written.
    EXPECT_EQ(engine::JsonUtility::ToJson(*again), written);

    auto category = engine::JsonUtility::FromJson<DeckCategory>(R"({"category":"zoo","name_list":[{"_id":"d1"}]})");
    ASSERT_TRUE(category) << category.error();
    ASSERT_EQ(category->name_list.size(), 1u);
    EXPECT_EQ(category->name_list[0]._id, "d1");
}

TEST(DeckRecordsTest, ConstructorsStartWithoutHomophonesAndMatchingSound) {
    const WordCard blank;
    EXPECT_TRUE(blank.isMatchSound);
    EXPECT_TRUE(blank.homophone.empty());
    EXPECT_TRUE(blank.homophoneList.empty());

    const WordCard card("cat", "0,2", "cat.png", false);
    EXPECT_EQ(card.text, "cat");
    EXPECT_EQ(card.missing_index, "0,2");
    EXPECT_EQ(card.img_uri, "cat.png");
    EXPECT_FALSE(card.isMatchSound);
    EXPECT_TRUE(card.homophoneList.empty());
}

TEST(DeckRecordsTest, ReadsStoryGames) {
    auto stories = engine::JsonUtility::FromJson<std::vector<StoryGameData>>(R"([{
        "name":"Farm","_id":"s1","img_uri":"farm.png",
        "activities":[{"_id":"a1","title":"Milk","icon":"i.png","config":"{\"x\":1}",
                       "game_data":[{"game_id":"g1","game_type":"QUIZ","sub_id_list":["q1","q2"]},
                                    {"game_type":"TTS"}]}]}])");
    ASSERT_TRUE(stories) << stories.error();
    ASSERT_EQ(stories->size(), 1u);
    const ActivitiesData& activity = (*stories)[0].activities.at(0);
    // The configuration is JSON held in a string: reading removes the escapes but leaves the
    // content as text.
    EXPECT_EQ(activity.config, R"({"x":1})");
    ASSERT_EQ(activity.game_data.size(), 2u);
    EXPECT_EQ(activity.game_data[0].sub_id_list, (std::vector<std::string>{"q1", "q2"}));
    EXPECT_TRUE(activity.game_data[1].game_id.empty());
    EXPECT_TRUE(activity.game_data[1].sub_id_list.empty());
}

// Random hiding: the number of kept positions grows with the word's length,
// never two positions hold the same letter, and every count up to the
// number of attempts turns up over enough draws.
struct RandomCase {
    const char* word;
    // The largest number of hidden letters expected for the word: 1 for three or five letters, 2
    // for six or seven, 3 for the words of eight and eleven.
    std::size_t most;
};

TEST(WordCardInitTest, RandomPositionsFollowTheWordLength) {
    const RandomCase cases[] = {{"cat", 1}, {"horse", 1}, {"planet", 2}, {"rabbits", 2}, {"elephant", 3},
                                {"grasshopper", 3}, {"\xC3\xA9t\xC3\xA9", 1}};
    for (const RandomCase& c : cases) {
        const std::u16string letters = engine::ToUtf16(c.word);
        std::set<std::size_t> counts;
        for (int seed = 0; seed < 300; ++seed) {
            // Seeding before the draw ties a failure to the seed named in its message, so it can
            // be repeated.
            engine::Random::InitState(seed);
            WordCard card(c.word, "", "", true);
            ASSERT_TRUE(card.Init()) << c.word;
            counts.insert(card.missingWord.size());
            std::set<char16_t> hidden;
            for (std::int32_t position : card.missingWord) {
                ASSERT_GE(position, 0);
                ASSERT_LT(position, static_cast<std::int32_t>(letters.size())) << c.word;
                // insert reports false for a letter already in the set, so hiding both "e"s of
                // "elephant" in one draw would fail here.
                EXPECT_TRUE(hidden.insert(letters[position]).second) << c.word << " seed " << seed;
            }
        }
        // The set is ordered: its first element is the fewest letters hidden in the 300 draws and
        // its last the most. A successful draw therefore hides at least one letter.
        EXPECT_EQ(*counts.begin(), 1u) << c.word;
        EXPECT_EQ(*counts.rbegin(), c.most) << c.word;
    }
}

struct ListedCase {
    const char* text;
    const char* missing_index;
    Positions expected;
};

// Spaces around a number are ignored, and a repeat is dropped in favour of its first place. The
// order is kept rather than sorted: "4,1,4,1" gives 4, then 1.
TEST(WordCardInitTest, ListedPositionsAreReadInOrderWithoutRepeats) {
    const ListedCase cases[] = {
        {"cat", "0, 2,0", {0, 2}},
        {"cat", " 1 ", {1}},
        {"kitten", "4,1,4,1", {4, 1}},
        {"caf\xC3\xA9", "3", {3}},  // counted in UTF-16 units, not bytes
    };
    for (const ListedCase& c : cases) {
        WordCard card(c.text, c.missing_index, "", true);
        ASSERT_TRUE(card.Init()) << c.missing_index;
        EXPECT_EQ(card.missingWord, c.expected) << c.missing_index;
    }
}

// An empty word fails whatever the index text says. An empty piece between or after commas is an
// error too, and in the last case position 4 is outside the four UTF-16 units of the word although
// it has five bytes.
TEST(WordCardInitTest, AnEmptyWordOrAPositionOutsideItFails) {
    const ListedCase cases[] = {
        {"", "", {}},      {"", "0", {}},       {"cat", "3", {}},  {"cat", "-1", {}},
        {"cat", "x", {}},  {"cat", "0,,1", {}}, {"cat", "1,", {}}, {"caf\xC3\xA9", "4", {}},
    };
    for (const ListedCase& c : cases) {
        // Created anew for each case, so the count below covers the messages of a single Init.
        testing_support::LogCapture logs;
        WordCard card(c.text, c.missing_index, "", true);
        card.missingWord = {0, 1, 2};  // as stored from an earlier run
        EXPECT_FALSE(card.Init()) << '"' << c.text << "\" / \"" << c.missing_index << '"';
        // A failure leaves no positions at all: the stored ones are gone, and so is the valid 0
        // read before the gap in "0,,1".
        EXPECT_TRUE(card.missingWord.empty()) << c.missing_index;
        EXPECT_EQ(logs.Count(engine::LogType::Error), 1u) << c.missing_index;
    }
}

TEST(WordCardInitTest, SplitsHomophonesClearsThePictureAndDrawsTheSoundFlag) {
    WordCard card("sea", "0", "", true);
    card.homophone = "see,,c ";
    card.img = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2), {0, 0, 2, 2}, {0.5f, 0.5f});
    ASSERT_NE(card.img, nullptr);
    std::set<bool> flags;
    for (int seed = 0; seed < 40; ++seed) {
        engine::Random::InitState(seed);
        ASSERT_TRUE(card.Init());
        flags.insert(card.isMatchSound);
    }
    // Unlike the position list, homophones keep empty pieces and spaces as they stand. Three
    // entries after 40 runs also show that Init replaces the list instead of adding to it.
    EXPECT_EQ(card.homophoneList, (std::vector<std::string>{"see", "", "c "}));
    EXPECT_EQ(card.img, nullptr);
    // Init draws the flag anew, whatever the constructor was given; both values have to turn up
    // within the 40 seeds.
    EXPECT_EQ(flags.size(), 2u);

    WordCard plain("sun", "", "", true);
    plain.homophoneList = {"kept"};
    ASSERT_TRUE(plain.Init());
    // Without homophone text there is nothing to split, and a list that is already there stays
    // untouched.
    EXPECT_EQ(plain.homophoneList, (std::vector<std::string>{"kept"}));
}

// The failing card sits in the middle on purpose: position 7 is outside "dog", yet "sun" after it
// must still be prepared. The deck's result is false if a card fails.
TEST(DeckTest, InitPreparesEveryCardAndReportsAFailedOne) {
    Deck deck;
    deck.cards = {WordCard("cat", "2", "", true), WordCard("dog", "7", "", true), WordCard("sun", "0,1", "", true)};
    testing_support::LogCapture logs;
    EXPECT_FALSE(deck.Init());
    EXPECT_EQ(deck.cards[0].missingWord, Positions{2});
    EXPECT_TRUE(deck.cards[1].missingWord.empty());
    EXPECT_EQ(deck.cards[2].missingWord, (Positions{0, 1}));
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "\"dog\""));

    deck.cards.erase(deck.cards.begin() + 1);
    // With the bad card removed, a second Init over the two cards prepared earlier succeeds.
    EXPECT_TRUE(deck.Init());
}

TEST(DeckTest, GetURIListsCardMediaThenTheDecksWithoutEmptyEntries) {
    Deck deck;
    deck.cards.resize(2);
    deck.cards[0].img_uri = "cat.png";
    deck.cards[0].sound_uri = "cat.mp3";
    deck.cards[0].missing_sound_uri = "c.mp3";
    deck.cards[1].img_uri = "cat.png";
    deck.cards[1].sound_uri = "cats.mp3";
    deck.introduction_voice_uri = "intro.mp3";
    deck.background_image_uri = "bg.png";

    // A card returns three places in fixed order, picture, sound and missing sound, and leaves an
    // unset one as an empty string. The deck filters those out.
    EXPECT_EQ(deck.cards[1].GetURI(), (std::vector<std::string>{"cat.png", "cats.mp3", ""}));
    // Repeats are kept: "cat.png" is listed once for each of the two cards that use it.
    EXPECT_EQ(deck.GetURI(),
              (std::vector<std::string>{"cat.png", "cat.mp3", "c.mp3", "cat.png", "cats.mp3", "intro.mp3", "bg.png"}));
}

} // namespace
