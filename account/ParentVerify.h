#pragma once
#include <functional>

// The parent gate: an arithmetic question only a grown-up answers, asked
// before the app leaves for a store page or a purchase. The gate panel itself
// comes with the account screens; until then `panel` is where it plugs in
// (tests script the parent's answer there).
class ParentVerify {
public:
    using Callback = std::function<void(bool)>;

    // Shows the gate and reports whether the parent answered correctly. With
    // `immediate` false, a pass still within rememberSeconds reports true at
    // once without asking again.
    static void Show(bool immediate, Callback callback);
    static void Show(Callback callback) { Show(true, std::move(callback)); }

    // Presents the question and reports the answer. Unset, the gate cannot be
    // passed and reports false.
    static inline std::function<void(Callback)> panel;
    // How long a passed gate is trusted, in seconds of real time.
    static inline float rememberSeconds = 60.0f;
};
