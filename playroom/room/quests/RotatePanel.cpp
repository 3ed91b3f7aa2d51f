/*
 * Swaps the sides of a rectangle when the device turns. Start subscribes to the orientation
 * watcher in play mode only, and OnDestroy unsubscribes if that happened and the watcher is still
 * live.
 */
#include "playroom/room/quests/RotatePanel.h"

#include "foundation/ui/DeviceChange.h"

#include "engine/app/Application.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Zerezore3V::UIDaily {

void RotatePanel::Start() {
    if (!engine::Application::isPlaying()) return;
    DeviceChange* watcher = DeviceChange::Instance();
    if (!watcher) return;
    listener_ = watcher->OnOrientationChange.AddListener(
        this, [this](engine::DeviceOrientation orientation) { OnOrientationChange(orientation); });
    isAddEvent = true;
    // The listener hears only later changes, so the present orientation is applied by hand.
    OnOrientationChange(watcher->orientation);
}

void RotatePanel::OnDestroy() {
    if (isAddEvent && DeviceChange::IsLive()) DeviceChange::Instance()->OnOrientationChange.RemoveListener(listener_);
}

void RotatePanel::OnOrientationChange(engine::DeviceOrientation orientation) {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    const engine::Vector2 size = rect->rect().size();
    // Sorting the sides first makes a repeated event harmless: 1080 by 1920 becomes 1920 by 1080
    // in landscape, and stays so on a second landscape event.
    const float small = std::min(size.x, size.y);
    const float large = std::max(size.x, size.y);
    switch (orientation) {
    case engine::DeviceOrientation::Portrait:
    case engine::DeviceOrientation::PortraitUpsideDown: rect->sizeDelta({small, large}); break;
    case engine::DeviceOrientation::LandscapeLeft:
    case engine::DeviceOrientation::LandscapeRight: rect->sizeDelta({large, small}); break;
    // Any other orientation keeps the last shape.
    default: break;
    }
}

} // namespace Zerezore3V::UIDaily
