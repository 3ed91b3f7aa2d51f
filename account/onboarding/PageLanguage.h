#pragma once
#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class AssetBundle;
class Object;
class Sprite;
} // namespace engine

// What the onboarding pages share about the interface language: following
// its change event, and picking a bundle picture of the current language.
namespace Onboarding::PageLanguage {

// One subscription to the interface language's change event.
class Listener {
public:
    // Runs `action` after every language switch from now on (creating the
    // localisation service when there is none yet).
    // The subscription ends with its owner.
    void Subscribe(const engine::Object* owner, std::function<void()> action);
    // Stops it; a service that is already gone is left alone.
    void Unsubscribe();

private:
    std::optional<engine::ListenerId> id_;
};

// The bundle's picture named by the current language followed by `suffix`,
// else the English one; null when the bundle holds neither.
std::shared_ptr<engine::Sprite> Picture(engine::AssetBundle& bundle, const std::string& suffix);

} // namespace Onboarding::PageLanguage
