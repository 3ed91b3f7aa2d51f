/*
 * Fills the hooks of OverlayCanvas and SetSoundMusicBundle with functions that forward to backend
 * services, so the foundation can reach them without depending on the backend. The services are
 * looked up when a hook runs, not when it is connected.
 */
#include "backend/startup/FoundationServices.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/startup/BundleBgmManager.h"
#include "backend/startup/BundleManager.h"
#include "backend/storage/DownloadFuntion.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/OverlayCanvas.h"
#include "foundation/ui/SetSoundMusicBundle.h"

#include "engine/core/Debug.h"

#include <stdexcept>

void ConnectFoundationServices() {
    // Only services that exist hold anything to release.
    OverlayCanvas::removeCachedDownloads = [] {
        if (DownloadFuntion::IsLive()) DownloadFuntion::Instance()->RemoveAssetAll();
    };
    OverlayCanvas::disposeSceneBundles = [] {
        if (BundleManager::IsLive()) BundleManager::Instance()->Dispose();
    };
    OverlayCanvas::trackScreenView = [](const std::string& scene) {
        AnalyticsManager::Instance()->TrackScreenView(LocalDataPlayer::ParentID(), scene);
    };
    SetSoundMusicBundle::getSound = [](const std::string& name, SetSoundMusicBundle::ClipCallback callback) {
        try {
            // GetSound throws for a clip that does not load, before it invokes the callback. The
            // error ends here as a warning, and the callback is not called.
            BundleBgmManager::Instance()->GetSound(name, std::move(callback));
        } catch (const std::runtime_error& error) {
            engine::Debug::LogWarning(std::string("SetSoundMusicBundle: ") + error.what());
        }
    };
}
