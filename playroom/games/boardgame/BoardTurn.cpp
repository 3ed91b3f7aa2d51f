// The board game's turns: the roll shown and said, the walk cell by cell, the landing rules of
// the goal, ladders, snakes and items, and the change of turn.
#include "playroom/games/boardgame/BoardCharacter.h"
#include "playroom/games/boardgame/BoardGameManager.h"
#include "playroom/games/boardgame/CameraSwitch.h"
#include "playroom/games/boardgame/DiceScript.h"
#include "playroom/games/boardgame/PopUpItem.h"

#include "speech/tts/TtsManager.h"
#include "speech/tts/TtsReuse.h"

#include "backend/localization/StringExtension.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "learning/RDSoundController.h"
#include "learning/WaitExtention.h"
#include "learning/rewards/ResultParticleManage.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VirtualCamera.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kSayRollSeconds = 2.0f;
constexpr float kRoomSeconds = 0.5f;
constexpr float kRoomDelay = 0.2f;
constexpr float kHalf = 0.5f;
constexpr float kClimbSeconds = 1.75f;
constexpr float kClimbRoomDelay = 1.0f;
constexpr float kSnakeSpeech = 3.5f;
constexpr float kSnakeStep = 0.25f;
constexpr float kItemWait = 0.75f;
constexpr float kPopUpSeconds = 2.0f;
constexpr float kSwapSeconds = 1.0f;
constexpr float kSwapTurn = 2.0f;
constexpr float kCoinSeconds = 3.0f;
constexpr std::int32_t kCoinJewels = 2;
// A path index: MoveReverse takes no further step back from this cell or from a lower one.
constexpr std::int32_t kFirstCellBack = 3;
constexpr float kFirstSwitchWait = 1.25f;
constexpr float kTopDownWait = 1.0f;

} // namespace

void BoardGameManager::ShowSubtitle(const std::string& text) {
    if (!subtitleText) return;
    subtitleText->text(text);
    subtitleText->gameObject()->SetActive(true);
}

void BoardGameManager::HideSubtitle() {
    if (subtitleText) subtitleText->gameObject()->SetActive(false);
}

// True follows the player, false shows the board from above.
void BoardGameManager::SwitchTo(bool follow) {
    if (cameraSwitch)
        cameraSwitch->SwitchCamera((follow ? cameraSwitch->followPlayer : cameraSwitch->topDownCamera).get());
}

// Clearing isFirstSwitchCamera makes WaitCameraSwitch hold the close view for a moment before it
// goes back to the whole board. On the bot's turn nothing changes.
void BoardGameManager::FollowOnChildsTurn() {
    if (!isTurnPlayer) return;
    SwitchTo(true);
    isFirstSwitchCamera = false;
}

BoardGameManager::Piece* BoardGameManager::Other(const Piece* characterScript) const {
    // Whatever is not character 1, null included, is answered with character 1.
    return characterScript == character1Script.get() ? character2Script.get() : character1Script.get();
}

// Without a piece the continuation runs at once, so a chain of moves does not stall on a missing
// one.
void BoardGameManager::Slide(Piece* piece, engine::Vector3 to, float seconds, float delay, std::function<void()> then) {
    if (!piece) return QuorSafetyAction::SafeInvoke(then);
    QuorTweenEctensions::TweenTranfrom(piece->transform(), Quor::Ttype::Position, EasingType::Linear,
                                       piece->transform()->position(), to, seconds, delay,
                                       engine::BindTo(this, std::move(then)));
}

void BoardGameManager::SlideAlongX(Piece* piece, float by, float seconds, float delay, std::function<void()> then) {
    if (!piece) return QuorSafetyAction::SafeInvoke(then);
    // The goal is worked out from where the piece stands at the call, not from where it stands
    // when the delay ends.
    Slide(piece, piece->transform()->position() + engine::Vector3{by, 0.0f, 0.0f}, seconds, delay, std::move(then));
}

