/*
 * Leads the player through the rounds on screen. A start panel's tap begins the first board;
 * ShowItem then presents the collected item and has its sentence spoken, and the end of that
 * speech moves round_ on. CheckEndCondition either rebuilds the board for the next round or closes
 * the game and tells the manager. Both ways pass through WaitPopUp, so the last round is cheered
 * like the others. Apart from that flow, the file keeps the arrow counter, whose starting value is
 * remembered for a reset.
 */
#include "games/maze/arrow_path/SPUIGameManager.h"
#include "games/maze/arrow_path/MGGridMananger.h"
#include "games/maze/arrow_path/MGMoveManager.h"
#include "games/maze/arrow_path/SPGameManager.h"
#include "games/maze/arrow_path/SpButtons.h"
#include "games/maze/arrow_path/SpPanels.h"
#include "games/maze/arrow_path/SpShared.h"
#include "games/maze/arrow_path/TileMap.h"
#include "games/maze/arrow_path/Unit.h"

#include "learning/RDSoundController.h"
#include "learning/WaitExtention.h"
#include "learning/rewards/HomeButton.h"

#include "speech/recognition/SttManager.h"
#include "speech/tts/TtsManager.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ArrowPath {
namespace {

constexpr float kCollectVolume = 0.5f;

} // namespace

// Shows the start panel of the game in play; with no manager the arrow game's panel is taken.
void SPUIGameManager::ShowPanelClick() {
    const bool maze = manager && manager->GetGameControl() == SPControl::MAZE;
    engine::Button* button = maze ? panelMazeGameClick.get() : panelClick.get();
    // popupReady_ keeps a second call from adding another listener, which would start the board
    // twice on one tap.
    if (!button || popupReady_) return;
    popupReady_ = true;
    button->gameObject()->SetActive(true);
    button->onClick().AddListener(this, [this, maze] {
        DisablePopUpItemCollectRound();
        if (!map) return;
        if (!maze) return map->GameStart();
        // The grid path game has the move button and the pieces in place of the arrows.
        if (buttonManager) buttonManager->gameObject()->SetActive(false);
        if (unit) {
            Show(unit->uiButtonMove, false);
            Show(unit->uitextStack, false);
        }
        Show(buttonMoveMazeGame, true);
        map->MazeGameStart();
    });
}

void SPUIGameManager::DisablePopUpItemCollectRound() { Show(popUpCollectItem, false); }

void SPUIGameManager::HideIntroOverlay() { Show(uiAlpha, false); }

// Presents the item of the current round. The speech begun at the end is what leads on to the next
// round, so the steps before it may be missing but TTSVoice must still be reached.
void SPUIGameManager::ShowItem() {
    if (!manager) return;
    if (showItem) {
        const auto picture = manager->GetSprite(manager->ItemInfo(round_));
        if (showItem->itemImage) showItem->itemImage->sprite(picture);
        if (showItem->itemImageShadow) showItem->itemImageShadow->sprite(picture);
        if (showItem->itemText) showItem->itemText->text(manager->GetNameItem(round_));
    }
    PlayNamed("itemCollect", kCollectVolume);
    if (showItem) showItem->PlayShowItem();
    TTSVoice();
}

// Reads round_ while it still names the collected item; it goes up only when the speech has
// finished. The manager must be set, which ShowItem has checked.
void SPUIGameManager::TTSVoice() {
    TtsManager::Instance()->Speak(manager->TTsString(round_), TTSConfig::VoiceName::enUSAmberNeural, kSentencePitch,
                                  engine::BindTo(this, [this] { OnSpeakFinish(); }),
                                  engine::BindTo(this, [](std::shared_ptr<engine::AudioClip> clip) {
                                      // Without a clip just the louder repeat is lost: moving on
                                      // to the next round hangs on the other callback.
                                      if (!clip) return;
                                      // The sentence is heard once more, three times as loud.
                                      auto louder = SttManager::AudioClipVolumeBooster(*clip, kSentenceBoost);
                                      if (SoundManager* sounds = SoundManager::Instance(); sounds && louder)
                                          sounds->PlaySound(louder);
                                  }));
}

void SPUIGameManager::OnSpeakFinish() { CheckEndCondition(); }

