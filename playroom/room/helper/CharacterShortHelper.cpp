/*
 * Draws the small character card: the selected character's icon and two need bars, with a button
 * that points the camera at that character. The icon follows the game controller's selection event
 * and is looked up in the need panel's sprite list. Need updates arrive through NeedGauges between
 * Show and Hide, and Slots picks which two of them reach the bars.
 */
#include "playroom/room/helper/CharacterShortHelper.h"

#include "playroom/room/GameController.h"
#include "playroom/room/InterfaceControl.h"
#include "playroom/room/helper/Character_Helper.h"
#include "playroom/room/helper/NeedGauges.h"
#include "playroom/characters/CharacterNames.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Zerezore3V {

void CharacterShortHelper::Awake() {
    if (selectCharacterButton)
        selectCharacterButton->onClick().AddListener(this, [] {
            if (!GameController::IsLive()) return;
            GameController* controller = GameController::Instance();
            // The camera is first set to the character; with the display zoomed out, the
            // zoomed-out follow camera is then chosen on top, so this order decides which view
            // stays.
            controller->SetCameraToCharacter(controller->SelectedCharacter());
            InterfaceControl* hud = InterfaceControl::Live();
            if (hud && hud->IsZoomOut()) controller->SetFollowZoomOutCamera();
        });
    if (GameController::IsLive())
        GameController::Instance()->OnSelectedCharacterChanged.Add(this,
                                                                   [this](CharacterType type) { ShowIcon(type); });
    ShowIcon(GameController::SelectedCharacterType);
}

void CharacterShortHelper::ShowIcon(CharacterType type) {
    if (!icon || !charHelper) return;
    const auto& sprites = charHelper->CharacterSprites();
    const auto index = static_cast<std::size_t>(type);
    // The character type's numeric value is the index into the sprites, so both must keep the same
    // order. A type past the end leaves the previous icon in place.
    if (index < sprites.size()) icon->sprite(sprites[index]);
}

void CharacterShortHelper::Show() {
    needListener_ = NeedGauges::ListenToSelected(
        this, activeDailyLife,
        [this](const std::vector<CharacterDailyLife::NeedType>& types, const std::vector<float>& progresses) {
            OnNeedProgress(types, progresses);
        });
}

void CharacterShortHelper::Hide() { NeedGauges::StopListening(activeDailyLife, needListener_); }

// With only need 2 of four low, low is {2} and the loop adds index 0, giving {2, 0}. With needs 1
// and 3 low the result is {1, 3}, and with none low it is {0, 1}.
std::vector<std::size_t> CharacterShortHelper::Slots(const std::vector<float>& progresses) {
    std::vector<std::size_t> low;
    for (std::size_t i = 0; i < progresses.size(); ++i)
        if (progresses[i] < CharacterDailyLife::StartPercentAlert) low.push_back(i);
    // Without this return, an empty list would yield slot index 0, which the caller would use to
    // read past the end.
    if (progresses.empty()) return {};
    const std::size_t first = low.empty() ? 0 : low[0];
    if (low.size() > 1) return {first, low[1]};
    for (std::size_t i = 0; i < progresses.size(); ++i)
        if (i != first) return {first, i};
    return {first};
}

void CharacterShortHelper::OnNeedProgress(const std::vector<CharacterDailyLife::NeedType>& types,
                                          const std::vector<float>& progresses) {
    // Slots returns indices into progresses that are also used on types, so lists of unequal
    // length are dropped whole.
    if (types.size() != progresses.size()) return;
    const std::vector<std::size_t> slots = Slots(progresses);
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        const std::size_t need = slots[slot];
        if (slot < progressImages.size()) NeedGauges::Fill(progressImages[slot].get(), progresses[need]);
        if (slot < progressTexts.size() && progressTexts[slot]) progressTexts[slot]->text(NeedName(types[need]));
    }
}

} // namespace Zerezore3V
