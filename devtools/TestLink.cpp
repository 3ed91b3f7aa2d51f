/*
 * Sorts a pasted block of addresses into pictures and sounds and fetches one kind at a time
 * through the media loader. Load and LoadMp3 both run ValidateLink first, then hand their list and
 * a matching fetch function to StartFetching. That clears the cache and failure records, drops
 * repeated addresses and starts the FetchEach coroutine, which spaces out the requests.
 */
#include "devtools/TestLink.h"

#include "backend/net/LogKeeper.h"
#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Services.h"

#include "engine/app/BuildSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/text/Strings.h"

#include <algorithm>
#include <memory>

namespace {

constexpr const char* kSaveFolder = "Resources/Save/";

bool ContainsAny(const std::string& line, std::initializer_list<const char*> parts) {
    return std::any_of(parts.begin(), parts.end(), [&](const char* part) { return engine::Contains(line, part); });
}

} // namespace

TestLink::TestLink() {
    const engine::JsonValue& samples = engine::BuildSettings::All().value("test_link_images", engine::JsonValue());
    if (!samples.is_array()) return;
    for (const auto& uri : samples)
        if (uri.is_string()) imageUris.push_back(uri.get<std::string>());
}

// Each call appends to the two lists without clearing them, so a second run adds the same
// addresses again; StartFetching drops the repeats.
void TestLink::ValidateLink() {
    // "\r\n" first, then a lone "\r" or "\n", each ends a line.
    std::string text = engine::Replace(link, "\r\n", "\n");
    std::replace(text.begin(), text.end(), '\r', '\n');
    for (const std::string& line : engine::Split(text, '\n')) {
        // Sounds are tested first, so a line holding both ".mp3" and ".png" counts as a sound.
        if (ContainsAny(line, {".mp3", ".wav"})) soundUris.push_back(line);
        else if (ContainsAny(line, {".png", ".jpg", ".jpeg"})) imageUris.push_back(line);
        else engine::Debug::LogWarning("missing link :" + line);
    }
}

void TestLink::Load() {
    ValidateLink();
    StartFetching("tarn-images/", imageUris, [](const std::string& uri, std::function<void(bool)> done) {
        DownloadFuntion::Instance()->LoadTexture(uri, [done](auto texture) { done(texture != nullptr); });
    });
}

void TestLink::LoadMp3() {
    ValidateLink();
    if (!soundUris.empty()) engine::Debug::Log("Download mp3 ready..");
    StartFetching("tarn-sounds/", soundUris, [](const std::string& uri, std::function<void(bool)> done) {
        DownloadFuntion::Instance()->LoadSound(uri, [uri, done](auto clip) {
            if (!clip) LogKeeper::Instance()->Log(uri, "Fail");
            done(clip != nullptr);
        });
    });
}

// Empties the cache folder and the list of failed downloads, so every
// address really goes to the network.
void TestLink::StartFetching(const std::string& cacheFolder, const std::vector<std::string>& uris, Fetch fetch) {
    // With nothing to fetch, the cache and the failure list stay as they are.
    if (uris.empty()) return;
    Quor::Services::DeleteDirectoryExternalPath(kSaveFolder + cacheFolder);
    engine::Debug::Log("Remove save success..");
    LogKeeper::Instance()->list.clear();
    Quor::Services::WriteJson("[]", "TextureError", kSaveFolder);
    // Keeps the first of each address in order: A, B, A becomes A, B.
    std::vector<std::string> distinct;
    for (const std::string& uri : uris)
        if (std::find(distinct.begin(), distinct.end(), uri) == distinct.end()) distinct.push_back(uri);
    StartCoroutine(FetchEach(std::move(distinct), std::move(fetch)));
}

// Both parameters are taken by value because the coroutine runs on after its caller has returned.
// It waits between requests, not for their answers: three addresses start at about 0.5, 1.0 and
// 1.5 s, and the closing line comes at about 2.0 s whatever the results.
engine::IEnumerator TestLink::FetchEach(std::vector<std::string> uris, Fetch fetch) {
    co_await engine::WaitForSeconds(kInterval);
    for (const std::string& uri : uris) {
        // The callback holds its own copy of the address, since the answer may come after the loop
        // has moved on.
        fetch(uri, [uri](bool fetched) {
            if (fetched) engine::Debug::Log("Done : " + uri);
            else engine::Debug::LogWarning("Fail : " + uri);
        });
        co_await engine::WaitForSeconds(kInterval);
    }
    engine::Debug::LogWarning("Success");
}
