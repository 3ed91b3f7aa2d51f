/*
 * Runs push messaging from the dependency check to the queue of received messages. Once the check
 * succeeds, handlers are attached, and tokens and messages come in through them. A new token is
 * stored in PlayerPrefs and read back from there when the account's list is updated, so that step
 * can also run without a new token. Messages are only queued and announced here.
 */
#include "backend/notifications/FirebaseSolutionCenter.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/UserData.h"

#include "engine/core/Debug.h"
#include "engine/platform/Attribution.h"
#include "engine/core/MainThread.h"
#include "engine/json/JsonValue.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"

#include <algorithm>

using engine::PushMessaging;

// The answer may come late, so it is posted to the main thread and life_ is tested there, before
// this object is touched. Any status but Available is logged and leaves isFirebaseInitialized
// false.
void FirebaseSolutionCenter::Initial() {
    std::weak_ptr<int> alive = life_;
    PushMessaging::CheckAndFixDependenciesAsync([this, alive](PushMessaging::DependencyStatus status) {
        engine::MainThread::Post([this, alive, status] {
            if (alive.expired()) return;
            if (status == PushMessaging::DependencyStatus::Available) return InitializeFirebase();
            engine::Debug::LogError("Could not resolve all Firebase dependencies: " +
                                    engine::EnumName(status));
        });
    });
}

void FirebaseSolutionCenter::InitializeFirebase() {
    // The handlers are attached before the subscription and the permission request, so they are in
    // place for whatever those bring in.
    PushMessaging::MessageReceived().Add([this](const Message& message) { OnMessageReceived(message); });
    PushMessaging::TokenReceived().Add([this](const std::string& token) { OnTokenReceived(token); });
    PushMessaging::Subscribe("topic");
    engine::Debug::Log("Firebase Messaging Initialized");
    PushMessaging::RequestPermission();
    isFirebaseInitialized = true;
}

void FirebaseSolutionCenter::OnTokenReceived(const std::string& token) {
    engine::Debug::Log("Received Registration Token" + std::string(token.empty() ? " (empty)" : ""));
    // An empty token must not replace the stored one.
    if (token.empty()) return;
    // Has to come before AssignMessageTokenToUser, which takes the token from this preference.
    engine::PlayerPrefs::SetString(SAVED_FIREBASE_TOKEN, token);
    PushMessaging::Subscribe("all");
    AssignMessageTokenToUser();
    engine::Attribution::UpdateServerUninstallToken(token);
}

void FirebaseSolutionCenter::AssignMessageTokenToUser() {
    auto user = LocalDataPlayer::UserData();
    if (!user) return engine::Debug::LogWarning("[Firebase] no account to put the message token on");
    auto& tokens = user->firebaseMessageTokens;
    const std::string token = engine::PlayerPrefs::GetString(SAVED_FIREBASE_TOKEN);
    // A token already listed ends here, so getting the same one again causes no request and no
    // second welcome.
    if (token.empty() || std::find(tokens.begin(), tokens.end(), token) != tokens.end()) return;

    tokens.push_back(token);
    engine::Debug::Log(engine::Format("add firebaseMessage token in order: {0} ", tokens.size()));
    // Drops from the front, where the oldest tokens are: A, B, C plus a new D has size 4, and
    // erasing up to end - 3 leaves B, C, D.
    if (tokens.size() > static_cast<std::size_t>(FIREBASE_TOKEN_LIMIT))
        tokens.erase(tokens.begin(), tokens.end() - FIREBASE_TOKEN_LIMIT);

    auto* net = VorlexNetworkManager::Instance();
    if (!net) return;
    // Settled before the request, because the list may have changed when the answer arrives. Size
    // 1 after the append means the list was empty.
    const bool firstToken = tokens.size() == 1;
    net->UpdateUser({{"firebaseMessageTokens", tokens}}, [firstToken](const std::string&) {
        if (!firstToken) return;
        engine::Debug::Log("send welcome message");
        if (auto* again = VorlexNetworkManager::Instance()) again->SendNotificationSubject("welcome_message", {});
    });
}

void FirebaseSolutionCenter::OnMessageReceived(const Message& message) {
    engine::Debug::Log("Received a new message");
    if (message.Data)
        for (const auto& [key, value] : *message.Data)
            engine::Debug::Log("Receive Message data key:" + key + " value:" + value);
    firebaseMessages.push_back(message);
    if (!OnEventMessageReceived.Empty()) OnEventMessageReceived.Invoke();
}
