#pragma once
#include <box2d/b2_fixture.h>
#include <box2d/b2_world_callbacks.h>

#include <vector>

namespace engine {
class Collider2D;
}

namespace engine::internal {

// Every fixture carries the collider it was made for.
inline Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// Collects the fixtures whose boxes meet a query box, in Box2D's order.
class FixtureList final : public b2QueryCallback {
public:
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
};

} // namespace engine::internal
