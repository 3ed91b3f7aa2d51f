#pragma once
#include "games/runner/shooting_arrow/ShootingArrowData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Sprite;
class Text;
} // namespace engine

namespace ShootingArrow {

// One counter of the score board: the word's picture and how many of its
// targets are still to be destroyed, never below 0.
class ShootingScoreCounter : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> m_Image;
    engine::Ref<engine::Text> m_Text;
    int collectCount = 0;

    void Setup(const ShootingWord& data, std::shared_ptr<engine::Sprite> picture);
    void DecreaseCollectNumber();
};

// The score board: a counter for each word to collect, in the words' order.
class ShootingArrowScoreCounterController : public engine::MonoBehaviour {
public:
    using Picture = std::function<std::shared_ptr<engine::Sprite>(const std::string& image_uri)>;

    engine::ObjectTemplate scorePrefab; // set in the scene
    std::map<std::string, engine::Ref<ShootingScoreCounter>> scores;

    void Setup(const std::vector<ShootingWord>& words, const Picture& picture);
    void Collect(const std::string& name);
};

} // namespace ShootingArrow
