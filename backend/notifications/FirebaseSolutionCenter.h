#pragma once
#include "foundation/core/SingletonC.h"

#include "engine/core/Event.h"
#include "engine/platform/PushMessaging.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The app's side of the push-messaging client: starts it, subscribes the
// device to the message topics, keeps the device's message token on the
// parent account (the last three devices), asks for the welcome message when
// an account gets its first token, and queues received messages for the
// notification router. Created on first use; main thread only. Tokens are
// never written to the log.
class FirebaseSolutionCenter : public SingletonC<FirebaseSolutionCenter> {
public:
    using Message = engine::PushMessaging::Message;

    static inline const std::string SAVED_FIREBASE_TOKEN = "FIREBASE_MESSAGE_TOKEN";
    static constexpr std::int32_t FIREBASE_TOKEN_LIMIT = 3;

    bool isFirebaseInitialized = false;
    // Received messages not yet handled by the router, oldest first.
    std::vector<Message> firebaseMessages;
    // Raised after each received message is queued.
    engine::Event<> OnEventMessageReceived;

    void InitializeFirebase();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const Message& message);
    // Puts the stored token at the end of the account's token list (at most
    // the last three stay) and sends the list; the first token of an account
    // then asks the server for the welcome message.
    void AssignMessageTokenToUser();

protected:
    // Checks the client's dependencies; the answer, handled on the main
    // thread, starts messaging or leaves it off for the run.
    void Initial() override;

private:
    // Expires with this object, so that a late answer of the check finds it gone.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};
