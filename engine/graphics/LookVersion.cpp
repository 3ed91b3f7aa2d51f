/*
 * Hands out version numbers from one atomic counter and counts changes in another, which
 * construction and copying leave alone.
 */
#include "engine/graphics/LookVersion.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<std::uint64_t> numbers{0};
std::atomic<std::uint64_t> changes{0};

} // namespace

std::uint64_t LookVersion::Next() { return ++numbers; }

void LookVersion::Moved() {
    value_ = Next();
    ++changes;
}

std::uint64_t LookVersion::LastChange() { return changes.load(); }

} // namespace engine
