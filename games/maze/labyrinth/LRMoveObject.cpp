/*
 * Turns presses and drags on the character's head into whole-cell moves through the maze and draws
 * the neck behind it. A press adds a loose last point to the neck, dragging moves that point with
 * the head, and each step forward or back updates positionList, the neck and the current cell
 * together; releasing drops the loose point. Entering the goal cell starts a coroutine that shows
 * the popup and has the word spoken, and NextMaze then goes on to another round or ends the game.
 */
#include "games/maze/labyrinth/LRMoveObject.h"
#include "games/maze/labyrinth/CellScript.h"
#include "games/maze/labyrinth/LRAddFinger.h"
#include "games/maze/labyrinth/LRGameManager.h"
#include "games/maze/labyrinth/LRPointer.h"
#include "games/maze/labyrinth/LRPopUpItem.h"
#include "games/maze/labyrinth/LRSprite2DAnimate.h"
#include "games/maze/labyrinth/MazeGenerator.h"

#include "learning/RDSoundController.h"
#include "learning/WaitExtention.h"

#include "speech/recognition/SttManager.h"
#include "speech/tts/TTSUtility.h"
#include "speech/tts/TtsManager.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteSlice.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "foundation/utility/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Mathf.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/LineRenderer.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/Collider2D.h"

#include <cmath>

namespace {

constexpr float kEndPause = 0.5f;
constexpr float kPopupGrow = 0.2f;
constexpr float kNextMazeAfter = 1.0f;
constexpr float kBoost = 3.0f;
constexpr int kWordPitch = 1;
constexpr float kHalfTurn = 180.0f;

// The result's depth is 0 whatever the depth of from, so every step stays in one plane.
engine::Vector3 At(engine::Vector3 from, engine::Vector2 by) { return {from.x + by.x, from.y + by.y, 0.0f}; }

// The sign tells a drag along the last step (positive) from one against it (negative); a sideways
// drag gives 0.
float Dot(engine::Vector2 a, engine::Vector2 b) { return a.x * b.x + a.y * b.y; }

void PlayNamed(const char* name) {
    if (auto* sounds = RDSoundController::Instance()) sounds->PlaySound(name);
}

void Scale(engine::GameObject* object, float from, float to, float delay, Quor::Tweener::Callback done) {
    QuorTweenEctensions::TweenTranfrom(object->transform(), Quor::Ttype::Scale, EasingType::Linear, {from, from, from},
                                       {to, to, to}, kPopupGrow, delay, std::move(done));
}

} // namespace

// Adds the animation component the first time it is asked for, so later calls find it on the head;
// null when there is no head.
LRSprite2DAnimate* LRMoveObject::ImageSpriteAnimate() {
    if (!head) return nullptr;
    auto* animate = head->GetComponent<LRSprite2DAnimate>();
    return animate ? animate : head->gameObject()->AddComponent<LRSprite2DAnimate>();
}

// The head gets the whole picture first, and for a sheet the animation then replaces it with
// single frames. gameManager must be set, with its character data filled in, before this runs.
void LRMoveObject::SetSpriteCharacter(std::shared_ptr<engine::Sprite> h_spr, std::shared_ptr<engine::Sprite> b_spr,
                                      std::shared_ptr<engine::Sprite> n_spr) {
    if (head) head->sprite(h_spr);
    const SpriteHeadData& data = gameManager->gameData.character_info.head_data;
    sheet_ = data.is_sprite_sheet && h_spr;
    if (sheet_) {
        const LRSpriteSheetData& sheet = data.labyrinth_sprite_sheet_data;
        ImageSpriteAnimate()->Setup(head.get(), SpriteSlice::Slice(*h_spr, sheet.column, sheet.row, 0, 0, 0),
                                    sheet.frame_ms, sheet.loop_count, false, false);
    }
    if (body) body->sprite(std::move(b_spr));
    // The texture is read here because the neck's own assignment below moves n_spr away.
    if (neckMat && n_spr)
        if (auto material = neckMat->material()) material->mainTexture(n_spr->texture());
    if (neck) neck->sprite(std::move(n_spr));
    // On an inactive object the start is left to OnEnable, which finds sheet_ already set.
    if (sheet_ && gameObject()->activeInHierarchy()) ImageSpriteAnimate()->PlayAnimate();
}

void LRMoveObject::OnEnable() {
    if (sheet_) ImageSpriteAnimate()->PlayAnimate();
}

