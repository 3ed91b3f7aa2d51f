/*
 * Builds the flat playroom from code in two stages. RegisterTemplates names a builder for the
 * character, the shadow and each item; Build then makes the camera, background, floor, walls,
 * backpack and rocket directly and copies the items from their templates. The character is not
 * made in Build: FlatPlayroomStart asks the spawn manager for it once the scene starts. Small
 * helpers give the objects a common form, a root that carries the collider and the behaviour, with
 * the picture on a child named Core.
 */
#include "playroom/room/flat/FlatPlayroom.h"

#include "playroom/room/backgrounds/PlayRoomSavePostion.h"
#include "playroom/room/backgrounds/PlayRoomSetupBG.h"
#include "playroom/room/PlayRoomSoundManager.h"
#include "playroom/room/flat/ItemController.h"
#include "playroom/room/flat/PlayRoomCharacter.h"
#include "playroom/room/flat/PlayRoomCharacterSpawnManager.h"
#include "playroom/room/flat/PlayRoomItemCarToys.h"
#include "playroom/room/flat/PlayRoomItemFireWorks.h"
#include "playroom/room/flat/PlayRoomItemRadio.h"
#include "playroom/room/flat/PlayRoomRocket.h"
#include "playroom/room/flat/ShadowController.h"
#include "playroom/room/shop/BackpackController.h"

#include "foundation/sound/SFXData.h"
#include "learning/CharacterSoundManager.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/AudioSource.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/media/components/StateMachineBehaviour.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/EventSystem.h"

#include <cctype>
#include <memory>
#include <type_traits>
#include <string>
#include <utility>
#include <vector>

namespace PlayRoom {
namespace {

using engine::Vector2;
using engine::Vector3;
using Mode = engine::AnimatorConditionMode;
using Type = engine::AnimatorControllerParameterType;

// The view: an orthographic camera ten units high over the room, the floor's top at y −4 and
// the walls at x ±8.5.
constexpr float kViewHalfHeight = 5.0f;
constexpr Vector3 kCameraAt{0.0f, 0.0f, -10.0f};
constexpr float kFloorTop = -4.0f;
constexpr float kWallX = 8.5f;
constexpr Vector2 kBackpackSize{1.6f, 1.6f};
// Rests on the floor: half of its 1.6 height below −3.2 gives −4.
constexpr Vector3 kBackpackAt{7.0f, -3.2f, 0.0f};
constexpr Vector3 kCharacterAt{0.0f, -2.8f, 0.0f};
constexpr Vector2 kCharacterSize{1.28f, 1.28f};
constexpr Vector3 kRocketAt{-7.6f, -3.0f, 0.0f};
constexpr Vector2 kRocketSize{1.28f, 2.0f};
constexpr Vector3 kCountdownAt{0.0f, 2.0f, 0.0f};
constexpr float kCountdownScale = 0.5f;
constexpr Vector3 kMouthAt{0.0f, 0.2f, 0.0f};
// The background picture (640 × 360 at 100 pixels a unit) scaled over the whole view.
constexpr float kBackgroundScale = 2.8f;
constexpr float kBackgroundDepth = 1.0f;
constexpr const char* kShadowPath = "GamePrefabs/PlayRoom/Shadow";
// The band over the floor in which a draggable has a shadow.
constexpr float kShadowAreaHeight = 0.5f;
constexpr const char* kCharacterPicture = "Avatar/Pira";

const std::vector<std::pair<std::string, std::string>> kCharacterSounds{{"hello", "Sounds/SFX/success"},
                                                                        {"eat", "Sounds/SFX/pop"},
                                                                        {"chew", "Sounds/SFX/click"},
                                                                        {"instrument", "Sounds/SFX/normal"},
                                                                        {"funny", "Sounds/SFX/celebrate"}};

// One item of the room: its code (its object's and template's name), its picture, its sound, where
// it lies and its size.
struct Item {
    std::string code;
    std::string picture;
    std::string sound;
    Vector3 at;
    Vector2 size;
};

const std::vector<Item> kItems{
    {"CAR", "Playroom/Items/car", "Sounds/SFX/slide", {-6.0f, -3.5f, 0.0f}, {1.2f, 0.8f}},
    {"FIREWORKS", "Playroom/Flat/fireworks", "Sounds/SFX/celebrate", {-4.0f, -3.5f, 0.0f}, {0.8f, 1.0f}},
    {"BANANA", "Playroom/Items/banana", "Sounds/SFX/pop", {-2.2f, -3.6f, 0.0f}, {0.7f, 0.7f}},
    {"RADIO", "Playroom/Items/radio", "Sounds/SFX/normal", {2.5f, -3.5f, 0.0f}, {1.0f, 0.8f}},
    {"FLOWER", "Playroom/Items/flower", "Sounds/SFX/select", {4.2f, -3.4f, 0.0f}, {0.6f, 1.1f}},
};

// An item's animation: "idle"; "animation" while "isAnimation" is set; "animation2", the dance,
// while "isMusic" is set.
std::shared_ptr<const engine::AnimatorController> ItemAnimator() {
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->name = "FlatItem";
        made->parameters = {{"isAnimation", Type::Bool}, {"isMusic", Type::Bool}};
        made->animationClips = {
            {"idle", 1.0f, true, {}}, {"animation", 1.0f, true, {}}, {"animation2", 1.0f, true, {}}};
        engine::AnimatorControllerLayer layer{"Base Layer", "idle", {}, {}};
        layer.states = {
            {"idle", "idle", 1.0f, {}}, {"animation", "animation", 1.0f, {}}, {"animation2", "animation2", 1.0f, {}}};
        // With both flags set the dance wins, whichever transition fires first: from "animation",
        // isMusic still leads on to "animation2", and that state is left only when isMusic is
        // cleared.
        layer.states[0].transitions = {engine::TransitionWhen("animation2", Mode::If, "isMusic"),
                                       engine::TransitionWhen("animation", Mode::If, "isAnimation")};
        layer.states[1].transitions = {engine::TransitionWhen("animation2", Mode::If, "isMusic"),
                                       engine::TransitionWhen("idle", Mode::IfNot, "isAnimation")};
        // The dance goes back to idle even if isAnimation is still set; idle's own transition then
        // starts the animation again.
        layer.states[2].transitions = {engine::TransitionWhen("idle", Mode::IfNot, "isMusic")};
        made->layers.push_back(std::move(layer));
        return std::shared_ptr<const engine::AnimatorController>(made);
    }();
    return controller;
}

// An idle variant takes its request back as it starts, so that it plays once a request.
class IdleVariantTaken : public engine::StateMachineBehaviour {
public:
    // Cleared on entry and not at the end: the flag would otherwise still be set when the variant
    // returns to Idle, and Idle's transition would start it again at once.
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int32_t) override {
        animator.SetBool("isIdle", false);
    }
};

