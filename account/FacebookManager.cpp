#include "account/FacebookManager.h"

#include "engine/core/Debug.h"
#include "engine/platform/SocialLogin.h"

void FacebookManager::InitFacebook() {
    if (engine::SocialLogin::IsInitialized()) {
        engine::Debug::Log("Already Initialized");
        return;
    }
    engine::SocialLogin::Init([] { engine::Debug::Log("Facebook SDK initialized"); });
}
