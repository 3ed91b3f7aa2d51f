#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class GameObject;
class Text;
} // namespace engine

namespace ArrowPath {

class CollectRound;
class MGGridMananger;
class MGMoveManager;
class SPGameManager;
class SPItemManager;
class SpButtonManager;
class SpShowItem;
class TileMap;
class Unit;

// The arrow path game's screen: the start popup's button that opens the first
// round, collecting an item (its panel and its spoken sentence), the cheering
// pop-up between rounds, the next board, the end, and the arrow counter.
class SPUIGameManager : public engine::MonoBehaviour {
public:
    static constexpr const char* kSentenceVoice = "enUSAmberNeural";
    static constexpr int kSentencePitch = 1;
    static constexpr float kSentenceBoost = 3.0f;
    static constexpr float kPopUpDelay = 1.0f;
    static constexpr float kAfterPopUp = 2.0f;
    static constexpr float kDisabledAlpha = 0.8f;

    // Set in the scene.
    engine::Ref<SPGameManager> manager;
    engine::Ref<engine::CanvasGroup> uiButtonCanvas;
    engine::Ref<engine::GameObject> uiAlpha;
    engine::Ref<SpButtonManager> buttonManager;
    engine::Ref<engine::Button> panelClick;
    engine::Ref<engine::Button> panelMazeGameClick;
    engine::Ref<engine::GameObject> showCollectItem;
    engine::Ref<CollectRound> collectRound;
    engine::Ref<engine::GameObject> popUpCollectItem;
    engine::Ref<SpShowItem> showItem;
    engine::Ref<engine::Animator> animDovoPopUp;
    engine::Ref<engine::Animator> animFrilloPopUp;
    engine::Ref<engine::Animator> animPiraPopUp;
    engine::Ref<engine::Text> textArrowsCount;
    engine::Ref<Unit> unit;
    engine::Ref<TileMap> map;
    engine::Ref<MGGridMananger> mapMaze;     // the grid path game's board (control "MAZE")
    engine::Ref<MGMoveManager> moveMazeGame; // its move button
    engine::Ref<engine::GameObject> buttonMoveMazeGame;
    engine::Ref<engine::GameObject> pathsMazeGame;

    int CurrentArrowsNum() const { return currentArrowsNum_; }
    int Round() const { return round_; }
    int previousArrowsNum = 0;

    // The start popup's button for the control; pressing it hides the popup and builds the first board.
    void ShowPanelClick();
    void DisablePopUpItemCollectRound();
    // The introduction has ended: touches reach the screen.
    void HideIntroOverlay();

    // The round's item is collected: its panel, the sound, and the sentence spoken.
    void ShowItem();
    void TTSVoice();
    void OnSpeakFinish();
    // The next round, or the end after the last.
    void CheckEndCondition();
    void EndCondition();
    void WaitPopUp(std::function<void()> callback);
    void CharacterPopUp();

    // The arrow buttons take touches (true, 1) or not (false, 0.8).
    void UIButton(bool raycast, float alpha);

    void SetNumberOfArrowsStack(int number);
    void UpdateArrowNumber();
    void IncreaseArrowNumber();
    void ResetArrowNumber();

private:
    void ShowArrows();

    int currentArrowsNum_ = 0;
    int round_ = 0;
    bool popupReady_ = false;
};

} // namespace ArrowPath
