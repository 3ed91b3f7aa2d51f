#pragma once
#include "activities/frame/CreateButtonData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
} // namespace engine
class RectMapperHandler;
class SpriteAnimate;

// One answer button over a picture rectangle: shows the word's picture (still
// or a sprite sheet), and when tapped says the word, shows the picture that
// follows the tap, tells right from wrong and reports to its handler. A word
// with a sequence of pictures and sounds plays it item by item, an item
// without delay waiting for the next tap.
class TTSDADButton : public engine::MonoBehaviour {
public:
    engine::Ref<RectMapperHandler> rectMapperHandler;
    std::optional<CreateButtonData> createButtonData;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Button> button;
    std::int32_t itemindex = 0;
    std::int32_t multiple_media_current_index = 0;
    float clickDelay = -1.0f; // an item that waits for a tap
    bool isSpeakWord = false; // the sequence has spoken at least once

    SpriteAnimate* sheetAnimate();

    void Initiate();
    // Shows the first picture, places the button over its rectangle and connects the tap.
    void Generate();
    void SingleImageButton();
    void MultiImageButton();
    bool isMultiMedia() const;
    engine::IEnumerator WaitUntilActive(engine::GameObject* g, std::function<void()> action);
    void PopingUpTraslate();

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool TapRefused() const;
    bool Tappable() const;
    void SetTappable(bool tappable);
    void MoveOutOrDisable();
    // The held frames or picture of a link on the button; false when none is held.
    bool ShowHeld(const std::string& link, bool animated, const TapSpriteSheet& sheet, bool restart);
    float ItemDelay(std::size_t index) const;
    void SequenceStep(bool correct);
    void AfterTalk(std::size_t index, float delay, bool correct);
    void EndStep(bool correct);
    void Speak(bool correct, float delay, std::size_t index);

    engine::Ref<SpriteAnimate> _sheetAnimate;
    engine::Coroutine generateRoutine_;
};
