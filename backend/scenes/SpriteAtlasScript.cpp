/*
 * Start leaves the atlas untouched when the app is not playing; otherwise it releases it even if
 * no sprite matched.
 */
#include "backend/scenes/SpriteAtlasScript.h"

#include "engine/app/Application.h"
#include "engine/ui/Image.h"

void SpriteAtlasScript::Start() {
    if (!engine::Application::isPlaying() || !atlas) return;
    if (auto sprite = atlas->GetSprite(sprite_name)) {
        if (auto* image = GetComponent<engine::Image>()) image->sprite(sprite);
    }
    atlas.reset();
}
