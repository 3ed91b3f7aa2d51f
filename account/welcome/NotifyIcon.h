#pragma once
#include "engine/core/MonoBehaviour.h"

#include <functional>

// The badge that shows whether new messages wait in the parents' inbox: it
// follows the home scene controller's new-message flag and event.
class NotifyIcon : public engine::MonoBehaviour {
public:
    using Unsubscribe = std::function<void()>;

    void OnHaveNewMessage(bool IsOn);

    // Whether new messages wait, and a subscription to the change of that
    // flag which hands back its own removal. Set by the subsystem that owns
    // the home scene controller; without them the badge starts hidden and
    // follows nothing.
    static inline std::function<bool()> isNewMessage;
    static inline std::function<Unsubscribe(std::function<void(bool)>)> listenNewMessage;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Unsubscribe unsubscribe;
};
