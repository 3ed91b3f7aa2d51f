/*
 * Arrow presses set a target tile, and the frame update walks the vehicle or the ghost towards it.
 * In direct mode a press goes through Arrow and SetPosition to NormalMove, whose timer then judges
 * the tile. In queue mode presses fill moveRotate and pos1, and StartPaths copies the tiles to
 * stackPos. StackMove, StackStep and PlayerMove then call one another in turn until the queue
 * ends, the item is taken or a crash occurs. Crashes end in ResetPaths, which needs the start tile
 * stored by SetStartValue, and queued drives find obstacles only through the grid filled by
 * SetTempXY.
 */
#include "games/maze/arrow_path/Unit.h"
#include "games/maze/arrow_path/BoardPieces.h"
#include "games/maze/arrow_path/SPGameManager.h"
#include "games/maze/arrow_path/SPUIGameManager.h"
#include "games/maze/arrow_path/ShowArrowPaths.h"
#include "games/maze/arrow_path/SpButtons.h"
#include "games/maze/arrow_path/SpDetectors.h"
#include "games/maze/arrow_path/SpPlayers.h"
#include "games/maze/arrow_path/SpShared.h"
#include "games/maze/arrow_path/TileMap.h"

#include "learning/RDSoundController.h"
#include "learning/WaitExtention.h"

#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace ArrowPath {
namespace {

engine::Vector3 Flat(engine::Vector2 at) { return {at.x, at.y, 0.0f}; }

engine::Vector3 Halfway(engine::Vector3 from, engine::Vector3 to) { return from + (to - from) * 0.5f; }

// A missing group is skipped, so a scene without the Start or Reset button still works.
void Group(const engine::Ref<engine::CanvasGroup>& group, bool raycast, float alpha) {
    if (!group) return;
    group->blocksRaycasts(raycast);
    group->alpha(alpha);
}

} // namespace

// The order is fixed: moveUp, moveDown, moveRight and moveLeft pick their entry by index. The
// picture is a pointer to member because the table is shared by all units, so the sprite is read
// from the pressed unit at press time. Rotation 0 faces up the board (+y), and positive angles
// turn left, hence 90 for the step {-1, 0}.
const std::array<Unit::ArrowCommand, 4> Unit::kArrows = {{
    {"buttonUp", 0.0f, &Unit::ImgUp, {0, 1}},
    {"buttonDown", -180.0f, &Unit::ImgDown, {0, -1}},
    {"buttonRight", -90.0f, &Unit::ImgRight, {1, 0}},
    {"buttonLeft", 90.0f, &Unit::ImgLeft, {-1, 0}},
}};

void Unit::moveUp() { Arrow(kArrows[0]); }
void Unit::moveDown() { Arrow(kArrows[1]); }
void Unit::moveRight() { Arrow(kArrows[2]); }
void Unit::moveLeft() { Arrow(kArrows[3]); }

engine::Transform* Unit::Vehicle() const { return player ? player->transform() : nullptr; }

IPlayerAnim* Unit::Anim() const { return player ? player->GetComponent<IPlayerAnim>() : nullptr; }

void Unit::PlaySound(const char* name) const { PlayNamed(name); }

void Unit::Wait(float seconds, std::function<void()> action) { WaitExtention::Wait(this, seconds, std::move(action)); }

// The range is half open: on a board 4 wide, x from 0 to 3 is on it and 4 is off. Without a map
// every tile counts as off the board.
bool Unit::OnBoard(engine::Vector3 tile) const {
    return map && tile.x >= 0.0f && tile.y >= 0.0f && tile.x < static_cast<float>(map->MapSizeX()) &&
           tile.y < static_cast<float>(map->MapSizeY());
}

// A tile off the board is reported as free, which also keeps negative indices out of tempXY.
// Leaving the board is noticed through the detectors' IsGround flags instead.
bool Unit::ObstacleAt(engine::Vector3 tile) const {
    if (!OnBoard(tile)) return false;
    return tempXY[static_cast<std::size_t>(std::lround(tile.x))][static_cast<std::size_t>(std::lround(tile.y))] == 1;
}