// The character's animation: "Idle", a state per trigger (greeting, eating, chewing, dancing,
// talking, listening, thinking, instrument, funny), the idle variants "Idle2" and "Idle3" asked
// for by "isIdle" with "Idle", and the tap's "Click" while "isClick" is set. The states held by a
// bool last while it is set; the others play once.
std::shared_ptr<const engine::AnimatorController> CharacterAnimator() {
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->name = "FlatCharacter";
        // This number shares its name with the state "Idle" but is separate from it. It starts at
        // 1, which matches neither variant, so isIdle alone starts nothing until the number is
        // changed.
        made->parameters = {{"Idle", Type::Int, 0.0f, 1}};
        for (const char* trigger :
             {"SayHi", "Eat", "Chew", "Dance", "Talk", "Listen", "Thinking", "doIdle", "Instrument", "Funny"})
            made->parameters.push_back({trigger, Type::Trigger});
        for (const char* flag : {"isEat", "isDance", "isTalk", "isListen", "isThinking", "isIdle", "isClick"})
            made->parameters.push_back({flag, Type::Bool});
        engine::AnimatorControllerLayer layer{"Base Layer", "Idle", {}, {}};
        // Adds a state and a one-second clip of the same name. States that end by themselves pass
        // false for loop; the others repeat until a transition takes them away.
        auto state = [&](const std::string& name, bool loop, std::vector<engine::AnimatorStateTransition> out) {
            made->animationClips.push_back({name, 1.0f, loop, {}});
            layer.states.push_back({name, name, 1.0f, std::move(out)});
        };
        // The two ways out of a state: whileSet leaves as soon as the flag is off, once leaves
        // when the clip ends. A trigger without its flag therefore has no lasting effect: firing
        // "Eat" while isEat is unset enters the state and goes straight back to Idle, so the flag
        // must be set along with the trigger.
        const auto whileSet = [](const char* flag) { return engine::TransitionWhen("Idle", Mode::IfNot, flag); };
        const auto once = [] { return engine::TransitionAtEnd("Idle"); };
        engine::AnimatorStateTransition variant2 = engine::TransitionWhen("Idle2", Mode::If, "isIdle");
        // Both conditions of a transition must hold: isIdle with the number at 2 gives Idle2, with
        // 3 gives Idle3.
        variant2.conditions.push_back({Mode::Equals, "Idle", 2.0f});
        engine::AnimatorStateTransition variant3 = engine::TransitionWhen("Idle3", Mode::If, "isIdle");
        variant3.conditions.push_back({Mode::Equals, "Idle", 3.0f});
        // The variants and the click start from Idle alone, so setting their flags during another
        // state has no effect until the character is back in Idle.
        state("Idle", true, {variant2, variant3, engine::TransitionWhen("Click", Mode::If, "isClick")});
        state("Idle2", false, {once()});
        state("Idle3", false, {once()});
        state("Click", true, {whileSet("isClick")});
        state("SayHi", false, {once()});
        state("Eat", true, {whileSet("isEat")});
        state("Chew", false, {once()});
        state("Dance", true, {whileSet("isDance")});
        state("Talk", true, {whileSet("isTalk")});
        state("Listen", true, {whileSet("isListen")});
        state("Thinking", true, {whileSet("isThinking")});
        state("Instrument", false, {once()});
        state("Funny", false, {once()});
        for (const char* trigger :
             {"SayHi", "Eat", "Chew", "Dance", "Talk", "Listen", "Thinking", "Instrument", "Funny"})
            layer.anyStateTransitions.push_back(engine::TransitionWhen(trigger, Mode::If, trigger));
        // Kept out of the loop above because the trigger and its target state have different
        // names. It ends a held state too, even while that state's flag is still set.
        layer.anyStateTransitions.push_back(engine::TransitionWhen("Idle", Mode::If, "doIdle"));
        made->layers.push_back(std::move(layer));
        return std::shared_ptr<const engine::AnimatorController>(made);
    }();
    return controller;
}

