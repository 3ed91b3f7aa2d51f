#pragma once
#include "backend/startup/VorlexVersions.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

// One download run of resource files, one file after the other, on its own
// "Loader" object that survives scene changes. The screen stays on while it
// runs. A file is written to its path below the data folder; a path that is
// absolute or climbs out of the folder is refused and the entry skipped. An
// entry that still fails after kDownloadRounds downloader runs ends the run:
// callbackFailure is called instead of callbackSuccess.
class VorlexVersions::VersionLoader : public engine::MonoBehaviour {
public:
    std::vector<VersionData::FileInfo> resources_files;
    std::size_t index = 0;
    std::function<void(float)> OnProgress;
    std::function<void()> callbackSuccess;
    std::function<void()> callbackFailure;

    // Where the entry's file goes below the data folder; nothing for a path the guard refuses.
    static std::optional<std::filesystem::path> Target(const VersionData::FileInfo& entry);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::IEnumerator Run();
    void End(const std::function<void()>& callback);
};
