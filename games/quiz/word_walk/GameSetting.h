#pragma once
#include "engine/json/JsonMapping.h"
#include "engine/json/JsonUtility.h"

#include <cstdint>
#include <string>

// The setting of one race; in a room it travels as the code-0 message.
struct GameSetting {
    std::string game_type;
    std::string data_type;
    std::string category_list; // category names separated by commas
    std::int32_t amount = 0;
    std::int32_t game_time = 0; // minutes; 3000 or more means no limit
    std::int32_t max_player = 0;
    bool repeat_answer = false;
    std::string custom_setting; // JSON text of the game's own record

    template <typename T>
    void SetCustomSetting(const T& record) {
        custom_setting = engine::JsonUtility::ToJson(record);
    }
    // The game's record: its defaults when none is set (or it does not read).
    template <typename T>
    T GetCustomSetting() const {
        if (custom_setting.empty()) return T{};
        auto parsed = engine::JsonUtility::FromJson<T>(custom_setting);
        return parsed ? std::move(*parsed) : T{};
    }
};
ENGINE_JSON(GameSetting, game_type, data_type, category_list, amount, game_time, max_player, repeat_answer,
            custom_setting)

// The word walk's own part of the setting: the track's field theme.
struct WWSettingExtension {
    std::int32_t fieldId = 0;
    std::string user_id;
    std::string quiz_name;
};
ENGINE_JSON(WWSettingExtension, fieldId, user_id, quiz_name)
