#pragma once
#include "games/maze/arrow_path/TileBoard.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
class Sprite;
class Transform;
} // namespace engine

namespace ArrowPath {

class SPGameManager;
class SPItemManager;
class SPPlayerDetect;
class SPTempDetect;
class SPUIGameManager;
class ShowArrowPaths;
class SpButtonManager;
class TileMap;

// Turns the arrow presses into moves of the character's vehicle. With the
// control "DIRECTION" every arrow moves it one tile at once; with "STACK"
// every arrow is queued (a ghost walks ahead, a marker lies on each queued
// tile, a picture joins the strip and the counter counts down) and Start
// drives the queue step by step. An obstacle or the edge of the board makes
// the vehicle crash and go back to the round's start tile; the item ends the run.
class Unit : public engine::MonoBehaviour {
public:
    static constexpr int kMaxBoard = 10;
    static constexpr float kGhostSpeed = 3.0f;
    static constexpr float kDriveSpeed = 1.5f;
    static constexpr float kStepDelay = 0.2f;
    static constexpr float kNoItemReturn = 1.0f;
    static constexpr float kPushIn = 0.4f;
    static constexpr float kSlideDelay = 0.7f;
    static constexpr float kSlide = 0.1f;
    static constexpr float kResetAfter = 1.0f;
    static constexpr float kWallCheck = 0.3f;
    static constexpr float kButtonsBack = 0.5f;
    static constexpr float kTutorialDelay = 1.0f;
    static constexpr float kDisabledAlpha = 0.8f;

    // Set in the scene.
    engine::Ref<SPGameManager> manager;
    engine::Ref<SPUIGameManager> ui;
    engine::Ref<SPItemManager> items;
    engine::Ref<SPTempDetect> tmpdetect;
    engine::Ref<engine::GameObject> tempMove;
    engine::Ref<engine::GameObject> uiButtonMove;
    engine::Ref<engine::GameObject> uiButtonArrow;
    engine::Ref<engine::GameObject> uitextStack;
    engine::Ref<engine::CanvasGroup> startStackBtn;
    engine::Ref<engine::CanvasGroup> resetStackBtn;
    engine::Ref<SpButtonManager> buttonManager;
    engine::Ref<engine::GameObject> frame;
    engine::Ref<engine::GameObject> playFrame;
    engine::ObjectTemplate cloneMove; // a direction picture (an Image), made into `strip`
    engine::Ref<engine::Transform> strip;
    std::shared_ptr<engine::Sprite> ImgUp;
    std::shared_ptr<engine::Sprite> ImgDown;
    std::shared_ptr<engine::Sprite> ImgLeft;
    std::shared_ptr<engine::Sprite> ImgRight;
    engine::Ref<ShowArrowPaths> showArrowPaths;

    // The round's state.
    engine::Ref<SPPlayerDetect> pldetect;
    std::int32_t tileX = 0;
    std::int32_t tileY = 0;
    engine::Ref<TileMap> map;
    engine::Vector2 prevXY;
    engine::Vector2 startXY;
    std::array<std::array<std::int32_t, kMaxBoard>, kMaxBoard> tempXY{};
    std::int32_t moveSpeed = 1;
    bool move = false;
    bool moveGuide = false;
    bool moveStack = false;
    engine::Vector3 pos;
    engine::Vector2 posGuide;
    std::vector<engine::Vector3> pos1;
    bool checkStackPaths = false;
    engine::Ref<engine::GameObject> player;
    bool isStack = false;
    bool isStackmove = false;
    std::vector<engine::Ref<engine::GameObject>> stackDriImg;
    std::vector<engine::Vector3> moveRotate;
    engine::Vector3 tempRotate;
    std::vector<engine::Vector3> stackPos;
    bool startFirst = true;

    // The arrow buttons.
    void moveUp();
    void moveDown();
    void moveRight();
    void moveLeft();
    // Start and Reset.
    void StartPaths();
    void ResetPathsBtn();

    void SetPosition(std::int32_t x, std::int32_t y);
    void StackMove();
    void NormalMove();
    void HitObstacle();
    void OutOfGround();
    void ResetPaths();
    void ResetPosAll();
    void SetTempXY();
    void StartMovePlayer();
    void SetTempMove();
    void SetstartStackBtn(bool raycast, float alpha);
    void SetResetBtn(bool raycast, float alpha);
    // The queue's last entry is taken back after the ghost met the board's edge.
    void DeleteDirectionImage();
    void DeletePosList();

protected:
    void Update() override;

private:
    // One arrow: its sound, the vehicle's turn (degrees about the view axis), its picture in
    // the queue strip and its step on the board.
    struct ArrowCommand {
        const char* sound;
        float rotation;
        std::shared_ptr<engine::Sprite> Unit::*picture;
        engine::Vector2Int step;
    };
    static const std::array<ArrowCommand, 4> kArrows;

    void Arrow(const ArrowCommand& arrow);
    void CheckisMove();
    void SetStartValue();
    void PlayMiniTutorial();
    void SetMoveRotate(engine::Vector3 rotation);
    void MoveRotate();
    void CreateDirectionImage(const std::shared_ptr<engine::Sprite>& picture);
    void RemoveDirectionImage();
    void PosListLast();
    void PlayAnimMove();
    void PlayerMove();
    void GuideMove();
    void StackStep();
    void AfterNormalMove();
    void CrashBack(engine::Vector3 from, engine::Vector3 to);
    class IPlayerAnim* Anim() const;
    void ButtonsBack();
    void PlaySound(const char* name) const;
    void Wait(float seconds, std::function<void()> action);
    bool OnBoard(engine::Vector3 tile) const;
    bool ObstacleAt(engine::Vector3 tile) const;
    engine::Transform* Vehicle() const;
};

} // namespace ArrowPath
