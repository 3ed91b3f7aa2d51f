#pragma once
#include "engine/core/Scene.h"

// The media library scene "Media": the grid's scroll view with its rows and
// description bubble, the full-screen video canvas and the scene controller.
struct MediaScene {
    static void Build(engine::Scene scene);
};