// Once the item is taken a press does nothing, not even a sound. In queue mode the rotation pushed
// here and the tile pushed by SetPosition form one entry across two lists, so both must grow and
// shrink together.
void Unit::Arrow(const ArrowCommand& arrow) {
    if (items && items->IsItem()) return;
    PlaySound(arrow.sound);
    const engine::Vector3 rotation{0.0f, 0.0f, arrow.rotation};
    if (isStack) {
        CreateDirectionImage(this->*arrow.picture);
        if (showArrowPaths && tempMove) {
            const engine::Vector3 ghost = tempMove->transform()->position();
            showArrowPaths->ShowPaths(ghost.x + static_cast<float>(arrow.step.x),
                                      ghost.y + static_cast<float>(arrow.step.y));
        }
        moveRotate.push_back(rotation);
    } else {
        SetMoveRotate(rotation);
        PlayAnimMove();
    }
    SetPosition(arrow.step.x, arrow.step.y);
}

// The step is added to the logical tile without clamping, so tileX and tileY may lie off the board
// until a reset or PosListLast brings them back. From (3, 1), a press to the right on a board 4
// wide gives (4, 1).
void Unit::SetPosition(std::int32_t x, std::int32_t y) {
    tileX += x;
    tileY += y;
    const engine::Vector3 tile{static_cast<float>(tileX), static_cast<float>(tileY), 0.0f};
    if (isStack) {
        if (ui) ui->UpdateArrowNumber();
        posGuide = {tile.x, tile.y};
        moveGuide = true;
        pos1.push_back(tile);
    } else {
        pos = tile;
        // The vehicle's real position before the move is kept, as a crash slides it back there.
        if (engine::Transform* vehicle = Vehicle()) prevXY = {vehicle->position().x, vehicle->position().y};
        NormalMove();
    }
    // Nothing else is pressed until the move answers.
    SetstartStackBtn(false, kDisabledAlpha);
    SetResetBtn(false, kDisabledAlpha);
    if (ui) ui->UIButton(false, kDisabledAlpha);
}

void Unit::Update() {
    if (move) PlayerMove();
    if (moveGuide) GuideMove();
    // The wall only matters here during a queued step that StackStep marked; direct moves check it
    // in AfterNormalMove. The flag is cleared first so that one touch causes one crash.
    if (isStackmove && pldetect && pldetect->IsGround()) {
        pldetect->IsGround(false);
        move = false;
        isStackmove = false;
        OutOfGround();
    }
}

// Walks the ghost to posGuide, at 3 tiles a second with moveSpeed 1, and then decides which
// buttons return. Arrows come back only while some are left in the counter; Start and Reset stay
// off if the queue is empty.
void Unit::GuideMove() {
    if (!tempMove) return;
    engine::Transform* ghost = tempMove->transform();
    const engine::Vector2 at{ghost->position().x, ghost->position().y};
    const engine::Vector2 next = engine::Vector2::MoveTowards(
        at, posGuide, engine::Time::deltaTime() * static_cast<float>(moveSpeed) * kGhostSpeed);
    ghost->position(Flat(next));
    // The exact comparison relies on MoveTowards landing on the target itself once the remaining
    // way is shorter than the step.
    if (next.x != posGuide.x || next.y != posGuide.y) return;
    moveGuide = false;
    if (tmpdetect && tmpdetect->IsGround()) {
        tmpdetect->IsGround(false);
        PosListLast();
    }
    if (ui && ui->CurrentArrowsNum() != 0) {
        ui->UIButton(true, 1.0f);
        if (buttonManager) buttonManager->ResetButtonArrow();
        if (pos1.empty()) {
            SetstartStackBtn(false, kDisabledAlpha);
            SetResetBtn(false, kDisabledAlpha);
            return;
        }
    } else if (ui) {
        ui->UIButton(false, kDisabledAlpha);
    }
    SetstartStackBtn(true, 1.0f);
    SetResetBtn(true, 1.0f);
}

// Gives the arrow back and puts the ghost on the last tile still in pos1, or on the vehicle if
// none is left. tileX and tileY are rewound too, otherwise the next arrow would count from the
// tile off the board.
void Unit::PosListLast() {
    if (ui) ui->IncreaseArrowNumber();
    engine::Vector3 back = pos1.empty() && Vehicle() ? Vehicle()->position() : engine::Vector3{};
    if (!pos1.empty()) back = pos1.back();
    if (tempMove) tempMove->transform()->position(back);
    posGuide = {back.x, back.y};
    tileX = static_cast<std::int32_t>(std::lround(back.x));
    tileY = static_cast<std::int32_t>(std::lround(back.y));
}

void Unit::StartPaths() {
    if (pos1.empty()) return;
    // The drive consumes this copy; pos1 keeps the whole queue until a reset.
    stackPos = pos1;
    checkStackPaths = stackPos.size() == 1;
    if (ui) ui->UIButton(false, kDisabledAlpha);
    SetstartStackBtn(false, kDisabledAlpha);
    SetResetBtn(false, kDisabledAlpha);
    StackMove();
}

