#pragma once
#include "backend/scenes/Progress.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/media/components/AnimationEventReceiver.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace LoadingScreen {

// The visuals of the loading canvas: title, scene icon, tinted background and
// curves, animation and progress bar. The canvas is kept across scene changes
// and deactivated, never destroyed, when it is hidden. Each showing picks one
// tint; the next showing after a hide picks again.
class GraphicLoading : public engine::MonoBehaviour, public engine::AnimationEventReceiver {
public:
    GraphicLoading();

    // Activates the canvas, tints it once per showing, turns the screen to
    // landscape, empties the bar and restarts the animation.
    void ShowLoadingVisuals();
    // The same with a new title, hidden until Display(true).
    void ShowLoadingVisuals(const std::string& text);
    void Display(bool show);
    void CompletionVisuals();
    void UIProgress(float value);
    void SetSpeedAnimation(float speed);
    // Sets "IsHide" on the animator, whose hide animation ends in
    // OnTriggerEnd; without an animator the canvas goes at once.
    void HideLoadingVisuals();
    void OnTriggerEnd();
    // The built-in texture "IconScene/<name>"; a missing one changes nothing.
    void SetIconScene(const std::string& sceneName);
    // Downloads the icon and fits it into its parent; an empty address does nothing.
    void LoadIconScene(const std::string& uri);
    // Makes the icon transparent and lets go of its texture.
    void DisableIcon();

    engine::Ref<engine::Animator> anim;             // set on the canvas (optional)
    engine::Ref<engine::Text> displayText;          // set on the canvas
    engine::Ref<engine::RawImage> displayIcon;      // set on the canvas
    engine::Ref<engine::Image> mainBackground;      // set on the canvas
    engine::Ref<engine::RawImage> curveImage1;      // set on the canvas
    engine::Ref<engine::RawImage> curveImage2;      // set on the canvas
    std::vector<engine::Color> setColor;            // set on the canvas
    bool IsFirst = true;
    engine::Ref<Progress> progressBar;              // set on the canvas (optional)
    bool useIconDownload = false;

protected:
    void Awake() override;

private:
    void Tint(const engine::Color& color);
};

} // namespace LoadingScreen
