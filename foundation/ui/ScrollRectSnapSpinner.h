#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "foundation/ui/ScrollRectSnap.h"

// Bridges the number spinner on the same object to the snapping list there:
// with isEventSubscription the spinner's plus and minus step the list.
class ScrollRectSnapSpinner : public engine::MonoBehaviour {
public:
    bool isEventSubscription = false;
    engine::Ref<Quor::Core::Component::ScrollRectSnap> scrollRectSnap;

    // Snap to the neighbouring step at the list's own speed (the list clamps).
    void Next();
    void Previous();

protected:
    void Start() override;
};
