/*
 * Builds the match scene in code: camera, effects, canvas, the boards and slots of both games,
 * their sounds, and the references between them. Module hands out Build and RegisterTemplates, and
 * Build assembles the scene from the small helpers above it. The game's components are added to an
 * inactive object and wired while it sleeps, and it is switched on once the references are in
 * place. Creation order matters twice: templates must be registered before they are looked up, and
 * later siblings draw over earlier ones.
 */
#include "activities/cards/match/MatchScene.h"
#include "activities/frame/CardGameScene.h"
#include "activities/cards/match/CardBoardManager.h"
#include "activities/cards/match/CardDisplay.h"
#include "activities/cards/match/CardLoader.h"
#include "activities/cards/match/ConnectNodeCorrect.h"
#include "activities/cards/match/MatchActivity.h"
#include "activities/cards/match/MatchCardCorrect.h"
#include "activities/cards/match/MatchManager.h"
#include "activities/cards/match/SceneMatchCardActivity.h"
#include "activities/cards/match/SuffleCards.h"

#include "learning/ActivitySceneParts.h"
#include "learning/Effect2DManager.h"

#include "backend/scenes/SceneName.h"
#include "foundation/ui/DynamicGridLayoutGroup.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/graphics/Texture2D.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MatchScene {

namespace {

using QuorUI::RectLayout;

constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
// The camera sees 10 world units top to bottom: 72 layout units a world unit.
constexpr float kViewHalfHeight = 5.0f;
// Used for both the camera's place at z = -10 and the canvas's distance from it, which puts the
// canvas plane at z = 0. Changing only one of the two uses would move the canvas off that plane.
constexpr float kPlaneDistance = 10.0f;
// Cards of the memory-pair board: the scene holds enough for the largest set.
constexpr int kSceneCards = 10;
// Columns times rows must cover kSceneCards: 5 x 2 = 10. A larger scene count needs a larger grid
// as well.
constexpr int kMCColumns = 5;
constexpr int kMCRows = 2;
constexpr engine::Vector2 kCardSize{180.0f, 200.0f};
constexpr engine::Vector2 kPictureSize{160.0f, 160.0f};
constexpr engine::Vector2 kFingerSize{60.0f, 60.0f};
constexpr engine::Vector2 kFingerAt{50.0f, -60.0f};
constexpr engine::Vector2 kTileSize{200.0f, 200.0f};
constexpr engine::Vector2 kCenterSize{300.0f, 300.0f};
// Fits the slot row, which is 0.18 x 720 = 129.6 units high. The row is 0.8 x 1280 = 1024 units
// wide, so the five slots of a full memory-pair board take 600 of them.
constexpr engine::Vector2 kSlotSize{120.0f, 120.0f};
constexpr engine::Vector2 kButton{120.0f, 80.0f};
// The row of slots along the bottom; the boards above it.
constexpr RectLayout kSlotRow{.anchorMin = {0.1f, 0.0f}, .anchorMax = {0.9f, 0.18f}};
// The boards start at 0.2 and the slot row ends at 0.18, which leaves 0.02 x 720 = 14.4 units
// between them.
constexpr RectLayout kMCBoard{.anchorMin = {0.0f, 0.2f}, .anchorMax = {1.0f, 1.0f}};
constexpr RectLayout kLeftBoard{.anchorMin = {0.0f, 0.2f}, .anchorMax = {0.5f, 1.0f}};
constexpr RectLayout kRightBoard{.anchorMin = {0.5f, 0.2f}, .anchorMax = {1.0f, 1.0f}};
constexpr RectLayout kPopUp{
    .anchorMin = {0.5f, 0.5f}, .anchorMax = {0.5f, 0.5f}, .position = {0.0f, 260.0f}, .size = {600.0f, 100.0f}};
constexpr float kPopUpSeconds = 1.5f;
constexpr float kFlipSeconds = 0.3f;
constexpr float kShuffleSeconds = 3.0f;
// Side of the plain textures in pixels. Every pixel has the same colour, so a small texture can be
// stretched to any size without a visible change.
constexpr int kPlainSide = 4;
constexpr engine::Color kVeil{1.0f, 1.0f, 1.0f, 0.3f};

// Each name serves as the animator parameter and as the name of the state it leads to, so the code
// that sets the flags must use exactly these spellings.
const char* const kShuffleFlags[] = {"is_suffle2", "is_suffle3", "is_suffle4"};

// With `on` false the transition fires while the flag is clear, which is how a state can be left
// again without a second flag.
engine::AnimatorStateTransition When(const std::string& flag, bool on, const std::string& to) {
    return engine::TransitionWhen(to, on ? engine::AnimatorConditionMode::If : engine::AnimatorConditionMode::IfNot,
                                  flag);
}

// Two states, "Off" and "On", following one bool flag (the flip and select animations).
std::shared_ptr<const engine::AnimatorController> FlagController(const std::string& name, const std::string& flag) {
    auto made = std::make_shared<engine::AnimatorController>();
    made->name = name;
    made->parameters.push_back({flag, engine::AnimatorControllerParameterType::Bool});
    made->animationClips = {{"Off", kFlipSeconds, false, {}}, {"On", kFlipSeconds, false, {}}};
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    // The two exits test opposite values of the same flag, so the animator rests in the state that
    // matches the flag and cannot swing back and forth while it is unchanged.
    layer.states = {{"Off", "Off", 1.0f, {When(flag, true, "On")}}, {"On", "On", 1.0f, {When(flag, false, "Off")}}};
    made->layers.push_back(std::move(layer));
    return made;
}

// The shuffle: one state per number of pairs, entered by its flag.
std::shared_ptr<const engine::AnimatorController> ShuffleController() {
    auto made = std::make_shared<engine::AnimatorController>();
    made->name = "Shuffle";
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    layer.states = {{"Idle", "", 1.0f, {}}};
    made->animationClips = {{"Shuffle", kShuffleSeconds, false, {}}};
    for (const char* flag : kShuffleFlags) {
        made->parameters.push_back({flag, engine::AnimatorControllerParameterType::Bool});
        // Idle is the first state and gets one exit per flag. It is fetched anew on each turn,
        // because the push_back below may move the states in memory and a kept reference would
        // dangle.
        layer.states.front().transitions.push_back(When(flag, true, flag));
        // All the shuffle states share one clip and have no exit, so clearing the flag does not
        // bring the animator back to Idle.
        layer.states.push_back({flag, "Shuffle", 1.0f, {}});
    }
    made->layers.push_back(std::move(layer));
    return made;
}

// The word popup: hidden until its state "PopUpText" plays once.
std::shared_ptr<const engine::AnimatorController> PopUpController() {
    auto made = std::make_shared<engine::AnimatorController>();
    made->name = "PopUp";
    made->animationClips = {{"PopUpText", kPopUpSeconds, false, {}}};
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    // No flag leads to "PopUpText", so it has to be played by name. At its end it returns to
    // "Hidden", ready to be played again for the next word.
    layer.states = {{"Hidden", "", 1.0f, {}}, {"PopUpText", "PopUpText", 1.0f, {engine::TransitionAtEnd("Hidden")}}};
    made->layers.push_back(std::move(layer));
    return made;
}

// A plain sprite of one colour (default back faces, jigsaw pieces, backgrounds).
std::shared_ptr<engine::Sprite> Plain(engine::Color color, const std::string& name) {
    auto texture = std::make_shared<engine::Texture2D>(kPlainSide, kPlainSide);
    texture->SetPixels(std::vector<engine::Color>(kPlainSide * kPlainSide, color));
    texture->Apply();
    auto sprite = engine::Sprite::Create(texture, {0.0f, 0.0f, kPlainSide, kPlainSide}, {0.5f, 0.5f});
    sprite->name(name);
    return sprite;
}

// Makes an atlas with a single sprite, named by the prefix and the number 1: "background_" gives
// "background_1". A lookup by any other number finds no sprite in it.
std::shared_ptr<engine::SpriteAtlas> Atlas(const std::string& prefix, engine::Color color) {
    auto atlas = std::make_shared<engine::SpriteAtlas>(prefix);
    atlas->Add(Plain(color, prefix + "1"));
    return atlas;
}

// Decoration that lets taps through. The layers of a card cover its button, and a layer that
// caught the tap would keep it from the frame below.
engine::Image* Picture(const std::string& name, engine::Transform* parent, const RectLayout& layout) {
    engine::Image* image = QuorUI::MakeImage(name, parent, layout);
    image->raycastTarget(false);
    return image;
}

// The holder has no size of its own, so the effect plays from a point of its parent and takes no
// room there.
engine::ParticleSystem* Effect(const std::string& name, engine::Transform* parent) {
    return QuorUI::MakeRect(name, parent, engine::Vector2{})->gameObject()->AddComponent<engine::ParticleSystem>();
}

std::shared_ptr<engine::AudioClip> Sound(const std::string& path) {
    return engine::Resources::Load<engine::AudioClip>(path);
}

// The named effects of a game under the keys the game plays them by.
std::shared_ptr<SFXData> GameSounds() {
    auto sounds = std::make_shared<SFXData>();
    // The keys must be spelled as MatchManager::PlaySoundEffect asks for them.
    sounds->data = {{"Open", Sound("Sounds/SFX/select")},
                    {"Correct", Sound("Sounds/SFX/correct")},
                    {"Wrong", Sound("Sounds/SFX/wrong")},
                    {"Win", Sound("Sounds/SFX/celebrate")}};
    return sounds;
}

// A memory-pair card: its frame is the button, the back face over it, the picture
// (scale 0 while face down) and its finger hint.
engine::GameObject* BuildCard(engine::Transform* parent, int index) {
    // The frame is the image meant to take taps, so the button sits on the same object; the layers
    // added below are set to ignore them.
    engine::Image* frame = QuorUI::MakeImage("Card" + std::to_string(index), parent, QuorUI::At({}, kCardSize));
    frame->sprite(engine::Resources::Load<engine::Sprite>("UI/Panels/Card"));
    engine::GameObject* root = frame->gameObject();
    auto* card = root->AddComponent<CardDisplay>();
    card->cardFront = frame;
    card->buttonComponent = root->AddComponent<engine::Button>();
    card->buttonComponent->targetGraphic(frame);
    card->flipAni = root->AddComponent<engine::Animator>();
    const auto flip = FlagController("Flip", "OnFlip");
    card->flipAni->runtimeAnimatorController(flip);
    card->flipAniList = {flip, flip};
    card->bgImgCardSpr = {engine::Resources::Load<engine::Sprite>("UI/Panels/CardBack")};
    // The layers are siblings and draw in the order they are made: back face, piece, shadow, then
    // the picture and the finger above them.
    card->cardBack = Picture("Back", root->transform(), QuorUI::Fill());
    card->bgImg = Picture("Piece", root->transform(), QuorUI::Fill());
    card->bgShadowImg = Picture("Shadow", root->transform(), QuorUI::Fill());
    engine::RectTransform* select = QuorUI::MakeRect("Select", root->transform(), QuorUI::Fill());
    card->selectEffectAni = select->gameObject()->AddComponent<engine::Animator>();
    card->selectEffectAni->runtimeAnimatorController(FlagController("Select", "OnSelect"));
    card->cardImg = Picture("CardObj", root->transform(), QuorUI::At({}, kPictureSize));
    card->cardObj = card->cardImg->rectTransform();
    card->cardFlipFx = Effect("FlipFx", root->transform());
    engine::RectTransform* finger =
        QuorUI::MakeImage("Finger", root->transform(), QuorUI::At(kFingerAt, kFingerSize))->rectTransform();
    finger->GetComponent<engine::Image>()->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/finger"));
    finger->GetComponent<engine::Image>()->raycastTarget(false);
    finger->gameObject()->SetActive(false);
    card->fingerMatchCard = finger->gameObject();
    // Cards start hidden, since a set may have fewer cards than the scene holds: a set of 6 leaves
    // 4 of the 10 unused.
    root->SetActive(false);
    return root;
}

// A connect-node tile: its shadow and jigsaw piece, the picture that follows the
// finger, the drag hint and the trail and star effects.
engine::GameObject* BuildTile() {
    // Built without a parent because it is a template; the copies get their place when they are
    // made.
    engine::RectTransform* root = QuorUI::MakeRect("Tile", nullptr, kTileSize);
    auto* card = root->gameObject()->AddComponent<CardDisplay>();
    card->bgShadowImg = Picture("Shadow", root, QuorUI::Fill());
    card->bgImg = Picture("Piece", root, QuorUI::Fill());
    // Added switched off, so it does not arrange the piece's children unless something enables it.
    card->bgImg->gameObject()->AddComponent<engine::VerticalLayoutGroup>()->enabled(false);
    // Made with MakeImage and not Picture, so its raycast setting is left alone: a drag has to
    // catch this image, while the shadow, piece and finger let the touch through.
    card->cardImg = QuorUI::MakeImage("CardObj", root, QuorUI::At({}, kPictureSize));
    card->cardObj = card->cardImg->rectTransform();
    // The trail hangs on the picture and so travels with the drag, while the stars hang on the
    // tile and stay where it stands.
    card->cardFx = Effect("Trail", card->cardObj.get());
    card->cardFxStarRight = Effect("StarRight", root);
    card->cardFxStarLeft = Effect("StarLeft", root);
    engine::Image* finger = Picture("Finger", root, QuorUI::At(kFingerAt, kFingerSize));
    finger->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/finger"));
    finger->gameObject()->SetActive(false);
    card->fingerObject = finger->gameObject();
    return root->gameObject();
}

// One slot template serves both rows, the found memory pairs and the connected nodes.
engine::GameObject* BuildSlot() {
    engine::Image* slot = QuorUI::MakeImage("Slot", nullptr, QuorUI::At({}, kSlotSize));
    slot->sprite(engine::Resources::Load<engine::Sprite>("UI/Panels/Slot"));
    return slot->gameObject();
}

// A connected pair: two halves side by side, each with its picture.
engine::GameObject* BuildPair() {
    engine::RectTransform* root = QuorUI::MakeRect("Pair", nullptr, kSlotSize);
    auto* pair = root->gameObject()->AddComponent<CardSlot>();
    pair->horizontalLayoutGroup = root->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    engine::RectTransform* halves[2];
    for (int i = 0; i < 2; ++i) {
        // The left half is made first because the horizontal layout places children in their
        // order.
        halves[i] = QuorUI::MakeRect(i ? "Right" : "Left", root, kSlotSize);
        engine::Image* picture = Picture("Picture", halves[i], QuorUI::Fill());
        (i ? pair->sprRightImg : pair->sprLeftImg) = picture;
        (i ? pair->rightCard : pair->leftCard) = picture->rectTransform();
        // Both halves start hidden, and each can be shown on its own through leftObj and rightObj.
        halves[i]->gameObject()->SetActive(false);
    }
    pair->leftObj = halves[0]->gameObject();
    pair->rightObj = halves[1]->gameObject();
    return root->gameObject();
}

engine::GameObject* BuildMatchTemplate() {
    engine::RectTransform* root = QuorUI::MakeRect("MatchCard", nullptr, QuorUI::Fill());
    // PickSet refuses sets above this number, so it must match the cards that Build really
    // creates. With 10, a set of 12 cards is reported as faulty and not dealt.
    root->gameObject()->AddComponent<MatchActivity>()->boardCards = kSceneCards;
    return root->gameObject();
}

DynamicGridLayoutGroup* Grid(engine::RectTransform* rect, int column, int row) {
    auto* grid = rect->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->childAlignment(engine::TextAnchor::MiddleCenter);
    auto* dynamic = rect->gameObject()->AddComponent<DynamicGridLayoutGroup>();
    dynamic->column = column;
    dynamic->row = row;
    // Runs after both counts are set, so the grid is worked out from them and not from the
    // component's defaults.
    dynamic->Recompute();
    return dynamic;
}

engine::Camera* BuildCamera() {
    engine::GameObject* obj = engine::GameObject::Create("Main Camera");
    obj->tag("MainCamera");
    auto* camera = obj->AddComponent<engine::Camera>();
    camera->orthographic(true);
    camera->orthographicSize(kViewHalfHeight);
    obj->transform()->position({0.0f, 0.0f, -kPlaneDistance});
    return camera;
}

// A burst of particles where a found pair meets, and under every tap.
engine::GameObject* BuildBurst() {
    engine::GameObject* burst = engine::GameObject::Create("Burst");
    burst->AddComponent<engine::ParticleSystem>();
    return burst;
}

void BuildEffects(engine::Camera* camera) {
    engine::GameObject* holder = engine::GameObject::Create("Effect2DManager");
    // The holder sleeps until the camera and the effect list are set, so the component does not
    // start without them.
    holder->SetActive(false);
    auto* effects = holder->AddComponent<Effect2DManager>();
    effects->targetCamera = camera;
    const engine::ObjectTemplate burst = engine::ObjectTemplate::FindOrRegister("Games/MatchCard/Burst", BuildBurst);
    // Both keys share one template, so a change to BuildBurst alters the found-pair effect and the
    // tap effect alike.
    effects->Effect2DList = {{EffectKey::CardMatch, burst}, {EffectKey::StarPopOut, burst}};
    holder->SetActive(true);
}

engine::Canvas* BuildCanvas(engine::Camera* camera) {
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("MatchCanvas", 0, kLayout);
    // The canvas is drawn through the scene's camera, which lets particles in the world and the
    // interface share one view.
    canvas->renderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->worldCamera(camera);
    canvas->planeDistance(kPlaneDistance);
    return canvas;
}

} // namespace

