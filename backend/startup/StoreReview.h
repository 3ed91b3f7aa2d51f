#pragma once
#include <functional>

// Asks the parent to rate the app in the store: at most once per run, and
// never again on this device once the parent went through the gate.
class StoreReview {
public:
    // The prompt has been considered in this run (false at launch).
    static inline bool isShow = false;

    // The parent gate: shows the arithmetic question and reports whether the
    // parent answered it. The account subsystem, which owns the gate, fills
    // it in; while it is empty the gate counts as not passed.
    static inline std::function<void(std::function<void(bool)>)> parentGate;

    // Shows the prompt when it is due.
    static void RateApp();

private:
    static void OnConfirm();
};
