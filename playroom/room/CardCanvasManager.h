#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace Zerezore3V {

// A small card with a word and its picture over the selected character of the room: placed
// under the character as the room's camera sees it at the moment it shows, and destroyed a
// second after it hides.
class CardCanvasManager : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "Zerezore3V/CardCanvas";
    static constexpr float kDestroyDelay = 1.0f;

    // The card's template: its canvas, the "Show" and "Hide" animation, the word, the picture.
    static engine::ObjectTemplate Template();

    // The template's values.
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Animator> wordAnim1;
    engine::Ref<engine::Text> wordText1;
    engine::Ref<engine::Image> wordImage;
    engine::Ref<engine::RectTransform> wordImageRect;
    engine::Ref<engine::RectTransform> parentRectTransform;
    std::shared_ptr<engine::Sprite> test;

    void Show(const std::string& word, std::shared_ptr<engine::Sprite> wordSprite);
    // Only a shown card hides.
    void Hide();
    void Test() { Show("Test", test); }

protected:
    void Awake() override;

private:
    engine::IEnumerator DestroyLater();
};

} // namespace Zerezore3V
