#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/media/components/MeshFilter.h"

namespace WordWalk {

// One piece of the race track; its length comes from its mesh.
class FieldItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::MeshFilter> mesh; // set on the template

    // The mesh's bounding width and height.
    engine::Vector2 MeshSize() const;
};

} // namespace WordWalk
