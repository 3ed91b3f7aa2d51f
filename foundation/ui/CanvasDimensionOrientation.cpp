/*
 * Listens to DeviceChange and swaps the sides of the reference resolution to match. Start stores
 * the design size before it applies an orientation, then registers and calls the handler once
 * itself, because the event reports changes and not the current state. Without a watcher the
 * scaler keeps its resolution.
 */
#include "foundation/ui/CanvasDimensionOrientation.h"

#include "foundation/ui/DeviceChange.h"

#include "engine/ui/CanvasScaler.h"

#include <algorithm>

void CanvasDimensionOrientation::Start() {
    canvasScaler = GetComponent<engine::CanvasScaler>();
    if (canvasScaler && oriDimension == engine::Vector2{}) oriDimension = canvasScaler->referenceResolution();
    DeviceChange* watcher = DeviceChange::Instance();
    if (!watcher) return;
    watcher->OnOrientationChange.AddListener(
        this, [this](engine::DeviceOrientation orientation) { OnOrientationChange(orientation); });
    OnOrientationChange(watcher->orientation);
}

void CanvasDimensionOrientation::OnOrientationChange(engine::DeviceOrientation orientation) {
    if (!canvasScaler) return;
    // Sorting the sides makes the order of the design size irrelevant: 1920 × 1080 and 1080 × 1920
    // both give 1080 × 1920 in portrait.
    const float small = std::min(oriDimension.x, oriDimension.y);
    const float large = std::max(oriDimension.x, oriDimension.y);
    switch (orientation) {
    case engine::DeviceOrientation::Portrait:
    case engine::DeviceOrientation::PortraitUpsideDown: canvasScaler->referenceResolution({small, large}); break;
    case engine::DeviceOrientation::LandscapeLeft:
    case engine::DeviceOrientation::LandscapeRight: canvasScaler->referenceResolution({large, small}); break;
    // Flat or unknown positions leave the last resolution in place.
    default: break;
    }
}