// Starts a turn from the dice. Sides count from 0, so side 4 is shown and spoken as 5.
void BoardGameManager::CheckCharacterMove(std::int32_t diceSide) {
    const std::string number = std::to_string(diceSide + 1);
    if (numRoll) {
        numRoll->text(number);
        if (auto* animator = numRoll->GetComponent<engine::Animator>()) animator->Play("numRollAnim1");
    }
    if (TtsReuse* tts = TtsReuse::Instance()) tts->Speak(number);
    WaitExtention::Wait(this, kSayRollSeconds, [this, diceSide] {
        if (isTurnPlayer && !isFirstSwitchCamera) SwitchTo(true);
        // The moving piece is chosen after the pause and kept in tempCharacter, which CheckRotate,
        // SnakeMove and NextTurn read instead of taking a parameter.
        tempCharacter = isTurnPlayer ? character1Script : character2Script;
        SetCharacterMove(diceSide, tempCharacter.get());
    });
}

// A roll that passes the goal stops on it.
void BoardGameManager::SetCharacterMove(std::int32_t diceSide, Piece* characterScript) {
    if (!characterScript) return;
    const engine::Ref<Piece> piece(characterScript);
    characterScript->MoveStartPosition(firstAnimation, isTurnPlayer, [this, diceSide, piece] {
        // Cleared once the first start move is done, so later calls to MoveStartPosition receive
        // false.
        firstAnimation = false;
        if (!piece) return;
        // From cell 10, side 3 is a roll of four and gives cell 14. If the other piece stands
        // there, isWalkEqual tells Move to make room on the last step.
        std::int32_t target = piece->currentIndex + diceSide + 1;
        if (const Piece* other = Other(piece.get()); other && target == other->currentIndex) isWalkEqual = true;
        // On a path of 50 cells, a piece on 47 that rolls five would reach 52 and is held at 49.
        target = std::min(target, static_cast<std::int32_t>(path.size()) - 1);
        piece->PlayCharacterAnimation(true);
        Move(target, piece.get());
    });
}

// One cell a call; on the last one a piece standing there makes room, each half a unit aside.
void BoardGameManager::Move(std::int32_t target, Piece* characterScript) {
    const std::int32_t next = characterScript->currentIndex + 1;
    // Turning comes first because it also sets isLeft, which decides below to which side the
    // waiting piece moves.
    CheckRotate(characterScript->currentIndex, 1);
    // The walk is over once the next cell lies past the target; the landing rules take over from
    // here.
    if (next > target) return CheckPositionCharacter(characterScript);
    if (next == target && isWalkEqual) {
        // The waiting piece slides by this offset and the walker stops at the same offset on the
        // other side. With 0.5 they stand at +0.5 and -0.5, one unit apart. The offset lasts until
        // WaitCameraSwitch clears it.
        offSetPlayer = isLeft ? -kHalf : kHalf;
        Piece* other = Other(characterScript);
        if (other) other->PlayCharacterAnimation(true);
        const engine::Ref<Piece> waiting(other);
        SlideAlongX(other, offSetPlayer, kRoomSeconds, kRoomDelay, [waiting] {
            if (waiting) waiting->PlayCharacterAnimation(false);
        });
        isWalkEqual = false;
    }
    CellPath* cell = CellAt(next);
    const engine::Vector3 to =
        (cell ? cell->transform()->position() : engine::Vector3{}) - engine::Vector3{offSetPlayer, 0.0f, 0.0f};
    const engine::Ref<Piece> piece(characterScript);
    Slide(characterScript, to, MOVEMENT_DURATION, 0.0f, [this, piece, next, target] {
        if (!piece) return;
        // The index changes on arrival, so it names the last cell reached while the slide is
        // running.
        piece->currentIndex = next;
        Move(target, piece.get());
    });
}