// Reached both through Module and from Build, whichever comes first, so it has to bear being
// called again; FindOrRegister takes an existing template where there is one.
void RegisterTemplates() {
    engine::ObjectTemplate::FindOrRegister(kMatchTemplate, BuildMatchTemplate);
    engine::ObjectTemplate::FindOrRegister(kTileTemplate, BuildTile);
}

// Only the activity's template is listed by name; the tile is an inner part that Build looks up
// for the loader.
GameModule Module() {
    return {.name = "Match",
            .scene = engine::EnumName(SceneName::MatchGame),
            .build = &Build,
            .gameTypes = {"MC", "CN"},
            .templates = {kMatchTemplate},
            .registerTemplates = &RegisterTemplates};
}

void Build(engine::Scene) {
    // Must come before the loader is wired below, where the tile template is fetched with Find,
    // which does not create it.
    RegisterTemplates();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Camera* camera = BuildCamera();
    BuildEffects(camera);
    engine::Transform* root = BuildCanvas(camera)->transform();

    engine::GameObject* game = QuorUI::MakeRect("MatchGame", root, QuorUI::Fill())->gameObject();
    // Kept inactive while its parts are added, so that no component wakes before its references
    // are set.
    game->SetActive(false);
    auto* manager = game->AddComponent<MatchManager>();
    auto* loader = game->AddComponent<CardLoader>();
    // The children of the game object draw in the order they are made: pictures and veil at the
    // bottom, then the boards, the centre and the slots, the popup, and the tap cover on top.
    manager->bgBoard = Picture("BoardPicture", game->transform(), QuorUI::Fill());
    // MatchManager::MatchCnAlready switches this picture on for the connect-node game.
    manager->bgBoard->gameObject()->SetActive(false);
    loader->bgBoardImg = Picture("Background", game->transform(), QuorUI::Fill());
    loader->bgBoardTileImg = Picture("BackgroundTile", game->transform(), QuorUI::Fill());
    loader->bgBoardTileImg->enabled(false);
    loader->blurFilterImg = Picture("Blur", game->transform(), QuorUI::Fill());
    // A light veil over the ground, which shows through it.
    loader->blurFilterImg->color(kVeil);
    loader->bgAtlas = Atlas("background_", engine::Color(0.85f, 0.93f, 1.0f, 1.0f));
    loader->bgSpliteAtlas = Atlas("bg_split_", engine::Color(1.0f, 1.0f, 1.0f, 0.3f));

    engine::RectTransform* boardRect = QuorUI::MakeRect("CardBoard", game->transform(), QuorUI::Fill());
    auto* board = boardRect->gameObject()->AddComponent<CardBoardManager>();
    auto* shuffle = boardRect->gameObject()->AddComponent<SuffleCards>();
    shuffle->animationCard = boardRect->gameObject()->AddComponent<engine::Animator>();
    shuffle->animationCard->runtimeAnimatorController(ShuffleController());
    board->suffleCards = shuffle;
    board->boardLeft = QuorUI::MakeRect("BoardLeft", boardRect, kLeftBoard);
    board->boardRight = QuorUI::MakeRect("BoardRight", boardRect, kRightBoard);
    board->dynamicLayoutLeft = Grid(board->boardLeft.get(), 1, 3);
    board->dynamicLayoutRight = Grid(board->boardRight.get(), 1, 3);
    engine::RectTransform* mcBoard = QuorUI::MakeRect("MCBoard", boardRect, kMCBoard);
    board->dynamicLayoutMC = Grid(mcBoard, kMCColumns, kMCRows);
    for (int i = 0; i < kSceneCards; ++i) {
        auto* card = BuildCard(mcBoard, i)->GetComponent<CardDisplay>();
        // Card and board refer to each other: the card holds its board, and the board lists its
        // cards in the order they stand in the grid.
        card->board = board;
        board->cardList.emplace_back(card);
    }
    // The game type is not known until the answer comes, so the memory-pair board waits hidden;
    // the loader gets a reference to it below.
    mcBoard->gameObject()->SetActive(false);
    board->boardTemp = QuorUI::MakeRect("BoardTemp", boardRect, QuorUI::Fill())->gameObject();
    board->sfxCardFlip1 = Sound("Sounds/SFX/pop");
    board->sfxCardFlip2 = Sound("Sounds/SFX/click");
    board->cardLoader = loader;

    engine::RectTransform* center = QuorUI::MakeRect("CenterStep", game->transform(), kCenterSize);
    engine::RectTransform* pairs = QuorUI::MakeRect("MatchSlots", game->transform(), kSlotRow);
    pairs->gameObject()->AddComponent<engine::HorizontalLayoutGroup>()->childAlignment(
        engine::TextAnchor::MiddleCenter);
    auto* found = pairs->gameObject()->AddComponent<MatchCardCorrect>();
    found->correctSlot = pairs;
    found->centerStep = center;
    found->prefabSlot = engine::ObjectTemplate::FindOrRegister("Games/MatchCard/Slot", BuildSlot);
    found->matchManager = manager;
    // Lies on the same strip as the memory-pair row. They do not collide, because MatchMcAlready
    // fills only the first row and MatchCnAlready only this one.
    engine::RectTransform* connections = QuorUI::MakeRect("ConnectSlots", game->transform(), kSlotRow);
    connections->gameObject()->AddComponent<engine::HorizontalLayoutGroup>()->childAlignment(
        engine::TextAnchor::MiddleCenter);
    auto* connected = connections->gameObject()->AddComponent<ConnectNodeCorrect>();
    connected->correctSlot = connections;
    connected->prefabSlot = found->prefabSlot;
    connected->prefabCardImg = engine::ObjectTemplate::FindOrRegister("Games/MatchCard/Pair", BuildPair);

    engine::Text* popup = QuorUI::MakeText("PopUp", game->transform(), kPopUp);
    // The popup lies over the boards and would otherwise catch the taps meant for the cards
    // beneath it.
    popup->raycastTarget(false);
    manager->text_popup = popup;
    manager->popup_text = popup->gameObject()->AddComponent<engine::Animator>();
    manager->popup_text->runtimeAnimatorController(PopUpController());
    manager->cardBoardManager = board;
    manager->cardLoader = loader;
    manager->matchCardCorrect = found;
    manager->connectNodeCorrect = connected;
    // The games get separate sound sets with equal contents. PlaySoundEffect picks by game mode,
    // so one can be changed without touching the other.
    manager->mcGame = GameSounds();
    manager->cnGame = GameSounds();
    manager->charaterIn = Sound("Sounds/SFX/slide");
    manager->charaterOut = Sound("Sounds/SFX/success");
    manager->card_shuffle_sfx = Sound("Sounds/SFX/slide");
    // Manager, board and loader refer to each other, so these links can be set only once all of
    // them have been created.
    board->matchManager = manager;
    board->matchCardCorrect = found;
    board->correctNode = connected;

    loader->cardBoardManager = board;
    loader->matchManager = manager;
    loader->cardTempPrefab = engine::ObjectTemplate::Find(kTileTemplate);
    loader->panelLeftBoard = board->boardLeft->gameObject();
    loader->panelRightBoard = board->boardRight->gameObject();
    loader->panelMCBoard = mcBoard->gameObject();
    loader->leftJigsaw = Plain(engine::Color(1.0f, 0.8f, 0.4f, 1.0f), "jigsaw_left");
    loader->rightJigsaw = Plain(engine::Color(0.5f, 0.8f, 1.0f, 1.0f), "jigsaw_right");
    loader->leftJigsawShadow = Plain(engine::Color(0.0f, 0.0f, 0.0f, 0.3f), "jigsaw_left_shadow");
    // The shadow has no side of its own, so both columns share one sprite.
    loader->rightJigsawShadow = loader->leftJigsawShadow;
    loader->soundMCDefault = {Sound("Sounds/BGM/bgm_play")};
    loader->soundCNDefault = {Sound("Sounds/BGM/bgm_play"), Sound("Sounds/BGM/bgm_quiz")};
    // Taps wait behind this cover while the guide introduces the game.
    engine::Image* block = QuorUI::MakeImage("BlockWaitPiraSpeak", game->transform(), QuorUI::Fill());
    // Fully transparent, yet still an image that can catch taps. As the last child of the game
    // object it covers the boards, while the buttons added to the root later stay above it.
    block->color(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    loader->blockWaitPiraSpeak = block->gameObject();
    // From here on the components wake, with every reference above already set.
    game->SetActive(true);

    // The templates of the games are created here, over the board.
    engine::RectTransform* games = QuorUI::MakeRect("GameCanvas", root, QuorUI::Fill());
    CardGameScene::BuildSubtitles(root);
    // The position comes to 640 - 120 = 520 and 360 - 80 = 280, one whole button in from the
    // corner of the 1280 x 720 layout.
    ActivitySceneParts::AddHomeSkip(root, kButton, {kLayout.x / 2.0f - kButton.x, kLayout.y / 2.0f - kButton.y});
    // Added last, when the game object is already active, so that MatchManager is there for the
    // activity to find.
    ActivitySceneParts::AddActivity<SceneMatchCardActivity>(games->gameObject());
}

} // namespace MatchScene
