/*
 * Plays the part of a login SDK from scripted outcomes held in one state object per engine. Init
 * and LogInWithReadPermissions count or record the call at once, then post a main-thread call that
 * changes the state and informs the caller. The remaining methods read or set that state directly.
 */
#include "engine/platform/SocialLogin.h"

#include "engine/core/MainThread.h"
#include "engine/core/PerEngine.h"

namespace engine {
namespace {

struct SocialLoginState {
    bool initialized = false;
    int initCalls = 0;
    bool initSucceeds = true;
    std::optional<SocialLogin::AccessToken> token;
    SocialLogin::LoginResult loginOutcome{std::nullopt, "", true};
    std::vector<std::vector<std::string>> loginRequests;
    int logOutCalls = 0;
};

SocialLoginState& SharedSocialLogin() { return PerEngineState<SocialLoginState>(); }

} // namespace

bool SocialLogin::IsInitialized() { return SharedSocialLogin().initialized; }

void SocialLogin::Init(std::function<void()> onInitComplete) {
    ++SharedSocialLogin().initCalls;
    // Whether it succeeds is fixed at the time of the call, so a later InitSucceeds does not alter
    // an initialisation under way. The flag is set before the callback, which can therefore rely
    // on IsInitialized.
    MainThread::Post([done = std::move(onInitComplete), succeeds = SharedSocialLogin().initSucceeds] {
        if (succeeds) SharedSocialLogin().initialized = true;
        if (done) done();
    });
}

int SocialLogin::InitCalls() { return SharedSocialLogin().initCalls; }

bool SocialLogin::IsLoggedIn() { return SharedSocialLogin().token.has_value(); }

std::optional<SocialLogin::AccessToken> SocialLogin::CurrentAccessToken() { return SharedSocialLogin().token; }

void SocialLogin::LogInWithReadPermissions(std::vector<std::string> permissions, LoginCallback callback) {
    SharedSocialLogin().loginRequests.push_back(std::move(permissions));
    MainThread::Post([callback = std::move(callback), result = SharedSocialLogin().loginOutcome] {
        // A result without a token leaves the current one in place, so a cancelled login does not
        // log an account out. The token is stored first so that the callback already sees the new
        // login.
        if (result.AccessToken) SharedSocialLogin().token = result.AccessToken;
        if (callback) callback(result);
    });
}

void SocialLogin::LogOut() {
    ++SharedSocialLogin().logOutCalls;
    SharedSocialLogin().token.reset();
}

void SocialLogin::InitSucceeds(bool succeeds) { SharedSocialLogin().initSucceeds = succeeds; }

void SocialLogin::LoginOutcome(LoginResult result) { SharedSocialLogin().loginOutcome = std::move(result); }

void SocialLogin::LoggedInAs(AccessToken token) { SharedSocialLogin().token = std::move(token); }

const std::vector<std::vector<std::string>>& SocialLogin::LoginRequests() { return SharedSocialLogin().loginRequests; }

int SocialLogin::LogOutCalls() { return SharedSocialLogin().logOutCalls; }

} // namespace engine
