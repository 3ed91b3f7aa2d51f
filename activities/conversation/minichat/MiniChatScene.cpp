/*
 * Builds the mini-chat scene and its templates in code. Module describes the game to the app and
 * names Build, which sets up effects, templates, mascot models, the canvas and the subtitles, then
 * adds the lesson activity. The builder functions return object trees whose components are linked
 * by direct references, while templates are found by name, so RegisterTemplates has to run before
 * a Find for one of those names. A mascot name serves twice: for the template with shadow and tap
 * area, and for the animated model under the 3D camera.
 */
#include "activities/conversation/minichat/MiniChatScene.h"

#include "activities/frame/PictureAnswerScene.h"
#include "activities/conversation/minichat/MiniChat3DAnimation.h"
#include "activities/conversation/minichat/MiniChatActivity.h"
#include "activities/conversation/minichat/MiniChatGame.h"
#include "activities/conversation/minichat/MiniChatCharacterSpawnItem.h"
#include "activities/conversation/minichat/MinichatImage.h"
#include "activities/conversation/minichat/MinichatImageManager.h"
#include "activities/conversation/minichat/MinichatItem.h"
#include "activities/conversation/minichat/MinichatItemManager.h"
#include "activities/conversation/minichat/MinichatManager.h"
#include "activities/conversation/minichat/SceneMiniChatActivity.h"
#include "learning/characters/MinichatCharacter.h"
#include "learning/characters/MinichatSelectCharacter.h"

#include "learning/ActivitySceneParts.h"
#include "learning/AnimationController.h"
#include "learning/CharacterEvent.h"
#include "learning/CharacterSoundManager.h"
#include "learning/Effect2DManager.h"
#include "learning/ResultPopups.h"
#include "learning/video/SubTitleManager.h"
#include "learning/video/VideoDisplay.h"
#include "speechscreens/buttons/SpeakButtonTemplates.h"
#include "speechscreens/buttons/SttButton.h"

#include "backend/scenes/SceneName.h"
#include "foundation/sound/SFXData.h"
#include "foundation/ui/UIPanelBehaviour.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/components/Animator.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace MiniChatScene {

