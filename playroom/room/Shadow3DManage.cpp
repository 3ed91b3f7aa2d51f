/*
 * Swaps a character's two shadows by comparing its type with the selected one every frame, so a
 * change of selection needs no notice to this component.
 */
#include "playroom/room/Shadow3DManage.h"

#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/GameController.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"

namespace Zerezore3V {

void Shadow3DManage::Start() {
    character = GetComponentInParent<CharacterBehaviour>(true);
    if (!selectedShadow) return;
    if (auto* renderer = selectedShadow->GetComponent<engine::Renderer>())
        if (auto material = renderer->material()) material->SetColor("_Color", selectedColor);
}

void Shadow3DManage::Update() {
    // Without a character above it, both shadows stay as they were set up.
    if (!character) return;
    const bool selected = character->characterType == GameController::SelectedCharacterType;
    if (selectedShadow) selectedShadow->SetActive(selected);
    if (shadow) shadow->SetActive(!selected);
}

} // namespace Zerezore3V
