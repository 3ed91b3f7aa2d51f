#pragma once
#include "games/maze/arrow_path/MGPathTypes.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {
class GameObject;
} // namespace engine

namespace ArrowPath {

class MGGridMananger;
class MGPlayer;
class SPUIGameManager;

// The move button of the grid path game, on the goal marker: traces the pieces joined to the
// character's tile with an invisible probe, drives the character along the trace that reaches
// the goal (or along one of the others, at random), and at the goal glides it onto the marker
// and collects the round's item; at a dead end the character says ouch and drives back.
class MGMoveManager : public engine::MonoBehaviour {
public:
    static constexpr float kSpeed = 3.0f;
    static constexpr float kStartDelay = 0.2f;
    static constexpr float kArrived = 1e-10f; // squared distance
    static constexpr float kGlide = 0.5f;
    static constexpr float kHappyDelay = 0.75f;
    static constexpr float kReverseDelay = 0.5f;

    // Set in the scene.
    engine::Ref<MGPlayer> player;
    engine::Ref<engine::GameObject> TempPlayer;
    engine::Ref<MGGridMananger> grid;
    engine::Ref<SPUIGameManager> ui;

    std::vector<engine::Vector3> pathList;
    std::vector<DirectionType> rotationList;
    std::vector<DirectionType> moveTypeList;
    std::vector<Pathtype> currentPathTypeList;
    std::vector<std::vector<engine::Vector3>> pathAllList;
    std::vector<std::vector<DirectionType>> rotationAllList;
    bool isButtonMove = false;
    bool isMove = false;
    bool isMoveReverse = false;
    bool isEnd = false;
    std::size_t positionIndex = 0;
    std::int32_t tempPositionX = 0;
    std::int32_t tempPositionY = 0;

    const engine::Quaternion rotateUp = engine::Quaternion::Euler(0.0f, 0.0f, 0.0f);
    const engine::Quaternion rotateDown = engine::Quaternion::Euler(0.0f, 0.0f, 180.0f);
    const engine::Quaternion rotateRight = engine::Quaternion::Euler(0.0f, 0.0f, -90.0f);
    const engine::Quaternion rotateLeft = engine::Quaternion::Euler(0.0f, 0.0f, 90.0f);

    void Move();
    void ResetValue();

protected:
    void Update() override;

private:
    void CheckPathAroundPlayer();
    void SetPathType(Pathtype type, DirectionType direction);
    void DirectionMove(Pathtype pathType, DirectionType direction);
    void RunMove();
    void CheckMove();
    void CheckMoveReverse();
    // One frame of driving towards the position at `positionIndex`; true on arrival.
    bool Drive();
    void TempPosition();
    void ResetTempPosition();
    void StepProbe(DirectionType direction);
    void PlayerRotation(DirectionType direction);
    void LastRotate(Pathtype pathType, DirectionType direction);
    void ReverseRotation();
    void Turn(const engine::Quaternion& rotation);
    Pathtype PathAt(std::int32_t x, std::int32_t y) const;
    bool OnBoard(std::int32_t x, std::int32_t y) const;
};

} // namespace ArrowPath
