#pragma once
#include <functional>

namespace engine {
class MonoBehaviour;
}

// Delayed calls that the games, result screens and characters share.
namespace WaitExtention {

// Runs `action` once after `delay` seconds of real (unscaled) time, so the
// wait also runs out while a dialog or the pause overlay holds the time scale
// at 0. The wait is a routine of `host`: when host's object is deactivated or
// host is destroyed first, or host's routines are all stopped, the action is
// dropped; disabling host alone does not stop it. With host's object inactive
// at the call nothing starts. A delay of 0 or less lets no time pass.
void Wait(engine::MonoBehaviour* host, float delay, std::function<void()> action);

} // namespace WaitExtention