namespace {

using CharacterAnimation::AnimationParameter;
using engine::AnimatorConditionMode;
using engine::AnimatorControllerParameterType;

// A 1280 x 720 landscape page; the mascot's nine places are three rows (small,
// medium, large) of three columns (left, centre, right).
constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
constexpr engine::Vector2 kButton{120.0f, 80.0f};
// Measured from the page centre: 640 - 240 = 400 across and 360 - 80 = 280 up, which is two button
// widths in from the right edge and one height below the top.
constexpr engine::Vector2 kSkipAt{kLayout.x / 2.0f - 2.0f * kButton.x, kLayout.y / 2.0f - kButton.y};
// With slots 300 wide, these columns leave 80 units between neighbours and 640 - 380 - 150 = 110
// to the page edge.
constexpr float kColumnX[] = {-380.0f, 0.0f, 380.0f};
// Listed from small to large, the order in which BuildGame numbers the slots. The slots share
// kSlotSize, so here the rows differ only in height.
constexpr float kRowY[] = {-140.0f, -110.0f, -80.0f};
constexpr engine::Vector2 kSlotSize{300.0f, 400.0f};
constexpr engine::Color kShadow{0.0f, 0.0f, 0.0f, 0.25f};
// Leaves a margin of 20 units on each side inside the slot.
constexpr engine::Vector2 kTapAreaSize{260.0f, 360.0f};
// The head is 80 tall, so around 140 it spans 100 to 180 and ends level with the top of the tap
// area.
constexpr engine::Vector2 kHeadAt{0.0f, 140.0f};
constexpr int kCards = 5;
constexpr engine::Vector2 kCardSize{200.0f, 200.0f};
constexpr float kCardSpacing = 220.0f;
// The width follows the card count: 5 x 220 = 1100 fits the 1280 page, while a sixth card would
// need 1320.
constexpr engine::Vector2 kRowSize{kCardSpacing * kCards, 240.0f};
constexpr engine::Vector2 kRowAt{0.0f, -150.0f};
constexpr engine::Vector2 kMicPanelSize{300.0f, 200.0f};
// The panel is 200 tall, so around -260 it reaches down to -360, the bottom edge of the page.
constexpr engine::Vector2 kMicAt{0.0f, -260.0f};
// RegisterTemplates stores and BuildItems finds the item templates under these names, so both go
// through the constants.
constexpr const char* kItemTemplate = "Games/MiniChatItem";
constexpr const char* kRopeItemTemplate = "Games/MiniChatRopeItem";
constexpr const char* kFingerHintTemplate = "Effects/FingerHint";
// Four item places in a row above the mascot's feet; the rope's three stops.
constexpr int kItemPlaces = 4;
constexpr engine::Vector2 kItemSize{160.0f, 160.0f};
// Items are 160 wide, which leaves 40 units between neighbours.
constexpr float kItemSpacing = 200.0f;
constexpr float kItemRowY = 120.0f;
// The top of the page is at 360, so at 600 the rope hangs out of view; the other two stops lie
// within the page.
constexpr float kRopeHideY = 600.0f, kRopeMiddleY = 80.0f, kRopeShowY = 60.0f;
// These names become part of the template names in RegisterTemplates. BuildMascotModels spells out
// the same three, so a new mascot has to be added in both places.
constexpr const char* kMascots[] = {"Pira", "FrilloMonster", "Dovo"};

// Each state's clip and length in seconds.
struct StateClip {
    const char* name;
    float seconds;
    bool loop;
};
// Each name is used both for the clip and for its state in MascotAnimator, so a rename has to
// reach the state table too. The 0.25 second clips set how long the mascot takes to enter or leave
// a pose.
constexpr StateClip kStates[] = {{"idle", 1.0f, true},         {"talk_in", 0.25f, false},   {"talk_loop", 1.0f, true},
                                 {"talk_out", 0.25f, false},   {"listen_in", 0.25f, false}, {"listen_loop", 1.0f, true},
                                 {"listen_out", 0.25f, false}, {"hide_in", 0.25f, false},   {"hide_out", 1.0f, true},
                                 {"celebrate", 1.5f, false},   {"incorrect", 1.5f, false}};

// Passing false builds the opposite test: When("talk_out", "IsTalk", false) leaves a state once
// IsTalk is no longer set.
engine::AnimatorStateTransition When(const char* to, const char* parameter, bool value) {
    return engine::TransitionWhen(to, value ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot, parameter);
}

engine::GameObject* BuildMascotModel(const std::string& name, engine::Transform* parent) {
    engine::GameObject* model = engine::GameObject::Create(name + "Model");
    model->transform()->SetParent(parent, false);
    // The model is switched off before its components are added and is returned that way; whoever
    // shows the mascot turns it on.
    model->SetActive(false);
    model->AddComponent<engine::Animator>()->runtimeAnimatorController(MascotAnimator());
    model->AddComponent<CharacterEvent>();
    model->AddComponent<MiniChat3DAnimation>();
    model->AddComponent<MiniChatCharacterSpawnItem>();
    return model;
}

// A mascot's parts: shadow, size root, the tap area with "Body" and "Head", its
// effect animator and its sound list.
engine::GameObject* BuildMascot(const std::string& name) {
    engine::RectTransform* root = QuorUI::MakeRect(name, nullptr, kSlotSize);
    auto* parts = root->gameObject()->AddComponent<MinichatCharacter>();
    // A soft round shadow under the mascot's feet.
    engine::Image* shadow = QuorUI::MakeImage("Shadow", root, QuorUI::At({0.0f, -kSlotSize.y / 2.0f}, {200.0f, 40.0f}));
    shadow->sprite(engine::Resources::Load<engine::Sprite>("UI/Panels/Round"));
    shadow->color(kShadow);
    parts->shadow = shadow->gameObject();
    // The size root is a sibling of the shadow and the tap area, so scaling it leaves those two as
    // they are.
    parts->characterSize = QuorUI::MakeRect("Size", root, kSlotSize);
    engine::RectTransform* tapArea = QuorUI::MakeRect("TapArea", root, kTapAreaSize);
    parts->tapArea = tapArea;
    engine::Image* body = QuorUI::MakeImage("Body", tapArea, QuorUI::Fill());
    // Fully transparent: the body is there to be hit, not seen.
    body->color({1.0f, 1.0f, 1.0f, 0.0f});
    // Filling the tap area sizes the picture's rectangle, not the collider, so the box is given
    // the same size by hand.
    body->gameObject()->AddComponent<engine::BoxCollider2D>()->size(kTapAreaSize);
    QuorUI::MakeRect("Head", tapArea, QuorUI::At(kHeadAt, {80.0f, 80.0f}));
    // Off at the start, so the mascot cannot be tapped until the area is turned on.
    tapArea->gameObject()->SetActive(false);
    parts->effect = QuorUI::MakeRect("Effect", root, kSlotSize)->gameObject();
    parts->effect->AddComponent<engine::Animator>();
    // A fresh list for each mascot, so the pointer is set and sounds added to one mascot do not
    // show up on another.
    root->gameObject()->AddComponent<CharacterSoundManager>()->_sounds = std::make_shared<SFXData>();
    return root->gameObject();
}

// A picture card: its glow, the card with its two faces, the picture and the smoke effect.
void BuildCard(int index, engine::Transform* row) {
    // Centres the row on zero: for five cards the middle index is 2, so index 0 lands at -440,
    // index 2 at 0 and index 4 at 440.
    const float x = (static_cast<float>(index) - (kCards - 1) / 2.0f) * kCardSpacing;
    engine::RectTransform* card =
        QuorUI::MakeRect("Card" + std::to_string(index), row, QuorUI::At({x, 0.0f}, kCardSize));
    // At 1.5 times the card the glow is 300 wide and reaches past the 220 spacing into its
    // neighbours, so it must not catch their touches.
    QuorUI::MakeImage("BGEffect", card, QuorUI::At({0.0f, 0.0f}, kCardSize * 1.5f))->raycastTarget(false);
    engine::Image* face = QuorUI::MakeImage("Card", card, QuorUI::Fill());
    face->gameObject()->AddComponent<engine::Animator>();
    // Scaled to nothing, the card stays unseen until its scale is raised. Both faces are its
    // children and follow it; the picture is a sibling and does not.
    face->transform()->localScale(engine::Vector3::zero());
    engine::Image* back = QuorUI::MakeImage("Back", face->transform(), QuorUI::Fill());
    engine::Image* front = QuorUI::MakeImage("Front", face->transform(), QuorUI::Fill());
    QuorUI::MakeImage("Image", card, QuorUI::At({0.0f, 0.0f}, kCardSize * 0.8f));
    QuorUI::MakeRect("Effect", card, QuorUI::Fill())->gameObject()->AddComponent<engine::Animator>();
    auto* component = card->gameObject()->AddComponent<MinichatImage>();
    component->card_back = back;
    component->card_front = front;
}

// An item: its picture takes the touches, its box meets the mascot's body.
engine::GameObject* BuildItem(const char* name) {
    engine::Image* picture = QuorUI::MakeImage(name, nullptr, QuorUI::At({0.0f, 0.0f}, kItemSize));
    picture->raycastTarget(false);
    // A trigger reports the overlap with the mascot's body without pushing against it.
    picture->gameObject()->AddComponent<engine::BoxCollider2D>()->isTrigger(true);
    QuorUI::MakeRect("Card", picture->transform(), QuorUI::Fill());
    QuorUI::MakeRect("Effect", picture->transform(), QuorUI::Fill())->gameObject()->AddComponent<engine::Animator>();
    picture->gameObject()->AddComponent<MinichatItem>();
    return picture->gameObject();
}

// The drag hint: a finger picture with its show and hold flags.
engine::GameObject* BuildFingerHint() {
    engine::RectTransform* root = QuorUI::MakeRect("FingerHint", nullptr, kItemSize);
    engine::Image* finger = QuorUI::MakeImage("Finger", root, QuorUI::Fill());
    finger->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/finger"));
    finger->raycastTarget(false);
    engine::AnimatorController controller;
    controller.name = "FingerHint";
    controller.parameters = {{"isShow", AnimatorControllerParameterType::Bool},
                             {"isHold", AnimatorControllerParameterType::Bool}};
    // A single state with no clip and no transitions: the animator holds the two flags, and
    // setting them does not move it to another state.
    controller.layers.push_back({"Base Layer", "", {{"none", "", 1.0f, {}}}, {}});
    root->gameObject()->AddComponent<engine::Animator>()->runtimeAnimatorController(
        std::make_shared<const engine::AnimatorController>(controller));
    return root->gameObject();
}

// The item places, in place or hanging from the rope, and what they need.
MinichatItemManager* BuildItems(engine::Transform* root) {
    engine::RectTransform* normal = QuorUI::MakeRect("ItemsNormal", root, kLayout);
    QuorUI::Stretch(normal);
    // The rope starts at its hidden stop, above the page.
    engine::RectTransform* rope = QuorUI::MakeRect("Rope", root, QuorUI::At({0.0f, kRopeHideY}, {kLayout.x, 40.0f}));
    engine::RectTransform* places = QuorUI::MakeRect("ItemPlaces", normal, QuorUI::At({0.0f, kItemRowY}, kLayout));
    for (int i = 0; i < kItemPlaces; ++i) {
        // Centres the places on zero: with four of them the offset is 1.5, which gives -300, -100,
        // 100 and 300.
        const float x = (static_cast<float>(i) - (kItemPlaces - 1) / 2.0f) * kItemSpacing;
        QuorUI::MakeRect("Place" + std::to_string(i), places, QuorUI::At({x, 0.0f}, kItemSize));
    }
    auto* items = places->gameObject()->AddComponent<MinichatItemManager>();
    // The manager gets both parents, for items standing in place and for items on the rope; the
    // places start under the normal one.
    items->normal_parent = normal;
    items->rope_parent = rope;
    items->movingItemParent = QuorUI::MakeRect("MovingItem", root, kLayout);
    // Both lookups need the item templates to be registered already, which is why
    // RegisterTemplates puts them ahead of the game.
    items->itemTemplate = engine::ObjectTemplate::Find(kItemTemplate);
    items->ropeItemTemplate = engine::ObjectTemplate::Find(kRopeItemTemplate);
    items->rope = rope;
    // The three stops sit beside the rope, not under it, so they keep their place while it moves.
    // The spawn point below is a child of the rope and travels with it.
    items->RopeHide = QuorUI::MakeRect("RopeHide", root, QuorUI::At({0.0f, kRopeHideY}, kItemSize));
    items->RopeMiddle = QuorUI::MakeRect("RopeMiddle", root, QuorUI::At({0.0f, kRopeMiddleY}, kItemSize));
    items->RopeShow = QuorUI::MakeRect("RopeShow", root, QuorUI::At({0.0f, kRopeShowY}, kItemSize));
    items->RopeItemSpawnPosition = QuorUI::MakeRect("RopeSpawn", rope, QuorUI::At({0.0f, 0.0f}, kItemSize));
    return items;
}

// The mini-chat game: background, video surface, mascot and its nine places,
// picture row, speak button on its sliding panel and the node player.
engine::GameObject* BuildGame() {
    engine::RectTransform* root = QuorUI::MakeRect("MiniChat", nullptr, kLayout);
    QuorUI::Stretch(root);
    // The root stays off while parts are added and linked, so that no component starts with half
    // its references empty. It is turned on as the last step.
    root->gameObject()->SetActive(false);
    engine::Image* background = QuorUI::MakeImage("Background", root, QuorUI::Fill());
    background->raycastTarget(false);
    auto* video = QuorUI::MakeWith<engine::RawImage>("Video", root, QuorUI::Fill());
    video->raycastTarget(false);
    // Transparent at first, so the background shows until the video surface is given a colour.
    video->color({0.0f, 0.0f, 0.0f, 0.0f});
    auto* display = video->gameObject()->AddComponent<VideoDisplay>();

    engine::RectTransform* stage = QuorUI::MakeRect("Mascot", root, kLayout);
    QuorUI::Stretch(stage);
    auto* mascot = stage->gameObject()->AddComponent<CharacterAnimation::AnimationController>();
    // Rows are the outer loop, so a slot's index is row x 3 + column: 0 is small left, 4 is medium
    // centre and 8 is large right. Swapping the loops would send the mascot to other places for
    // the same index.
    for (float y : kRowY)
        for (float x : kColumnX)
            mascot->characterPosition.emplace_back(QuorUI::MakeRect("Slot", stage, QuorUI::At({x, y}, kSlotSize)));

    engine::RectTransform* anchors = QuorUI::MakeRect("ImagePositions", root, kLayout);
    QuorUI::Stretch(anchors);
    std::vector<engine::Ref<engine::Transform>> positions;
    // The order fixes the indices in imgPostList: 0 centre, 1 left, 2 right. The panel below
    // starts under the first, so the centre has to stay in front.
    for (const char* name : {"Center", "Left", "Right"})
        positions.emplace_back(QuorUI::MakeRect(name, anchors, kLayout));
    engine::RectTransform* panel = QuorUI::MakeRect("ImagePanel", positions.front().get(), kLayout);
    engine::RectTransform* row = QuorUI::MakeRect("ImageRow", panel, QuorUI::At(kRowAt, kRowSize));
    for (int i = 0; i < kCards; ++i) BuildCard(i, row);
    auto* images = row->gameObject()->AddComponent<MinichatImageManager>();
    images->imgPanel = panel;
    images->imgPostList = positions;

    MinichatItemManager* items = BuildItems(root);

    engine::RectTransform* micPanel = QuorUI::MakeRect("MicPanel", root, QuorUI::At(kMicAt, kMicPanelSize));
    auto* micSlide = micPanel->gameObject()->AddComponent<UIPanelBehaviour>();
    SttButton* mic = SpeakButtonTemplates::MakeSttButton("Mic", micPanel, {0.0f, 0.0f});

    engine::GameObject* repeat = QuorUI::MakeRect("QuestionRepeat", root, kMicPanelSize)->gameObject();
    // Hidden until the player has a question to repeat.
    repeat->SetActive(false);

    auto* player = root->gameObject()->AddComponent<MinichatManager>();
    player->Background = background;
    player->videoObj = video;
    player->AnimController = mascot;
    player->minichatImageManager = images;
    player->minichatItemManager = items;
    // The picture row and the items need the way back to the player as well, so these links are
    // set in both directions.
    images->player = player;
    items->player = player;
    player->minichatMicManager = micSlide;
    player->mic = mic;
    player->questionRepeatObj = repeat;
    player->sfxCSM = root->gameObject()->AddComponent<CharacterSoundManager>();
    // The player's own sound list, separate from the list each mascot carries.
    player->sfxCSM->_sounds = std::make_shared<SFXData>();

    // The game comes first: the lesson hands the activity to the template's first activity component.
    auto* game = root->gameObject()->AddComponent<MiniChatGame>();
    auto* activity = root->gameObject()->AddComponent<MiniChatActivity>();
    activity->display = display;
    // The game reaches the lesson part and the player only through these two references; without a
    // player, Play ends in the faulty content message.
    game->lesson = activity;
    game->player = player;
    root->gameObject()->SetActive(true);
    return root->gameObject();
}

} // namespace

