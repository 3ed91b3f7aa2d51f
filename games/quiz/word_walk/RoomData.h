#pragma once
#include "games/quiz/word_walk/GameSetting.h"

#include "engine/json/JsonMapping.h"
#include "engine/json/JsonUtility.h"
#include "engine/text/EnumNames.h"

#include <cstdint>
#include <string>
#include <vector>

// A member of a room.
struct Client {
    std::string socket;
    std::string user_id;
    std::string username; // the member's key everywhere
    std::int32_t characterId = 0;
    std::int32_t score = 0;
    std::int32_t stage = 0;
    std::int32_t status = 1;
};
ENGINE_JSON(Client, socket, user_id, username, characterId, score, stage, status)

// A room of the multiplayer race. No room service exists here: the records are read and written only.
struct RoomData {
    // The kinds of room message.
    enum class Type {
        create = 0,
        join = 1,
        clients = 2,
        start = 3,
        updateGame = 4,
        updateScore = 5,
        chat = 6,
        leaveroom = 7,
        error = 8,
        kick = 9
    };
    ENGINE_NESTED_ENUM_NAMES(Type, {Type::create, "create"}, {Type::join, "join"}, {Type::clients, "clients"},
                             {Type::start, "start"}, {Type::updateGame, "updateGame"},
                             {Type::updateScore, "updateScore"}, {Type::chat, "chat"}, {Type::leaveroom, "leaveroom"},
                             {Type::error, "error"}, {Type::kick, "kick"})

    std::string pin;
    std::vector<Client> clients;
    Client owner;
    bool is_start = false;
    bool is_gameover = false;
    GameSetting setting;
    std::string game_data;

    // The host is the owner of that name (ordinal comparison).
    bool IsHost(const std::string& username) const { return owner.username == username; }
    template <typename T>
    engine::JsonResult<T> GetGameData() const {
        return engine::JsonUtility::FromJson<T>(game_data);
    }
};
ENGINE_JSON(RoomData, pin, clients, owner, is_start, is_gameover, setting, game_data)