engine::GameObject* Child(const std::string& name, engine::Transform* parent, Vector3 at = {}) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent, false);
    child->transform()->localPosition(at);
    return child;
}

// The layer of the areas, which a finger goes through to the things lying in them.
constexpr int kIgnoreRaycast = 2;

// A box collider of the size on the object, solid or a trigger area.
engine::BoxCollider2D* Box(engine::GameObject* object, Vector2 size, bool trigger = false) {
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->size(size);
    box->isTrigger(trigger);
    if (trigger) object->layer(kIgnoreRaycast);
    return box;
}

// The body of a draggable: it falls, slides and never turns over by itself.
void Body(engine::GameObject* object, Vector2 size) {
    Box(object, size);
    object->AddComponent<engine::Rigidbody2D>()->constraints(engine::RigidbodyConstraints2D::FreezeRotation);
}

std::shared_ptr<SFXData> Sounds(const std::vector<std::pair<std::string, std::string>>& rows) {
    auto table = std::make_shared<SFXData>();
    for (const auto& [key, clip] : rows) table->data.push_back({key, engine::Resources::Load<engine::AudioClip>(clip)});
    return table;
}

// The drawn core, the draggable's first child: its picture (128 pixels at 100 a unit) scaled to
// the size.
constexpr float kPictureSide = 1.28f;
void Core(engine::GameObject* object, const std::string& picture, Vector2 size) {
    engine::GameObject* core = Child("Core", object->transform());
    // Unscaled, the picture is 1.28 units a side, so the car's 1.2 by 0.8 becomes a scale of
    // 0.9375 by 0.625. Scaling the child leaves the root at scale 1, so the collider's size and
    // the other children are not affected.
    core->transform()->localScale({size.x / kPictureSide, size.y / kPictureSide, 1.0f});
    core->AddComponent<engine::SpriteRenderer>()->sprite(engine::Resources::Load<engine::Sprite>(picture));
}

