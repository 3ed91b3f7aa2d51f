#include "engine/platform/SocialLogin.h"

#include "engine/core/MainThread.h"
#include "engine/platform/PerEngineState.h"

namespace engine {
namespace {

struct SocialLoginState {
    bool initialized = false;
    int initCalls = 0;
};

SocialLoginState& State() { return PerEngineState<SocialLoginState>(); }

} // namespace

bool SocialLogin::IsInitialized() { return State().initialized; }

void SocialLogin::Init(std::function<void()> onInitComplete) {
    ++State().initCalls;
    MainThread::Post([done = std::move(onInitComplete)] {
        State().initialized = true;
        if (done) done();
    });
}

int SocialLogin::InitCalls() { return State().initCalls; }

} // namespace engine