void LRMoveObject::StartPointinit() {
    tempRotation = transform()->rotation();
    SetStartValue();
}

// The count is kept here as well as in the renderer, so the step logic also works when no neck
// line is set.
void LRMoveObject::Line(std::int32_t count) {
    positionCount = count;
    if (neckLine) neckLine->positionCount(count);
}

// Needs cell to be the maze's start cell already, because startCell and the open sides are taken
// from it. With positionCount at 0, as ResetLine leaves it, the neck gets one point at index 0,
// matching the single entry in positionList.
void LRMoveObject::SetStartValue() {
    positionList.clear();
    startCell = cell;
    if (neckLine) {
        neckLine->startWidth(kNeckWidth);
        neckLine->endWidth(kNeckWidth);
    }
    CheckWallObject();
    Line(positionCount + 1);
    positionList.push_back(transform()->position());
    if (neckLine) neckLine->SetPosition(positionCount - 1, transform()->position());
}

void LRMoveObject::CheckWallObject() {
    // Without a cell all four sides count as closed, so a drag cannot move the head.
    if (!cell) return ResetMove();
    isMoveLeft = CellScript::Down(cell->wallL);
    isMoveRight = CellScript::Down(cell->wallR);
    isMoveUp = CellScript::Down(cell->wallU);
    isMoveDown = CellScript::Down(cell->wallD);
}

void LRMoveObject::ResetMove() { isMoveLeft = isMoveRight = isMoveUp = isMoveDown = false; }

// With several sides open, the first in the order left, right, up wins; Down is also the answer
// when no side is open.
LRMoveObject::MoveDirection LRMoveObject::GetMoveDirection() const {
    if (isMoveLeft) return MoveDirection::Left;
    if (isMoveRight) return MoveDirection::Right;
    if (isMoveUp) return MoveDirection::Up;
    return MoveDirection::Down;
}

void LRMoveObject::Play(const char* state) {
    if (headAnim) headAnim->Play(state);
}

void LRMoveObject::Face(engine::Vector2 direction) {
    float angle = engine::Mathf::Atan2(direction.y, direction.x) * engine::Mathf::Rad2Deg;
    // An upward direction (0, 1) gives 90 degrees, or 270 when isRightPosition is set.
    if (isRightPosition) angle += kHalfTurn;
    transform()->rotation(engine::Quaternion::Euler({0.0f, 0.0f, angle}));
}

void LRMoveObject::OnMouseDown() {
    if (gameManager && gameManager->Blocked()) return;
    // Dragging and releasing act only while this is set, so a press refused above leaves the neck
    // untouched.
    held_ = true;
    if (addFinger && addFinger->finger) addFinger->finger->SetActive(false);
    Play("LREat");
    currentPos = transform()->position();
    // This is the loose point that follows the head: at the start of a maze the count goes from 1
    // to 2 while positionList keeps one entry.
    Line(positionCount + 1);
    if (neckLine) neckLine->SetPosition(positionCount - 1, currentPos);
}

void LRMoveObject::OnMouseDrag() {
    if (held_) Drag(LRPointerWorld());
}

// The offset is measured from currentPos, the centre of the last cell entered, and not from the
// head, so each call places the head afresh and no error builds up.
void LRMoveObject::Drag(engine::Vector3 pointer) {
    engine::Vector2 d{pointer.x - currentPos.x, pointer.y - currentPos.y};
    // One unit is one cell. A pointer 2.4 to the right gives 1 when the right side is open and 0
    // when it is closed, so one call moves at most one cell.
    d.x = std::clamp(d.x, isMoveLeft ? -1.0f : 0.0f, isMoveRight ? 1.0f : 0.0f);
    d.y = std::clamp(d.y, isMoveDown ? -1.0f : 0.0f, isMoveUp ? 1.0f : 0.0f);
    const engine::Vector2 v = Along(d);
    const engine::Vector2 r{engine::Mathf::Round(v.x), engine::Mathf::Round(v.y)};
    transform()->position(At(currentPos, v));
    if (neckLine) neckLine->SetPosition(positionCount - 1, transform()->position());
    Face(v);
    if (positionList.size() >= 2) {
        const engine::Vector3 before = positionList[positionList.size() - 2];
        const engine::Vector2 L{currentPos.x - before.x, currentPos.y - before.y};
        // Puts the last cell's point back on its centre, since an earlier call may have pulled it
        // along with the head.
        if (neckLine) neckLine->SetPosition(positionCount - 2, positionList.back());
        // After a step from (0, 0) to (1, 0), L is (1, 0). A pointer at (0.3, 0) gives r = (-1, 0)
        // and a product of -1, so the step is taken back; at (0.7, 0) r rounds to 0 and only the
        // neck shortens. Returning here keeps a backward pull from reaching StepForward.
        if (Dot(r, L) < 0.0f) return RemoveOneStep();
        if (Dot(v, L) < 0.0f) {
            // Pulled back less than half a cell: the neck shortens with the head.
            if (neckLine) neckLine->SetPosition(positionCount - 2, transform()->position());
            // Undoes the turn made by Face(v): the head slides backwards but keeps looking along
            // the path.
            Face(L);
        }
    }
    // At 0.9 of a cell r has already rounded to a full step, and StepForward covers the remaining
    // tenth by setting the head on the cell's centre.
    if (std::abs(v.x) + std::abs(v.y) >= kStepAt) StepForward(r);
}

