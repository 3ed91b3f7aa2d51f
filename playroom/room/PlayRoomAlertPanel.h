#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Transform;
} // namespace engine

namespace PlayRoom {

// The playroom's modal alert (the room is full) over a dimmer, its body sliding up from
// below the screen, and the way back to the learning path.
class PlayRoomAlertPanel : public engine::MonoBehaviour {
public:
    enum class PanelType : std::int32_t { ItemFull = 0, ItemRemove = 1 };
    static constexpr float kFadeSeconds = 0.15f;

    // Set in the scene.
    engine::Ref<engine::Button> okBtn, confirmBtn, cancelBtn;
    engine::Ref<engine::Image> m_image;
    engine::Ref<engine::Image> bgPanelImg;
    engine::Ref<engine::GameObject> mainObj;
    engine::Ref<engine::GameObject> itemFullObj, itemRemoveObj;
    engine::Ref<engine::Transform> showPosition;
    engine::Color bgPanelImgColor{0.0f, 0.0f, 0.0f, 50.0f / 255.0f};
    float mainHidePosition = 0.0f;

    // The stored panel, else the first in the scene, which is then stored.
    static PlayRoomAlertPanel* Instance();

    // Shows the alert of that kind; `callback` hears true for ok or confirm, false for cancel.
    void ShowPanel(PanelType type, std::function<void(bool)> callback);
    // Hides the three buttons, the body and both contents.
    void ResetButton();
    // Slides the body to its shown place or below the screen over 0.15 s, replacing a running slide.
    void FadeMain(bool isFadeIn, std::function<void()> callback);
    // Fades the dimmer in or out over 0.15 s, replacing a running fade.
    void FadeBG(bool isFadeIn);
    void SetPanelImage(std::shared_ptr<engine::Sprite> sprite);
    // Leaves the playroom for the learning path.
    static void ToLearningPath();

protected:
    void Start() override;

private:
    engine::IEnumerator SlideMain(bool isFadeIn, std::function<void()> callback);
    engine::IEnumerator FadeDimmer(bool isFadeIn);

    engine::Coroutine mainFade, bgFade;
    static inline engine::Ref<PlayRoomAlertPanel> instance;
};

} // namespace PlayRoom
