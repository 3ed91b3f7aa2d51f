/*
 * Finds and drives the character's route over the laid pieces. Move collects the neighbouring
 * pieces as candidates, lets the probe trace each of them and stores positions and headings in
 * lists of equal length. RunMove picks a trace, and Update then drives it leg by leg, with
 * CheckMove or CheckMoveReverse deciding after each arrival what comes next. A dead end turns the
 * same lists round and finishes in ResetValue, which frees the button; after a run to the goal
 * this class does not call it.
 */
#include "games/maze/arrow_path/MGMoveManager.h"
#include "games/maze/arrow_path/MGGridMananger.h"
#include "games/maze/arrow_path/SPUIGameManager.h"
#include "games/maze/arrow_path/SpPlayers.h"

#include "learning/RDSoundController.h"
#include "learning/WaitExtention.h"

#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

#include <algorithm>

namespace ArrowPath {
namespace {

engine::Vector2Int Step(DirectionType direction) {
    switch (direction) {
    case DirectionType::up: return {0, 1};
    case DirectionType::down: return {0, -1};
    case DirectionType::right: return {1, 0};
    case DirectionType::left: return {-1, 0};
    case DirectionType::move_default: break;
    }
    return {0, 0};
}

RDSoundController* Sounds() { return engine::Object::FindObjectOfType<RDSoundController>(); }

IPlayerAnim* Character(const MGGridMananger* grid) {
    return grid && grid->playerObj ? grid->playerObj->GetComponent<IPlayerAnim>() : nullptr;
}

} // namespace

bool MGMoveManager::OnBoard(std::int32_t x, std::int32_t y) const { return grid && grid->OnBoard(x, y); }

// Does no checks of its own: grid must be set and the tile on the board, and OnBoard tests both.
Pathtype MGMoveManager::PathAt(std::int32_t x, std::int32_t y) const {
    return grid->pathNameType[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

void MGMoveManager::TempPosition() {
    if (!TempPlayer) return;
    const engine::Vector3 at = TempPlayer->transform()->position();
    tempPositionX = engine::Mathf::RoundToInt(at.x);
    tempPositionY = engine::Mathf::RoundToInt(at.y);
}

void MGMoveManager::ResetTempPosition() {
    if (TempPlayer && player) TempPlayer->transform()->position(player->transform()->position());
}

// Moves the probe one tile and records where it is and how it got there: from (2, 1) going right
// it adds (3, 1) and right. Both lists grow together, because driving reads them with one index.
void MGMoveManager::StepProbe(DirectionType direction) {
    const engine::Vector2Int step = Step(direction);
    engine::Transform* probe = TempPlayer->transform();
    const engine::Vector3 at = probe->position();
    probe->position({at.x + static_cast<float>(step.x), at.y + static_cast<float>(step.y), at.z});
    pathList.push_back(probe->position());
    rotationList.push_back(direction);
}

void MGMoveManager::Move() {
    if (isButtonMove || !grid || !player || !TempPlayer) return;
    isButtonMove = true;
    ResetTempPosition();
    // Reads the tile from the probe, so the probe must be back on the character first.
    TempPosition();
    CheckPathAroundPlayer();
    if (moveTypeList.empty()) return ResetValue();
    for (std::size_t i = 0; i < moveTypeList.size(); ++i) {
        if (!isEnd) {
            pathList.clear();
            rotationList.clear();
            ResetTempPosition();
            // Each trace starts with the character's own position, so pathList is not empty even
            // when the first piece cannot be entered.
            pathList.push_back(TempPlayer->transform()->position());
            rotationList.push_back(DirectionType::move_default);
            if (CanEnter(moveTypeList[i], currentPathTypeList[i])) {
                StepProbe(moveTypeList[i]);
                DirectionMove(currentPathTypeList[i], moveTypeList[i]);
            }
        } else {
            // The goal's trace is carried along to the candidates after it.
            pathList = pathAllList.back();
            rotationList = rotationAllList.back();
        }
        pathAllList.push_back(pathList);
        rotationAllList.push_back(rotationList);
    }
    RunMove();
}

// A neighbour becomes a candidate by being a piece at all; whether the character can enter it is
// tested later in Move.
void MGMoveManager::CheckPathAroundPlayer() {
    const std::int32_t x = tempPositionX;
    const std::int32_t y = tempPositionY;
    const struct {
        std::int32_t x, y;
        DirectionType direction;
    } around[] = {{x + 1, y, DirectionType::right},
                  {x - 1, y, DirectionType::left},
                  {x, y + 1, DirectionType::up},
                  {x, y - 1, DirectionType::down}};
    for (const auto& near : around)
        if (OnBoard(near.x, near.y) && IsPiece(PathAt(near.x, near.y)))
            SetPathType(PathAt(near.x, near.y), near.direction);
}

void MGMoveManager::SetPathType(Pathtype type, DirectionType direction) {
    // One candidate per direction; the two lists are pushed together so that an index fits both.
    if (std::find(moveTypeList.begin(), moveTypeList.end(), direction) != moveTypeList.end()) return;
    currentPathTypeList.push_back(type);
    moveTypeList.push_back(direction);
}

// Follows pieces from the probe's tile, where direction is the heading on entry. A piece at (2, 1)
// entered going right and left going up leads to (2, 2). If that is the goal, isEnd is set without
// a step, so the trace ends at (2, 1) and the glide in CheckMove covers the rest. The board's
// edge, a tile that holds no piece or a closed side ends the trace as a dead end.
void MGMoveManager::DirectionMove(Pathtype pathType, DirectionType direction) {
    // Every piece has two openings, so the trace cannot come back on itself.
    for (;;) {
        TempPosition();
        const std::optional<DirectionType> leaving = ExitOf(pathType, direction);
        if (!leaving) return;
        const engine::Vector2Int step = Step(*leaving);
        const std::int32_t x = tempPositionX + step.x;
        const std::int32_t y = tempPositionY + step.y;
        if (!OnBoard(x, y)) return;
        const Pathtype next = PathAt(x, y);
        if (next == Pathtype::Target) {
            isEnd = true;
            return;
        }
        if (!IsPiece(next) || !CanEnter(*leaving, next)) return;
        StepProbe(*leaving);
        pathType = next;
        direction = *leaving;
    }
}

void MGMoveManager::RunMove() {
    if (RDSoundController* sounds = Sounds()) sounds->EnginePlay();
    // With isEnd set, pathList and rotationList already hold the goal's trace, as Move carried it
    // forward.
    if (!isEnd) {
        const auto chosen = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pathAllList.size())));
        pathList = pathAllList[chosen];
        rotationList = rotationAllList[chosen];
    }
    WaitExtention::Wait(this, kStartDelay, [this] { CheckMove(); });
}

