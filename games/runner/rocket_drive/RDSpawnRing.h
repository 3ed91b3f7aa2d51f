#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <limits>
#include <optional>
#include <vector>

// What the rocket drive's two spawners share: a ring around the target (the vehicle) where
// objects are placed at least ITEM_DISTANCE from the nearest live one, and, every tenth
// physics step once the start set is made, every object left MAX_SPAWN_RADIUS or farther
// behind in the plane moved into the ring MIN_SPAWN_RADIUS..MAX_SPAWN_RADIUS and dressed
// again (or destroyed when no place is found). Self dresses an object with Dress(Object&).
template <typename Self, typename Object>
class RDSpawnRing : public Singleton<Self> {
public:
    static constexpr float kStartMargin = 7.5f;
    static constexpr int kTries = 100;
    static constexpr int kCheckEvery = 10;

    engine::Ref<engine::Transform> target; // set in the scene
    float MIN_SPAWN_RADIUS = 40.0f;
    float MAX_SPAWN_RADIUS = 100.0f;
    float ITEM_DISTANCE = 2.0f;
    std::vector<engine::Ref<Object>> activeObject;
    bool isReady = false;
    int cntFrame = 0;

    void ReSpawn(Object* object) {
        if (!object || !target) return;
        const auto place = RandomPosition(target->position(), MIN_SPAWN_RADIUS, MAX_SPAWN_RADIUS);
        if (!place) {
            std::erase_if(activeObject, [object](const engine::Ref<Object>& live) { return live.get() == object; });
            engine::Object::Destroy(object->gameObject());
            return;
        }
        object->transform()->position(*place);
        static_cast<Self*>(this)->Dress(*object);
    }

    // A place between the radii around the centre at least ITEM_DISTANCE in the plane from the
    // nearest live object (the world origin while there is none); none after 100 tries.
    std::optional<engine::Vector3> RandomPosition(engine::Vector3 centre, float minRadius, float maxRadius) const {
        for (int attempt = 0; attempt < kTries; ++attempt) {
            const engine::Vector3 candidate{centre.x + engine::Random::Range(-maxRadius, maxRadius),
                                            centre.y + engine::Random::Range(-maxRadius, maxRadius), centre.z};
            const float distance = Planar(candidate, centre);
            if (distance < minRadius || distance > maxRadius) continue;
            if (Planar(candidate, FindNearestActiveItems(candidate)) >= ITEM_DISTANCE) return candidate;
        }
        return std::nullopt;
    }

    // The nearest live object's position by full distance; the world origin with none.
    engine::Vector3 FindNearestActiveItems(engine::Vector3 position) const {
        engine::Vector3 nearest = engine::Vector3::zero();
        float best = std::numeric_limits<float>::max();
        for (const auto& object : activeObject) {
            if (!object) continue;
            const engine::Vector3 at = object->transform()->position();
            const float distance = (at - position).magnitude();
            if (distance < best) {
                best = distance;
                nearest = at;
            }
        }
        return nearest;
    }

protected:
    // The start set: `count` copies, the template of each chosen by its index, stopping at
    // the first copy without a place; spawning is ready either way.
    template <typename Choose>
    void StartSet(int count, Choose chooseTemplate) {
        if (!target) return engine::Debug::LogWarning("Target null ,Pls input inspector");
        for (int i = 0; i < count; ++i) {
            const auto place = RandomPosition(target->position(), kStartMargin, MAX_SPAWN_RADIUS - kStartMargin);
            if (!place) break;
            auto [original, name] = chooseTemplate(i);
            engine::GameObject* copy = engine::Object::Instantiate(original, this->transform());
            copy->SetActive(true);
            copy->transform()->position(*place);
            copy->name(name);
            auto* object = copy->template GetComponent<Object>();
            if (!object) continue;
            activeObject.emplace_back(object);
            static_cast<Self*>(this)->Dress(*object);
        }
        isReady = true;
    }

    void FixedUpdate() override {
        if (!isReady || !target) return;
        if (cntFrame++ % kCheckEvery != 0) return;
        std::vector<Object*> far;
        for (const auto& object : activeObject)
            if (object && Planar(object->transform()->position(), target->position()) >= MAX_SPAWN_RADIUS)
                far.push_back(object.get());
        for (Object* object : far) ReSpawn(object);
    }

private:
    static float Planar(engine::Vector3 a, engine::Vector3 b) {
        return engine::Vector2{a.x - b.x, a.y - b.y}.magnitude();
    }
};
