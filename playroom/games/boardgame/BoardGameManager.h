/*
 * Keeps the state of one match in a single object, so the steps of a turn, which run through
 * callbacks and coroutines, can share fields. Scene references come first, then the running state,
 * then the methods for the board, the turns and the end. Reached leads into the end: it picks
 * WinCondition or LoseCondition by the piece it is given and has UpdateData count the game. The
 * end's code tests its scene references before use, so an unset one skips its effect.
 */
#pragma once
#include "playroom/games/boardgame/BoardGameData.h"
#include "playroom/games/boardgame/BoardParts.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Forward declarations are enough for Ref members and pointers; code that calls into these types
// includes their headers, as the end's code does for the character and the coin show.
class CameraSwitch;
class DiceScript;
class BoardGameTutorial;
class ItemLock;
class PopUpItem;
class ResultParticleManage;
namespace SnakeAndLadder {
class Character;
} // namespace SnakeAndLadder
namespace engine {
class Animator;
class AudioClip;
class Button;
class GameObject;
class SpriteRenderer;
class Text;
} // namespace engine

// Snakes and ladders: the child's mascot races a piece of the computer's over 50 cells; each
// side rolls the dice in turn, walks, climbs ladders, slides down snakes and takes the items on
// the board, and the first on the last cell wins. The manager lays the board out, keeps the turn
// and every landing rule, and ends the game with its jewels, need, quest and stored count.
class BoardGameManager : public Singleton<BoardGameManager> {
public:
    using Piece = SnakeAndLadder::Character;
    static constexpr float MOVEMENT_DURATION = 0.35f;
    static constexpr std::int32_t ROTATION_REVERSE = -1;
    static constexpr std::int32_t LADDER1_OFFSET = 19;
    static constexpr std::int32_t LADDER2_OFFSET = 21;
    static constexpr std::int32_t LADDER3_OFFSET = 20;
    static constexpr std::int32_t kColumns = 10;
    // Cells are numbered from 0, so the last of 50 is 49; with ten columns they make five rows.
    static constexpr std::int32_t kGoal = 49;
    static constexpr const char* kQuestCode = "SNAKE_LADDER";
    // UpdateData writes the school record under this folder and the name below; changing either
    // sends the count to another file.
    static constexpr const char* kSaveFolder = "Resources/Save/";
    static constexpr const char* kSaveName = "BoardGameData";

    // Set in the scene.
    engine::Ref<CameraSwitch> cameraSwitch;
    std::vector<engine::Ref<engine::GameObject>> path;
    std::vector<std::int32_t> row1, row2, row3, row5;
    engine::Ref<engine::GameObject> ladder1, ladder2, ladder3, snake1, snake2, snake3;
    engine::Ref<engine::GameObject> characterPira, characterDovo, characterFrilloMonster, characterOmbly;
    std::vector<engine::Ref<engine::GameObject>> characterIcon;
    engine::Ref<engine::GameObject> character2;
    engine::Ref<DiceScript> diceScript;
    engine::Ref<BoardGameTutorial> boardGameTutorial;
    engine::ObjectTemplate coin;
    std::vector<engine::Ref<engine::GameObject>> itemList;
    engine::Ref<engine::Text> numRoll;
    engine::Ref<PopUpItem> popupItem;
    engine::Ref<engine::GameObject> frameCoinShow;
    engine::Ref<ItemLock> itemShowLock;
    // When set, it gets the jewels and a callback that loads the playroom; when unset, the end
    // loads the playroom directly.
    engine::Ref<ResultParticleManage> coinResult;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::GameObject> canvasCoin;
    // On a win its position gives the point handed to the coin show, and it pulses once.
    engine::Ref<engine::GameObject> coinObject;
    // Serves both outcomes outside school mode: it goes from its current scale to 0.8 on a win and
    // to 1 on a loss, where it also shrinks to 0 again.
    engine::Ref<engine::GameObject> endConditionPanel;
    engine::Ref<engine::GameObject> endConditionFrame;
    engine::Ref<engine::Text> textWin;
    // Gets 8 on a win and 4 on a loss, even in school mode, where the end does not open its panel.
    engine::Ref<engine::Text> textShowCorrectCoin;
    engine::Ref<engine::Text> subtitleText;
    engine::Ref<engine::Text> coinShowText;
    std::shared_ptr<engine::AudioClip> soundMusic;
    // Makes UpdateData return at once, so a finished game is neither stored nor sent; the rest of
    // the end still runs.
    bool test = false;
    bool testType = false;
    std::int32_t testCharacter = 0;

