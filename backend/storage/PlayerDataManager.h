#pragma once
#include "backend/storage/GameType.h"
#include "backend/storage/IAccount.h"
#include "foundation/core/Singleton.h"
#include "seams/learning/UnitInfoType.h"

#include "engine/json/JsonMapping.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <string>

// The local player record, saved as "PlayerData": the player's name, the
// progress of the conversation tour and the experiment group. The first
// instance survives scene changes; sign-out destroys it.
class PlayerDataManager : public Singleton<PlayerDataManager>, public IAccount {
public:
    struct GameData {
        std::int32_t MaxLevel = 0;
        std::int32_t ActiveLevel = 0;
        std::string Data = "none";
    };
    struct PlayerData {
        std::string Name = "Player";
        engine::OrderedMap<std::string, GameData> GameList;
        std::int32_t AbTestId = 0; // 0 group A, 1 group B
        bool isAbUpdate = false;   // the group was chosen by hand
    };

    const std::string PLAYER_DATA_NAME = "PlayerData";
    PlayerData _playerData;
    // What kind of content the child is playing (`ActivityDataManager::UnitInfoType`).
    ActivityUnitInfoType unitInfoType = ActivityUnitInfoType::LEARNING_PATH;

    // Reads the record, writing a new one first when there is none.
    void Initial();

    const std::string& Name() const { return _playerData.Name; }
    void Name(const std::string& value);
    std::int32_t AbTestId() const { return _playerData.AbTestId; }
    void AbTestId(std::int32_t value);
    void Save();

    // The record of the conversation tour, created and saved when missing.
    GameData& GetGameData();
    std::int32_t GetActiveLevel();
    std::string GetData();
    void SetData(const std::string& data);
    void AdvanceLevel(std::int32_t limit);
    // The tour's number of quests minus one; the type is not consulted.
    std::int32_t GetMaxLevel(GameType type);
    void SetActiveLevel(GameType type, std::int32_t index, std::int32_t limit);
    void Reset(GameType type);

    void ForceDestroy() override;

protected:
    void Awake() override;
};
ENGINE_JSON(PlayerDataManager::GameData, MaxLevel, ActiveLevel, Data)
ENGINE_JSON(PlayerDataManager::PlayerData, Name, GameList, AbTestId, isAbUpdate)
