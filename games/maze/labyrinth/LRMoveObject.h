#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics3d/MouseOnColliders.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Animator;
class Collider2D;
class GameObject;
class LineRenderer;
class Sprite;
class SpriteRenderer;
} // namespace engine

class CellScript;
class LRAddFinger;
class LRGameManager;
class LRPopUpItem;
class LRSprite2DAnimate;
class MazeGenerator;

// The character's head: pressed and dragged, it moves along the open corridors
// one cell at a time while the neck line follows it from the start through
// every cell passed; pulling back along the path takes the last step back.
// Entering the goal ends the maze: the item pops up, its word is spoken, and
// the next maze is built or the game ends. The reset button winds the neck back.
class LRMoveObject : public engine::MonoBehaviour, public engine::IMouseHandler {
public:
    enum class MoveDirection { Up = 0, Down = 1, Right = 2, Left = 3 };

    static constexpr float kNeckWidth = 0.25f;
    static constexpr float kStepAt = 0.9f;
    static constexpr float kGlide = 0.1f;
    static constexpr float kCollectVolume = 0.5f;

    // Set in the scene.
    engine::Ref<engine::GameObject> startObject;
    engine::Ref<MazeGenerator> mazeGenerator;
    engine::Ref<LRGameManager> gameManager;
    engine::Ref<LRAddFinger> addFinger;
    engine::Ref<engine::LineRenderer> neckLine;
    engine::Ref<engine::GameObject> endPanel; // the item popup, with its LRPopUpItem
    engine::Ref<engine::SpriteRenderer> head, body, neck;
    engine::Ref<engine::LineRenderer> neckMat;
    engine::Ref<engine::Animator> headAnim;
    engine::Ref<engine::Collider2D> headCollider;

    // The maze's state.
    engine::Ref<CellScript> cell;
    engine::Ref<CellScript> startCell;
    engine::Vector3 currentPos{};
    std::vector<engine::Vector3> positionList;
    std::int32_t positionCount = 0;
    engine::Quaternion tempRotation = engine::Quaternion::identity();
    bool isMoveLeft = false, isMoveRight = false, isMoveUp = false, isMoveDown = false;
    bool isRightPosition = false;

    CellScript* Cell() const { return cell.get(); }
    bool IsRightPosition() const { return isRightPosition; }
    LRSprite2DAnimate* ImageSpriteAnimate();

    // The character's pictures, once a game; a sprite-sheet head is cut into its frames.
    void SetSpriteCharacter(std::shared_ptr<engine::Sprite> h_spr, std::shared_ptr<engine::Sprite> b_spr,
                            std::shared_ptr<engine::Sprite> n_spr);
    void StartPointinit();
    void SetStartValue();
    void CheckWallObject();
    // Enters the neighbouring cell `direction` away (none: the current cell again).
    void SetUpdateCell(engine::Vector2 direction);
    // Winds the neck back to the start, a glide of kGlide seconds a point.
    void ResetButton();
    MoveDirection GetMoveDirection() const;
    // The part of a drag the head follows: the larger of its two parts; equal parts count as vertical.
    static engine::Vector2 Along(engine::Vector2 d);

    // The pointer on the head's collider.
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnMouseExit() override;

protected:
    void OnEnable() override;

private:
    void Drag(engine::Vector3 pointer);
    void StepForward(engine::Vector2 r);
    void RemoveOneStep();
    void ResetMove();
    void ResetValue();
    void ResetLine();
    void Line(std::int32_t count);
    void Face(engine::Vector2 direction);
    void Play(const char* state);
    engine::IEnumerator Rewind();
    engine::IEnumerator EndMaze();
    void NextMaze();
    bool Held() const { return held_; }

    bool held_ = false;
    bool sheet_ = false;
};
