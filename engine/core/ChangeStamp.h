#pragma once
#include <cstdint>

namespace engine {

// Counters that move forward whenever a kind of scene state changes, so that
// state derived from it (drawing orders, hit tests, rectangle walks) is kept
// until the counter moves instead of being recomputed every frame.
class ChangeStamp {
public:
    // The shape of the object tree: parents, sibling order, scenes, activation,
    // enabled flags, added and destroyed components.
    static std::uint64_t Hierarchy() { return hierarchy_; }
    static void HierarchyChanged() {
        ++hierarchy_;
        ++any_;
    }
    // Placement: a transform's local values or a rectangle's layout values.
    static std::uint64_t Placement() { return placement_; }
    static void PlacementChanged() {
        ++placement_;
        ++any_;
    }
    // Settings that decide the drawing order or what a pointer hits: sorting
    // values, render modes, raycast switches, the screen's size.
    static std::uint64_t Settings() { return settings_; }
    static void SettingsChanged() {
        ++settings_;
        ++any_;
    }
    // What drawn things look like besides their placement: colours, alphas,
    // pictures, texts, fills, lines and cameras' views; a frame renderer draws
    // nothing new while this and the others stand still.
    static std::uint64_t Look() { return look_; }
    static void LookChanged() {
        ++look_;
        ++any_;
    }
    // Moves with every one of the above.
    static std::uint64_t Any() { return any_; }

private:
    static inline std::uint64_t hierarchy_ = 1;
    static inline std::uint64_t placement_ = 1;
    static inline std::uint64_t settings_ = 1;
    static inline std::uint64_t look_ = 1;
    static inline std::uint64_t any_ = 1;
};

} // namespace engine
