#pragma once
// A home-like scene for the benchmarks: a screen-space canvas with its scaler and
// raycaster, an event system, a scrolling list of 25 rows laid out by layout groups,
// each row 20 buttons of an image and a label (1,000 graphics), with the pointer
// resting over it; or, without UI, the same tree of objects and behaviours.
#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bench {

// Stands for the scene's own scripts: one per row, doing a little each frame.
class RowScript : public engine::MonoBehaviour {
public:
    int frames = 0;

protected:
    void Update() override { ++frames; }
};

using namespace engine;

constexpr int kRows = 25;
constexpr int kCells = 20;

inline GameObject* Make(const char* name, Transform* parent, bool ui) {
    GameObject* go = ui ? GameObject::CreateWith<RectTransform>(name) : GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent, false);
    return go;
}

struct HomeScene {
    Engine engine;

    HomeScene(bool ui, int width, int height) {
        Screen::SetResolution(width, height);
        Input::SetMousePosition({width / 2.0f, height / 2.0f, 0.0f});
        GameObject* root = Make("Home", nullptr, ui);
        if (ui) {
            Make("EventSystem", nullptr, false)->AddComponent<EventSystem>();
            root->AddComponent<Canvas>();
            root->AddComponent<CanvasScaler>()->uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
            root->AddComponent<GraphicRaycaster>();
        }
        GameObject* list = Make("List", root->transform(), ui);
        if (ui) list->AddComponent<VerticalLayoutGroup>();
        for (int r = 0; r < kRows; ++r) {
            GameObject* row = Make("Row", list->transform(), ui);
            row->AddComponent<bench::RowScript>();
            if (ui) row->AddComponent<HorizontalLayoutGroup>();
            for (int c = 0; c < kCells; ++c) {
                GameObject* cell = Make("Cell", row->transform(), ui);
                GameObject* label = Make("Label", cell->transform(), ui);
                if (!ui) continue;
                cell->AddComponent<Image>();
                cell->AddComponent<Button>();
                label->AddComponent<Text>()->text("Lesson");
            }
        }
        for (int i = 0; i < 3; ++i) engine.Tick(0.02f); // Start, first layout, the pointer's enter
    }
};

} // namespace bench
