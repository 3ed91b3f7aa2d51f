/*
 * Forwards a slot's requests to the callbacks its owner has set, with plain activation as the
 * fallback for opening and closing.
 */
#include "home/scene/HomePanels.h"

#include "engine/core/PerEngine.h"

namespace newLearningPath {

void PanelSeam::Build(engine::GameObject& slot) const {
    // Without an owner the slot stays empty; calling an empty std::function would throw.
    if (build) build(slot);
}

void PanelSeam::Open(engine::GameObject& slot) const {
    // An owner's callback replaces the activation, so it must show the slot itself.
    if (open) open(slot);
    else slot.SetActive(true);
}

void PanelSeam::Close(engine::GameObject& slot) const {
    if (close) close(slot);
    else slot.SetActive(false);
}

} // namespace newLearningPath

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics
    homePanelsStatics(newLearningPath::HomePanels::inbox, newLearningPath::HomePanels::registerInboxNotification,
                      newLearningPath::HomePanels::subscribeNewMessage, newLearningPath::HomePanels::markInboxRead,
                      newLearningPath::HomePanels::monthlyEvent);

} // namespace
