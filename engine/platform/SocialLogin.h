#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Stand-in of the social-login SDK. It talks to no service: initialising and
// logging in report on the main thread in a later frame, as the real SDK
// answers asynchronously, with the outcomes a test scripted beforehand. Its
// state starts afresh with each engine.
class SocialLogin {
public:
    struct AccessToken {
        std::string TokenString;
        std::string UserId;
    };
    struct LoginResult {
        // Set when the network granted the login.
        std::optional<SocialLogin::AccessToken> AccessToken;
        // The network's error text; empty when there was none.
        std::string Error;
        bool Cancelled = false;
    };
    using LoginCallback = std::function<void(const LoginResult&)>;

    static bool IsInitialized();
    // Starts the initialisation; onInitComplete runs once it is done, also
    // when it failed (the SDK then stays uninitialised).
    static void Init(std::function<void()> onInitComplete);
    // How often Init was called in this engine.
    static int InitCalls();

    static bool IsLoggedIn();
    // The token of the logged-in account; none while logged out.
    static std::optional<AccessToken> CurrentAccessToken();
    // Asks the network for a login with these read permissions. A result
    // that carries a token leaves the SDK logged in with it.
    static void LogInWithReadPermissions(std::vector<std::string> permissions, LoginCallback callback);
    static void LogOut();

    // Test scripting. Whether later initialisations succeed (they do unless told).
    static void InitSucceeds(bool succeeds);
    // The result of every later login; unscripted, a login is cancelled.
    static void LoginOutcome(LoginResult result);
    // A device that is already logged in to the network with this token.
    static void LoggedInAs(AccessToken token);
    // The permission lists of the logins asked for, in order.
    static const std::vector<std::vector<std::string>>& LoginRequests();
    static int LogOutCalls();
};

} // namespace engine
