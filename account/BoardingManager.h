#pragma once
#include <functional>

// The way into the app for a device that is already signed in. For now it
// holds only the hand-over from the start-up to the home scene; the
// onboarding screens come with the account screens.
class BoardingManager {
public:
    using LoadCallback = std::function<void(bool)>;

    // False, doing nothing else, unless the stored parent token, child token
    // and account invitation code are all present. Otherwise starts loading
    // the child's learning-path data and returns true at once; a load that
    // succeeds registers the child with analytics, plays "ClickGo" and opens
    // newLearningPath through the loading screen. A failed load does nothing
    // more.
    static bool PreLoadData();

    // Loads the child's learning-path data and reports success; the learning
    // path fills it in (ActivityDataManager::Init). Unset, every load fails.
    static inline std::function<void(LoadCallback)> loadLearningPath;
};