void MGMoveManager::Turn(const engine::Quaternion& rotation) {
    if (player) player->transform()->rotation(rotation);
}

void MGMoveManager::PlayerRotation(DirectionType direction) {
    switch (direction) {
    case DirectionType::up:
    case DirectionType::move_default: return Turn(rotateUp);
    case DirectionType::down: return Turn(rotateDown);
    case DirectionType::right: return Turn(rotateRight);
    case DirectionType::left: return Turn(rotateLeft);
    }
}

// A corner is entered on one heading and left on another, so the character is turned to face the
// way out; on other pieces its heading stays as it is.
void MGMoveManager::LastRotate(Pathtype pathType, DirectionType direction) {
    const std::optional<DirectionType> leaving = ExitOf(pathType, direction);
    const bool corner = pathType == Pathtype::UpRight || pathType == Pathtype::UpLeft ||
                        pathType == Pathtype::DownRight || pathType == Pathtype::DownLeft;
    if (corner && leaving) PlayerRotation(*leaving);
}

// Undoes the headings from the back: [default, right, up] becomes [default, down, left] plus the
// opposite of default. Against the reversed positions, down leads from the third to the second and
// left on to the first. The surplus last entry lies past the end of pathList and is not read.
void MGMoveManager::ReverseRotation() {
    std::vector<DirectionType> reversed(rotationList.rbegin(), rotationList.rend());
    rotationList = {DirectionType::move_default};
    for (DirectionType direction : reversed) rotationList.push_back(Opposite(direction));
}