    // State.
    engine::Ref<engine::GameObject> character1;
    // Reached tells the winner by comparing with character1Script, so any other piece given to it
    // counts as the child's loss.
    engine::Ref<Piece> character1Script, character2Script, tempCharacter;
    bool isTurnPlayer = true;
    bool firstAnimation = true;
    bool isFirstSwitchCamera = false;
    bool isWalkEqual = false, isLeft = false, isSnakeLeft = false, isSnake2 = false;
    float offSetPlayer = 0.0f;
    float offSetSnake = 0.0f;
    std::int32_t reverseCount = 0;
    std::vector<engine::Ref<CellPath>> tempPathList;
    std::map<std::pair<std::int32_t, std::int32_t>, engine::Ref<CellPath>> tempPathDict;
    std::vector<engine::Ref<engine::GameObject>> tempSnakePositionList;
    std::int32_t snakePositionIndex = 0;
    std::function<void()> moved;
    // Minus one lies outside the cells 0 to 49, so an index not yet set matches no cell.
    std::int32_t ladder1Index = -1, ladder2Index = -1, ladder3Index = -1;
    std::int32_t snake1Index = -1, snake2Index = -1, snake3Index = -1;
    std::int32_t tempSnakeIndex = -1;
    engine::OrderedMap<ItemAbility, engine::Ref<engine::SpriteRenderer>> itemDict;
    engine::OrderedMap<std::int32_t, engine::Ref<engine::GameObject>> indexCoinList;
    // WinCondition sets 8 and LoseCondition 4, both after the school branch has returned, so
    // neither touches it in school mode.
    std::int32_t coinValue = 0;
    std::int32_t indexItemLock = -1;
    // UpdateData raises the stored counts and leaves this one as it is.
    std::int32_t completedPlays = 0;
    std::vector<engine::Vector3> stepPositionList;
    engine::Event<std::int32_t> OnRollTheDice;
    // May be empty; UpdateData then fills in a zeroed record before counting. The leading :: names
    // the struct, since the accessor below has the same name inside the class.
    std::optional<::BoardGameData> boardGameData;

    const std::optional<::BoardGameData>& BoardGameData() const { return boardGameData; }
    engine::Text* SubtitleText() const { return subtitleText.get(); }
    static bool SchoolMode();
    // A sound of the game's sound library.
    static void PlaySound(const char* name);
    void ShowSubtitle(const std::string& text);
    void HideSubtitle();

    // The board.
    void SetPathIndex();
    void SetLadderList();
    void SetDropItem(std::int32_t x, std::int32_t y);
    void SetSnake2(std::int32_t index, std::int32_t value);
    void SetItem();
    // A random cell of those that may still take an item (never the last two), taken from them.
    CellPath* RandomItemPostiion();
    CellPath* CellAt(std::int32_t index) const;

    // The turns.
    void CheckCharacterMove(std::int32_t diceSide);
    void SetCharacterMove(std::int32_t diceSide, Piece* characterScript);
    void Move(std::int32_t target, Piece* characterScript);
    void CheckRotate(std::int32_t value, std::int32_t reverse);
    void MoveReverse(std::int32_t targetIndex, Piece* characterScript);
    void SwapPosition(Piece* characterScript, std::int32_t index);
    void CheckPositionCharacter(Piece* characterScript);
    void ClimbLadder(Piece* cScript, engine::GameObject* ladder, std::int32_t ladderIndex, std::int32_t ladderOffset);
    void SetSnakeMove(std::function<void()> callback);
    void SnakeMove();
    void NextTurn();
    engine::IEnumerator SetItemAbility(ItemAbility ability);
    void ResetTurn();

    // The end.
    engine::IEnumerator WinCondition();
    engine::IEnumerator LoseCondition();
    // Each call outside test mode can add one game, so it belongs in one place per match, which is
    // Reached.
    void UpdateData();
    static void LoadScenePlayroom();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::IEnumerator WaitCameraSwitch();
    // The follow view of the child's piece, or the top-down view.
    void SwitchTo(bool follow);
    void FollowOnChildsTurn();
    void Reached(Piece* characterScript);
    Piece* Other(const Piece* characterScript) const;
    void Slide(Piece* piece, engine::Vector3 to, float seconds, float delay, std::function<void()> then);
    void SlideAlongX(Piece* piece, float by, float seconds, float delay, std::function<void()> then);
    void Place(engine::GameObject* placed, CellPath& cell);
    void ReserveAround(engine::GameObject* obstacle, std::int32_t index, const std::vector<std::pair<int, int>>& cells,
                       engine::Color tint);
    void ApplyAbility(ItemAbility ability);
    // UpdateData calls it outside school mode only; the school count goes to a file instead.
    void SendGameData();
};
