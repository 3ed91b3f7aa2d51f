#pragma once
#include "engine/core/GameObject.h"

#include <functional>

namespace newLearningPath {

// One panel of the home scene that another part of the app owns. The scene
// builder makes an object (a slot) for it; the owner fills the slot with its
// panel through `build` and answers the scene's requests through `open` and
// `close`. Unset, opening a slot only activates it and closing deactivates it.
struct PanelSeam {
    std::function<void(engine::GameObject& slot)> build;
    std::function<void(engine::GameObject& slot)> open;
    std::function<void(engine::GameObject& slot)> close;

    void Build(engine::GameObject& slot) const;
    void Open(engine::GameObject& slot) const;
    void Close(engine::GameObject& slot) const;
};

// The seams of the home scene's panels and services owned elsewhere, set by
// the subsystems that own them.
struct HomePanels {
    // The parent's inbox (opened by activating it, closed by deactivating it).
    static inline PanelSeam inbox;

    // The inbox's services: the realtime notification of the parent, the
    // new-message event (subscribe returns the unsubscriber) and the read mark.
    static inline std::function<void()> registerInboxNotification;
    static inline std::function<std::function<void()>(std::function<void()> listener)> subscribeNewMessage;
    static inline std::function<void()> markInboxRead;
    // The monthly ticket gift, run when the home scene starts outside the school modes.
    static inline std::function<void()> monthlyEvent;
};

} // namespace newLearningPath
