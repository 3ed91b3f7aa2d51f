#pragma once
#include "backend/scenes/SceneName.h"
#include "foundation/core/Singleton.h"

#include "engine/core/SceneManager.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Guards the games against broken content: a game's type and id must be
// filled in before its data is fetched, and in test mode every media address
// of a content set is probed with a HEAD request before the game uses it, so
// a broken link shows up on the device. The probes run on this component, so
// they stop with its scene.
class ValidateData : public Singleton<ValidateData> {
public:
    using UrlCallback = std::function<void(std::string)>;

    // True when neither is blank; otherwise a System dialog whose OK opens the home scene.
    static bool ValidateGame_Type_And_ID(const std::string& game_type, const std::string& game_id);

    // Outside test mode callbackSuccess at once. In test mode the distinct
    // addresses are probed in order; a bad one goes to callbackError, or
    // without one to a dialog whose OK calls callbackSuccess.
    void Link(const std::vector<std::string>& urls, std::function<void()> callbackSuccess);
    void Link(const std::vector<std::string>& urls, std::function<void()> callbackSuccess, UrlCallback callbackError);
    // Probes the addresses one after the other, skipping empty ones; the
    // first that fails goes to callbackError and ends the walk.
    void ValidateURL(std::vector<std::string> urls, std::function<void()> callbackSuccess, UrlCallback callbackError);
    // An address is good when its HEAD request succeeds with a Content-Length.
    void ValidateURL(const std::string& url, std::function<void()> callbackSuccess, UrlCallback callbackError);

    // Switches to the home scene, single mode, through the loading screen.
    static void OpenHome();
    // Replaces the switch behind the loading screen when set (tests watch the
    // scene asked for through it).
    static inline std::function<void(SceneName, engine::LoadSceneMode)> loadScene;

private:
    // Probes the addresses from `next` on; the list is shared by the steps, not copied for each.
    void ValidateFrom(std::shared_ptr<const std::vector<std::string>> urls, std::size_t next,
                      std::function<void()> callbackSuccess, UrlCallback callbackError);
};
