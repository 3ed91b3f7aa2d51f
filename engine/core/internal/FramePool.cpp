#include "engine/core/internal/FramePool.h"

#include <array>
#include <mutex>
#include <new>
#include <vector>

namespace engine::internal {
namespace {

constexpr std::size_t kLine = 64;
constexpr std::align_val_t kLineAlignment{kLine};
constexpr std::size_t kBlockSize = 64 * 1024;
// Slot sizes, in cache lines; a larger frame gets memory of its own.
constexpr std::array<std::size_t, 4> kSlotLines{1, 2, 4, 8};
// Under AddressSanitizer every frame gets memory of its own, so that a frame used or destroyed after
// its end is reported instead of landing in a reused slot.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

struct FreeSlot {
    FreeSlot* next;
};

struct SlotClass {
    FreeSlot* free = nullptr;
    char* next = nullptr; // the first never used slot of the newest block
    char* end = nullptr;
};

struct Pool {
    std::mutex mutex;
    std::array<SlotClass, kSlotLines.size()> classes;
    std::vector<void*> blocks; // never released: frames may outlive any owner
};

Pool& ThePool() {
    static Pool* pool = new Pool;
    return *pool;
}

// The slot class for a frame of this size, or kSlotLines.size() when none fits.
std::size_t ClassFor(std::size_t size) {
    std::size_t c = 0;
    while (c < kSlotLines.size() && kSlotLines[c] * kLine < size) ++c;
    return c;
}

} // namespace

void* FramePool::Allocate(std::size_t size) {
    const std::size_t c = kPooled ? ClassFor(size) : kSlotLines.size();
    if (c == kSlotLines.size()) return ::operator new(size, kLineAlignment);
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    SlotClass& slots = pool.classes[c];
    if (FreeSlot* slot = slots.free) {
        slots.free = slot->next;
        return slot;
    }
    const std::size_t slotSize = kSlotLines[c] * kLine;
    if (slots.next == slots.end) {
        slots.next = static_cast<char*>(::operator new(kBlockSize, kLineAlignment));
        slots.end = slots.next + kBlockSize;
        pool.blocks.push_back(slots.next);
    }
    void* slot = slots.next;
    slots.next += slotSize;
    return slot;
}

void FramePool::Release(void* frame, std::size_t size) {
    const std::size_t c = kPooled ? ClassFor(size) : kSlotLines.size();
    if (c == kSlotLines.size()) {
        ::operator delete(frame, size, kLineAlignment);
        return;
    }
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    SlotClass& slots = pool.classes[c];
    slots.free = new (frame) FreeSlot{slots.free};
}

} // namespace engine::internal
