/*
 * Switches the labyrinth's screen parts on and off and moves the reset button between its two
 * places. Each step first tests the scene references it needs and is skipped when one is unset, so
 * the other steps still run.
 */
#include "games/maze/labyrinth/LRUIManager.h"
#include "games/maze/labyrinth/LRAddFinger.h"
#include "games/maze/labyrinth/LRGameManager.h"

#include "speech/tts/TtsManager.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void LRUIManager::SetPanel(bool isActive) {
    if (panel) panel->SetActive(isActive);
}

void LRUIManager::SetPositionResetButton(std::string_view direction) {
    const engine::Ref<engine::RectTransform>* place = nullptr;
    if (direction == "Left") place = &tempRectButtonLeft;
    else if (direction == "Right") place = &tempRectButtonRight;
    // An unknown direction leaves place null, while a known one may still lead to an unset marker.
    if (!place || !*place || !rectResetButton) return;
    rectResetButton->anchoredPosition((*place)->anchoredPosition());
}

void LRUIManager::DisablePanelShowItem() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopAllSound();
    if (auto* tts = TtsManager::Instance()) tts->Stop();
    // Stopping the speech dropped the introduction's end, which would have released the maze.
    if (gameManager) gameManager->IntroCut();
    // The finger is moved to the head before it is shown; without a head it appears where it last
    // stood.
    if (addFinger && addFinger->finger) {
        if (headObj) addFinger->finger->transform()->position(headObj->transform()->position());
        addFinger->finger->SetActive(true);
        addFinger->SetFingerDirection();
    }
    if (panelShowItem) panelShowItem->SetActive(false);
}
