/*
 * Gives each test its own key folder and build settings, and can restart the app's state within
 * one process. Await steps frames while giving loopback requests time to finish, and LocalTexts
 * supplies fonts and texts from disk, so that part needs no server.
 */
#include "tests/backend/BackendFixture.h"

#include "tests/support/NetworkWait.h"

#include "engine/app/Application.h"
#include "engine/app/BuildSettings.h"
#include "engine/bundles/BundlePacker.h"
#include "engine/core/PerEngine.h"
#include "engine/files/Files.h"
#include "engine/json/JsonValue.h"
#include "engine/platform/KeyStore.h"
#include "engine/prefs/PlayerPrefs.h"

#include <system_error>

namespace backend_testing {

// The key folder lies beside the data folder, not in it: "/tmp/a" gets "/tmp/a-keys". It therefore
// needs its own removal in the destructor.
BackendFixture::BackendFixture() : keyFolder_(dataPath().string() + "-keys") {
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

BackendFixture::~BackendFixture() {
    std::error_code ignored;
    // The overload with an error code is used because an exception must not leave a destructor.
    std::filesystem::remove_all(keyFolder_, ignored);
}

// Set is given a whole record, so the current one is copied and changed to keep the other
// settings.
void SetBuildSetting(const std::string& key, const std::string& value) {
    engine::JsonValue settings = engine::BuildSettings::All();
    settings[key] = value;
    engine::BuildSettings::Set(std::move(settings));
}

void BackendFixture::Setting(const std::string& key, const std::string& value) { SetBuildSetting(key, value); }

// Acts as a new start of the app: state in memory is reset, then the same data path and key folder
// are set again, so what was saved on disk is found as after a real restart.
void BackendFixture::Relaunch() {
    engine::Application::Reset();
    engine::ResetRunState();
    engine::Application::persistentDataPath(dataPath().string());
    engine::PlayerPrefs::Reset();
    engine::KeyStore::SetKeyFolder(keyFolder_);
}

bool BackendFixture::Await(const std::function<bool()>& condition, int frameLimit, float dt) {
    return RunUntil(
        [&] {
            // Waits before every check, so an answer that arrives meanwhile can be handled by the
            // next frame instead of using up the frame limit.
            testing_support::AwaitLoopback();
            return condition();
        },
        frameLimit, dt);
}

// `rows` goes below the header line as it is, so each row must bring its own line end, as in
// "OK,Fine\r\n".
void BackendFixture::LocalTexts(const std::string& rows, const std::string& contentBase) {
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
    // Chosen last, once the table for English is on disk.
    LocalDataPlayer::Localization("English");
}

} // namespace backend_testing