// Builds a new controller on each call, so each of the three models gets its own. The flags
// IsTalk, IsListen and IsHide hold a pose for as long as they are set, while a trigger starts a
// reaction that ends by itself.
std::shared_ptr<const engine::AnimatorController> MascotAnimator() {
    engine::AnimatorController controller;
    controller.name = "MiniChatMascot";
    // Flags are taken from the enum, so a new enumerator becomes a parameter without a change
    // here. The transitions below name theirs as text, so renaming an enumerator they use means
    // changing both.
    for (AnimationParameter parameter : engine::EnumValues<AnimationParameter>())
        controller.parameters.push_back({engine::EnumName(parameter), AnimatorControllerParameterType::Bool});
    for (const char* trigger :
         {"OnCelebrate", "OnIncorrect", "OnLaugh", "OnReaction", "OnChew", "OnEat", "Greeting", "Thinking", "Cry",
          "Instrument", "Idle", "Angry", "Funny1", "Funny2", "Happy", "Jump", "Lookaround", "Sad", "Scare"})
        controller.parameters.push_back({trigger, AnimatorControllerParameterType::Trigger});
    controller.parameters.push_back({"tab_count", AnimatorControllerParameterType::Int});
    // MiniChat3DAnimation::RandomAnimation writes this value on the mascot models, so the two
    // spellings must agree.
    controller.parameters.push_back({"Blend", AnimatorControllerParameterType::Float});
    for (const StateClip& state : kStates)
        controller.animationClips.push_back({state.name, state.seconds, state.loop, {}});
    engine::AnimatorControllerLayer layer{"Base Layer", "idle", {}, {}};
    // With IsTalk set, idle goes to talk_in, after 0.25 seconds to talk_loop, and stays there
    // until the flag drops; talk_out then leads back to idle. Going from talking to listening
    // therefore passes through talk_out and idle. Despite its name, hide_out is the looping state
    // held while IsHide is set.
    layer.states = {
        {"idle",
         "idle",
         1.0f,
         {When("talk_in", "IsTalk", true), When("listen_in", "IsListen", true), When("hide_in", "IsHide", true)}},
        {"talk_in", "talk_in", 1.0f, {engine::TransitionAtEnd("talk_loop")}},
        {"talk_loop", "talk_loop", 1.0f, {When("talk_out", "IsTalk", false)}},
        {"talk_out", "talk_out", 1.0f, {engine::TransitionAtEnd("idle")}},
        {"listen_in", "listen_in", 1.0f, {engine::TransitionAtEnd("listen_loop")}},
        {"listen_loop", "listen_loop", 1.0f, {When("listen_out", "IsListen", false)}},
        {"listen_out", "listen_out", 1.0f, {engine::TransitionAtEnd("idle")}},
        {"hide_in", "hide_in", 1.0f, {engine::TransitionAtEnd("hide_out")}},
        {"hide_out", "hide_out", 1.0f, {When("idle", "IsHide", false)}},
        {"celebrate", "celebrate", 1.0f, {engine::TransitionAtEnd("idle")}},
        {"incorrect", "incorrect", 1.0f, {engine::TransitionAtEnd("idle")}}};
    // Reactions can interrupt whichever state is running, and after 1.5 seconds they fall back to
    // idle. If IsTalk is still set by then, the mascot goes through talk_in again.
    layer.anyStateTransitions = {
        {"celebrate", {{AnimatorConditionMode::If, "OnCelebrate", 0.0f}}, false, 1.0f, 0.0f, false},
        {"incorrect", {{AnimatorConditionMode::If, "OnIncorrect", 0.0f}}, false, 1.0f, 0.0f, false}};
    controller.layers.push_back(layer);
    // The shared object is a copy, so it outlives the local controller and can no longer be
    // changed through this pointer.
    return std::make_shared<const engine::AnimatorController>(controller);
}

