#include "account/ParentVerify.h"

#include "foundation/core/SingletonRegistry.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

#include <optional>

namespace {

// When the gate was last passed in this run; forgotten with each new engine.
std::optional<float>& LastPass() {
    static std::optional<float> last;
    static bool joined = false;
    SingletonRegistry::Join(joined, [] { last.reset(); });
    return last;
}

} // namespace

void ParentVerify::Show(bool immediate, Callback callback) {
    const float now = engine::Time::realtimeSinceStartup();
    if (!immediate && LastPass() && now - *LastPass() <= rememberSeconds) {
        QuorSafetyAction::SafeInvoke(callback, true);
        return;
    }
    if (!panel) {
        engine::Debug::LogWarning("ParentVerify: no gate panel in this build");
        QuorSafetyAction::SafeInvoke(callback, false);
        return;
    }
    panel([callback](bool passed) {
        if (passed) LastPass() = engine::Time::realtimeSinceStartup();
        QuorSafetyAction::SafeInvoke(callback, passed);
    });
}