engine::Vector2 LRMoveObject::Along(engine::Vector2 d) {
    if (std::abs(d.x) > std::abs(d.y)) return {d.x, 0.0f};
    return {0.0f, d.y};
}

void LRMoveObject::StepForward(engine::Vector2 r) {
    currentPos = At(currentPos, r);
    transform()->position(currentPos);
    if (neckLine) neckLine->SetPosition(positionCount - 1, currentPos);
    // The point just set stays behind in the entered cell, and the added one becomes the new loose
    // point.
    Line(positionCount + 1);
    if (neckLine) neckLine->SetPosition(positionCount - 1, currentPos);
    positionList.push_back(currentPos);
    PlayNamed("dragForward");
    SetUpdateCell(r);
}

void LRMoveObject::RemoveOneStep() {
    const engine::Vector3 left = currentPos;
    // Needs at least two entries in positionList, which Drag checks before calling.
    currentPos = positionList[positionList.size() - 2];
    Line(positionCount - 1);
    positionList.pop_back();
    PlayNamed("dragBack");
    // The zero step enters the cell being left once more, which resets its hint; the second call
    // then moves to the previous cell and reads its open sides.
    SetUpdateCell({0.0f, 0.0f});
    SetUpdateCell({currentPos.x - left.x, currentPos.y - left.y});
}

void LRMoveObject::SetUpdateCell(engine::Vector2 direction) {
    if (!cell || !mazeGenerator) return;
    const engine::Vector2Int key{cell->x + static_cast<int>(std::lround(direction.x)),
                                 cell->y + static_cast<int>(std::lround(direction.y))};
    CellScript* next = mazeGenerator->GetCell(key);
    if (!next) return;
    cell = next;
    next->ResetHint();
    ResetMove();
    // On the goal cell the directions stay closed after ResetMove, so a finger that is still down
    // cannot drag the head out of it.
    if (!next->endPoint) return CheckWallObject();
    mazeGenerator->DestroyItem();
    if (SoundManager* sounds = SoundManager::Instance()) {
        if (auto clip = gameManager ? gameManager->CollectSfx() : nullptr) sounds->PlaySound(clip, kCollectVolume);
        else sounds->PlaySound(std::string("Correct"));
    }
    if (headCollider) headCollider->enabled(false);
    StartCoroutine(EndMaze());
}

void LRMoveObject::OnMouseUp() {
    if (!held_) return;
    held_ = false;
    Play("idle");
    // Drops the loose point; a head released 0.6 of the way to the next cell returns to the last
    // centre it reached.
    Line(positionCount - 1);
    if (!positionList.empty()) transform()->position(positionList.back());
}

void LRMoveObject::OnMouseExit() { Play("idle"); }

void LRMoveObject::ResetButton() { StartCoroutine(Rewind()); }