// Called once per finished sentence. With three items round_ goes from 0 to 1 and 2, each bringing
// a new board; at 3 it equals the count and the game ends.
void SPUIGameManager::CheckEndCondition() {
    ++round_;
    if (!manager || round_ >= manager->GetItemInfoCount()) {
        Show(showCollectItem, false);
        return EndCondition();
    }
    // The board is rebuilt after the cheer, not before, so the finished one stays in place while
    // the character celebrates.
    WaitPopUp([this] {
        if (collectRound) collectRound->SetItemNewRound();
        Show(showCollectItem, false);
        if (showItem) showItem->gameObject()->SetActive(false);
        if (manager && manager->GetGameControl() == SPControl::MAZE) {
            // The grid path game draws its own next board.
            if (moveMazeGame) moveMazeGame->ResetValue();
            if (mapMaze) {
                mapMaze->ResetObject();
                mapMaze->GameStart();
            }
            return;
        }
        // The unit is hidden and put back before the map is cleared and started again, and
        // SetTempMove comes last, once the new board has been started.
        if (unit) {
            unit->gameObject()->SetActive(false);
            unit->ResetPosAll();
        }
        if (map) {
            map->ResetObject();
            map->GameStart();
        }
        if (unit) unit->SetTempMove();
    });
}

// Waits, cheers, waits again, then hides the cheering characters and runs `callback`. It returns
// at once, so work that must follow the cheer belongs in the callback.
void SPUIGameManager::WaitPopUp(std::function<void()> callback) {
    WaitExtention::Wait(this, kPopUpDelay, [this, callback = std::move(callback)] {
        CharacterPopUp();
        // `callback` is copied into the inner wait, as it is const inside this lambda and could
        // not be moved on.
        WaitExtention::Wait(this, kAfterPopUp, [this, callback] {
            // The cheer is over.
            for (const auto& popUp : {animDovoPopUp, animFrilloPopUp, animPiraPopUp})
                if (popUp) popUp->gameObject()->SetActive(false);
            callback();
        });
    });
}

// Picks the character and its cheer by theme. The sound does not depend on the animator: a theme
// whose character is not set in the scene is still heard. A grid game set with the Sea theme
// cheers as Desert, because the manager has changed its theme.
void SPUIGameManager::CharacterPopUp() {
    if (!manager) return;
    engine::Animator* popUp = nullptr;
    const char* cheer = "";
    switch (manager->GetTheme()) {
    case SQTheme::Forest: popUp = animDovoPopUp.get(), cheer = "YayDovo"; break;
    case SQTheme::Desert: popUp = animFrilloPopUp.get(), cheer = "YayFrillo"; break;
    case SQTheme::Sea: popUp = animPiraPopUp.get(), cheer = "YayPira"; break;
    }
    if (popUp) {
        popUp->gameObject()->SetActive(true);
        popUp->SetTrigger("Show");
    }
    PlayNamed(cheer);
}

// Closes the game after the final cheer: the controls of the game in play are hidden, as are the
// home, back and pause buttons. Finished() comes last, so the activity's ending starts on a
// cleared screen.
void SPUIGameManager::EndCondition() {
    WaitPopUp([this] {
        PlayNamed("victory");
        SoundManager* sounds = SoundManager::Instance();
        if (sounds) sounds->PauseAllMusic();
        if (unit && manager && manager->GetGameControl() == SPControl::STACK) {
            Show(unit->uiButtonArrow, false);
            Show(unit->uiButtonMove, false);
            Show(unit->uitextStack, false);
        }
        if (manager && manager->GetGameControl() == SPControl::MAZE) {
            Show(buttonMoveMazeGame, false);
            Show(pathsMazeGame, false);
        }
        if (buttonManager) buttonManager->gameObject()->SetActive(false);
        if (sounds) sounds->PauseAllMusic();
        if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Hide();
        if (auto* back = UniversalBack::Instance()) back->Hide();
        if (auto* pause = UniversalPause::Instance()) pause->Hide();
        if (manager) manager->Finished();
    });
}

// Sets touch and look separately: with `raycast` off the group no longer catches touches, whatever
// its alpha.
void SPUIGameManager::UIButton(bool raycast, float alpha) {
    if (!uiButtonCanvas) return;
    uiButtonCanvas->blocksRaycasts(raycast);
    uiButtonCanvas->alpha(alpha);
}

void SPUIGameManager::ShowArrows() {
    if (textArrowsCount) textArrowsCount->text(std::to_string(currentArrowsNum_));
}

// Sets both the running count and the value ResetArrowNumber returns to. From 8, two arrows used
// and one given back show 7, and a reset shows 8 again.
void SPUIGameManager::SetNumberOfArrowsStack(int number) {
    currentArrowsNum_ = number;
    previousArrowsNum = number;
    ShowArrows();
}

void SPUIGameManager::UpdateArrowNumber() {
    --currentArrowsNum_;
    ShowArrows();
}

void SPUIGameManager::IncreaseArrowNumber() {
    ++currentArrowsNum_;
    ShowArrows();
}

// Besides the count, a reset makes the buttons touchable and fully opaque again, undoing an
// earlier UIButton call that had dimmed or blocked them.
void SPUIGameManager::ResetArrowNumber() {
    currentArrowsNum_ = previousArrowsNum;
    ShowArrows();
    UIButton(true, 1.0f);
    if (buttonManager) buttonManager->ResetButtonArrow();
}

} // namespace ArrowPath