engine::GameObject* BuildCharacter() {
    engine::GameObject* root = engine::GameObject::Create(FlatPlayroom::kCharacter);
    root->tag("Character");
    // Made before the mouth so that it is child 0, the place where DemoDragAndDrop looks for a
    // draggable's core.
    Core(root, kCharacterPicture, kCharacterSize);
    Body(root, kCharacterSize);
    root->AddComponent<engine::Animator>()->runtimeAnimatorController(CharacterAnimator());
    // The behaviour is attached by state name, so these names must match the states in
    // CharacterAnimator. Each state gets an instance of its own.
    for (const char* variant : {"Idle2", "Idle3"})
        root->GetComponent<engine::Animator>()->AddStateMachineBehaviour(variant, std::make_shared<IdleVariantTaken>());
    root->AddComponent<CharacterSoundManager>()->_sounds = Sounds(kCharacterSounds);
    auto* character = root->AddComponent<PlayRoomCharacter>();
    character->m_Mouth = Child("Mouth", root->transform(), kMouthAt);
    return root;
}

template <typename T>
T* AddItem(engine::GameObject* root, const Item& item) {
    root->AddComponent<engine::Animator>()->runtimeAnimatorController(ItemAnimator());
    auto* source = root->AddComponent<engine::AudioSource>();
    source->playOnAwake(false);
    // A toy's sound lasts while it plays; food's is heard once a tap.
    source->loop(!std::is_same_v<T, ItemController>);
    // The tap's clip is the one named like the object, in lower case.
    std::string key = item.code;
    // tolower is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned char. "CAR" becomes "car".
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    root->AddComponent<CharacterSoundManager>()->_sounds = Sounds({{key, item.sound}});
    // The behaviour is added last, when animator, audio source and sounds are already on the
    // object. It is returned in its own type, so the caller can fill the fields that type alone
    // has, such as the radio's two effects.
    return root->AddComponent<T>();
}

// An effect that plays only when it is asked to.
engine::ParticleSystem* Effect(const std::string& name, engine::Transform* parent) {
    auto* effect = Child(name, parent)->AddComponent<engine::ParticleSystem>();
    effect->main().playOnAwake = false;
    return effect;
}

engine::GameObject* BuildItem(const Item& item) {
    engine::GameObject* root = engine::GameObject::Create(item.code);
    Core(root, item.picture, item.size);
    Body(root, item.size);
    if (item.code == "CAR") {
        AddItem<PlayRoomItemCarToys>(root, item);
    } else if (item.code == "FIREWORKS") {
        AddItem<PlayRoomItemFireWorks>(root, item)->m_ConfettiBlastRainbow =
            Effect("ConfettiBlastRainbow", root->transform());
    } else if (item.code == "RADIO") {
        auto* radio = AddItem<PlayRoomItemRadio>(root, item);
        radio->m_MusicalNotesLeft = Effect("MusicalNotesLeft", root->transform());
        radio->m_MusicalNotesRight = Effect("MusicalNotesRight", root->transform());
        // The path is put together as in RegisterTemplates, so renaming the flower's code means
        // changing it here as well as in its branch below.
        radio->dancePrefabs = {engine::ObjectTemplate::Find(std::string(FlatPlayroom::kItemsPath) + "FLOWER")};
    } else if (item.code == "FLOWER") {
        AddItem<PlayRoomItemFlower>(root, item);
    } else {
        // Food: fed to the character.
        AddItem<ItemController>(root, item)->isInteractAble = true;
    }
    return root;
}

// A shadow lies on the floor line under the area that makes it, drawn behind the things in the
// room and in front of the background.
engine::GameObject* BuildShadow() {
    engine::GameObject* shadow = engine::GameObject::Create("Shadow");
    // The area's centre is half its height, 0.25, above the floor line, so with the area as parent
    // this offset lands exactly on the line.
    shadow->transform()->localPosition({0.0f, -kShadowAreaHeight / 2.0f, 0.0f});
    auto* drawn = shadow->AddComponent<engine::SpriteRenderer>();
    // The background is drawn at order −1 too; the shadow shows in front of it because the
    // background lies at depth 1, farther from the camera.
    drawn->sortingOrder(-1);
    drawn->sprite(engine::Resources::Load<engine::Sprite>("Playroom/Flat/shadow"));
    drawn->drawMode(engine::SpriteDrawMode::Sliced);
    // In sliced mode the renderer's size is given in units, so the shadow's width can change
    // without scaling the object.
    drawn->size({1.0f, 0.2f});
    shadow->AddComponent<ShadowController>();
    return shadow;
}