// The way a piece faces by the cell it leaves: along the row, or up at a row's end.
void BoardGameManager::CheckRotate(std::int32_t value, std::int32_t reverse) {
    // Turns the piece in tempCharacter, so that must be set to the moving piece before Move or
    // MoveReverse is called.
    Piece* piece = tempCharacter.get();
    const float along = 90.0f * static_cast<float>(reverse);
    auto turn = [piece](float y) {
        if (piece) piece->CharacterAnimRotate({0.0f, y});
    };
    // Rows alternate in direction. Cell 12 with reverse 1 turns to -90 and sets isLeft; the row
    // ends 9, 19, 29 and 39 turn to 0 whatever reverse is, and already set isLeft for the row
    // above.
    if (value <= 8) turn(along), isLeft = false;
    else if (value == 9) turn(0.0f), isLeft = true;
    else if (value <= 18) turn(-along), isLeft = true;
    else if (value == 19) turn(0.0f), isLeft = false;
    else if (value <= 28) turn(along), isLeft = false;
    else if (value == 29) turn(0.0f), isLeft = true;
    else if (value <= 38) turn(-along), isLeft = true;
    else if (value == 39) turn(0.0f), isLeft = false;
    else if (value <= 49) turn(along), isLeft = false;
}

// Applies the rules of the cell a piece stopped on: the goal first, then ladders, then snakes, and
// otherwise NextTurn, which looks for an item. Ladders and snakes also finish in NextTurn and not
// here, so the cell they lead to can give an item but cannot start another climb or slide.
void BoardGameManager::CheckPositionCharacter(Piece* characterScript) {
    characterScript->PlayCharacterAnimation(false);
    const std::int32_t at = characterScript->currentIndex;
    if (at >= static_cast<std::int32_t>(path.size()) - 1) return Reached(characterScript);
    if (at == ladder1Index) return ClimbLadder(characterScript, ladder1.get(), ladder1Index, LADDER1_OFFSET);
    if (at == ladder2Index) return ClimbLadder(characterScript, ladder2.get(), ladder2Index, LADDER2_OFFSET);
    if (at == ladder3Index) return ClimbLadder(characterScript, ladder3.get(), ladder3Index, LADDER3_OFFSET);
    engine::GameObject* snake = nullptr;
    if (at == snake1Index) {
        // The index becomes the tail's before the slide begins, because SetSnakeMove compares it
        // with the other piece's. A head at 14 leads to 7, and one at 15 to 6: two columns to the
        // right and one row down.
        characterScript->currentIndex = at == 14 ? 7 : at - 9;
        snake = snake1.get();
    } else if (at == snake2Index) {
        // The tail's index was worked out by SetSnake2 when the board was laid. isSnake2 lets
        // SnakeMove pick the side on which the pieces part.
        characterScript->currentIndex = tempSnakeIndex;
        isSnake2 = true;
        snake = snake2.get();
    } else if (at == snake3Index) {
        // The same shape of slide from row 4 to row 3, where the two rows run in opposite
        // directions: 43 leads to 34 and 46 to 31.
        if (at >= 43 && at <= 46) characterScript->currentIndex = 77 - at;
        characterScript->CharacterAnimRotate({0.0f, 90.0f});
        snake = snake3.get();
    }
    if (!snake) return NextTurn();
    const Obstacle* parts = snake->GetComponent<Obstacle>();
    tempSnakePositionList = parts ? parts->positionList : std::vector<engine::Ref<engine::GameObject>>{};
    const engine::Ref<Piece> piece(characterScript);
    SetSnakeMove([this, piece] {
        if (piece) piece->PlayCharacterAnimation(false);
        NextTurn();
    });
}

