/*
 * Compares the dialog box with the line remembered from the frame before: a new line is logged and
 * restarts the clock, an unchanged one lets the clock run towards the automatic press.
 */
#include "app/DialogWatcher.h"

#include "foundation/ui/DialogHandleUI.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace vorlex {
namespace {

std::string TextOf(const engine::Text* text) { return text ? text->text() : std::string(); }

// The box is up while its group shows and takes the pointer.
bool IsUp(VorlexService::DialogHandleUI& view) {
    auto* group = view.gameObject()->GetComponent<engine::CanvasGroup>();
    return group && group->alpha() > 0.0f && group->blocksRaycasts();
}

} // namespace

void DialogWatcher::Frame(float unscaledDeltaTime) {
    VorlexDialog* facade = VorlexDialog::Instance();
    VorlexService::DialogHandleUI* view = facade ? facade->dialog.get() : nullptr;
    if (!view || !IsUp(*view)) {
        // Forgetting the line lets the same message, put up again later, be logged and timed
        // afresh.
        shown_.clear();
        return;
    }
    engine::Button* button = view->positiveBtn.get();
    const std::string line = "[Dialog] " + TextOf(view->hearderText.get()) + ": " + TextOf(view->contentText.get()) +
                             " [" + TextOf(button ? button->GetComponentInChildren<engine::Text>(true) : nullptr) +
                             "]";
    if (line != shown_) {
        engine::Debug::Log(line);
        shown_ = line;
        shownFor_ = 0.0f;
        pressed_ = false;
        // The first frame adds no time: with a delay of 0.5 and frames of 0.2, the clock reads 0,
        // 0.2, 0.4, 0.6 and the press comes on the fourth.
        return;
    }
    shownFor_ += unscaledDeltaTime;
    if (!pressAfter_ || pressed_ || shownFor_ < *pressAfter_ || !button) return;
    // Set before the handler runs; it limits the press to one per message.
    pressed_ = true;
    engine::Debug::Log("[Dialog] pressing the first button");
    button->onClick().Invoke();
}

} // namespace vorlex
