#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Canvas;
class Graphic;
class Transform;
class RectTransform;
} // namespace engine

// The base of the app's slide-up panels: Show slides the panel up from below
// the canvas and fades its shade in once it has arrived; Hide slides it down
// again. For the first 0.6 s of either movement an invisible blocker on top of
// everything swallows every touch.
class UIPanelBehaviour : public engine::MonoBehaviour {
public:
    static constexpr int32_t kBlockerOrder = 5000;
    static constexpr float kBlockerLife = 0.6f;
    static constexpr float kSlideDelay = 0.1f;
    static constexpr float kSlideInTime = 1.0f;
    static constexpr float kSlideOutTime = 0.5f;
    static constexpr float kShadeFadeTime = 0.2f;

    // The shade behind the panel; may be absent.
    engine::Ref<engine::Graphic> blockScreen;
    // The input blocker while a movement is young; absent otherwise.
    engine::Ref<engine::GameObject> panelBlock;

    engine::RectTransform* m_rectTranfrom() const;

    virtual void Show();
    virtual void Hide();
    // Slides out; at the end runs the callback, sets the object's active state
    // to isActive and calls OnWhenActivePanel(false). Nothing but the sound
    // happens when the panel's object is inactive.
    virtual void Hide(bool isActive, std::function<void()> callback);
    // Called when a slide has finished: true after Show, false after Hide.
    virtual void OnWhenActivePanel(bool isActive) { (void)isActive; }

    // An invisible full-canvas object with its own canvas at the given sorting
    // order that catches every pointer; it replaces the panel's current blocker.
    engine::GameObject* CreateBlocker(engine::Canvas* rootCanvas, int32_t orderLayer);
    // The blocker itself: "Blocker" on the layer "UI", stretched over the root
    // canvas, with a graphic raycaster and a fully transparent image.
    static engine::GameObject* MakeBlocker(engine::Canvas* rootCanvas, int32_t orderLayer);
    // A blocker under root that dims what lies behind it (colour (0, 0, 0, 0.4));
    // a tap on it (a button without transition) runs the action.
    static engine::GameObject* MakeDimmingBlocker(engine::Transform* root, int32_t orderLayer,
                                                  std::function<void()> action);
    // Fades the graphic's alpha (scaled time); skipped when it is absent.
    static void TweenBlockScreen(engine::Graphic* graphic, float alpha, float duration);
    void DestoryBlocker();
    void SoundClick() { SoundClick("Click"); }
    void SoundClick(const std::string& name);

private:
    // The first canvas below the panel's topmost ancestor; throws when there is none.
    engine::Canvas* RootCanvas() const;
    float CanvasHeight() const;
    static engine::GameObject* MakeBlockerUnder(engine::Transform* root, int32_t orderLayer);
    // A blocker that removes itself after kBlockerLife seconds of scaled time.
    void RaiseBlocker();
};
