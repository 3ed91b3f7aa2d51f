/*
 * Fills one row and decides what a tap on it does. The two SetupPhoneItem overloads prepare a
 * score row or a tag row, and Start connects the button to SetupGoTo. With isOnFirstStage unset,
 * the tap clears the game's tag and reloads the current scene; with it set, the tap starts a list
 * in the live game, provided isRandomDict holds.
 */
#include "dictionaryscreens/speechlab/DicPopupPhoneItem.h"
#include "dictionaryscreens/speechlab/DicVovodeGame.h"
#include "dictionaryscreens/speechlab/DictTagPopup.h"

#include "dictionary/DictProgressBar.h"
#include "seams/dictionary/DicColorPattern.h"

#include "backend/localization/StringExtension.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "foundation/sound/SoundManager.h"
#include "speechscreens/lab/SpeechLebHeaderBar.h"

#include "engine/core/GameObject.h"
#include "engine/text/Strings.h"

namespace DicSpeaking {

namespace {

void Sound(const std::string& name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(name);
}

} // namespace

void DicPopupPhoneItem::Start() {
    if (itemBtn) itemBtn->onClick().AddListener([this] { SetupGoTo(); });
}

void DicPopupPhoneItem::SetupPhoneItem(const std::string& txt, int percent) {
    if (txtPercentInt) txtPercentInt->text(DicColorPattern::SetPhoncColor(std::to_string(percent) + "%", percent));
    if (txtPhone) txtPhone->text(engine::ToLowerInvariant(txt));
    gameObject()->SetActive(true);
    if (img) img->gameObject()->SetActive(true);
    // The bar takes a fraction: 75 percent becomes 0.75.
    if (dicBar) dicBar->InitPercentBar(static_cast<float>(percent) * 0.01f);
}

void DicPopupPhoneItem::SetupPhoneItem(const std::string& categoryTag) {
    category = categoryTag;
    if (txtPhone) txtPhone->text(categoryTag);
    gameObject()->SetActive(true);
}

void DicPopupPhoneItem::SetupGoTo() {
    if (!isOnFirstStage) {
        Sound("Switch");
        ::DicVovodeGame::TagName.clear();
        // TagName is static and outlives the scene, so it has to be cleared before the load;
        // otherwise the reloaded scene would still find the old tag.
        if (LoadingSceneManager* loading = LoadingSceneManager::Instance())
            loading->LoadScene(LoadingSceneManager::GetCurrentScene());
        return;
    }
    if (isRandomDict) StartRandomList();
}

void DicPopupPhoneItem::StartRandomList() {
    DicVovodeGame* game = DicVovodeGame::Live();
    if (!game) return;
    Sound(playSfx);
    if (game->IsChangeModeSpeechLab) {
        game->InitVovodeByTag("", -1);
    } else if (dicTagPopup) {
        // Set before the list starts, so that InitVovodeRandom already runs with the chosen
        // level's key.
        game->recordKey = dicTagPopup->level_id;
        game->InitVovodeRandom(dicTagPopup->standard_id, dicTagPopup->level_id);
    }
    if (gamePanel) gamePanel->SetTag(StringExtension::Translate(kRandomWordKey));
    if (dicTagPopup) dicTagPopup->HideTagPanel();
}

} // namespace DicSpeaking
