#pragma once
#include "games/runner/shooting_arrow/ShootingArrowData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <memory>
#include <optional>
#include <vector>

class SpriteAnimate;

namespace engine {
class AudioClip;
class BoxCollider2D;
class Image;
class RectTransform;
class Sprite;
} // namespace engine

namespace ShootingArrow {

class ShootingArrowManager;

inline constexpr const char* kObstacleTag = "Obstacle";
inline constexpr const char* kUntaggedTag = "Untagged";

// A flying picture target, pooled by the manager: set up as a word or as the
// obstacle, it flies from its start to its destination in 3.5 to 6 s (faster
// by its speed factor), takes its hits and, destroyed, says or plays its word,
// reports a word to the manager and goes back to the pool; a target that ends
// its flight goes back uncollected.
class ShootingTargetController : public engine::MonoBehaviour {
public:
    static constexpr float kShortestFlight = 3.5f;
    static constexpr float kLongestFlight = 6.0f;
    static constexpr int kObstacleHits = 2;
    static constexpr float kSlowFactor = 0.5f;
    static constexpr float kSlowSeconds = 1.5f;

    // Set in the template and by the manager.
    engine::Ref<engine::Image> m_Image;
    engine::Ref<engine::RectTransform> m_rectTransform;
    engine::Ref<engine::BoxCollider2D> m_BoxCollider;
    engine::Ref<ShootingArrowManager> manager;
    engine::Vector2 destination{};

    ShootingWord m_ShootingWord;
    Obstacle m_Obstacle;
    std::shared_ptr<engine::AudioClip> attackedAudio;
    int currentHp = 0;
    float currentSpeed = 1.0f;
    std::vector<float> speedList{1.0f, 1.25f};

    void SetupWord(const ShootingWord& data);
    void SetupObstacle(const Obstacle& ob);
    // Starts the flight from the current local position to `destination`.
    void Move();
    // A hit: ignored without a running flight.
    void Attacked();
    void BackToPool();
    // The speed factor halved for 1.5 s.
    void SlowDelay();

    bool Flying() const { return flight_.has_value(); }
    SpriteAnimate* m_SpriteAnimate() const { return spriteAnimate_.get(); }

private:
    void Show(const std::string& image_uri, bool isSheet, const TapSpriteSheet& sheet, const std::string& sound_uri);
    void Speak();
    engine::IEnumerator Flight();
    engine::IEnumerator Slow();

    std::optional<engine::Coroutine> flight_;
    std::optional<engine::Coroutine> slow_;
    engine::Ref<SpriteAnimate> spriteAnimate_;
};

} // namespace ShootingArrow
