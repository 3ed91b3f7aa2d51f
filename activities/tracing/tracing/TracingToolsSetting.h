#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <string>

// Where and from what the tracing game builds a letter: the letter object's
// name and parent, the stroke template (tagged "ParentDot") and the dot
// template (a UI element with a 2D collider, tagged "LineDot", no children).
class TracingToolsSetting : public engine::MonoBehaviour {
public:
    std::string TracingName = "Tracing";
    engine::Ref<engine::Transform> CreateTarget;
    engine::ObjectTemplate dotParentPrefab;
    engine::ObjectTemplate dotPrefab;
};
