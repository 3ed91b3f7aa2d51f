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

SocialLoginState& State() { return PerEngineState<SocialLoginState>(); }

} // namespace

bool SocialLogin::IsInitialized() { return State().initialized; }

void SocialLogin::Init(std::function<void()> onInitComplete) {
    ++State().initCalls;
    MainThread::Post([done = std::move(onInitComplete), succeeds = State().initSucceeds] {
        if (succeeds) State().initialized = true;
        if (done) done();
    });
}

int SocialLogin::InitCalls() { return State().initCalls; }

bool SocialLogin::IsLoggedIn() { return State().token.has_value(); }

std::optional<SocialLogin::AccessToken> SocialLogin::CurrentAccessToken() { return State().token; }

void SocialLogin::LogInWithReadPermissions(std::vector<std::string> permissions, LoginCallback callback) {
    State().loginRequests.push_back(std::move(permissions));
    MainThread::Post([callback = std::move(callback), result = State().loginOutcome] {
        if (result.AccessToken) State().token = result.AccessToken;
        if (callback) callback(result);
    });
}

void SocialLogin::LogOut() {
    ++State().logOutCalls;
    State().token.reset();
}

void SocialLogin::InitSucceeds(bool succeeds) { State().initSucceeds = succeeds; }

void SocialLogin::LoginOutcome(LoginResult result) { State().loginOutcome = std::move(result); }

void SocialLogin::LoggedInAs(AccessToken token) { State().token = std::move(token); }

const std::vector<std::vector<std::string>>& SocialLogin::LoginRequests() { return State().loginRequests; }

int SocialLogin::LogOutCalls() { return State().logOutCalls; }

} // namespace engine
