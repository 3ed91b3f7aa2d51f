#pragma once
#include <concepts>
#include <cstdint>

namespace engine::internal {

// Per-type ids for the component types that lookups on hot paths test for:
// such a type declares `using TaggedKind = ItsOwnName;` and tags itself in
// its constructor (Component::TagKind<T>()), so that testing a component for
// it is one bit test instead of a failing dynamic_cast. Subclasses inherit
// the bit; a type that does not declare the alias is tested with dynamic_cast.
std::uint64_t NextKindBit();

template <typename T>
std::uint64_t KindBit() {
    static const std::uint64_t bit = NextKindBit();
    return bit;
}

template <typename T>
concept TaggedKind = requires {
    typename T::TaggedKind;
}
&&std::same_as<typename T::TaggedKind, T>;

} // namespace engine::internal
