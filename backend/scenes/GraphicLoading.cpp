/*
 * Draws the state of a scene switch on a canvas that is reused for each one. A showing starts in
 * ShowLoadingVisuals, is fed through UIProgress and the icon methods, and ends in OnTriggerEnd,
 * reached from the hide animation or directly. IsFirst and useIconDownload carry state between
 * these calls, and DisableIcon resets both for the next showing.
 */
#include "backend/scenes/GraphicLoading.h"

#include "backend/storage/DownloadFuntion.h"
#include "foundation/ui/UIExtension.h"

#include "engine/app/Screen.h"
#include "engine/bundles/ResourceAssets.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Texture2D.h"
#include "engine/math/Random.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace LoadingScreen {

namespace {

const engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

} // namespace

GraphicLoading::GraphicLoading() {
    // The name must match the event raised by the hide animation, since with an animator this is
    // how the canvas gets deactivated.
    RegisterAnimationEvent("OnTriggerEnd", [this] { OnTriggerEnd(); });
}

void GraphicLoading::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
    if (displayIcon) displayIcon->color(kClear);
}

void GraphicLoading::Tint(const engine::Color& color) {
    if (mainBackground) mainBackground->color(color);
    if (curveImage1) curveImage1->color(color);
    if (curveImage2) curveImage2->color(color);
}

void GraphicLoading::ShowLoadingVisuals() {
    gameObject()->SetActive(true);
    // LoadingSceneManager can call this twice in one showing, first with its own title and then
    // with the caller's; the flag keeps the second call from changing the tint.
    if (IsFirst) {
        IsFirst = false;
        const int index = engine::Random::Range(0, static_cast<int>(setColor.size()));
        engine::Debug::Log("********* ColorIndex = " + std::to_string(index) + " **********");
        // With an empty setColor the index 0 is not below the size 0, so the colours set on the
        // canvas stay.
        if (index < static_cast<int>(setColor.size())) Tint(setColor[static_cast<std::size_t>(index)]);
    }
    engine::Screen::orientation(engine::ScreenOrientation::LandscapeLeft);
    UIProgress(0.0f);
    if (anim) anim->Rebind();
}

void GraphicLoading::ShowLoadingVisuals(const std::string& text) {
    Display(false);
    if (displayText) displayText->text(text);
    ShowLoadingVisuals();
}

void GraphicLoading::Display(bool show) {
    if (displayText) displayText->gameObject()->SetActive(show);
}

void GraphicLoading::CompletionVisuals() { UIProgress(1.0f); }

void GraphicLoading::UIProgress(float value) {
    if (progressBar) progressBar->FillAmount(value);
}

void GraphicLoading::SetSpeedAnimation(float speed) {
    if (anim) anim->SetFloat("speed", speed);
}

void GraphicLoading::HideLoadingVisuals() {
    if (anim)
        anim->SetBool("IsHide", true);
    else
        OnTriggerEnd();
}

void GraphicLoading::OnTriggerEnd() {
    gameObject()->SetActive(false);
    DisableIcon();
}

void GraphicLoading::DisableIcon() {
    if (displayIcon) {
        displayIcon->color(kClear);
        // useIconDownload must still describe the current texture here, so it is reset only after
        // this block.
        if (auto texture = displayIcon->texture()) {
            // A downloaded icon is simply dropped; a built-in one is forgotten
            // by the resources so that it does not stay loaded.
            if (!useIconDownload) engine::Resources::UnloadAsset(texture);
            displayIcon->texture(nullptr);
        }
    }
    useIconDownload = false;
    IsFirst = true;
}

void GraphicLoading::SetIconScene(const std::string& sceneName) {
    auto texture = engine::Resources::Load<engine::Texture2D>("IconScene/" + sceneName);
    if (!texture || !displayIcon) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(displayIcon->transform());
    // The size is set each time because a downloaded icon may have resized the same rectangle to
    // fit its parent.
    if (rect) rect->sizeDelta({256.0f, 256.0f});
    displayIcon->color(kWhite);
    displayIcon->texture(texture);
    useIconDownload = false;
}

void GraphicLoading::LoadIconScene(const std::string& uri) {
    // Returning before the icon is made transparent keeps a built-in icon visible when there is no
    // address.
    if (uri.empty()) return;
    if (displayIcon) displayIcon->color(kClear);
    DownloadFuntion::DownLoadTexture(uri, engine::BindTo(this, [this](std::shared_ptr<engine::Texture2D> texture) {
                                         // After a failed download the icon stays transparent, as
                                         // set before the request.
                                         if (!displayIcon || !texture) return;
                                         displayIcon->color(kWhite);
                                         displayIcon->texture(texture);
                                         Quor::UIExtension::SizeToParent(displayIcon.get(), 0.0f);
                                         // Tells DisableIcon to drop this texture without asking
                                         // the resources to unload it.
                                         useIconDownload = true;
                                     }));
}

} // namespace LoadingScreen
