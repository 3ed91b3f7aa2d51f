/*
 * Opens the home menu: Start hides the loading screen, sets up the back button and jewel text,
 * then fills the carousel and restores the last selection. The entries and the index are static,
 * so they outlast this object, and each selection event updates the index for the next opening.
 */
#include "home/menu/MenuControl.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "foundation/ui/UniversalBack.h"
#include "home/menu/ScrollView.h"
#include "home/scene/JewelText.h"

#include "engine/ui/Text.h"
#include "engine/core/PerEngine.h"

#include <string>

namespace MenuFancy {

void MenuControl::Start() {
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->Hide();
    UniversalBack::Instance()->ShowButton([] {
        UniversalBack::Instance()->HideButton();
        if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
    });
    RefreshGemText();
    // Subscribed before SelectCell below, so the opening selection is reported too.
    scrollView->onSelectionChanged.Add(this, [this](int32_t index, engine::curved::MovementDirection direction) {
        OnSelectionChanged(index, direction);
    });
    // The list may be shorter than at the last opening: index 5 with four entries falls back to 0.
    if (currentIndex >= static_cast<int32_t>(HomeMenuDatas.size())) currentIndex = 0;
    // The cells need their data first, because SelectCell ignores an index outside the cards.
    scrollView->UpdateData(HomeMenuDatas);
    scrollView->SelectCell(currentIndex);
}

void MenuControl::OnSelectionChanged(int32_t index, engine::curved::MovementDirection) { currentIndex = index; }

void MenuControl::RefreshGemText() { newLearningPath::ShowJewels(gemText.get()); }

} // namespace MenuFancy

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics menuControlStatics(MenuFancy::MenuControl::HomeMenuDatas,
                                                                   MenuFancy::MenuControl::currentIndex);

} // namespace
