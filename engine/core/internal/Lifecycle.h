#pragma once
#include <cstddef>
#include <vector>

namespace engine {
class MonoBehaviour;
}

namespace engine::internal {

enum Hook : int { HookAwake, HookStart, HookFixedUpdate, HookUpdate, HookLateUpdate };

// A list of behaviours for one hook, walked in the order they joined.
// Behaviours can join or leave while it is walked: a leaver's slot is
// cleared and skipped, a joiner waits for the next walk.
class HookList {
public:
    explicit HookList(Hook hook) : hook_(hook) {}
    void Add(MonoBehaviour* b);
    void Remove(MonoBehaviour* b);
    bool Contains(const MonoBehaviour* b) const;

    template <typename F>
    void ForEach(F&& f) {
        ++walking_;
        const std::size_t n = items_.size();
        for (std::size_t i = 0; i < n; ++i)
            if (MonoBehaviour* b = items_[i]) f(b);
        if (--walking_ == 0 && holes_ != 0) Compact();
    }

private:
    void Compact();
    Hook hook_;
    std::vector<MonoBehaviour*> items_;
    std::size_t holes_ = 0;
    int walking_ = 0;
};

// The per-hook lists of live behaviours that the frame loop walks, so that a
// frame costs one virtual call per behaviour and hook, never a tree walk.
class Lifecycle {
public:
    Lifecycle();

    void Awoken(MonoBehaviour* b);
    void Enabled(MonoBehaviour* b);
    void Disabled(MonoBehaviour* b);
    void Destroyed(MonoBehaviour* b);
    // A default per-frame hook ran: the behaviour does not override it.
    void DropHook(MonoBehaviour* b, Hook hook);

    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    // Calls f on every behaviour whose Awake ran and that is not destroyed.
    template <typename F>
    void ForEachAwake(F&& f) {
        lists_[HookAwake].ForEach(f);
    }

private:
    void JoinFrameHooks(MonoBehaviour* b);
    HookList lists_[5];
};

} // namespace engine::internal
