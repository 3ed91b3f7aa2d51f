#pragma once
#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NetworkWait.h"

#include "engine/app/Application.h"
#include "engine/app/BuildSettings.h"
#include "engine/core/PerEngine.h"
#include "engine/files/Files.h"
#include "engine/platform/KeyStore.h"
#include "engine/prefs/PlayerPrefs.h"

#include <filesystem>
#include <functional>
#include <string>

namespace backend_testing {

// Sets one build setting, keeping the others.
void SetBuildSetting(const std::string& key, const std::string& value);

// A fresh engine with a temporary data folder, the key store's key in a
// temporary folder of its own and the build settings of a test build.
class BackendFixture : public testing_support::EngineFixture {
protected:
    BackendFixture();
    ~BackendFixture() override;

    // Sets one build setting, keeping the others.
    static void Setting(const std::string& key, const std::string& value);

    // What the next run of the app finds, as a new engine sets it up: the
    // application's launch state, the run's state (the cached singletons and
    // records) and the preferences and the key store read anew from disk.
    void Relaunch();

    // Steps frames of dt seconds until the condition holds, giving the
    // loopback server a moment of real time between frames.
    bool Await(const std::function<bool()>& condition, int frameLimit = 5000, float dt = kDefaultDt);

    // The texts come from a local English table (CSV rows after "key,en"),
    // the font bundle (with no fonts) from a local folder, the rest of the
    // content from contentBase.
    void LocalTexts(const std::string& rows, const std::string& contentBase);

    std::filesystem::path prefsFile() const { return dataPath() / "prefs.json"; }

    std::filesystem::path keyFolder_;
};

} // namespace backend_testing
