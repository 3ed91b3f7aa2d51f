/*
 * Keeps the behaviours in one list per hook and runs the hooks by walking those lists. An enabled
 * behaviour first waits in the start list; RunStarts moves it on to the per-frame lists, and later
 * enables put it there directly. Its hookSlots_ hold its index in each list, negative when absent,
 * so joining and leaving need no search.
 */
#include "engine/core/internal/Lifecycle.h"

#include "engine/core/MonoBehaviour.h"

namespace engine::internal {

void HookList::Add(MonoBehaviour* b) {
    if (b->hookSlots_[hook_] >= 0) return;
    b->hookSlots_[hook_] = static_cast<int>(items_.size());
    items_.push_back(b);
}

void HookList::Remove(MonoBehaviour* b) {
    int& slot = b->hookSlots_[hook_];
    if (slot < 0) return;
    items_[static_cast<std::size_t>(slot)] = nullptr;
    slot = -1;
    ++holes_;
    // Not during a walk, since ForEach goes by index. Otherwise it waits until more than half the
    // slots are holes: of 10 slots, the sixth removal compacts.
    if (walking_ == 0 && holes_ * 2 > items_.size()) Compact();
}

bool HookList::Contains(const MonoBehaviour* b) const { return b->hookSlots_[hook_] >= 0; }

void HookList::Compact() {
    std::size_t out = 0;
    for (MonoBehaviour* b : items_) {
        if (!b) continue;
        b->hookSlots_[hook_] = static_cast<int>(out);
        items_[out++] = b;
    }
    items_.resize(out);
    holes_ = 0;
}

Lifecycle::Lifecycle()
    : lists_{HookList(HookAwake), HookList(HookStart), HookList(HookFixedUpdate), HookList(HookUpdate),
             HookList(HookLateUpdate)} {}

void Lifecycle::Awoken(MonoBehaviour* b) { lists_[HookAwake].Add(b); }

void Lifecycle::Enabled(MonoBehaviour* b) {
    if (b->started_) JoinFrameHooks(b);
    else lists_[HookStart].Add(b);
}

void Lifecycle::JoinFrameHooks(MonoBehaviour* b) {
    for (Hook h : {HookFixedUpdate, HookUpdate, HookLateUpdate})
        if (!(b->unusedHooks_ & (1u << h))) lists_[h].Add(b);
}

void Lifecycle::Disabled(MonoBehaviour* b) {
    for (Hook h : {HookFixedUpdate, HookUpdate, HookLateUpdate}) lists_[h].Remove(b);
}

void Lifecycle::Destroyed(MonoBehaviour* b) {
    for (auto& list : lists_) list.Remove(b);
}

void Lifecycle::DropHook(MonoBehaviour* b, Hook hook) {
    // The bit outlasts the removal, so that JoinFrameHooks passes over this hook at later enables
    // too.
    b->unusedHooks_ |= static_cast<unsigned char>(1u << hook);
    lists_[hook].Remove(b);
}

void Lifecycle::RunStarts() {
    // Behaviours that were disabled again before their turn keep waiting.
    lists_[HookStart].ForEach([this](MonoBehaviour* b) {
        if (!b->onEnabled_) return;
        // Leaving the list and setting started_ come before Start, so that a disable and enable
        // inside Start joins the frame hooks and does not queue a second Start.
        lists_[HookStart].Remove(b);
        b->started_ = true;
        b->Start();
        if (b->onEnabled_) JoinFrameHooks(b);
    });
}

void Lifecycle::RunFixedUpdate() {
    lists_[HookFixedUpdate].ForEach([](MonoBehaviour* b) { b->FixedUpdate(); });
}

void Lifecycle::RunUpdate() {
    lists_[HookUpdate].ForEach([](MonoBehaviour* b) { b->Update(); });
}

void Lifecycle::RunLateUpdate() {
    lists_[HookLateUpdate].ForEach([](MonoBehaviour* b) { b->LateUpdate(); });
}

} // namespace engine::internal