void BoardGameManager::ClimbLadder(Piece* cScript, engine::GameObject* ladder, std::int32_t ladderIndex,
                                   std::int32_t ladderOffset) {
    FollowOnChildsTurn();
    // On the bot's turn the line is empty, which below means climbing straight away with no
    // speech.
    const std::string line = isTurnPlayer ? StringExtension::Translate("snake_and_ladder_up_ladder") : std::string();
    ShowSubtitle(line);
    const engine::Ref<Piece> piece(cScript);
    const engine::Ref<engine::GameObject> climbed(ladder);
    auto climb = engine::BindTo(this, [this, piece, climbed, ladderIndex, ladderOffset] {
        HideSubtitle();
        BoardGameManager::PlaySound("Hole");
        if (!piece) return;
        piece->PlayHappy("funny1");
        const std::int32_t top = ladderIndex + ladderOffset;
        Piece* other = Other(piece.get());
        // If the other piece stands at the top, it moves half a unit one way and the climber stops
        // half a unit the other way.
        if (other && other->currentIndex == top) {
            offSetPlayer = kHalf;
            SlideAlongX(other, kHalf, kRoomSeconds, kClimbRoomDelay, nullptr);
        }
        const Obstacle* parts = climbed ? climbed->GetComponent<Obstacle>() : nullptr;
        const engine::Vector3 point =
            parts && parts->position ? parts->position->transform()->position() : engine::Vector3{};
        Slide(piece.get(), point - engine::Vector3{offSetPlayer, 0.0f, 0.0f}, kClimbSeconds, 0.0f, [this, piece, top] {
            if (!piece) return;
            // The index becomes the top's only on arrival, just before NextTurn looks up that cell
            // for an item.
            piece->currentIndex = top;
            NextTurn();
        });
    });
    if (line.empty()) return climb();
    // The climb is passed as the callback of the speech, so the subtitle stays up until that
    // callback runs.
    TtsManager::Instance()->Speak(line, climb);
}

void BoardGameManager::SetSnakeMove(std::function<void()> callback) {
    const bool child = isTurnPlayer;
    if (child) {
        FollowOnChildsTurn();
        const std::string line = StringExtension::Translate("snake_and_ladder_snake_head");
        ShowSubtitle(line);
        if (TtsReuse* tts = TtsReuse::Instance()) tts->Speak(line);
    } else {
        ShowSubtitle("");
    }
    // The child's slide waits for the spoken line; the bot's is given a wait of zero.
    WaitExtention::Wait(this, child ? kSnakeSpeech : 0.0f, [this, callback = std::move(callback)] {
        HideSubtitle();
        Piece* piece = tempCharacter.get();
        if (!piece) return;
        piece->PlayHappy("funny2");
        // currentIndex already names the tail here, so equal indexes mean the other piece is
        // standing where this one will land.
        if (const Piece* other = Other(piece); other && other->currentIndex == piece->currentIndex)
            offSetPlayer = kHalf;
        // Kept in a member because SnakeMove calls itself again from each slide without passing
        // the continuation along.
        moved = callback;
        SnakeMove();
    });
}

// Slides to one waypoint a call and advances snakePositionIndex on arrival. After the last
// waypoint, or with an empty list, the stored continuation runs. The index goes back to zero in
// WaitCameraSwitch.
void BoardGameManager::SnakeMove() {
    const auto k = static_cast<std::size_t>(snakePositionIndex);
    if (k >= tempSnakePositionList.size()) return QuorSafetyAction::SafeInvoke(moved);
    Piece* piece = tempCharacter.get();
    // Room is made on the last waypoint, with both pieces moving at the same time. For snake 2 to
    // the right of its ladder offSetSnake is -1, so with an offset of 0.5 the other piece moves by
    // -0.5 and this one stops at +0.5.
    if (k + 1 == tempSnakePositionList.size() && offSetPlayer > 0.0f) {
        if (isSnake2) offSetSnake = isSnakeLeft ? 1.0f : -1.0f;
        SlideAlongX(Other(piece), offSetPlayer * offSetSnake, kSnakeStep, 0.0f, nullptr);
    }
    const auto& waypoint = tempSnakePositionList[k];
    const engine::Vector3 to = (waypoint ? waypoint->transform()->position() : engine::Vector3{}) -
                               engine::Vector3{offSetPlayer * offSetSnake, 0.0f, 0.0f};
    Slide(piece, to, kSnakeStep, 0.0f, [this] {
        ++snakePositionIndex;
        SnakeMove();
    });
}

