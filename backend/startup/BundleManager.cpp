/*
 * Starts the asset bundle package and serves bundles by name. Initial runs Init, whose result
 * reaches Initialized; success sets isAvalible_. Until then GetBundle parks requests in
 * waitGetBundle, and Initialized replays them. Delivered bundles other than the font collect in
 * activeBundle until Dispose unloads them.
 */
#include "backend/startup/BundleManager.h"

#include "backend/startup/VorlexVersions.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/app/BuildSettings.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"

#include <algorithm>

void BundleManager::Initial() { Init(nullptr); }

void BundleManager::Init(std::function<void(bool)>) {
    if (isInit) return;
    // Set before the package answers, so a second call in the meantime does not start another
    // manager.
    isInit = true;
    abm = std::make_unique<engine::AssetBundleManager>();
    abm->SetBaseUri(VorlexVersions::Instance()->GetBundleUri(engine::BuildSettings::GetString("bundle_default_uri")));
    abm->OnProgress().Add([this](const std::string& name, float fraction) { progressTack = {name, fraction}; });
    abm->Initialize([this](bool success) { Initialized(success); });
}

void BundleManager::Initialized(bool success) {
    if (!success) {
        // Clearing the flag lets Init run again; requests still waiting stay queued for a later
        // success.
        isInit = false;
        engine::Debug::LogError("Error initializing ABM.");
        // OK starts the app again from its first scene, whose preparation calls Init anew.
        VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
        VorlexDialog::Show(VorlexDialog::Type::System, "Please check your internet connection.",
                           VorlexDialog::ButtonType::SubmitOnly, [] { engine::SceneManager::LoadScene(0); }, nullptr);
        return;
    }
    // The flag must be set before the replay, or GetBundle would queue the same requests again.
    // The queue is moved to a local first, so the loop does not walk the member while callbacks
    // run.
    isAvalible_ = true;
    auto queued = std::move(waitGetBundle);
    waitGetBundle.clear();
    for (auto& [name, callback] : queued) GetBundle(name, std::move(callback));
}

void BundleManager::GetBundle(const std::string& bundle, BundleCallback callback) {
    if (!isAvalible_) {
        engine::Debug::Log(">>>Bundle WaitGetBundle :" + bundle);
        waitGetBundle.emplace_back(bundle, std::move(callback));
        return;
    }
    abm->GetBundle(bundle, [this, bundle, callback](std::shared_ptr<engine::AssetBundle> loaded) {
        // The callers show their page without the bundle's pictures, fonts or sounds.
        if (!loaded) {
            engine::Debug::LogError("bundle null" + bundle);
            return QuorSafetyAction::SafeInvoke(callback, nullptr);
        }
        // A bundle delivered twice is listed once, so Dispose unloads it once.
        if (bundle != "font" && std::find(activeBundle.begin(), activeBundle.end(), loaded) == activeBundle.end())
            activeBundle.push_back(loaded);
        QuorSafetyAction::SafeInvoke(callback, loaded);
    });
}

void BundleManager::GetBundle(BundleName bundle, BundleCallback callback) {
    GetBundle(engine::EnumName(bundle), std::move(callback));
}

void BundleManager::Dispose() {
    // Entries are added after a load through abm, so before Init the loop is empty and abm is not
    // touched.
    for (const auto& bundle : activeBundle) abm->UnloadBundle(bundle->name());
    activeBundle.clear();
}
