#pragma once
#include "playroom/world/RewardData.h"

#include "engine/json/JsonMapping.h"
#include "engine/text/EnumNames.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zerezore3V {

// A text in two languages; the quest panels show the English one.
struct Message {
    std::string eng;
    std::string chi;
};
ENGINE_JSON(Message, eng, chi)

// When a quest is available.
struct ActiveCondition {
    enum class Type : std::int32_t { Limit = 0, Period = 1, Schedule = 2, KeyQuest = 3, DailyKeyQuest = 4 };
    // Days 1: a daily quest; days 7: a weekly one.
    struct Period {
        std::int32_t days = 0;
    };
    // The start and end date texts.
    struct Schedule {
        std::vector<std::string> dates;
    };
    // The key a key quest or daily key quest waits for.
    struct KeyQuest {
        std::string key;
    };

    Type type = Type::Limit;
    engine::JsonValue data;
};
ENGINE_JSON(ActiveCondition::Period, days)
ENGINE_JSON(ActiveCondition::Schedule, dates)
ENGINE_JSON(ActiveCondition::KeyQuest, key)
ENGINE_JSON(ActiveCondition, type, data)

// What completes a quest.
struct AchieveCondition {
    enum class Type : std::int32_t {
        CorrectChat = 0,
        SpeakScore = 1,
        PlayGame = 2,
        BuyItem = 3,
        ConsumeItem = 4,
        NeedActivity = 5,
        ContinueLogin = 6
    };
    ENGINE_NESTED_ENUM_NAMES(Type, {Type::CorrectChat, "CorrectChat"}, {Type::SpeakScore, "SpeakScore"},
                             {Type::PlayGame, "PlayGame"}, {Type::BuyItem, "BuyItem"},
                             {Type::ConsumeItem, "ConsumeItem"}, {Type::NeedActivity, "NeedActivity"},
                             {Type::ContinueLogin, "ContinueLogin"})
    struct CorrectChat {
        Message question;
        Message answer;
    };
    struct SpeakScore {
        std::int32_t expect_score = 0; // the lowest pronunciation score (0 to 100) that counts
    };
    struct PlayGame {
        std::optional<std::vector<std::string>> game_ids; // absent: every game; empty: none
        std::int32_t score = 0;                           // the lowest score that counts
    };
    struct ItemExchange {
        std::string item_id;     // empty: any item
        std::int32_t amount = 0; // the items that complete the quest
    };
    struct NeedActivity {
        std::int32_t type = 0; // the character need, by its NeedType value
    };
    struct ContinueLogin {
        std::int32_t day = 0; // the login day of the week from which the quest is complete
    };

    Type type = Type::CorrectChat;
    std::int32_t amount = 0;
    engine::JsonValue data;
};
ENGINE_JSON(AchieveCondition::CorrectChat, question, answer)
ENGINE_JSON(AchieveCondition::SpeakScore, expect_score)
ENGINE_JSON(AchieveCondition::PlayGame, game_ids, score)
ENGINE_JSON(AchieveCondition::ItemExchange, item_id, amount)
ENGINE_JSON(AchieveCondition::NeedActivity, type)
ENGINE_JSON(AchieveCondition::ContinueLogin, day)
ENGINE_JSON(AchieveCondition, type, amount, data)

// One quest definition of "Config/QuestDatas".
struct QuestData {
    std::string id;
    std::string icon_uri;
    Message title;
    Message description;
    ActiveCondition active_condition;
    AchieveCondition achieve_condition;
    std::vector<RewardData> rewards;
};
ENGINE_JSON(QuestData, id, icon_uri, title, description, active_condition, achieve_condition, rewards)

// The child's progress on one quest.
struct QuestSaveData {
    std::string id;
    bool completed = false;
    bool claimed = false;
    std::int32_t count = 0;
};
ENGINE_JSON(QuestSaveData, id, completed, claimed, count)

// The claim state of one step of a reward track.
struct ProgressSaveData {
    std::int32_t point = 0;
    bool claimed = false;
};
ENGINE_JSON(ProgressSaveData, point, claimed)

// A key granted by a KeyQuest reward, with the day it was granted.
struct KeyQuestData {
    std::string key;
    std::string create_date;
};
ENGINE_JSON(KeyQuestData, key, create_date)

// The whole quest save, "AllQuestSaved"; a list the file lacks reads as empty.
struct AllQuestSaveData {
    std::vector<QuestSaveData> quests;
    std::vector<ProgressSaveData> daily_progresses;
    std::int32_t daily_point = 0;
    std::string daily_start_date;
    std::string create_date;
    std::vector<KeyQuestData> key_quests;
    std::int32_t weekly_login = 0;
    std::vector<ProgressSaveData> learning_path_progresses;
    std::int32_t total_point = 0;
    std::vector<ProgressSaveData> total_progresses;
};
ENGINE_JSON(AllQuestSaveData, quests, daily_progresses, daily_point, daily_start_date, create_date, key_quests,
            weekly_login, learning_path_progresses, total_point, total_progresses)

} // namespace Zerezore3V
