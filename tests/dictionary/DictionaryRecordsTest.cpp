/*
 * Checks the dictionary's record types on their own, with no scene or server. JSON text is parsed
 * into them, and the tests then read back default values, media lists, stars and animation data.
 * The longest test follows the data that an entry and its quiz copy share, by changing one object
 * and looking for the change in the other.
 */
#include "seams/dictionary/DicLibraryData.h"
#include "seams/dictionary/DicPhonicsData.h"

#include "engine/json/JsonUtility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::JsonUtility::FromJson;
using Links = std::vector<std::string>;

TEST(DictionaryRecordsTest, MissingKeysKeepTheConstructorValues) {
    // The key "extra" has no use in this test beyond showing that an unexpected object does not
    // make parsing fail.
    auto card = FromJson<Dic_WordCard>(R"({"word": "cat", "extra": {"school": 1}})");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->columns, 1);
    EXPECT_EQ(card->rows, 1);
    EXPECT_EQ(card->frame_ms, 100);
    EXPECT_EQ(card->loop_count, -1);
    EXPECT_EQ(card->star, 0);
    auto part = FromJson<DicPhoniceWordData>(R"({"phone": "c"})");
    ASSERT_TRUE(part);
    EXPECT_EQ(part->playWith, -1);
    EXPECT_EQ(part->repeat, 0);
    EXPECT_FALSE(part->skip);
    auto entry = FromJson<DicPhonicsData>(R"({"word": "cat"})");
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->phonicSound.empty());
    // An entry without a sheet still has a descriptor that can be followed. Its values start at 0,
    // unlike those of a card, which start at 1, 1, 100 and -1.
    EXPECT_EQ(entry->sprite_sheet_data->column, 0);
    EXPECT_EQ(entry->sprite_sheet_data->loop_count, 0);
    EXPECT_FALSE(entry->quizMode);
    EXPECT_EQ(Dic_Img_Animation::Of(*card).tapSpriteSheet.frame_ms, 0) << "no animation keeps the descriptor empty";
}

TEST(DictionaryRecordsTest, MediaListsKeepTheirOrderAndDropEmpties) {
    auto entry = FromJson<DicPhonicsData>(R"({"soundUri": "w", "start_word_sfx_uri": "s", "sound_sfx_uri": "e",
        "img_uri": "p", "phonicSound": [{"soundUri": "1", "suggest_sound_uri": "1s", "suggest_video_uri": "1v"},
        {"soundUri": "", "suggest_video_uri": "2v"}]})");
    ASSERT_TRUE(entry);
    // The entry's own sounds come first, then its picture, then each part's sound, suggested sound
    // and suggested video. The second part has an empty sound and no suggested sound, so it adds
    // only "2v" and the list ends with eight links.
    EXPECT_EQ(entry->GetURIAll(), (Links{"w", "s", "e", "p", "1", "1s", "1v", "2v"}));
    EXPECT_EQ(entry->GetURI(), Links{"p"});

    DicPhonicsData empty;
    EXPECT_TRUE(empty.GetURIAll().empty());
    EXPECT_EQ(empty.GetURI(), Links{""}) << "the picture alone, also when empty";
}

