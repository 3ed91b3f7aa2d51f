#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Color.h"

#include <functional>
#include <memory>
#include <vector>

class SPL2GameManager;
class SPL2SlotDrop;
class SpriteAnimate;

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Transform;
} // namespace engine

// The runner's panels: the slot row sliding in, the tiles below it, the
// letters of a finished word presented one by one and the word's picture.
class SPL2UIManager : public engine::MonoBehaviour {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> topPanel;
    engine::Ref<engine::GameObject> botPanel;
    engine::Ref<engine::GameObject> blockPanel;
    engine::Ref<engine::GameObject> endPanel;
    engine::Ref<engine::GameObject> wordImageBox;
    engine::Ref<engine::Image> wordImage;
    engine::Ref<engine::RectTransform> wordPanel;
    engine::Ref<engine::Transform> centerPointTopPanel;
    engine::Ref<engine::Transform> startPointTopPanel;
    engine::Ref<engine::ParticleSystem> centerParticle;
    engine::Color colorWord{0.95f, 0.55f, 0.1f, 1.0f};
    engine::Ref<SPL2GameManager> gameManager;

    std::vector<engine::Ref<SPL2SlotDrop>> tempCharList;
    std::function<void()> animateCallback;
    engine::Ref<SpriteAnimate> imageSpriteAnimate;

    engine::GameObject* TopPanel() const { return topPanel.get(); }
    engine::GameObject* BotPanel() const { return botPanel.get(); }
    engine::RectTransform* WordPanel() const { return wordPanel.get(); }
    engine::GameObject* EndPanel() const { return endPanel.get(); }
    engine::GameObject* WordImageBox() const { return wordImageBox.get(); }
    engine::Image* WordImage() const { return wordImage.get(); }
    SpriteAnimate* ImageSpriteAnimate() const { return imageSpriteAnimate.get(); }

    // The slot row glides to the top panel's centre; then the tiles show.
    void AnimateWordPanel();
    // Presents the slots letter by letter, then the whole word; `callback`
    // runs once the word has been spoken.
    void SetAnimateCharPanel(std::vector<engine::Ref<SPL2SlotDrop>> slots, std::function<void()> callback);
    void ResetWordPanelPosition();
    // The finished word's picture; a sprite sheet plays as 2 x 2 frames.
    void WordImageSheet();
    // Hides the picture and drops its frames.
    void HideWordImage();

protected:
    void Start() override;

private:
    engine::IEnumerator SlideWordPanel();
    engine::IEnumerator PresentLetters();
    // Speaks the slot's letter and lifts it to the top panel's centre line.
    engine::IEnumerator PlayAnimateChar(std::size_t index);
    void SetPhonicWord();
};
