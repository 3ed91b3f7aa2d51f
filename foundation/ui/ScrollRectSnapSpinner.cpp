/*
 * Start looks up the list and the spinner and reads isEventSubscription once, to tie the two step
 * methods to the spinner's events. Both pass a negative time, which makes SnapIndex use the list's
 * snapSpeed.
 */
#include "foundation/ui/ScrollRectSnapSpinner.h"

#include "foundation/ui/InputSpinner.h"
#include "foundation/utility/QuorFunction.h"

void ScrollRectSnapSpinner::Start() {
    scrollRectSnap = GetComponent<Quor::Core::Component::ScrollRectSnap>();
    InputSpinner* spinner = QuorFunction::GetComponentExtensions<InputSpinner>(gameObject(), true);
    if (!isEventSubscription) return;
    spinner->onNext.AddListener([this] { Next(); });
    spinner->onPrevious.AddListener([this] { Previous(); });
}

void ScrollRectSnapSpinner::Next() {
    if (scrollRectSnap) scrollRectSnap->SnapIndex(scrollRectSnap->Index() + 1, -1.0f, nullptr);
}

void ScrollRectSnapSpinner::Previous() {
    if (scrollRectSnap) scrollRectSnap->SnapIndex(scrollRectSnap->Index() - 1, -1.0f, nullptr);
}
