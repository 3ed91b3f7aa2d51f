/*
 * Downloads the listed resource files one at a time and writes each below the data root, keeping
 * the screen awake meanwhile. Start launches the Run coroutine, which goes through the list by
 * index and leaves through End, either when the list is done or at the first file that cannot be
 * fetched or written. Files saved before such a failure stay on disk.
 */
#include "backend/startup/VersionLoader.h"

#include "foundation/files/Services.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/app/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/files/Files.h"
#include "engine/net/DownloadHandler.h"

#include <optional>

std::optional<std::filesystem::path> VorlexVersions::VersionLoader::Target(const VersionData::FileInfo& entry) {
    return engine::Files::ResolveUnder(engine::Files::DataRoot(), entry.path);
}

void VorlexVersions::VersionLoader::Start() { StartCoroutine(Run()); }

void VorlexVersions::VersionLoader::Update() { engine::Screen::sleepTimeout(engine::SleepTimeout::NeverSleep); }

void VorlexVersions::VersionLoader::OnDisable() {
    engine::Screen::sleepTimeout(engine::SleepTimeout::SystemSetting);
}

// The object is destroyed last because callback refers to a member of this component and has to
// stay alive while it runs.
void VorlexVersions::VersionLoader::End(const std::function<void()>& callback) {
    engine::Screen::sleepTimeout(engine::SleepTimeout::SystemSetting);
    QuorSafetyAction::SafeInvoke(callback);
    engine::Object::Destroy(gameObject());
}

engine::IEnumerator VorlexVersions::VersionLoader::Run() {
    engine::Screen::sleepTimeout(engine::SleepTimeout::NeverSleep);
    while (index < resources_files.size()) {
        const VersionData::FileInfo entry = resources_files[index];
        auto target = Target(entry);
        // A refused path does not fail the run: a list of nothing but refused entries still ends
        // in callbackSuccess.
        if (!target) {
            engine::Debug::LogError("Refused resource file path [" + entry.path + "] of " + entry.name);
            ++index;
            continue;
        }
        engine::Debug::Log("Update File " + entry.name);
        std::optional<std::vector<std::uint8_t>> bytes;
        // Stops at the first round that yields bytes; with kDownloadRounds at 3, rounds 0, 1 and 2
        // are used up before the entry counts as failed.
        for (int round = 0; round < kDownloadRounds && !bytes; ++round) {
            co_await Quor::Services::Download(gameObject(), entry.uri, OnProgress,
                                              [&bytes](std::shared_ptr<engine::DownloadHandler> handler) {
                                                  if (handler) bytes = handler->data();
                                              });
        }
        if (!bytes) {
            engine::Debug::LogError("Update File " + entry.name + " failed; the resource files are left for the next run");
            End(callbackFailure);
            co_return;
        }
        engine::Files::CreateFolder(target->parent_path());
        if (!engine::Files::WriteBytes(*target, *bytes)) {
            engine::Debug::LogError("Update File " + entry.name + " could not be written to " + target->string());
            End(callbackFailure);
            co_return;
        }
        engine::Debug::Log("Save success !!  " + target->string());
        ++index;
    }
    End(callbackSuccess);
}