// The bot never collects a coin; a coin the child collects is gone from the board, its cell
// clear, so it pays once.
void BoardGameManager::NextTurn() {
    // The cell is looked up after any climb or slide, so it is the one where the piece finally
    // rests.
    CellPath* cell = tempCharacter ? CellAt(tempCharacter->currentIndex) : nullptr;
    if (!cell || !cell->isItem || (cell->ability == ItemAbility::Coin && !isTurnPlayer)) return ResetTurn();
    FollowOnChildsTurn();
    const ItemAbility ability = cell->ability;
    if (ability == ItemAbility::Coin) {
        const auto found = indexCoinList.find(cell->cellIndex);
        if (found != indexCoinList.end() && found->second) found->second->SetActive(false);
        // Clearing isItem is done for coins alone; the other items stay on their cells and work
        // again for the next piece that lands there.
        cell->isItem = false;
    }
    StartCoroutine(SetItemAbility(ability));
}

// Shows what was found and then applies it. The child gets a short wait first, while the bot goes
// straight to the pop-up.
engine::IEnumerator BoardGameManager::SetItemAbility(ItemAbility ability) {
    if (isTurnPlayer) co_await engine::WaitForSeconds(kItemWait);
    BoardGameManager::PlaySound("ShowItem");
    engine::GameObject* popup = popupItem ? popupItem->gameObject() : nullptr;
    if (ability == ItemAbility::RandomItem) {
        if (popup) popup->SetActive(true);
        bool picked = false;
        if (popupItem) co_await popupItem->RandomItem([&picked] { picked = true; });
        // If no choice is reported, the ability stays RandomItem, and ApplyAbility then just ends
        // the turn.
        if (picked) ability = popupItem->GetCurrentItemAbility();
    } else {
        const auto picture = itemDict.find(ability);
        if (popupItem && popupItem->itemShow && picture != itemDict.end() && picture->second)
            popupItem->itemShow->sprite(picture->second->sprite());
        if (ability == ItemAbility::Coin && frameCoinShow) frameCoinShow->SetActive(true);
        if (popup) popup->SetActive(true);
        co_await engine::WaitForSeconds(kPopUpSeconds);
    }
    if (popup) popup->SetActive(false);
    ApplyAbility(ability);
}

void BoardGameManager::ApplyAbility(ItemAbility ability) {
    switch (ability) {
    // ResetTurn changes the side once more, so flipping it here gives the same side another roll.
    case ItemAbility::PlusDice: isTurnPlayer = !isTurnPlayer; return ResetTurn();
    case ItemAbility::MoveBack2Spaces: {
        SwitchTo(false);
        // The piece sent back is the opponent's. It becomes tempCharacter so that turning and the
        // landing rules act on it, while isTurnPlayer still names the side that found the item.
        tempCharacter = isTurnPlayer ? character2Script : character1Script;
        if (!tempCharacter) return ResetTurn();
        tempCharacter->PlayCharacterAnimation(true);
        return MoveReverse(2, tempCharacter.get());
    }
    case ItemAbility::SwapPositions: {
        SwitchTo(false);
        // Both indexes are read before either piece moves, as SwapPosition changes currentIndex.
        // With the child on 12 and the bot on 30, they end on 30 and 12.
        const std::int32_t childAt = character1Script ? character1Script->currentIndex : 0;
        const std::int32_t botAt = character2Script ? character2Script->currentIndex : 0;
        SwapPosition(character1Script.get(), botAt);
        SwapPosition(character2Script.get(), childAt);
        // The wait is longer than the one-second swap. The turn ends without
        // CheckPositionCharacter, so a swap onto a ladder or snake cell starts no climb or slide.
        return WaitExtention::Wait(this, kSwapTurn, [this] { ResetTurn(); });
    }
    case ItemAbility::Coin: {
        if (tempCharacter) tempCharacter->PlayHappy("funny1");
        coinValue = kCoinJewels;
        // SetItemAbility shows this frame for a coin lying on a cell but not for one drawn through
        // RandomItem, so it is switched on here for both.
        if (frameCoinShow) frameCoinShow->SetActive(true);
        if (coinResult) coinResult->ShowCoin(0.0f, 0.0f, kCoinJewels, false, false, nullptr, true);
        return WaitExtention::Wait(this, kCoinSeconds, [this] {
            if (frameCoinShow) frameCoinShow->SetActive(false);
            ResetTurn();
        });
    }
    case ItemAbility::RandomItem: return ResetTurn();
    }
}

