/*
 * Holds the player's record in memory and mirrors it to one JSON save file. Awake loads it, and
 * the level methods then reach their part through GetGameData, which creates the entry on first
 * use. Some setters save at once, while SetData and AdvanceLevel leave their change in memory
 * until a later Save.
 */
#include "backend/storage/PlayerDataManager.h"

#include "seams/activities/QuestDataMapper.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/ServiceFunction.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"

#include <algorithm>

void PlayerDataManager::Awake() {
    if (Instance() == this) engine::Object::DontDestroyOnLoad(gameObject());
    Initial();
}

void PlayerDataManager::Initial() {
    if (!ServiceFunction::FileExisting(PLAYER_DATA_NAME)) ServiceFunction::Write(PlayerData{}, PLAYER_DATA_NAME);
    // The fallback equals the default record written above, so a first start gives the same result
    // even if the file cannot be read yet.
    _playerData = ServiceFunction::Read<PlayerData>(PLAYER_DATA_NAME).value_or(PlayerData{});
    // The account's mode puts the player in group B only while no group was set through
    // AbTestId(value), which raises isAbUpdate.
    if (LocalDataPlayer::UserData()->mode == "B" && !_playerData.isAbUpdate) _playerData.AbTestId = 1;
}

void PlayerDataManager::Name(const std::string& value) {
    _playerData.Name = value;
    Save();
}

void PlayerDataManager::AbTestId(std::int32_t value) {
    _playerData.AbTestId = value;
    _playerData.isAbUpdate = true;
    Save();
}

void PlayerDataManager::Save() { ServiceFunction::Write(_playerData, PLAYER_DATA_NAME); }

PlayerDataManager::GameData& PlayerDataManager::GetGameData() {
    const std::string name = engine::EnumName(GameType::VorlexTour);
    if (!_playerData.GameList.contains(name)) {
        _playerData.GameList.insert_or_assign(name, GameData{});
        Save();
    }
    // The reference points into _playerData, so a change made through it is what the next Save
    // writes.
    return _playerData.GameList.find(name)->second;
}

std::int32_t PlayerDataManager::GetActiveLevel() { return GetGameData().ActiveLevel; }

std::string PlayerDataManager::GetData() { return GetGameData().Data; }

void PlayerDataManager::SetData(const std::string& data) {
    if (data.empty()) {
        engine::Debug::Log("Data Is Null Or Empty");
        return;
    }
    GetGameData().Data = data;
}

void PlayerDataManager::AdvanceLevel(std::int32_t limit) {
    GameData& game = GetGameData();
    // With limit 5, level 4 becomes 5 and then stays there; MaxLevel keeps the highest level
    // reached.
    game.ActiveLevel = std::min(game.ActiveLevel + 1, limit);
    game.MaxLevel = std::max(game.MaxLevel, game.ActiveLevel);
}

std::int32_t PlayerDataManager::GetMaxLevel(GameType) {
    QuestDataMapper* quests = QuestDataMapper::Instance();
    // Without a mapper this gives -1, so SetActiveLevel then turns down index 0 and above outside
    // group B.
    return (quests ? quests->GetTotalQuest() : 0) - 1;
}

void PlayerDataManager::SetActiveLevel(GameType type, std::int32_t index, std::int32_t limit) {
    const bool groupB = _playerData.AbTestId == 1;
    if (index > (groupB ? limit : GetMaxLevel(type))) return;
    GetGameData().ActiveLevel = index;
    Save();
}

void PlayerDataManager::Reset(GameType) {
    GameData& game = GetGameData();
    // Assigning through the reference resets this entry alone; the name and the group stay.
    game = GameData{};
    Save();
}

void PlayerDataManager::ForceDestroy() { engine::Object::Destroy(gameObject()); }
