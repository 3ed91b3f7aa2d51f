/*
 * Assembles the daily coins under one root object and hands the manager its settings, sound and
 * effect templates. Build fills the manager first, then makes one child per entry of kSpots, each
 * holding a coin picture and an ItemCoin that points back at both. The spots are left inactive and
 * the effects are only registered, so nothing shows when Build returns.
 */
#include "playroom/room/RandomCoinTemplate.h"

#include "playroom/room/RandomCoinManager.h"
#include "playroom/room/TextCoinPopup.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/TextMesh.h"
#include "engine/ui/Text.h"

#include <vector>

namespace RandomCoinTemplate {
namespace {

// The spots, spread over the floor away from the characters' first places.
const std::vector<engine::Vector3> kSpots{
    {-2.5f, 0.0f, 2.8f}, {-1.0f, 0.0f, 0.8f}, {1.5f, 0.0f, 3.0f}, {2.0f, 0.0f, -1.0f}, {4.0f, 0.0f, 1.0f}};
constexpr int kCoinsADay = 3;
constexpr float kPickUpDistance = 0.8f;
// The coin floats half a unit over its spot.
constexpr engine::Vector3 kCoinAt{0.0f, 0.5f, 0.0f};
constexpr engine::Vector3 kCoinScale{0.4f, 0.4f, 1.0f};

// Both effects are made hidden: the manager shows each copy once it stands at the coin.
engine::GameObject* BuildSmoke() {
    engine::GameObject* smoke = engine::GameObject::Create("CoinSmoke");
    smoke->AddComponent<engine::ParticleSystem>();
    smoke->SetActive(false);
    return smoke;
}

// The popup turns itself towards the camera, so lookAt is the popup's own object.
engine::GameObject* BuildPopup() {
    engine::GameObject* popup = engine::GameObject::Create("CoinPopup");
    popup->AddComponent<engine::TextMesh>()->text = "+1";
    popup->AddComponent<TextCoinPopup>()->lookAt = popup;
    popup->SetActive(false);
    return popup;
}

} // namespace

// The counter is stored without a check and belongs to the caller.
void Build(engine::Text* counter) {
    engine::GameObject* root = engine::GameObject::Create("RandomCoinManager");
    auto* manager = root->AddComponent<RandomCoinManager>();
    manager->itemsAmount = kCoinsADay;
    manager->Length(kPickUpDistance);
    manager->coinText = counter;
    manager->touchCoinSFX = engine::Resources::Load<engine::AudioClip>("Sounds/SFX/coin");
    // The builder is passed as a function and not called here; the name is the key under which the
    // template is found again.
    manager->smokeFX = engine::ObjectTemplate::FindOrRegister("Effects/CoinSmoke", &BuildSmoke);
    manager->textPopupFX = engine::ObjectTemplate::FindOrRegister("Effects/CoinPopup", &BuildPopup);
    // Loaded once, before the loop, and shared by all the coins.
    const auto picture = engine::Resources::Load<engine::Sprite>("Playroom/Coin/coin");
    for (std::size_t i = 0; i < kSpots.size(); ++i) {
        engine::GameObject* spot = engine::GameObject::Create("Spot" + std::to_string(i));
        spot->transform()->SetParent(root->transform(), false);
        // Spots are placed relative to the root and coins relative to their spot: the first coin
        // stands at (-2.5, 0.5, 2.8) from the root.
        spot->transform()->localPosition(kSpots[i]);
        engine::GameObject* coin = engine::GameObject::Create("Coin");
        coin->transform()->SetParent(spot->transform(), false);
        coin->transform()->localPosition(kCoinAt);
        coin->transform()->localScale(kCoinScale);
        coin->AddComponent<engine::SpriteRenderer>()->sprite(picture);
        auto* item = spot->AddComponent<ItemCoin>();
        item->coin = coin;
        item->interacItem = spot;
        // The coin is a child of the spot, so this one switch hides both.
        spot->SetActive(false);
    }
}

} // namespace RandomCoinTemplate
