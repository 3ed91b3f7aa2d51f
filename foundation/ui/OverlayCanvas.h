#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Event.h"
#include "engine/ui/CanvasScaler.h"

#include <functional>
#include <string>

// The persistent overlay canvas. The first one that wakes is kept across scene
// changes and watches every scene load: when the loading scene has loaded it
// releases what the previous scene left behind; for any other scene except
// the splash scene it reports a screen view with the scene's name.
class OverlayCanvas : public engine::MonoBehaviour {
public:
    // The services above this library that the overlay calls on; the backend
    // fills them in at start-up, and an empty one is skipped.
    // Drops every cached download of the scene.
    static inline std::function<void()> removeCachedDownloads;
    // Unloads the asset bundles kept for the scene.
    static inline std::function<void()> disposeSceneBundles;
    // Sends the screen-view analytics event for the scene name.
    static inline std::function<void(const std::string&)> trackScreenView;

    static OverlayCanvas* Instance() { return instance_.get(); }
    static bool IsLive() { return static_cast<bool>(instance_); }

    // The screen match mode of the overlay's canvas scaler, when it has one.
    void ScaleMode(engine::CanvasScaler::ScreenMatchMode mode);

protected:
    void Awake() override;

private:
    static void OnSceneLoaded();

    static inline engine::Ref<OverlayCanvas> instance_;
};