// Runs once at the start and again after each tile reached. It turns the vehicle at once and lets
// it drive 0.2 s later. An item taken midway stops the run with the remaining steps undriven.
void Unit::StackMove() {
    const bool collected = items && items->IsItem();
    if (stackPos.empty()) {
        // The queue ran out short of the item: back to the start a second later.
        if (!collected) Wait(kNoItemReturn, [this] { ResetPaths(); });
        moveStack = false;
        return;
    }
    if (collected) {
        moveStack = false;
        return;
    }
    MoveRotate();
    PlaySound("buttonclick");
    moveStack = true;
    Wait(kStepDelay, [this] { StackStep(); });
}

void Unit::StackStep() {
    PlayAnimMove();
    // A reset during the delay may have emptied the queue, and front() needs an entry.
    if (stackPos.empty()) return;
    const engine::Vector3 next = stackPos.front();
    // A ghost still on a strip watches the drive for the wall.
    isStackmove = tmpdetect && tmpdetect->IsGround();
    // The obstacle's tile must stay at the front of the queue, because HitObstacle reads it to
    // know where to push.
    if (!(isStackmove && !OnBoard(next)) && ObstacleAt(next)) return HitObstacle();
    pos = next;
    stackPos.erase(stackPos.begin());
    // Keeps the last tile on the board, from which OutOfGround measures. With prevXY (3, 1) and
    // pos (4, 1), the crash point is (3.5, 1).
    if (isStackmove && OnBoard(next)) prevXY = {next.x, next.y};
    move = true;
}

void Unit::PlayerMove() {
    engine::Transform* vehicle = Vehicle();
    if (!vehicle) return;
    const engine::Vector3 next = engine::Vector3::MoveTowards(
        vehicle->position(), pos, engine::Time::deltaTime() * static_cast<float>(moveSpeed) * kDriveSpeed);
    vehicle->position(next);
    if (next.x != pos.x || next.y != pos.y) return;
    move = false;
    // A direct move ends here; its timer from NormalMove handles the rest.
    if (!moveStack) return;
    if (showArrowPaths) showArrowPaths->DeleteArrowPaths();
    StackMove();
}

// Here pos is still the tile the vehicle stands on, since StackStep returned before changing it.
// From (1, 1) with (2, 1) at the front, the push ends at (1.5, 1).
void Unit::HitObstacle() {
    if (checkStackPaths) {
        pos = Flat(startXY);
        checkStackPaths = false;
    }
    move = false;
    moveGuide = false;
    engine::Transform* vehicle = Vehicle();
    if (!vehicle || stackPos.empty()) return;
    const engine::Vector3 from = pos;
    const engine::Vector3 into = Halfway(from, stackPos.front());
    // Halfway into the obstacle, the crash, and 0.7 s later the slide back.
    QuorTweenEctensions::TweenTranfrom(vehicle, Quor::Ttype::Position, EasingType::Linear, from, into, kPushIn, 0.0f,
                                       engine::BindTo(this, [this, from, into] {
                                           if (IPlayerAnim* character = Anim()) character->CrashAnim();
                                           if (engine::Transform* back = Vehicle())
                                               QuorTweenEctensions::TweenTranfrom(back, Quor::Ttype::Position,
                                                                                  EasingType::Linear, into, from,
                                                                                  kSlide, kSlideDelay, nullptr);
                                           // Counted from the crash, the slide ends after 0.7 +
                                           // 0.1 = 0.8 s, so the reset at 1 s does not cut into
                                           // it.
                                           Wait(kResetAfter, [this] { ResetPaths(); });
                                       }));
}

// The tile is judged 0.3 s into the drive. At moveSpeed 1 the vehicle covers 1.5 tiles a second,
// about 0.45 of a tile by then, so it is still short of the halfway point where a crash stops it.
void Unit::NormalMove() {
    move = true;
    Wait(kWallCheck, [this] { AfterNormalMove(); });
}

void Unit::AfterNormalMove() {
    if (pldetect && pldetect->IsGround()) {
        pldetect->IsGround(false);
        move = false;
        return OutOfGround();
    }
    if (!map || !map->IsObstacle(tileX, tileY)) {
        // The buttons return 0.8 s after the press, while a tile takes about 0.67 s, so at
        // moveSpeed 1 the vehicle has arrived. With the item taken they stay off.
        Wait(kButtonsBack, [this] {
            if (items && items->IsItem()) {
                if (ui) ui->UIButton(false, kDisabledAlpha);
                return;
            }
            ButtonsBack();
        });
        return;
    }
    if (IPlayerAnim* character = Anim()) character->CrashAnim();
    // The vehicle drives on to halfway into the obstacle and stops there.
    pos = Halfway(Flat(prevXY), pos);
    CrashBack(pos, Flat(prevXY));
}

