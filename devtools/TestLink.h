#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"

#include <functional>
#include <string>
#include <vector>

// Content-link test: sorts pasted addresses into pictures and sounds, clears
// the media cache and fetches each address once through it, logging which
// ones fail.
class TestLink : public engine::MonoBehaviour {
public:
    static constexpr float kInterval = 0.5f;

    // Set in the scene: addresses, one a line.
    std::string link;
    // Sample pictures on the content storage come from the build settings
    // ("test_link_images").
    std::vector<std::string> imageUris;
    std::vector<std::string> soundUris;

    TestLink();

    void ValidateLink();
    void Load();
    void LoadMp3();

private:
    // Reports whether the address could be fetched.
    using Fetch = std::function<void(const std::string& uri, std::function<void(bool)> done)>;

    void StartFetching(const std::string& cacheFolder, const std::vector<std::string>& uris, Fetch fetch);
    engine::IEnumerator FetchEach(std::vector<std::string> uris, Fetch fetch);
};
