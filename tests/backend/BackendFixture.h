#pragma once
#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "tests/support/EngineFixture.h"

#include "engine/app/Application.h"
#include "engine/app/BuildSettings.h"
#include "engine/bundles/BundlePacker.h"
#include "engine/core/PerEngine.h"
#include "engine/json/JsonValue.h"
#include "engine/files/Files.h"
#include "engine/platform/KeyStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/NetworkWait.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace backend_testing {

// A fresh engine with a temporary data folder, the key store's key in a
// temporary folder of its own and the build settings of a test build.
class BackendFixture : public testing_support::EngineFixture {
protected:
    BackendFixture() : keyFolder_(dataPath().string() + "-keys") {
        engine::KeyStore::SetKeyFolder(keyFolder_);
        engine::BuildSettings::Set({
            {"production_api", "https://api.test.example/api/"},
            {"development_api", "https://dev-api.test.example/api/"},
            {"internal_api", "http://10.9.9.9:2019/api/"},
            {"local_api", "http://127.0.0.1:2019/api/"},
            {"health_check_url", "https://api.test.example/healthcheck"},
            {"master_bucket", "https://storage.test.example/master/"},
        });
    }
    ~BackendFixture() override {
        std::error_code ignored;
        std::filesystem::remove_all(keyFolder_, ignored);
    }

    // Sets one build setting, keeping the others.
    static void Setting(const std::string& key, const std::string& value) {
        engine::JsonValue settings = engine::BuildSettings::All();
        settings[key] = value;
        engine::BuildSettings::Set(std::move(settings));
    }

    // What the next run of the app finds, as a new engine sets it up: the
    // application's launch state, the run's state (the cached singletons and
    // records) and the preferences and the key store read anew from disk.
    void Relaunch() {
        engine::Application::Reset();
        engine::ResetRunState();
        engine::Application::persistentDataPath(dataPath().string());
        engine::PlayerPrefs::Reset();
        engine::KeyStore::SetKeyFolder(keyFolder_);
    }

    // Steps frames until the condition holds, giving the loopback server a
    // moment of real time between frames.
    bool Await(const std::function<bool()>& condition, int frameLimit = 5000) {
        return RunUntil(
            [&] {
                testing_support::AwaitLoopback();
                return condition();
            },
            frameLimit);
    }

    // The texts come from a local English table (CSV rows after "key,en"),
    // the font bundle (with no fonts) from a local folder, the rest of the
    // content from contentBase.
    void LocalTexts(const std::string& rows, const std::string& contentBase) {
        const auto source = dataPath() / "font-source";
        engine::Files::CreateFolder(source);
        engine::Files::WriteText(source / "readme.txt", "no fonts");
        const auto bundle = dataPath() / "host" / "font.bundle";
        EXPECT_EQ(engine::BundlePacker::PackFolder(source, bundle), "");
        EXPECT_EQ(engine::BundlePacker::UpdateManifest(bundle), "");
        Setting("bundle_default_uri", "file://" + (dataPath() / "host").string() + "/");
        Setting("content_base", contentBase);
        engine::Files::CreateFolder(dataPath() / "Localization");
        engine::Files::WriteText(dataPath() / "Localization" / "English.csv", "key,en\r\n" + rows);
        LocalDataPlayer::Localization("English");
    }

    std::filesystem::path prefsFile() const { return dataPath() / "prefs.json"; }

    std::filesystem::path keyFolder_;
};

} // namespace backend_testing
