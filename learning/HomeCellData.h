#pragma once
#include "learning/UnitInfo.h"

#include "engine/json/JsonMapping.h"
#include "engine/json/JsonUtility.h"
#include "engine/json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The home page as the server sends it: topics hold groups, groups hold
// cells. A cell's payload travels as raw JSON and is decoded on demand by
// MapData<T>, the type following the cell's `type`. Enumerations travel as
// their integer values; undeclared keys are dropped.

enum class HCellType { LpGame = 0, LpActivity = 1, PgGame = 2, TagGame = 3, Director = 4 };
// The footprint of a tile in units of the home grid.
enum class HCellFormat { Cell1x1 = 0, Cell2x1 = 1, Cell1x2 = 2, Cell2x2 = 3 };
enum class HPgGameType {
    Book = 0,
    Video = 1,
    SnapGame = 2,
    RunningGame = 3,
    DrivingGame = 4,
    SquenceGame = 5,
    Quiz = 6,
    DDv2 = 7,
    Labyrinth = 8,
    ShootingArrow = 9,
    CookingGame = 10,
    FlashCardGame = 11,
    RepeatGame = 12,
    LuckyWheel = 13,
};
enum class HTagGameType { Dictionary = 0, SpeechLab = 1, ShortStory = 2 };
// Destinations of director cells; the home subsystem's game director takes
// this as its own Type.
enum class GameDirectorType {
    LearningPath = 0,
    ChatRoom = 1,
    SpeechLab = 2,
    Video = 3,
    MiniChat = 4,
    QuitToGo = 5,
    ESL = 6,
    QuizGame = 7,
    Dictionary = 8,
    Assignment = 9,
    GamePanel = 10,
    AiClass = 11,
    Competition = 12,
    PlayGround = 13,
};

// Payloads, by cell type.
struct HCellBase {
    std::string _id;
    std::string name;  // for director payloads, the localisation key of the title
};
ENGINE_JSON(HCellBase, _id, name)

// Any learning-path cell, read for its zero-based position.
struct HLpCellBase : HCellBase {
    std::int32_t level_index = 0;
    std::int32_t unit_index = 0;
    std::int32_t lesson_index = 0;
    std::int32_t activity_index = 0;
};
ENGINE_JSON_DERIVED(HLpCellBase, HCellBase, level_index, unit_index, lesson_index, activity_index)

struct HLpGame : HLpCellBase {
    GameData game_data;
};
ENGINE_JSON_DERIVED(HLpGame, HLpCellBase, game_data)

struct HLpActivity : HLpCellBase {
    ActivityInfo activity_info;
};
ENGINE_JSON_DERIVED(HLpActivity, HLpCellBase, activity_info)

struct HPgGame : HCellBase {
    HPgGameType type = HPgGameType::Book;
    std::string game_id;
};
ENGINE_JSON_DERIVED(HPgGame, HCellBase, type, game_id)

// Not a HCellBase: it has no id or name of its own.
struct HTagGame {
    HTagGameType type = HTagGameType::Dictionary;
    std::vector<std::string> tags;  // the first one is used
};
ENGINE_JSON(HTagGame, type, tags)

struct DirectorGame : HCellBase {
    GameDirectorType type = GameDirectorType::LearningPath;
    std::string color_code;  // "#RRGGBB": title outline and frame of the tile
};
ENGINE_JSON_DERIVED(DirectorGame, HCellBase, type, color_code)

// Decodes a raw payload as T; none for a null payload or one that is not a T.
// Every call makes a fresh object, so changes to it are not kept.
template <typename T>
std::optional<T> MapPayload(const engine::JsonValue& data) {
    if (data.is_null()) return std::nullopt;
    auto decoded = engine::JsonUtility::FromJsonValue<T>(data);
    if (!decoded) return std::nullopt;
    return std::move(*decoded);
}

// One entry of a sub-menu or of the home menu carousel.
struct HomeMenuData {
    std::string _id;
    std::string img_uri;
    std::string title;
    HCellType type = HCellType::LpGame;
    engine::JsonValue data;

    template <typename T>
    std::optional<T> MapData() const { return MapPayload<T>(data); }
};
ENGINE_JSON(HomeMenuData, _id, img_uri, title, type, data)

// One tile of the home page.
struct HomeCellData {
    std::string _id;
    HCellFormat format = HCellFormat::Cell1x1;
    std::string img_uri;
    std::string title;
    HCellType type = HCellType::LpGame;
    engine::JsonValue data;
    bool played = false;         // computed: the id is in the child's played cells
    std::int32_t run_index = 0;  // computed: the next game of an activity cell
    bool unlinked = false;       // shown dimmed and passed over by the next-cell choice
    std::vector<HomeCellData> subCellData;  // computed by the home page layout
    std::vector<HomeMenuData> childCellData;

    template <typename T>
    std::optional<T> MapData() const { return MapPayload<T>(data); }
};
ENGINE_JSON(HomeCellData, _id, format, img_uri, title, type, data, played, run_index, unlinked, subCellData,
            childCellData)

// Why a cell cannot be shown (a footprint the grid does not know, or a
// director colour that does not parse); none for a showable cell.
std::optional<std::string> HomeCellFault(const HomeCellData& cell);

struct HomeGroupData {
    std::string _id;
    std::string title;
    std::string img_uri;
    bool is_quiz = false;
    std::vector<HomeCellData> cell_datas;
    float percentComplete = 0.0f;  // computed: played cells over all cells, in percent
};
ENGINE_JSON(HomeGroupData, _id, title, img_uri, is_quiz, cell_datas, percentComplete)

struct HomeTopicData {
    std::string _id;
    std::string title;
    std::vector<HomeGroupData> group_datas;
    std::string quiz_game_id;
    float percentComplete = 0.0f;  // computed: mean of the groups that are not quizzes
    std::int32_t level = 0;        // computed from the learning path's level mapping
};
ENGINE_JSON(HomeTopicData, _id, title, group_datas, quiz_game_id, percentComplete, level)
