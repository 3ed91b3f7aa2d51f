#pragma once
#include "activities/cards/camera/ActionCamera.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
} // namespace engine

// One picture placed by the face camera: it takes its native size once its
// sprite has arrived, may switch once to its tapped picture, and at the mouth
// hands its sprite to the view's mouth effect instead of showing itself.
class ArImgDataScript : public engine::MonoBehaviour {
public:
    static constexpr float kSizeDelay = 0.1f;

    std::optional<ArImgData> arImgData;
    bool isLoadFinished = false;
    engine::Ref<engine::GameObject> clickerObjImg;
    bool is_clicked = false;
    std::function<void(std::shared_ptr<engine::Sprite>)> actionSendBackSpr;

    // The image of the tapped picture; null without one.
    engine::Image* clickImg() const;
    engine::Image* picImg() const;
    engine::RectTransform* RectTran() const;

    // The picture's sprite has arrived: after a moment it takes its native size.
    void SetNativeSize();
    void SetupClikerObjImg(engine::GameObject* inputObj);
    // The tap: the first one that finds a tapped picture with a sprite switches to it.
    void OnClikerObjImg();
    // Shows or hides the face picture (the tapped one once switched); screen places are left alone.
    void CheckEnableImage(bool isEnable);
    void ResetImg();
    void SetArSprToPaticalEffect(const std::function<void(std::shared_ptr<engine::Sprite>)>& callback) const;

private:
    engine::IEnumerator SizeAfterDelay();
};
