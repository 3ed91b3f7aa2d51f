#pragma once
#include "engine/core/Scene.h"

// The blueprint editor's scene "BezierTool": the curve letters' camera, the
// drawer and the handle panel in tool mode, the tool bar with the list of
// blueprints, and the sign-in panel over it. Test builds only register it.
namespace BezierToolScene {

inline constexpr const char* kName = "BezierTool";

void Build(engine::Scene scene);

} // namespace BezierToolScene