// Back a cell at a time, never below cell 3; then the landing rules of the new cell, the turn
// still the same side's.
void BoardGameManager::MoveReverse(std::int32_t targetIndex, Piece* characterScript) {
    if (!characterScript) return;
    // Stops after the wanted steps or at the lowest cell: from 12 two steps lead to 10, while from
    // 4 a single step leads to 3. The count is cleared here so that the next move back starts from
    // zero.
    if (reverseCount >= targetIndex || characterScript->currentIndex <= kFirstCellBack) {
        reverseCount = 0;
        return CheckPositionCharacter(characterScript);
    }
    CheckRotate(characterScript->currentIndex, ROTATION_REVERSE);
    CellPath* cell = CellAt(characterScript->currentIndex - 1);
    const engine::Ref<Piece> piece(characterScript);
    Slide(characterScript, cell ? cell->transform()->position() : engine::Vector3{}, MOVEMENT_DURATION, 0.0f,
          [this, piece, targetIndex] {
              if (!piece) return;
              // Index and count change together on arrival, so the test at the top sees the cell
              // the piece really stands on.
              --piece->currentIndex;
              ++reverseCount;
              MoveReverse(targetIndex, piece.get());
          });
}

void BoardGameManager::SwapPosition(Piece* characterScript, std::int32_t index) {
    if (!characterScript) return;
    const engine::Ref<Piece> piece(characterScript);
    characterScript->MoveStartPosition(firstAnimation, isTurnPlayer, [this, piece, index] {
        CellPath* cell = CellAt(index);
        if (!piece || !cell) return;
        Slide(piece.get(), cell->transform()->position(), kSwapSeconds, 0.0f, nullptr);
        // The index is set as the slide starts, without waiting for the piece to get there.
        piece->currentIndex = index;
    });
}

void BoardGameManager::ResetTurn() { StartCoroutine(WaitCameraSwitch()); }

// Ends a turn: brings back the view of the whole board, clears what the turn left behind and
// passes the dice on.
engine::IEnumerator BoardGameManager::WaitCameraSwitch() {
    // After the child's turn in the close view, the camera waits 1.25 seconds, switches, and waits
    // one more second so that the board can be seen before the bot's turn. Otherwise the switch is
    // immediate.
    if (isTurnPlayer && !isFirstSwitchCamera) {
        isFirstSwitchCamera = true;
        co_await engine::WaitForSeconds(kFirstSwitchWait);
        SwitchTo(false);
        co_await engine::WaitForSeconds(kTopDownWait);
    } else {
        if (!isTurnPlayer) isFirstSwitchCamera = true;
        SwitchTo(false);
    }
    // These values are shared by the walk, climb and slide steps. Left over, an offset would put
    // the next piece beside its cells, and a used snakePositionIndex would skip waypoints.
    isSnake2 = false;
    snakePositionIndex = 0;
    offSetPlayer = 0.0f;
    offSetSnake = 1.0f;
    tempSnakePositionList.clear();
    // The side changes after the camera work, because the test above must still see whose turn is
    // ending.
    isTurnPlayer = !isTurnPlayer;
    if (diceScript) diceScript->SetColor(isTurnPlayer);
}
