/*
 * Builds the game's object trees in code and registers them as named templates. BuildGame makes
 * the root, finds or registers the smaller templates (card, container, hit area, slot, finger) and
 * hands them to the components that create copies of them. Module describes the finished game to
 * the app, naming the same root template for the lesson and for the live class.
 */
#include "activities/cards/dragdrop/DragAndDropScene.h"
#include "activities/cards/dragdrop/DADActivity.h"
#include "activities/cards/dragdrop/DADCardEventHandler.h"
#include "activities/cards/dragdrop/DADDropEventHandler.h"
#include "activities/cards/dragdrop/DADGameManager.h"
#include "activities/cards/dragdrop/DADLiveActivtiy.h"

#include "activities/frame/PopOutStar.h"

#include "learning/Effect2DManager.h"

#include "backend/scenes/SceneName.h"

#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

#include <memory>

namespace DragAndDropScene {

namespace {

constexpr const char* kCardTemplate = "Games/DADCard";
constexpr const char* kContainerTemplate = "Games/DADContainer";
constexpr const char* kHitAreaTemplate = "Games/DADHitArea";
constexpr const char* kSlotTemplate = "Games/DADSlot";
constexpr const char* kFingerHintTemplate = "Effects/FingerHint";

// The game's own size until it fills the lesson's canvas.
constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
// Also the initial size of containers, hit areas and slots.
constexpr engine::Vector2 kCardSize{100.0f, 100.0f};
constexpr engine::Vector2 kFingerSize{80.0f, 80.0f};
constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr engine::Color kOutline{1.0f, 0.85f, 0.2f, 1.0f};
constexpr engine::Vector2 kOutlineDistance{6.0f, -6.0f};

// The finger's states are data: shown, and holding a card.
constexpr const char* kFingerController =
    R"({"name":"FingerHint","parameters":[{"name":"isShow","type":"Bool"},{"name":"isHold","type":"Bool"}],)"
    R"("layers":[{"name":"Base","states":[{"name":"Idle"}]}]})";

// The path is given without a file extension; the result may be empty, which the music line in
// BuildGame tests for.
std::shared_ptr<engine::AudioClip> Sound(const std::string& path) {
    return engine::Resources::Load<engine::AudioClip>(path);
}

// A card is a picture with a physics body and an event trigger that passes pointer down, drag and
// up on to its DADCardEventHandler.
engine::GameObject* BuildCard() {
    auto* image = QuorUI::MakeWith<engine::Image>("DADCard", nullptr, kCardSize);
    image->preserveAspect(true);
    engine::GameObject* card = image->gameObject();
    auto* body = card->AddComponent<engine::Rigidbody2D>();
    // Kinematic, without gravity and out of the simulation, so physics does not move the card and
    // its position is left to code.
    body->bodyType(engine::RigidbodyType2D::Kinematic);
    body->gravityScale(0.0f);
    body->simulated(false);
    auto* handler = card->AddComponent<DADCardEventHandler>();
    auto* events = card->AddComponent<engine::EventTrigger>();
    // Turns the trigger's general event data into pointer data for the handler. The inner lambda
    // copies `call`, since it stays in the trigger long after bind has returned.
    auto bind = [events](engine::EventTriggerType type, std::function<void(engine::PointerEventData&)> call) {
        engine::EventTrigger::Entry entry;
        entry.eventID = type;
        entry.callback.AddListener(
            [call](engine::BaseEventData& data) { call(engine::ExecuteEvents::AsPointerEvent(data)); });
        events->triggers().push_back(std::move(entry));
    };
    bind(engine::EventTriggerType::PointerDown,
         [handler](engine::PointerEventData& data) { handler->PointerDown(data); });
    bind(engine::EventTriggerType::Drag, [handler](engine::PointerEventData& data) { handler->Drag(data); });
    bind(engine::EventTriggerType::PointerUp, [handler](engine::PointerEventData& data) { handler->PointerUp(data); });
    return card;
}

engine::GameObject* BuildContainer() {
    auto* image = QuorUI::MakeWith<engine::Image>("DADContainer", nullptr, kCardSize);
    // The visible container lets the pointer through; BuildHitArea makes the part that catches it.
    image->raycastTarget(false);
    engine::GameObject* container = image->gameObject();
    auto* outline = container->AddComponent<engine::Outline>();
    outline->effectColor(kOutline);
    outline->effectDistance(kOutlineDistance);
    // Starts switched off, with colour and distance already set, so showing the outline takes no
    // more than enabling it.
    outline->enabled(false);
    container->AddComponent<DADDropEventHandler>();
    return container;
}

engine::GameObject* BuildHitArea() {
    // Invisible, yet the pointer finds it above the pictures and the cards.
    auto* image = QuorUI::MakeWith<engine::Image>("DADHitArea", nullptr, kCardSize);
    // Only the colour is cleared. Unlike in BuildContainer, raycastTarget is not turned off here,
    // and turning it off would keep the pointer from finding the area.
    image->color(kClear);
    image->gameObject()->AddComponent<DADDropEventHandler>();
    return image->gameObject();
}

// A transparent placeholder for a card's position. DADLiveActivtiy passes it to the
// RectMapperHandler as its buttonTemp.
engine::GameObject* BuildSlot() {
    auto* image = QuorUI::MakeWith<engine::Image>("DADSlot", nullptr, kCardSize);
    image->color(kClear);
    return image->gameObject();
}

// The animator sits on the root and the picture on a child, so the root can be placed on its own
// while the child keeps its offset.
engine::GameObject* BuildFingerHint() {
    engine::RectTransform* root = QuorUI::MakeRect("FingerHint", nullptr, kFingerSize);
    auto* animator = root->gameObject()->AddComponent<engine::Animator>();
    // If the controller text cannot be read, the animator is simply left without a controller.
    if (auto controller = engine::AnimatorController::FromJson(kFingerController))
        animator->runtimeAnimatorController(std::make_shared<engine::AnimatorController>(*controller));
    auto* finger = QuorUI::MakeWith<engine::Image>("Finger", root, kFingerSize);
    finger->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/finger"));
    // The finger lies over the card it points at, so it must not take the touch meant for that
    // card.
    finger->raycastTarget(false);
    return root->gameObject();
}

// The children are made from back to front: background, cards, placed cards, then effects, which
// keeps the finger and the star above the board.
engine::GameObject* BuildGame() {
    engine::RectTransform* root = QuorUI::MakeRect("DragAndDrop", nullptr, kLayout);
    QuorUI::Stretch(root);
    engine::GameObject* game = root->gameObject();
    auto* background = QuorUI::MakeImage("Background", root, QuorUI::Fill());
    background->raycastTarget(false);
    // Transparent at first, as no picture has been given to it yet.
    background->color(kClear);
    engine::RectTransform* cards = QuorUI::MakeRect("Cards", root, QuorUI::Fill());
    engine::GameObject* placed = QuorUI::MakeRect("PlacedCards", root, QuorUI::Fill())->gameObject();
    placed->SetActive(false);
    // The game brings the effects it shows; the scene's own keep the taps' star and sound.
    auto* effects = QuorUI::MakeRect("Effects", root, QuorUI::Fill())->gameObject()->AddComponent<Effect2DManager>();
    effects->isSpawnMousePaticle = false;
    effects->Effect2DList = {
        {EffectKey::FingerHint, engine::ObjectTemplate::FindOrRegister(kFingerHintTemplate, BuildFingerHint)},
        {EffectKey::StarPopOut, PopOutStar::Template()}};

    auto* manager = game->AddComponent<DADGameManager>();
    manager->win = Sound("Sounds/SFX/celebrate");
    manager->wrong = Sound("Sounds/SFX/wrong");
    manager->correct = Sound("Sounds/SFX/correct");
    // Added only when it loads, so soundDefault holds no empty clip from here and may stay empty.
    if (auto music = Sound("Sounds/BGM/bgm_play")) manager->soundDefault.push_back(music);
    manager->cardParent = cards->gameObject();
    manager->cardTemp = engine::ObjectTemplate::FindOrRegister(kCardTemplate, BuildCard);
    manager->gameBackground = background;
    manager->DropEventHandler = engine::ObjectTemplate::FindOrRegister(kContainerTemplate, BuildContainer);
    manager->DropHandler = engine::ObjectTemplate::FindOrRegister(kHitAreaTemplate, BuildHitArea);
    manager->placedCards = placed;
    manager->effects = effects;
    // The manager and both activities must share this one object: DADLiveActivtiy::Init finds the
    // other two with GetComponent and gives up without them.
    game->AddComponent<DADActivity>();
    game->AddComponent<DADLiveActivtiy>()->buttonTemp =
        engine::ObjectTemplate::FindOrRegister(kSlotTemplate, BuildSlot);
    return game;
}

} // namespace

void RegisterTemplates() { engine::ObjectTemplate::FindOrRegister(kTemplate, BuildGame); }

// One template serves both modes because its root carries DADActivity as well as DADLiveActivtiy.
// Registration is passed as a function pointer, so making the module builds nothing yet.
GameModule Module() {
    GameModule module;
    module.name = "DragAndDrop";
    module.scene = engine::EnumName(SceneName::MovieGame);
    module.gameTypes = {"DD"};
    module.templates = {kTemplate};
    module.registerTemplates = &RegisterTemplates;
    module.liveTemplate = kTemplate;
    return module;
}

} // namespace DragAndDropScene