void MGMoveManager::CheckMove() {
    if (positionIndex < pathList.size()) {
        PlayerRotation(rotationList[positionIndex]);
        isMove = true;
        return;
    }
    const engine::Vector3 last = pathList.back();
    const Pathtype lastType = PathAt(engine::Mathf::RoundToInt(last.x), engine::Mathf::RoundToInt(last.y));
    LastRotate(lastType, rotationList.back());
    if (isEnd) {
        engine::Transform* moved = player->transform();
        // The trace stops one tile short of the goal, so the glide to this marker crosses the last
        // tile.
        QuorTweenEctensions::TweenTranfrom(moved, Quor::Ttype::Position, EasingType::Linear, moved->position(),
                                           transform()->position(), kGlide, 0.0f, engine::BindTo(this, [this] {
                                               if (RDSoundController* sounds = Sounds()) sounds->EnginePause();
                                               WaitExtention::Wait(this, kHappyDelay, [this] {
                                                   if (IPlayerAnim* character = Character(grid.get()))
                                                       character->HappyAnim();
                                                   if (ui) ui->ShowItem();
                                                   isEnd = false;
                                               });
                                           }));
        return;
    }
    if (RDSoundController* sounds = Sounds()) sounds->EnginePause();
    engine::Debug::Log("Reverse");
    positionIndex = 0;
    ReverseRotation();
    std::reverse(pathList.begin(), pathList.end());
    if (IPlayerAnim* character = Character(grid.get())) character->SoundOuch();
    WaitExtention::Wait(this, kReverseDelay, [this] {
        if (RDSoundController* sounds = Sounds()) sounds->EnginePlay();
        isMoveReverse = true;
    });
}

void MGMoveManager::CheckMoveReverse() {
    if (positionIndex < pathList.size()) {
        PlayerRotation(rotationList[positionIndex]);
        isMoveReverse = true;
        return;
    }
    ResetValue();
    engine::Debug::Log("Reset");
}

bool MGMoveManager::Drive() {
    engine::Transform* moved = player->transform();
    const engine::Vector3 target = pathList[positionIndex];
    // MoveTowards does not overshoot and lands on the target, so the tiny kArrived is enough. At
    // 60 frames a second a step is 3 / 60 = 0.05, or about 20 frames a tile.
    moved->position(engine::Vector3::MoveTowards(moved->position(), target, engine::Time::deltaTime() * kSpeed));
    return (moved->position() - target).sqrMagnitude() < kArrived;
}

void MGMoveManager::Update() {
    if (!player || positionIndex >= pathList.size()) return;
    if (isMove && Drive()) {
        // The flag is cleared first because CheckMove sets it again for the next leg; cleared
        // afterwards, it would stop the run after one position.
        isMove = false;
        ++positionIndex;
        CheckMove();
    } else if (isMoveReverse && Drive()) {
        isMoveReverse = false;
        ++positionIndex;
        CheckMoveReverse();
    }
}

void MGMoveManager::ResetValue() {
    if (RDSoundController* sounds = Sounds()) sounds->EnginePause();
    isButtonMove = false;
    Turn(rotateUp);
    rotationList.clear();
    // An empty pathList also keeps Update idle until the next run.
    pathList.clear();
    moveTypeList.clear();
    currentPathTypeList.clear();
    pathAllList.clear();
    rotationAllList.clear();
    ResetTempPosition();
    positionIndex = 0;
}

} // namespace ArrowPath