// Both callers clear move first, so the vehicle stands still until CrashBack starts the slide from
// the halfway point.
void Unit::OutOfGround() {
    if (IPlayerAnim* character = Anim()) character->CrashAnim();
    pos = Halfway(Flat(prevXY), pos);
    CrashBack(pos, Flat(prevXY));
}

// Both points are captured by value, so a later change of pos does not bend the slide. The reset
// timer starts together with the slide, 0.7 s after the crash.
void Unit::CrashBack(engine::Vector3 from, engine::Vector3 to) {
    Wait(kSlideDelay, [this, from, to] {
        if (engine::Transform* vehicle = Vehicle())
            QuorTweenEctensions::TweenTranfrom(vehicle, Quor::Ttype::Position, EasingType::Linear, from, to, kSlide,
                                               0.0f, nullptr);
        Wait(kResetAfter, [this] {
            ResetPaths();
            ButtonsBack();
        });
    });
}

void Unit::ButtonsBack() {
    if (ui) ui->UIButton(true, 1.0f);
    if (buttonManager) buttonManager->ResetButtonArrow();
}

// Puts the vehicle back on the start tile and drops the whole queue. The part after the isStack
// check restores the queue's own buttons, counter and markers.
void Unit::ResetPaths() {
    tileX = static_cast<std::int32_t>(std::lround(startXY.x));
    tileY = static_cast<std::int32_t>(std::lround(startXY.y));
    if (engine::Transform* vehicle = Vehicle()) {
        vehicle->position(Flat(startXY));
        vehicle->eulerAngles({0.0f, 0.0f, 0.0f});
    }
    pos = Flat(startXY);
    // Must follow the vehicle's return, because the ghost is placed wherever the vehicle is now.
    SetTempMove();
    stackPos.clear();
    pos1.clear();
    moveRotate.clear();
    prevXY = startXY;
    RemoveDirectionImage();
    checkStackPaths = false;
    moveStack = false;
    if (!isStack) return;
    if (tmpdetect) tmpdetect->IsGround(false);
    ButtonsBack();
    SetstartStackBtn(false, kDisabledAlpha);
    SetResetBtn(false, kDisabledAlpha);
    if (buttonManager) buttonManager->ResetStartButton();
    if (ui) ui->ResetArrowNumber();
    if (showArrowPaths) showArrowPaths->ResetArrowPaths();
}

// Empties the queue before it is driven, so unlike ResetPaths it leaves the vehicle where it
// stands and moves only the ghost.
void Unit::ResetPathsBtn() {
    RemoveDirectionImage();
    if (showArrowPaths) showArrowPaths->ResetArrowPaths();
    tileX = static_cast<std::int32_t>(std::lround(startXY.x));
    tileY = static_cast<std::int32_t>(std::lround(startXY.y));
    if (tmpdetect) tmpdetect->IsGround(false);
    SetTempMove();
    stackPos.clear();
    pos1.clear();
    moveRotate.clear();
    // GuideMove reads posGuide only while moveGuide is set, and SetPosition sets both, so a
    // resting ghost is not drawn to the corner by this zero.
    posGuide = {0.0f, 0.0f};
    if (ui) ui->ResetArrowNumber();
    moveStack = false;
    checkStackPaths = false;
    SetstartStackBtn(false, kDisabledAlpha);
    SetResetBtn(false, kDisabledAlpha);
}

// Stops the drive and clears what is shown, but leaves positions alone; pos1 and moveRotate are
// emptied by SetStartValue.
void Unit::ResetPosAll() {
    if (buttonManager) buttonManager->ResetButtonArrow();
    move = false;
    if (engine::Transform* vehicle = Vehicle()) vehicle->eulerAngles({0.0f, 0.0f, 0.0f});
    if (!isStack) return;
    if (buttonManager) buttonManager->ResetStartButton();
    RemoveDirectionImage();
    if (ui) ui->ResetArrowNumber();
    if (showArrowPaths) showArrowPaths->ResetArrowPaths();
}

