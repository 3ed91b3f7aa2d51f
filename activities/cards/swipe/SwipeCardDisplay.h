#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

// The one card of the swipe game: the picture it shows and whether the shown
// statement is true.
class SwipeCardDisplay : public engine::MonoBehaviour {
public:
    std::shared_ptr<engine::AudioClip> clip;
    engine::Ref<engine::Image> imgSpr; // set on the template
    bool isCorrect = false;
    std::string text;
    engine::Ref<engine::RectTransform> CardSprRect; // set on the template

    engine::RectTransform* GetCardRect() { return GetComponent<engine::RectTransform>(); }
    void Img_Spr(std::shared_ptr<engine::Sprite> sprite) {
        if (imgSpr) imgSpr->sprite(std::move(sprite));
    }
    bool IsCorrect() const { return isCorrect; }
    void IsCorrect(bool value) { isCorrect = value; }
    const std::string& Text() const { return text; }
    void Text(std::string value) { text = std::move(value); }
    std::shared_ptr<engine::AudioClip> CardClip() const { return clip; }
};
