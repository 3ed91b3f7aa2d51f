#pragma once
#include "foundation/core/SingletonC.h"

#include "engine/platform/SocialLogin.h"

#include <functional>
#include <string>

// The parent's sign-in with a social-network account: obtains the network's
// access token through the social-login SDK, keeps it in the protected store
// (LocalDataPlayer::FBToken) and exchanges it for the app's own account and
// parent token. Every step runs on the main thread. The token is never logged.
class FacebookManager : public SingletonC<FacebookManager> {
public:
    using TextCallback = std::function<void(std::string)>;

    // The page that starts a sign-in sets these: the server's answer after a
    // successful app sign-in, the error text when the server refused it.
    TextCallback CallBackSuccess;
    TextCallback CallbackError;

    // Initialises the SDK unless it already is ("Already Initialized").
    static void InitFacebook();
    // The whole sign-in: initialises the SDK when needed (once: a failed
    // initialisation shows the error dialog), logs in to the network when
    // needed, then signs in to the app with the stored token.
    void LoginWithFacebook();
    // Logs in to the network only and stores the token.
    void FacebookLogin();
    void FacebookLogout();

    // The SDK's completions of InitFacebook and FacebookLogin.
    static void OnInitComplete();
    static void OnLoginResult(const engine::SocialLogin::LoginResult& result);

private:
    void ContinueLogin(bool initTried);
    void OnNetworkLogin(const engine::SocialLogin::LoginResult& result);
};