// The backpack in the corner: an area that opens when an item is held over it long enough, and
// its effect where an item went in.
void BuildBackpack() {
    using engine::TransitionWhen;
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->name = "Backpack";
        made->parameters = {{"isOpen", Type::Bool}, {"isDrop", Type::Trigger}};
        made->animationClips = {{"Closed", 1.0f, true, {}}, {"Open", 1.0f, true, {}}, {"Drop", 0.5f, false, {}}};
        engine::AnimatorControllerLayer layer{"Base Layer", "Closed", {}, {}};
        layer.states = {{"Closed", "Closed", 1.0f, {TransitionWhen("Open", Mode::If, "isOpen")}},
                        {"Open", "Open", 1.0f, {TransitionWhen("Closed", Mode::IfNot, "isOpen")}},
                        {"Drop", "Drop", 1.0f, {engine::TransitionAtEnd("Closed")}}};
        // Drop can start from either state and goes to Closed once played, even if isOpen is still
        // set; in that case Closed opens again by its own transition.
        layer.anyStateTransitions = {TransitionWhen("Drop", Mode::If, "isDrop")};
        made->layers.push_back(std::move(layer));
        return std::shared_ptr<const engine::AnimatorController>(made);
    }();
    engine::GameObject* area = engine::GameObject::Create("Backpack");
    area->tag("Backpack");
    area->transform()->position(kBackpackAt);
    Box(area, kBackpackSize, true);
    Child("Core", area->transform())
        ->AddComponent<engine::SpriteRenderer>()
        ->sprite(engine::Resources::Load<engine::Sprite>("Playroom/Flat/backpack"));
    auto* backpack = area->AddComponent<BackpackController>();
    backpack->animator = area->AddComponent<engine::Animator>();
    backpack->animator->runtimeAnimatorController(controller);
    backpack->effect = Effect("Effect", area->transform());
}

// The rocket standing in the corner by the left wall, its countdown of three pictures shown
// above it, its flame and smoke below.
void BuildRocket() {
    engine::GameObject* rocket = engine::GameObject::Create("Rocket");
    rocket->transform()->position(kRocketAt);
    Box(rocket, kRocketSize);
    Child("Core", rocket->transform())
        ->AddComponent<engine::SpriteRenderer>()
        ->sprite(engine::Resources::Load<engine::Sprite>("Playroom/Flat/rocket"));
    auto* sound = rocket->AddComponent<engine::AudioSource>();
    sound->playOnAwake(false);
    sound->clip(engine::Resources::Load<engine::AudioClip>("Sounds/SFX/slide"));
    auto* launch = rocket->AddComponent<PlayRoomRocket>();
    launch->countdownImg = {engine::Resources::Load<engine::Sprite>("UI/Countdown/count1"),
                            engine::Resources::Load<engine::Sprite>("UI/Countdown/count2"),
                            engine::Resources::Load<engine::Sprite>("UI/Countdown/count3")};
    engine::GameObject* count = Child("Countdown", rocket->transform(), kCountdownAt);
    count->transform()->localScale({kCountdownScale, kCountdownScale, 1.0f});
    launch->countdownRen = count->AddComponent<engine::SpriteRenderer>();
    // The renderer is already stored in countdownRen, so the rocket can still reach the hidden
    // object and show it.
    count->SetActive(false);
    for (const char* effect : {"Flame", "Smoke"}) launch->particles.emplace_back(Effect(effect, rocket->transform()));
}

// The floor, with the area over it where draggables get their shadow, and the two walls.
void BuildBounds() {
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    floor->tag("Floor");
    // The floor is one unit thick, so its centre goes half a unit below kFloorTop: at −4.5, with
    // the top at −4.
    floor->transform()->position({0.0f, kFloorTop - 0.5f, 0.0f});
    // 19 units wide, so it runs under both walls to their outer faces at ±9.5 and leaves no gap in
    // the corners.
    Box(floor, {2.0f * kWallX + 2.0f, 1.0f});
    // Counted from the floor's centre: 0.5 up to its top and 0.25 more to the area's middle, so
    // the area covers y −4 to −3.5.
    engine::GameObject* area = Child("ShadowArea", floor->transform(), {0.0f, 0.5f + kShadowAreaHeight / 2.0f, 0.0f});
    area->tag("Floor");
    Box(area, {2.0f * kWallX, kShadowAreaHeight}, true);
    area->AddComponent<ShadowGeneratorManager>()->shadowPrefabPath = kShadowPath;
    for (float side : {-1.0f, 1.0f}) {
        engine::GameObject* wall = engine::GameObject::Create(side < 0.0f ? "WallLeft" : "WallRight");
        wall->tag("Wall");
        // kWallX is the inner face: a wall one unit thick has its centre at ±9.
        wall->transform()->position({side * (kWallX + 0.5f), 0.0f, 0.0f});
        // Twice the height of the view, so a thing thrown above the upper edge still meets the
        // wall.
        Box(wall, {1.0f, 4.0f * kViewHalfHeight});
    }
}

} // namespace