TEST(DictionaryRecordsTest, AQuizCopySharesTheSourcesSheetAndPartsUnderItsOwnId) {
    auto source = FromJson<DicPhonicsData>(R"({"_id": "w1", "word": "cat", "word_ch": "mao", "mic_duration": "4",
        "sprite_sheet_data": {"column": 2, "row": 3, "frame_ms": 90, "loop_count": -1},
        "phonicSound": [{"phone": "c"}]})");
    ASSERT_TRUE(source);
    DicPhonicsData quiz;
    // The texts are copied and the id gets the prefix "quiz_", while the sheet and the list of
    // parts become common to both entries.
    quiz.SetUpQuiz(*source);
    EXPECT_EQ(quiz._id, "quiz_w1");
    EXPECT_TRUE(quiz.quizMode);
    EXPECT_FALSE(source->quizMode);
    EXPECT_EQ(quiz.GetWord(), "cat");
    EXPECT_EQ(quiz.word_ch, "mao");
    EXPECT_EQ(quiz.mic_duration, "4");
    EXPECT_EQ(quiz.sprite_sheet_data->row, 3);
    // Both changes are made through the quiz and looked for in the source, whose parts go from one
    // to two.
    quiz.phonicSound.emplace_back().phone = "at";
    quiz.sprite_sheet_data->frame_ms = 120;
    ASSERT_EQ(source->phonicSound.size(), 2u) << "a part added to the copy is in the source";
    EXPECT_EQ(source->phonicSound[1].phone, "at");
    EXPECT_EQ(source->sprite_sheet_data->frame_ms, 120);
    quiz.word = "dog";
    EXPECT_EQ(source->word, "cat") << "the texts are copies";

    // A copy of the quiz entry, as a play list holds it, keeps the sharing;
    // a plain copy of the source does not.
    std::vector<DicPhonicsData> list;
    list.push_back(std::move(quiz));
    // Growing the list moves its elements to new storage, and the sharing has to survive that as
    // well as the move into the list.
    list.resize(8);
    // This copy is taken while the source has two parts and gets its own list, so the third part
    // added next does not reach it.
    DicPhonicsData copy = *source;
    list[0].phonicSound.emplace_back().phone = "s";
    EXPECT_EQ(source->phonicSound.size(), 3u);
    EXPECT_EQ(copy.phonicSound.size(), 2u);
    auto again = FromJson<DicPhonicsData>(engine::JsonUtility::ToJson(*source));
    ASSERT_TRUE(again) << "the shared fields are written as their values";
    EXPECT_EQ(again->phonicSound.size(), 3u);
    EXPECT_EQ(again->sprite_sheet_data->frame_ms, 120);
}

TEST(DictionaryRecordsTest, StarRowsLandOnTheirCardsAndTheLastRowWins) {
    auto category = FromJson<Dic_Category>(R"({"library_id": "L", "groupsCategory": {"groups": [
        {"name": "pets", "words": [{"_id": "a", "star": 1}, {"_id": "b", "star": 2}, {"_id": "c", "star": 3}]},
        {"name": "farm", "words": [{"_id": "a"}]}]}})");
    ASSERT_TRUE(category);
    auto rows = FromJson<std::vector<Dic_GetStar>>(
        R"([{"word_id": "a", "star": "2"}, {"word_id": "a", "star": "3"}, {"word_id": "b", "star": "x"},
            {"word_id": "zz", "star": "1"}])");
    ASSERT_TRUE(rows);
    // Card a takes 2 and then 3, b keeps 2 because "x" is no number, c has no row, and the row for
    // zz finds no card.
    category->SetStars(*rows);
    const auto& groups = category->groupsCategory.groups;
    EXPECT_EQ(groups[0].words[0].star, 3) << "the last row wins";
    EXPECT_EQ(groups[0].words[1].star, 2) << "a star that is not an integer is ignored";
    EXPECT_EQ(groups[0].words[2].star, 3) << "a card without a row keeps its star";
    // This card came without a star, so its 3 can only come from the row: a row is not used up by
    // the first card it matches.
    EXPECT_EQ(groups[1].words[0].star, 3) << "every card of that id";
}

TEST(DictionaryRecordsTest, ACardsAnimationCopiesItsSheet) {
    Dic_WordCard card;
    // This flag decides whether the sheet is filled; without it the descriptor keeps its zeros,
    // whatever the card's other fields hold.
    card.isHasAnimation = true;
    card.ani_uri = "sheet.png";
    card.columns = 4;
    card.rows = 2;
    const Dic_Img_Animation animation = Dic_Img_Animation::Of(card);
    EXPECT_TRUE(animation.isHasAnimation);
    EXPECT_EQ(animation.ani_uri, "sheet.png");
    EXPECT_EQ(animation.tapSpriteSheet.column, 4);
    EXPECT_EQ(animation.tapSpriteSheet.row, 2);
    // Neither value was set above, so 100 and -1 are the card's defaults carried over in place of
    // the descriptor's own zeros.
    EXPECT_EQ(animation.tapSpriteSheet.frame_ms, 100);
    EXPECT_EQ(animation.tapSpriteSheet.loop_count, -1);
}

} // namespace
