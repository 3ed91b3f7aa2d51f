#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector2.h"

namespace Zerezore3V {

// Base of every object of the 2.5D playroom.
class ObjectBase25D : public engine::MonoBehaviour {};

// Base of the items placed in the 2.5D playroom. The room calls these as the child handles an
// item; each does nothing here, and an item overrides those it answers (a game's item the press,
// the drag and the release). They keep this order, as the items of the room and of the games
// override them.
class ObjectPlayroom25D : public ObjectBase25D {
public:
    // The item has been made and placed in the room.
    virtual void OnCreated() {}
    // A finger went down on the item, moved while down, came up (at that screen point).
    virtual void OnPress(engine::Vector2 /*screenPoint*/) {}
    virtual void OnDrag(engine::Vector2 /*screenPoint*/) {}
    virtual void OnRelease(engine::Vector2 /*screenPoint*/) {}
    // A tap on the item.
    virtual void OnClick() {}
    // The item's own action begins and ends (a toy plays, a lamp is lit).
    virtual void OnStart() {}
    virtual void OnStop() {}
    // The item's panel or open state is closed.
    virtual void CloseItem() {}
};

} // namespace Zerezore3V
