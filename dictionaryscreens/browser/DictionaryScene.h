#pragma once
#include "learning/GameModule.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace DicLibrary {
class DictWordManager;
}

// The picture dictionary's scene: the category page, the word page with its
// tags, search and card grid, the breadcrumb bar, and the word page overlay
// with its phonics panel and speak button.
namespace DictionaryScene {

void Build(engine::Scene scene);

// The word page a home cell opens, with its manager, on the canvas (the home
// page's overlay, or the scene of its own).
DicLibrary::DictWordManager* BuildWordManager(engine::Transform* canvas);
// The scene of that word page: it starts by itself.
void BuildDictGame(engine::Scene scene);
// The word page of a dictionary home cell, "DG", in that scene.
GameModule DictGameModule();

} // namespace DictionaryScene
