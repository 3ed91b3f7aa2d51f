#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/ICollisionHandler2D.h"

#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

class RDMapManager;

// A tile location of the endless grid; (0, 0) is the first tile.
using RDLocation = std::pair<int, int>;

// One tile of the rocket drive's ground: a picture with a trigger over it that tells the
// manager when the vehicle enters and leaves it.
class RDMap : public engine::MonoBehaviour, public engine::ICollisionHandler2D {
public:
    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
    bool isInit = false;
    bool isConnect = false;

    RDLocation m_location() const { return location_; }
    engine::Ref<RDMapManager> m_RDMapManager;

    void SetupPosition();
    void SetLocation(RDLocation location) { location_ = location; }
    engine::Vector2 GetSize() const;
    void ShowLocation() const;
    void Reset() { isInit = false; }

protected:
    void Awake() override;
    void OnDisable() override { Reset(); }
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    RDLocation location_{};
};

// The grid of tiles around the vehicle: grown to the eight neighbours of every
// tile the vehicle enters, and pooled behind it as it leaves them (tiles are
// deactivated and reused, never destroyed).
class RDMapManager : public Singleton<RDMapManager> {
public:
    engine::ObjectTemplate mapPrefab; // set in the scene
    std::map<RDLocation, engine::Ref<RDMap>> mapDict;
    std::deque<engine::Ref<RDMap>> unusedPool;
    std::vector<RDLocation> enteredLocation;
    std::shared_ptr<engine::Sprite> currentMap;

    void Init(std::shared_ptr<engine::Sprite> map);
    void Generate(RDLocation location);
    void Terminate(RDLocation location);
    RDMap* CreateAt(RDLocation location);
    void RemoveAt(RDLocation location);
    RDMap* GetFromPool();
    void SetToPool(RDMap* map);

    // The eight neighbours of a location in their order: the row above left to right, then
    // left and right, then the row below.
    static std::vector<RDLocation> Neighbours(RDLocation location);
};
