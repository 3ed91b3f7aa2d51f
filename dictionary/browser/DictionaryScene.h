#pragma once
#include "engine/core/Scene.h"

// The picture dictionary's scene: the category page, the word page with its
// tags, search and card grid, the breadcrumb bar, and the word page overlay
// with its phonics panel and speak button.
namespace DictionaryScene {

void Build(engine::Scene scene);

} // namespace DictionaryScene
