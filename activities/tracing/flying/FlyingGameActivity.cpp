#include "activities/tracing/flying/FlyingGameActivity.h"
#include "activities/tracing/flying/FlyingGameManager.h"

#include "activities/frame/ActivityFrame.h"

#include "learning/ActivityManager.h"
#include "learning/rewards/HomeButton.h"

#include "foundation/ui/UniversalPause.h"

#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"

#include <algorithm>

using FlyingGame::FlyingGameData;
using FlyingGame::FlyingGameManager;

void FlyingGameActivity::Init(ActivityInfo) {
    const std::optional<GameData> game = ActivityFrame::GameToPlay();
    if (!game) return ActivityFrame::ShowFaultyContent("No game to play");
    ActivityFrame::SetReading<FlyingGameData> reading;
    reading.read = [](const std::string& reply) -> std::optional<std::vector<FlyingGameData>> {
        auto list = engine::JsonUtility::FromJson<FlyingGame::FlyingGameDataList>(reply);
        if (!list) return std::nullopt;
        return std::move(list->flyingGames);
    };
    ActivityFrame::LoadSets<FlyingGameData>(
        this, *game, engine::BindTo(this, [this](std::vector<FlyingGameData> sets) { Play(sets.front()); }),
        std::move(reading));
}

std::string FlyingGameActivity::Fault(const FlyingGameData& set, std::size_t digitSets) {
    const auto& items = set.item;
    if (std::none_of(items.begin(), items.end(),
                     [](const FlyingGame::ItemData& entry) { return entry.type == CollectType::Item; }))
        return "No target in the flying game";
    for (const FlyingGame::ItemData& entry : items)
        if (entry.type == CollectType::Item &&
            (entry.amount < 1 || static_cast<std::size_t>(entry.amount) >= digitSets))
            return "Target amount out of range: " + entry.name;
    return {};
}

void FlyingGameActivity::Play(const FlyingGameData& set) {
    FlyingGameManager* manager = FlyingGameManager::Instance();
    const std::string fault = Fault(set, manager->collectSpriteSet.size());
    if (!fault.empty()) return ActivityFrame::ShowFaultyContent(fault);
    const auto linked = engine::BindTo(this, [this, set] {
        FlyingGameManager* playing = FlyingGameManager::Instance();
        playing->Initiate(set);
        if (finishListener == 0) finishListener = playing->OnGameFinish.Add(this, [this] { OnGameFinish(); });
    });
    ValidateData::Instance()->Link(set.GetURI(), linked);
}

void FlyingGameActivity::OnGameFinish() {
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Hide();
    TrainerCtrl::Instance()->Result(TrainerCtrl::ResultType::Fantastic, [] {
        if (FlyingGameManager::IsLive()) FlyingGameManager::Instance()->EndGameClearData();
        if (auto* pause = UniversalPause::Instance()) pause->Hide();
        if (auto* manager = engine::Object::FindObjectOfType<ActivityManager>()) manager->NextActivity(false);
    });
}
