#include "home/newhome/NewHomePagePanel.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/startup/GameConfig.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"

void NewHomePagePanel::Start() {
    isDebug = false;
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->Hide();
    auto builtIn = engine::JsonUtility::FromJson<std::vector<HomeCellData>>(tempJsonEng);
    if (builtIn)
        tempList = std::move(*builtIn);
    else
        engine::Debug::LogError("[NewHomePagePanel] the built-in cell list does not read");
    const auto& remote = GameConfig::Instance()->Config().new_homepage;
    if (remote && !remote->english.empty()) {
        tempList.clear();
        for (const engine::JsonValue& entry : remote->english) {
            auto cell = engine::JsonUtility::FromJsonValue<HomeCellData>(entry);
            if (cell) tempList.push_back(std::move(*cell));
        }
    }
    ProcessData();
}

void NewHomePagePanel::ProcessData() {
    if (showPages) showPages(*this);
}

void NewHomePagePanel::SetupBG() {
    if (!mainBg || backGrounds.empty()) return;
    mainBg->sprite(backGrounds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(backGrounds.size())))]);
}
