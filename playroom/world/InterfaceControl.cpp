/*
 * Turns a quest id into a scene change: GoQuestById looks the quest up through QuestDataManager,
 * decides by its achieve condition which scene fits, maps a game code to a scene with GameScene
 * and hands it to the loading manager. Whatever is missing along the way, from the manager to a
 * scene for the picked code, ends the call quietly.
 */
#include "playroom/world/InterfaceControl.h"

#include "playroom/world/GameControllerSeam.h"
#include "playroom/world/QuestDataManager.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/SceneName.h"
#include "foundation/utility/QuorShuffleListExtensions.h"

#include <array>
#include <utility>

namespace PlayRoom {
namespace {

// The game codes of the quests and the scenes they open.
constexpr std::array<std::pair<const char*, SceneName>, 10> kGameScenes{{
    {"TRAMPOLINE", SceneName::Trampoline},
    {"SOCCER_GAME", SceneName::SoccerGame},
    {"SNAKE_LADDER", SceneName::SnakeLadder},
    {"LUCKY_WHEEL", SceneName::LuckyWheel},
    {"FLASH_CARD", SceneName::FlashCardGame},
    {"EATINGGAME", SceneName::EatingGame},
    {"BASKETBALL", SceneName::Basketball},
    {"CLAW_MACHINE", SceneName::ClawMachineGame},
    {"REPEAT_GAME", SceneName::RepeatGame},
    {"WRACKAMOLE", SceneName::WrackAMoleCard},
}};

// The characters that eat: Pira, Dovo, Frillo and Ombly.
constexpr int kLastEater = 3;

void Open(SceneName scene) {
    if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(scene);
}

} // namespace

std::optional<SceneName> InterfaceControl::GameScene(const std::string& gameCode) {
    for (const auto& [code, scene] : kGameScenes)
        if (gameCode == code) return scene;
    return std::nullopt;
}

void InterfaceControl::GoQuestById(const std::string& questId) {
    auto* quests = Zerezore3V::QuestDataManager::Instance();
    Zerezore3V::QuestData quest;
    if (!quests) return;
    // Init returns at once after its first run, so calling it here is cheap and makes sure the
    // available quests are filled before the lookup.
    quests->Init();
    if (!quests->TryGetAvailableQuestById(questId, quest)) return;
    const auto& condition = quest.achieve_condition;
    if (condition.type == Zerezore3V::AchieveCondition::Type::ConsumeItem) {
        // Character types 0 to 3 pass; type 4 and above open nothing.
        if (static_cast<int>(Zerezore3V::GameControllerSeam::SelectedCharacterType) <= kLastEater)
            Open(SceneName::EatingGame);
        return;
    }
    if (condition.type != Zerezore3V::AchieveCondition::Type::PlayGame) return;
    auto play = Zerezore3V::ReadData<Zerezore3V::AchieveCondition::PlayGame>(condition.data);
    // The random pick needs at least one code, so a missing or empty list stops here.
    if (!play || !play->game_ids || play->game_ids->empty()) return;
    if (auto scene = GameScene(QuorShuffleListExtensions::RandomItem(*play->game_ids))) Open(*scene);
}

} // namespace PlayRoom
