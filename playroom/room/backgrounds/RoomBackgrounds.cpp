#include "playroom/room/backgrounds/RoomBackgrounds.h"

#include "playroom/room/InterfaceControl.h"
#include "playroom/room/backgrounds/BGRoomManager.h"
#include "playroom/room/backgrounds/PlayRoomSavePostion.h"
#include "playroom/room/backgrounds/PlayRoomSetupBG.h"
#include "playroom/room/shop/InventoryTab.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics3d/LayerNames.h"

#include <memory>
#include <string>
#include <utility>

namespace PlayRoom::RoomBackgrounds {
namespace {

constexpr const char* kPictures = "Playroom/Backgrounds/";
// The layer only the background's camera draws.
constexpr int kLayer = 30;
constexpr const char* kLayerName = "RoomBackground";
// The background camera draws before the room's: an orthographic view ten units high, and the
// picture (640 × 360 at 100 pixels a unit) scaled over the whole of it.
constexpr float kViewHalfHeight = 5.0f;
constexpr float kPictureScale = 2.8f;
constexpr float kBehind = -1.0f;
constexpr engine::Vector3 kFarAway{0.0f, -500.0f, 0.0f};
// What shows while the background is hidden (the coin shop is open over the room): the light sky
// blue the room shows beyond it without a background.
constexpr engine::Color kHidden{0.7f, 0.87f, 1.0f, 1.0f};

int Layer() {
    if (engine::LayerNames::NameToLayer(kLayerName) < 0) engine::LayerNames::Define(kLayer, kLayerName);
    return engine::LayerNames::NameToLayer(kLayerName);
}

// The picture and its thumbnail in the atlas, named after the background.
void AddBackground(PlayRoomSetupBG& setup, const std::string& name) {
    auto picture = engine::Resources::Load<engine::Sprite>(kPictures + name);
    setup.spriteList.push_back(picture);
    if (!picture) return;
    auto thumbnail = std::make_shared<engine::Sprite>(*picture);
    thumbnail->name(name + "_thumbnail");
    setup.spriteBGAtlas->Add(std::move(thumbnail));
}

void BuildBackground() {
    const int layer = Layer();
    engine::GameObject* view = engine::GameObject::Create("BackgroundCamera");
    view->transform()->position(kFarAway + engine::Vector3{0.0f, 0.0f, -10.0f});
    auto* camera = view->AddComponent<engine::Camera>();
    camera->orthographic(true);
    camera->orthographicSize(kViewHalfHeight);
    camera->depth(kBehind);
    camera->clearFlags(engine::CameraClearFlags::SolidColor);
    camera->backgroundColor(kHidden);
    camera->cullingMask(1 << layer);
    engine::GameObject* background = engine::GameObject::Create("RoomBackground");
    background->layer(layer);
    background->transform()->position(kFarAway);
    background->transform()->localScale({kPictureScale, kPictureScale, 1.0f});
    auto* setup = background->AddComponent<PlayRoomSetupBG>();
    setup->sprite = background->AddComponent<engine::SpriteRenderer>();
    setup->spriteBGAtlas = std::make_shared<engine::SpriteAtlas>("RoomBackgrounds");
    for (const char* name : kNames) AddBackground(*setup, name);
}

// As the room starts, once the scene's objects are in place: binds the kept position saver to
// the room's container of placed things and its inventory, and has the room's camera keep the
// background the background's camera drew before it instead of drawing that layer itself.
class RoomStart : public engine::MonoBehaviour {
protected:
    void Start() override {
        InventoryTab* inventory = InventoryTab::Instance();
        PlayRoomSavePostion::Bind(inventory ? inventory->spawnPositionObj.get() : nullptr, inventory);
        if (engine::Camera* room = engine::Camera::main()) {
            room->clearFlags(engine::CameraClearFlags::Depth);
            room->cullingMask(room->cullingMask() & ~(1 << Layer()));
        }
    }
};

} // namespace

void Build(Zerezore3V::InterfaceControl& hud) {
    RegisterPanel();
    BuildBackground();
    engine::GameObject::Create("RoomBackgroundStart")->AddComponent<RoomStart>();
    hud.parts.backgroundReady = [] { return !PlayRoomSetupBG::IsLive() || PlayRoomSetupBG::Instance()->isAlready; };
    hud.parts.initInventory = [](Zerezore3V::InterfaceControl::Callback done) {
        if (InventoryTab* tab = InventoryTab::Instance()) tab->Init(std::move(done));
    };
    // The inventory calls its completion again whenever it rebuilds for the same opening; the
    // saved things come back once a visit, so that none is placed twice.
    hud.parts.loadItemPositions = [restored = std::make_shared<bool>(false)] {
        if (*restored) return;
        *restored = true;
        if (PlayRoomSavePostion* saver = PlayRoomSavePostion::Instance()) saver->LoadItemPos();
    };
    hud.parts.saveItemPositions = [] {
        if (PlayRoomSavePostion* saver = PlayRoomSavePostion::Instance()) saver->SaveItemPosition();
    };
    // The panel is made on the first opening and kept with the room.
    hud.parts.openRoomPanel = [] {
        BGRoomManager* panel = BGRoomManager::Live();
        if (!panel) {
            engine::GameObject* made =
                engine::Object::Instantiate(engine::ObjectTemplate::Find(BGRoomManager::kTemplate));
            panel = made ? made->GetComponentInChildren<BGRoomManager>(true) : nullptr;
        }
        if (panel) panel->InitRoomManager();
    };
}

} // namespace PlayRoom::RoomBackgrounds
