#pragma once
#include "foundation/sound/SoundManager.h"
#include "home/newhome/CellGroupAnimateController.h"
#include "home/page/CellItem.h"
#include "home/page/HomePageBuilder.h"
#include "home/page/HomePagePanel.h"
#include "home/page/LayoutController.h"
#include "learning/ActivityManager.h"
#include "tests/foundation/ui/SoundKeys.h"
#include "tests/learning/HomeFixture.h"

#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace home_testing {

// The home data of a signed-in child on the loopback server, a 1000 × 600
// overlay canvas with an event system and a sound manager; Open builds the
// home page panel on the canvas and waits for its pages.
class HomePageFixture : public learning_testing::HomeFixture {
protected:
    HomePageFixture() {
        engine::Screen::SetResolution(1000, 600);
        engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::GraphicRaycaster>();
        canvas = root->transform();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
        engine::SceneManager::RegisterScene("PhonicSpelling", [](engine::Scene) {});
    }

    // Waits for the pages and, unless told otherwise, for the group animation
    // that plays the cells in and blocks touches until it ends.
    bool Open(bool untilPlayedIn = true) {
        panel = BuildHomePagePanel(canvas)->GetComponent<HomePagePanel>();
        list = panel->layoutController.get();
        auto* group = engine::Object::FindObjectOfType<CellGroupAnimateController>();
        return Await([this, group, untilPlayedIn] {
            return panel->currentGroupCellData.has_value() && !(untilPlayedIn && group->playInAnim());
        });
    }

    // The pages the list shows, by the ids of their cells ("next" for the button page).
    std::vector<std::string> LivePages() const {
        std::vector<std::string> pages;
        for (const auto& element : list->ActiveElements) {
            const GroupData page = element->Data();
            std::string ids = page.type == GroupData::Type::NextBtn ? "next" : "";
            for (const HomeCellData& cell : page.cellsData) ids += (ids.empty() ? "" : " ") + cell._id;
            pages.push_back(ids);
        }
        return pages;
    }
    // The live tile showing the cell, or nullptr.
    CellItem* Tile(const std::string& id) const {
        for (CellItem* tile : engine::Object::FindObjectsOfType<CellItem>())
            if (tile->cellData._id == id) return tile;
        return nullptr;
    }
    static engine::Vector2 Centre(engine::RectTransform* rect) {
        std::vector<engine::Vector3> corners;
        rect->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
    }
    void MoveTo(engine::Vector2 at) {
        engine::Input::SetMousePosition({at.x, at.y, 0});
        Step();
    }
    void Tap(engine::Vector2 at) {
        MoveTo(at);
        engine::Input::PressMouseButton(0);
        Step();
        engine::Input::ReleaseMouseButton(0);
        Step();
    }
    void Tap(CellItem* tile) { Tap(Centre(static_cast<engine::RectTransform*>(tile->transform()))); }
    std::vector<std::string> Sounds() const { return testing_support::SoundKeys(log); }

    engine::Transform* canvas = nullptr;
    HomePagePanel* panel = nullptr;
    LayoutController* list = nullptr;
};

} // namespace home_testing
