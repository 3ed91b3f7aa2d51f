#pragma once
#include <cstdint>

namespace engine {

// A number that moves on whenever what a shared drawing input (a material, a mesh) holds
// changes, so that a frame drawn from it is known to stand while the number does. Numbers come
// from one counter of every such input and a copy takes one of its own, so that no two inputs
// ever share one, nor an input made where another was destroyed. LastChange moves with every
// change of any of them (from any thread), so that a frame renderer knows when none changed;
// an input made or copied is no change, as it draws nothing until a renderer is given it.
class LookVersion {
public:
    LookVersion() : value_(Next()) {}
    LookVersion(const LookVersion&) : value_(Next()) {}
    LookVersion& operator=(const LookVersion&) {
        Moved();
        return *this;
    }

    std::uint64_t value() const { return value_; }
    void Moved();
    static std::uint64_t LastChange();

private:
    static std::uint64_t Next();

    std::uint64_t value_;
};

} // namespace engine