void Unit::SetTempXY() {
    // Clearing first removes the obstacles of the previous board; without a map no tile is an
    // obstacle.
    tempXY = {};
    if (!map) return;
    for (std::int32_t x = 0; x < map->MapSizeX() && x < kMaxBoard; ++x)
        for (std::int32_t y = 0; y < map->MapSizeY() && y < kMaxBoard; ++y)
            if (map->IsObstacle(x, y)) tempXY[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = 1;
}

// tileX and tileY must already hold the character's tile, as SetStartValue makes them the start.
// If the map has no player object yet, startFirst stays true and the next call tries again.
void Unit::StartMovePlayer() {
    if (startFirst && map && map->GetPlayerObject()) {
        player = map->GetPlayerObject();
        pldetect = player->GetComponent<SPPlayerDetect>();
        // The vehicle comes from its theme's template: it learns the scene's pieces here.
        if (pldetect) {
            pldetect->manager = manager;
            pldetect->ui = ui;
            pldetect->items = items;
        }
        SetTempMove();
        startFirst = false;
    }
    Show(uiButtonMove, true);
    PlayMiniTutorial();
    // Has to come before the lines below that read isStack to show or hide the queue's controls.
    CheckisMove();
    SetStartValue();
    Show(uiButtonArrow, isStack);
    Show(uitextStack, isStack);
    if (startStackBtn) startStackBtn->gameObject()->SetActive(isStack);
    if (resetStackBtn) resetStackBtn->gameObject()->SetActive(isStack);
    if (ui) ui->UIButton(true, 1.0f);
}

void Unit::PlayMiniTutorial() {
    Wait(kTutorialDelay, [this] {
        if (!frame) return;
        if (auto* animator = frame->GetComponent<engine::Animator>()) animator->Play("AlphaAnim");
    });
}

// Any control other than DIRECTION, or no manager at all, means queue mode.
void Unit::CheckisMove() { isStack = !manager || manager->GetGameControl() != SPControl::DIRECTION; }

void Unit::SetStartValue() {
    prevXY = {static_cast<float>(tileX), static_cast<float>(tileY)};
    startXY = prevXY;
    if (engine::Transform* vehicle = Vehicle()) vehicle->position(Flat(startXY));
    pos = Flat(startXY);
    pos1.clear();
    moveRotate.clear();
}

// posGuide moves along with the ghost, so a walk still in progress would not pull it back to the
// old target.
void Unit::SetTempMove() {
    engine::Transform* vehicle = Vehicle();
    if (!tempMove || !vehicle) return;
    tempMove->transform()->position(vehicle->position());
    posGuide = {vehicle->position().x, vehicle->position().y};
}

void Unit::SetMoveRotate(engine::Vector3 rotation) {
    tempRotate = rotation;
    if (engine::Transform* vehicle = Vehicle()) vehicle->eulerAngles(rotation);
}

// Takes one rotation per step, matching the one tile StackStep takes; with none left the vehicle
// keeps its heading.
void Unit::MoveRotate() {
    if (moveRotate.empty()) return;
    SetMoveRotate(moveRotate.front());
    moveRotate.erase(moveRotate.begin());
}

void Unit::PlayAnimMove() {
    if (IPlayerAnim* character = Anim()) character->SmokeAnim();
}

void Unit::CreateDirectionImage(const std::shared_ptr<engine::Sprite>& picture) {
    if (!cloneMove || !strip) return;
    engine::GameObject* shown = engine::Object::Instantiate(cloneMove, strip.get());
    shown->SetActive(true);
    if (auto* image = shown->GetComponent<engine::Image>()) image->sprite(picture);
    stackDriImg.emplace_back(shown);
}

// Drops the last picture and its rotation; DeletePosList drops the matching tile, and both are
// needed to keep the queue paired. The two lists are checked separately because
// CreateDirectionImage adds no picture when the template or strip is not set.
void Unit::DeleteDirectionImage() {
    if (!stackDriImg.empty()) {
        if (auto& last = stackDriImg.back()) engine::Object::Destroy(last.get());
        stackDriImg.pop_back();
    }
    if (!moveRotate.empty()) moveRotate.pop_back();
}

// Only the pictures go; callers that discard the queue clear moveRotate themselves.
void Unit::RemoveDirectionImage() {
    for (auto& shown : stackDriImg)
        if (shown) engine::Object::Destroy(shown.get());
    stackDriImg.clear();
}

void Unit::DeletePosList() {
    if (!pos1.empty()) pos1.pop_back();
}

void Unit::SetstartStackBtn(bool raycast, float alpha) { Group(startStackBtn, raycast, alpha); }

void Unit::SetResetBtn(bool raycast, float alpha) { Group(resetStackBtn, raycast, alpha); }

} // namespace ArrowPath
