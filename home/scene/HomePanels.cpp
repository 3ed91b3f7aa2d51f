#include "home/scene/HomePanels.h"

namespace newLearningPath {

void PanelSeam::Build(engine::GameObject& slot) const {
    if (build) build(slot);
}

void PanelSeam::Open(engine::GameObject& slot) const {
    if (open) open(slot);
    else slot.SetActive(true);
}

void PanelSeam::Close(engine::GameObject& slot) const {
    if (close) close(slot);
    else slot.SetActive(false);
}

void HomePanels::Reset() {
    inbox = {};
    registerInboxNotification = nullptr;
    subscribeNewMessage = nullptr;
    markInboxRead = nullptr;
}

} // namespace newLearningPath