namespace FlatPlayroom {

void RegisterTemplates() {
    engine::ObjectTemplate::FindOrRegister(std::string("GamePrefabs/PlayRoom/Character/") + kCharacter,
                                           &BuildCharacter);
    engine::ObjectTemplate::FindOrRegister(kShadowPath, &BuildShadow);
    for (const Item& item : kItems)
        engine::ObjectTemplate::FindOrRegister(kItemsPath + item.code, [item] { return BuildItem(item); });
}

void Build(engine::Scene) {
    // Must come first: the items below are instantiated from templates looked up by path.
    RegisterTemplates();
    engine::GameObject* view = engine::GameObject::Create("Main Camera");
    view->tag("MainCamera");
    view->transform()->position(kCameraAt);
    auto* camera = view->AddComponent<engine::Camera>();
    camera->orthographic(true);
    camera->orthographicSize(kViewHalfHeight);
    // An event system that is already there, even on an inactive object, is kept, so the scene
    // does not end up with two.
    if (!engine::Object::FindObjectOfType<engine::EventSystem>(true))
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

    engine::GameObject* background = engine::GameObject::Create("Background");
    background->transform()->position({0.0f, 0.0f, kBackgroundDepth});
    // 640 by 360 pixels are 6.4 by 3.6 units; at 2.8 that is 17.92 by 10.08, just over the view's
    // height of 10 and, on a 16 to 9 screen, its width of 17.78.
    background->transform()->localScale({kBackgroundScale, kBackgroundScale, 1.0f});
    auto* picture = background->AddComponent<engine::SpriteRenderer>();
    picture->sprite(engine::Resources::Load<engine::Sprite>("Playroom/Flat/Room"));
    picture->sortingOrder(-1);
    background->AddComponent<PlayRoomSetupBG>()->sprite = picture;

    BuildBounds();
    BuildBackpack();
    BuildRocket();
    // The parent stays at the origin with no scale or turn, so an item's local and world positions
    // are the same. DemoDragAndDrop relies on this when it subtracts a local position from the
    // pointer's world point; moving this object would shift the grab offset.
    engine::GameObject* items = engine::GameObject::Create("Items");
    for (const Item& item : kItems)
        engine::Object::Instantiate(engine::ObjectTemplate::Find(kItemsPath + item.code), item.at,
                                    engine::Quaternion::identity(), items->transform());

    engine::GameObject* spawner = engine::GameObject::Create("PlayRoomCharacterSpawnManager");
    spawner->transform()->position(kCharacterAt);
    // The kept saver remembers the character; this room has no container of placed things.
    spawner->AddComponent<PlayRoomCharacterSpawnManager>()->playRoomSavePostion =
        PlayRoomSavePostion::Bind(nullptr, nullptr);
    engine::GameObject* sound = engine::GameObject::Create("PlayRoomSoundManager");
    auto* music = sound->AddComponent<PlayRoomSoundManager>();
    // A clip that does not load is left out, so the list gets no null entry from here and may stay
    // empty.
    if (auto clip = engine::Resources::Load<engine::AudioClip>("Sounds/BGM/bgm_play")) music->Bgm_Clips.push_back(clip);
    engine::GameObject::Create("FlatPlayroom")->AddComponent<FlatPlayroomStart>();
}

} // namespace FlatPlayroom

// Runs when the scene starts and not inside Build, by which time both managers have been added.
// They are reached through Instance(), and if one is missing just its own part is skipped: no
// music setup, or no character.
void FlatPlayroomStart::Start() {
    if (PlayRoomSoundManager* music = PlayRoomSoundManager::Instance()) music->Init();
    if (PlayRoomCharacterSpawnManager* spawner = PlayRoomCharacterSpawnManager::Instance()) {
        // The lookup finds the character only if playerPrefabPath equals the prefix that
        // RegisterTemplates puts before kCharacter.
        spawner->SpawnCharacter(engine::ObjectTemplate::Find(spawner->playerPrefabPath + FlatPlayroom::kCharacter));
    }
}

} // namespace PlayRoom