// Build calls this, and Module also offers it on its own, so it can run more than once.
// FindOrRegister keeps a template that is already there.
void RegisterTemplates() {
    // The star panel of an answer.
    ResultPopups::RegisterTemplates();
    // The two kinds share one layout and differ in name only, but stay separate templates because
    // the item manager holds a reference to each.
    engine::ObjectTemplate::FindOrRegister(kItemTemplate, [] { return BuildItem("Item"); });
    engine::ObjectTemplate::FindOrRegister(kRopeItemTemplate, [] { return BuildItem("RopeItem"); });
    engine::ObjectTemplate::FindOrRegister(kFingerHintTemplate, BuildFingerHint);
    // Comes after the item templates, since BuildItems looks those up while the game is being
    // built.
    engine::ObjectTemplate::FindOrRegister(kGameTemplate, BuildGame);
    for (const char* name : kMascots) {
        const std::string mascot = name;
        // Gives names such as "SpriteCharacter/Pira_miniChat3D". The builder keeps its own copy of
        // the mascot's name, because it can run after the loop has moved on.
        engine::ObjectTemplate::FindOrRegister("SpriteCharacter/" + mascot + "_miniChat3D",
                                               [mascot] { return BuildMascot(mascot); });
    }
}

// Puts the three models under one camera object and gives the selector a reference to each. All of
// them are still switched off at this point, so none shows until it is chosen.
void BuildMascotModels() {
    engine::GameObject* camera = engine::GameObject::Create("Camera3D");
    auto* select = camera->AddComponent<MinichatSelectCharacter>();
    select->pira = BuildMascotModel("Pira", camera->transform());
    select->frilloMonster = BuildMascotModel("FrilloMonster", camera->transform());
    select->dovo = BuildMascotModel("Dovo", camera->transform());
}

