/*
 * Builds the star as a plain coloured sprite behind a named template; the PopOutStar component on
 * it has its object destroyed kLifetime seconds after Start.
 */
#include "activities/frame/PopOutStar.h"
#include "activities/frame/CardGameScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"

namespace {

constexpr float kStarSize = 60.0f;
constexpr engine::Color kStarColour{1.0f, 0.85f, 0.2f, 1.0f};

engine::GameObject* BuildStar() {
    engine::GameObject* star = engine::GameObject::Create("StarPopOut");
    auto* picture = star->AddComponent<engine::SpriteRenderer>();
    picture->sprite(CardGameScene::PlainSprite(kStarColour));
    picture->sortingOrder(PopOutStar::kSortingOrder);
    // Dividing by the sprite's own width makes the star 60 units wide whatever that is: a sprite 2
    // units wide is scaled by 30.
    const float scale = kStarSize / picture->sprite()->bounds().size().x;
    star->transform()->localScale({scale, scale, 1.0f});
    star->AddComponent<PopOutStar>();
    return star;
}

} // namespace

engine::ObjectTemplate PopOutStar::Template() { return engine::ObjectTemplate::FindOrRegister(kTemplate, BuildStar); }

void PopOutStar::Start() { Destroy(gameObject(), kLifetime); }
