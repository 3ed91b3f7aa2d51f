#pragma once
#include <cstdint>

namespace engine {

// A number that moves on whenever what a shared drawing input (a material, a mesh) holds
// changes, so that a frame drawn from it is known to stand while the number does. Numbers come
// from one counter of every such input and a copy takes one of its own, so that no two inputs
// ever share one, nor an input made where another was destroyed.
class LookVersion {
public:
    LookVersion() : value_(Next()) {}
    LookVersion(const LookVersion&) : value_(Next()) {}
    LookVersion& operator=(const LookVersion&) {
        value_ = Next();
        return *this;
    }

    std::uint64_t value() const { return value_; }
    void Moved() { value_ = Next(); }

private:
    static std::uint64_t Next();

    std::uint64_t value_;
};

} // namespace engine