void Build(engine::Scene) {
    // The canvas controls get their touches through this object.
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    PictureAnswerScene::BuildEffects();
    RegisterTemplates();
    // Has to follow RegisterTemplates, which creates the hint template. An entry already stored
    // under this key is replaced, so building the scene again does not keep an old hint.
    Effect2DManager::Instance()->Effect2D.insert_or_assign(EffectKey::FingerHint,
                                                           engine::ObjectTemplate::Find(kFingerHintTemplate));
    BuildMascotModels();

    engine::Canvas* canvas = QuorUI::MakeCanvas("MiniChatCanvas", kLayout, 0);
    engine::Transform* root = canvas->transform();
    // Made before the subtitles and the skip button, so the game lies beneath both in the canvas
    // order.
    engine::RectTransform* games = QuorUI::MakeRect("GameLayer", root, kLayout);
    QuorUI::Stretch(games);

    // MiniChatGame::Prepare finds this object by its name and hides it when the game ends. Under
    // another name the lookup would fail and the subtitles would stay on.
    engine::RectTransform* subtitles = QuorUI::MakeRect("SubTitleCanvas", root, kLayout);
    // Off while the panel and the text are attached, so that the manager does not start without
    // them; it is turned on again below.
    subtitles->gameObject()->SetActive(false);
    auto* subtitle = subtitles->gameObject()->AddComponent<SubTitleManager>();
    // The centre lies at -360 + 80 = -280, so the 120 tall panel spans -340 to -220 and stays 20
    // units clear of the bottom edge.
    engine::RectTransform* line =
        QuorUI::MakeRect("Panel", subtitles, QuorUI::At({0.0f, -kLayout.y / 2.0f + 80.0f}, {kLayout.x, 120.0f}));
    subtitle->objSubTitlePanel = line->gameObject();
    // The text is 1080 wide, which leaves 100 units free on each side of the page.
    subtitle->subTxt = QuorUI::MakeWith<engine::Text>("Line", line, {kLayout.x - 200.0f, 100.0f});
    subtitles->gameObject()->SetActive(true);

    ActivitySceneParts::AddHomeSkip(root, kButton, kSkipAt);

    // The activity comes last, when the templates, models, subtitles and skip button it plays
    // among are in place.
    ActivitySceneParts::AddActivity<SceneMiniChatActivity>(games->gameObject());
}

// Describes the game to the app: the scene to open, how to build it, the game type it answers to
// and the template it offers.
GameModule Module() {
    GameModule module;
    module.name = "MiniChat";
    // Taken from the enum, so the text follows the enumerator if that is renamed.
    module.scene = std::string(engine::EnumName(SceneName::MiniChat));
    module.build = &Build;
    module.gameTypes = {"MINICHAT"};
    module.templates = {kGameTemplate};
    // Lets the templates be registered without building this scene, for a caller that only needs
    // the game template.
    module.registerTemplates = &RegisterTemplates;
    return module;
}

} // namespace MiniChatScene
