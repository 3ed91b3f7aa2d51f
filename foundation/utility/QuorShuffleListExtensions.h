#pragma once
#include "engine/math/Random.h"
#include "engine/math/RandomGenerator.h"

#include <stdexcept>
#include <utility>
#include <vector>

// Random picks and shuffles of lists, in place.
namespace QuorShuffleListExtensions {

// A uniformly random order, drawn from a generator of its own made anew on every call, so
// the shared sequence is left alone (and a seeded run shuffles alike: engine::Random::SeedAll).
template <typename T>
void Shuffle(std::vector<T>& list) {
    engine::RandomGenerator generator;
    auto n = list.size();
    while (n > 1) {
        const auto k = static_cast<std::size_t>(generator.Range(0, static_cast<int>(n)));
        --n;
        std::swap(list[k], list[n]);
    }
}

// The element at an index drawn from the engine's shared generator.
template <typename T>
T& RandomItem(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Cannot select a random item from an empty list");
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

template <typename T>
T RemoveRandom(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Cannot remove a random item from an empty list");
    const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
    T item = std::move(list[index]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return item;
}

} // namespace QuorShuffleListExtensions
