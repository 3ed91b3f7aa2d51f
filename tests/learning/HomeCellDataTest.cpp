/*
 * Parses home cells from JSON literals, maps their payloads to typed structures and checks which
 * cells count as faulty. Read feeds all three tests, and the payload type is chosen by the caller
 * through MapData's template argument.
 */
#include "learning/HomeCellData.h"

#include "engine/json/JsonUtility.h"

#include <gtest/gtest.h>

namespace {

// A parse error is recorded as a non-fatal failure and yields a default cell, so the caller's
// remaining checks still run.
HomeCellData Read(const char* json) {
    auto cell = engine::JsonUtility::FromJson<HomeCellData>(json);
    EXPECT_TRUE(cell) << cell.error();
    return cell ? *cell : HomeCellData{};
}

// The cell's type says activity, yet with no data even the activity mapping must come back empty.
TEST(HomeCellDataTest, ACellWithoutDataMapsToNothingForEveryPayload) {
    const HomeCellData cell = Read(R"({"_id":"c1","type":1,"format":3,"extra":{"x":1}})");
    EXPECT_EQ(cell._id, "c1");
    EXPECT_EQ(cell.format, HCellFormat::Cell2x2);
    EXPECT_EQ(cell.type, HCellType::LpActivity);
    EXPECT_FALSE(cell.MapData<HCellBase>());
    EXPECT_FALSE(cell.MapData<HLpGame>());
    EXPECT_FALSE(cell.MapData<HLpActivity>());
    EXPECT_FALSE(cell.MapData<HPgGame>());
    EXPECT_FALSE(cell.MapData<HTagGame>());
    EXPECT_FALSE(cell.MapData<DirectorGame>());
    // The undeclared key is dropped: writing the cell back does not carry it.
    EXPECT_EQ(engine::JsonUtility::ToJson(cell).find("extra"), std::string::npos);
}

TEST(HomeCellDataTest, PayloadsReadByTypeAndEachMappingIsFresh) {
    const HomeCellData cell = Read(R"({"_id":"c2","type":1,"data":{"_id":"p","name":"n","level_index":1,
        "unit_index":2,"lesson_index":3,"activity_index":4,"activity_info":{"_id":"a","game_data":[{"game_type":"QUIZ"}]}}})");
    const auto position = cell.MapData<HLpCellBase>();
    ASSERT_TRUE(position);
    EXPECT_EQ(position->_id, "p");
    // Four different numbers make any swap between the index fields visible.
    EXPECT_EQ((std::array{position->level_index, position->unit_index, position->lesson_index, position->activity_index}),
              (std::array{1, 2, 3, 4}));

    auto activity = cell.MapData<HLpActivity>();
    ASSERT_TRUE(activity);
    // Changes the mapped copy to prove that it shares nothing with the cell: the second mapping
    // must still give id "a" and one game.
    activity->activity_info.game_data.clear();
    activity->activity_info._id = "changed";
    const auto again = cell.MapData<HLpActivity>();
    EXPECT_EQ(again->activity_info.Id(), "a");
    EXPECT_EQ(again->activity_info.game_data.size(), 1u);

    // A tag payload has no base: the id and name of the JSON are not read into anything.
    const HomeCellData tag = Read(R"({"type":3,"data":{"_id":"t","name":"x","type":1,"tags":["apple","pear"]}})");
    const auto tagGame = tag.MapData<HTagGame>();
    ASSERT_TRUE(tagGame);
    // The payload has a type of its own: the outer 3 belongs to the cell, and the inner 1 is the
    // tag game's.
    EXPECT_EQ(tagGame->type, HTagGameType::SpeechLab);
    EXPECT_EQ(tagGame->tags.front(), "apple");
    EXPECT_EQ(engine::JsonUtility::ToJson(*tagGame), R"({"type":1,"tags":["apple","pear"]})");

    // The menu record maps its payload the same way, again with separate outer and inner types, 4
    // and 13.
    const auto menu = engine::JsonUtility::FromJson<HomeMenuData>(
        R"({"_id":"m","type":4,"data":{"name":"key_chat","type":13,"color_code":"#45E366"}})");
    ASSERT_TRUE(menu);
    const auto director = menu->MapData<DirectorGame>();
    ASSERT_TRUE(director);
    EXPECT_EQ(director->type, GameDirectorType::PlayGround);
    EXPECT_EQ(director->name, "key_chat");
}

// A fault is an optional value, present when the cell is bad. Formats 4 and -1 lie outside the
// known ones, while 3 is accepted. "#45E3" has too few digits, and "#45ZZ66" has the right length
// but letters that are not hexadecimal.
TEST(HomeCellDataTest, FaultsNameUnknownFormatsAndBadDirectorColours) {
    struct Case {
        const char* json;
        bool faulty;
    };
    for (const Case& c : {
             Case{R"({"format":3})", false},
             Case{R"({"format":4})", true},
             Case{R"({"format":-1})", true},
             Case{R"({"type":4,"data":{"color_code":"#45E366"}})", false},
             Case{R"({"type":4,"data":{"color_code":"#45E3"}})", true},
             Case{R"({"type":4,"data":{"color_code":"#45ZZ66"}})", true},
             // A colour matters only for director cells.
             Case{R"({"type":2,"data":{"color_code":"bad"}})", false},
         })
        EXPECT_EQ(HomeCellFault(Read(c.json)).has_value(), c.faulty) << c.json;
}

} // namespace
