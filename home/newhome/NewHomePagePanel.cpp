/*
 * Fills the shortcut list at Start, packs it into pages and hands these to the layout controller,
 * which then snaps to the page of the cell played last. The packed pages stay in
 * currentGroupCellData, so code that changes tempList later must reset that field before it calls
 * ProcessData again, or the old pages are shown.
 */
#include "home/newhome/NewHomePagePanel.h"

#include "home/page/HomePagePanel.h"
#include "home/page/LayoutController.h"
#include "learning/HomeDataCenter.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/startup/GameConfig.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"

void NewHomePagePanel::Start() {
    isDebug = false;
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->Hide();
    // When the text does not read, tempList keeps what it held, and the remote list below can
    // still replace it.
    auto builtIn = engine::JsonUtility::FromJson<std::vector<HomeCellData>>(tempJsonEng);
    if (builtIn)
        tempList = std::move(*builtIn);
    else
        engine::Debug::LogError("[NewHomePagePanel] the built-in cell list does not read");
    const auto& remote = GameConfig::Instance()->Config().new_homepage;
    // A remote list with entries replaces the built-in one as a whole. Entries that do not read
    // are dropped one by one: three entries with one unreadable give two cells.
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
    if (!currentGroupCellData) currentGroupCellData = HomePagePanel::PackPages(tempList, false);
    for (const GroupData& page : *currentGroupCellData) {
        std::string ids;
        for (const HomeCellData& cell : page.cellsData) ids += (ids.empty() ? "" : ", ") + cell._id;
        engine::Debug::Log("NewHomePagePanel page: " + ids);
    }
    const std::int32_t index =
        HomePagePanel::GroupIndexWithCellId(*currentGroupCellData, HomeDataCenter::Instance()->LastCellIdPlayed());
    if (!layoutController) {
        engine::Debug::LogWarning("NewHomePagePanel: no layoutController");
        return;
    }
    layoutController->Initialize(*currentGroupCellData);
    layoutController->Snap(index);
}

void NewHomePagePanel::SetupBG() {
    // With no sprites there is no index to draw, so the image keeps the sprite it has.
    if (!mainBg || backGrounds.empty()) return;
    mainBg->sprite(backGrounds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(backGrounds.size())))]);
}
