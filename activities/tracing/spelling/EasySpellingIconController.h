#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"

#include <memory>

namespace engine {
class Image;
}

// One progress icon of the easy spelling game: the word's picture, and its
// correct sprite from the word's first right letter on.
class EasySpellingIconController : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> image;             // set on the template
    std::shared_ptr<engine::Sprite> correctImage; // set on the template
    std::shared_ptr<engine::Sprite> cardImage;

    void DisplayImage();
    void SetCorrect();
};