engine::IEnumerator LRMoveObject::Rewind() {
    if (headCollider) headCollider->enabled(false);
    const std::int32_t n = neckLine ? neckLine->positionCount() : 0;
    // Each pass glides to the point before the last, so a neck of four points takes three glides
    // of 0.1 seconds.
    for (std::int32_t i = 0; i + 1 < n; ++i) {
        const std::int32_t c = neckLine->positionCount();
        positionCount = c - 1;
        const engine::Vector3 from = transform()->position();
        const engine::Vector3 to = neckLine->GetPosition(c - 2);
        Quor::Tween::Float(engine::BindTo(this,
                                          [this, from, to, c](float t) {
                                              const engine::Vector3 at = from + (to - from) * t;
                                              transform()->position(at);
                                              if (neckLine) neckLine->SetPosition(c - 1, at);
                                          }),
                           0.0f, 1.0f, kGlide, 0.0f, EasingType::Linear, nullptr);
        PlayNamed("dragBack");
        co_await engine::WaitForSeconds(kGlide);
        // The glide's tween began a frame after it was started: the head is set on its point.
        transform()->position(to);
        // After the last glide the renderer keeps two points, both at the start, while
        // positionCount is 1; the next press sets the two counts equal again.
        if (positionCount > 1) neckLine->positionCount(positionCount);
    }
    ResetValue();
}

// The open sides are read last because they depend on cell, which has just gone back to the start.
void LRMoveObject::ResetValue() {
    transform()->rotation(tempRotation);
    cell = startCell;
    if (headCollider) headCollider->enabled(true);
    positionList = {transform()->position()};
    CheckWallObject();
}

void LRMoveObject::ResetLine() {
    // A finger still down from the last maze no longer holds the head.
    held_ = false;
    if (neckLine) neckLine->positionCount(0);
    positionCount = 0;
    isRightPosition = false;
    positionList.clear();
}

engine::IEnumerator LRMoveObject::EndMaze() {
    if (!gameManager || !mazeGenerator) co_return;
    gameManager->Setpanel(true);
    const std::int32_t round = mazeGenerator->gameRound;
    // Copied because the word and voice are used after two waits.
    const LRItemInfo info = gameManager->GetItemInfo(round);
    co_await engine::WaitForSeconds(kEndPause);
    if (endPanel) {
        endPanel->SetActive(true);
        if (auto* popup = endPanel->GetComponent<LRPopUpItem>()) popup->SetItemPopup(*gameManager, round);
        endPanel->transform()->localScale(engine::Vector3::zero());
        Scale(endPanel.get(), 0.0f, 1.0f, 0.0f, nullptr);
    }
    // Waits until the popup has grown to full size before its effect plays.
    co_await engine::WaitForSeconds(kPopupGrow);
    if (endPanel)
        if (auto* popup = endPanel->GetComponent<LRPopUpItem>(); popup && popup->ProgressFx())
            popup->ProgressFx()->Play();
    PlayNamed("itemCollect");
    // Advanced before the speech, because NextMaze compares the new number with the count of
    // rounds.
    ++mazeGenerator->gameRound;
    TtsManager::Instance()->Speak(info.word, TTSUtility::ParseVoiceName(info.voice_name), kWordPitch,
                                  engine::BindTo(this, [this] { NextMaze(); }),
                                  [](std::shared_ptr<engine::AudioClip> clip) {
                                      if (!clip) return;
                                      if (SoundManager* sounds = SoundManager::Instance())
                                          sounds->PlaySound(SttManager::AudioClipVolumeBooster(*clip, kBoost));
                                  });
}

void LRMoveObject::NextMaze() {
    if (!gameManager || !mazeGenerator) return;
    // With three rounds, gameRound is 1 after the first maze and another follows; after the third
    // it is 3, and 3 < 3 ends the game.
    const bool more = mazeGenerator->gameRound < static_cast<std::int32_t>(gameManager->TempGameData().size());
    if (!more) {
        if (endPanel)
            Scale(endPanel.get(), 1.0f, 0.0f, kNextMazeAfter, engine::BindTo(this, [this] {
                      if (gameManager) gameManager->GameOver();
                  }));
        else gameManager->GameOver();
        return;
    }
    WaitExtention::Wait(this, kNextMazeAfter, [this] {
        // The blocking panel is still up here, so OnMouseDown refuses presses until the popup has
        // shrunk and Setpanel(false) runs.
        if (headCollider) headCollider->enabled(true);
        auto next = engine::BindTo(this, [this] {
            if (endPanel) endPanel->SetActive(false);
            // The old neck is emptied before the next round is asked for, since SetStartValue adds
            // its first point to whatever count it finds.
            ResetLine();
            if (!gameManager || !mazeGenerator) return;
            gameManager->Setpanel(false);
            mazeGenerator->CheckRound();
        });
        if (endPanel) Scale(endPanel.get(), 1.0f, 0.0f, 0.0f, next);
        else next();
    });
}
