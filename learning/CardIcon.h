#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"

#include <cstdint>
#include <memory>

namespace engine {
class Image;
}

// The small card view of the card games: a picture that flips between the
// card's front and its back, and a correct or incorrect mark.
class CardIcon : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> CardImg;
    engine::Ref<engine::GameObject> correct;
    engine::Ref<engine::GameObject> incorrect;
    std::shared_ptr<engine::Sprite> BackCardImg;
    std::int32_t theStatus = 0;  // 0 none, 1 and 2 the two marks

    // Shows the card's first child for status 1 and its second for status 2;
    // any other status hides both.
    void SetStatus(std::int32_t status);
    // Shows cardImg, or the card's back when none is given.
    void FlipCard(std::shared_ptr<engine::Sprite> cardImg);
    std::shared_ptr<engine::Sprite> GetImage() const;
    std::int32_t GetStatus() const { return theStatus; }

protected:
    void Start() override;
};
