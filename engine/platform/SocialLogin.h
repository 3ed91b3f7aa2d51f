#pragma once
#include <functional>

namespace engine {

// Stand-in of the social-login SDK. It talks to no service: initialising it
// marks it ready and reports completion on the main thread in a later frame,
// as the real SDK answers asynchronously. Its state starts afresh with each
// engine.
class SocialLogin {
public:
    static bool IsInitialized();
    // Starts the initialisation; onInitComplete runs once it is done.
    static void Init(std::function<void()> onInitComplete);
    // How often Init was called in this engine.
    static int InitCalls();
};

} // namespace engine
