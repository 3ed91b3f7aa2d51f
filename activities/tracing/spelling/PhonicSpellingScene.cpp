/*
 * Builds the easy spelling game's object tree in code and wires its parts to
 * EasySpellingGameManager and EasySpellingGameUIController. BuildGame is the shared core: Build
 * puts its result in the scene's canvas and places the runner beside it, while BuildLessonGame
 * wraps it as a template for video lessons. Slots and icons are templates looked up by name, so
 * the scene and the lesson share them. Module and LessonModule describe the two variants to the
 * app, and the first one's RegisterTemplates serves both.
 */
#include "activities/tracing/spelling/PhonicSpellingScene.h"
#include "activities/tracing/spelling/EasySpellingCardController.h"
#include "activities/tracing/spelling/EasySpellingGameManager.h"
#include "activities/tracing/spelling/EasySpellingGameUIController.h"
#include "activities/tracing/spelling/EasySpellingIconController.h"
#include "activities/tracing/spelling/EasySpellingPanels.h"
#include "activities/tracing/spelling/EasySpellingWordHolderController.h"
#include "activities/tracing/spelling/MixandMatchActivity.h"
#include "activities/tracing/spelling/MixandMatchController.h"
#include "activities/tracing/spelling/SPL2GameManager.h"
#include "activities/tracing/spelling/SPL2Scene.h"
#include "activities/tracing/spelling/SpellingParts.h"

#include "activities/tracing/ModuleOf.h"
#include "activities/tracing/PresetSounds.h"

#include "activities/frame/CardGameScene.h"
#include "activities/frame/objectinput/ObjectInputManager.h"

#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/components/Animator.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace PhonicSpellingScene {

namespace {

using MixAndMatch::EasySpellingGameManager;
using MixAndMatch::EasySpellingGameUIController;

// These names are the keys of the template registry; BuildGame, RegisterTemplates and LessonModule
// must agree on them, which is why they are written once here.
constexpr const char* kSlotTemplate = "Spelling/WordHolder";
constexpr const char* kIconTemplate = "Spelling/Icon";
constexpr const char* kLessonTemplate = "Games/EasySpelling";
// The remote configuration's keys of the game in its scene and on a video lesson.
constexpr const char* kGameType = "EASY_SPELLING";
constexpr const char* kLessonGameType = "EASY_SPELLING_VIDEO";

// The 1280 x 720 layout: the progress icons along the top, the word's card
// frame and picture above the word row, the four letter cards below it.
constexpr QuorUI::RectLayout kIcons = QuorUI::At({0.0f, 320.0f}, {900.0f, 60.0f});
// A row 900 wide holds sixteen icons of this width (896) when there is no spacing between them.
constexpr engine::Vector2 kIcon{56.0f, 56.0f};
constexpr QuorUI::RectLayout kCardFrame = QuorUI::At({0.0f, 170.0f}, {280.0f, 220.0f});
constexpr QuorUI::RectLayout kPicture = QuorUI::At({0.0f, 0.0f}, {190.0f, 190.0f});
constexpr QuorUI::RectLayout kWordRow = QuorUI::At({0.0f, -50.0f}, {1240.0f, 170.0f});
// Tied to the grid's cell size, so the slot's image and its collider match the cell it is laid out
// in.
constexpr engine::Vector2 kSlot = EasySpellingGameUIController::kCellSize;
// Centres 220 apart with cards 150 wide leave gaps of 70, and the four cards span -405 to 405.
constexpr std::array<float, 4> kChoiceX{-330.0f, -110.0f, 110.0f, 330.0f};
// The cards reach from -325 to -175 and the word row from -135 to 35, which leaves 40 between
// them.
constexpr float kChoiceY = -250.0f;
constexpr engine::Vector2 kChoice{150.0f, 150.0f};
constexpr QuorUI::RectLayout kCelebration = QuorUI::At({0.0f, 40.0f}, {600.0f, 480.0f});
// Relative to the celebration panel, which reaches from -240 to 240: the picture takes -90 to 210
// and the word below it -220 to -120.
constexpr QuorUI::RectLayout kCelebrationPicture = QuorUI::At({0.0f, 60.0f}, {300.0f, 300.0f});
constexpr QuorUI::RectLayout kCelebrationText = QuorUI::At({0.0f, -170.0f}, {560.0f, 100.0f});
constexpr QuorUI::RectLayout kFinger = QuorUI::At({0.0f, 0.0f}, {70.0f, 70.0f});
constexpr std::int32_t kChoiceFont = 90;
constexpr engine::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

// Makes a plain one-colour sprite and names it, so that the grounds in bgImageList can be told
// apart.
std::shared_ptr<engine::Sprite> Picture(const std::string& name, engine::Color colour) {
    auto sprite = CardGameScene::PlainSprite(colour);
    sprite->name(name);
    return sprite;
}

// Makes the template for one letter of the word row. It has no parent, and its letter, index and
// manager are left for the word row to fill in on the copies.
engine::GameObject* BuildSlot() {
    auto* background = QuorUI::MakeWith<engine::Image>("WordHolder", nullptr, kSlot);
    engine::GameObject* object = background->gameObject();
    // Inactive while it is put together, so that the components wake with their references set and
    // not halfway through.
    object->SetActive(false);
    auto* slot = object->AddComponent<MixAndMatch::EasySpellingWordHolderController>();
    slot->background = background;
    slot->holder = engine::Resources::Load<engine::Sprite>("UI/Panels/Slot");
    slot->charText = QuorUI::MakeText("Char", background->rectTransform(), QuorUI::Fill(), "");
    // The letter covers the whole slot and would otherwise catch the pointer in place of the
    // slot's image.
    slot->charText->raycastTarget(false);
    object->AddComponent<engine::BoxCollider2D>()->size(kSlot);
    slot->animator = object->AddComponent<engine::Animator>();
    // Static, so the controller is made on the first call and shared by the slots built later.
    static const auto effect =
        SpellingParts::TwoStates("Slot", "active", engine::AnimatorControllerParameterType::Trigger, "Effect");
    slot->animator->runtimeAnimatorController(effect);
    object->SetActive(true);
    return object;
}

engine::GameObject* BuildIcon() {
    auto* image = QuorUI::MakeWith<engine::Image>("Icon", nullptr, kIcon);
    image->raycastTarget(false);
    auto* icon = image->gameObject()->AddComponent<EasySpellingIconController>();
    // A blank star until the round shows its word's picture, a lit star once it is spelt.
    image->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/star-blank"));
    icon->image = image;
    // Only stored here; the image keeps the blank star until the icon controller puts this one in
    // its place.
    icon->correctImage = engine::Resources::Load<engine::Sprite>("UI/Icons/star");
    return image->gameObject();
}

// Makes the cards from left to right and stores each under its own index, so ui.choices needs room
// for as many cards as kChoiceX has entries. The cards still lack their gameManager afterwards,
// which BuildGame sets.
void BuildChoices(engine::Transform* root, EasySpellingGameUIController& ui) {
    for (std::size_t i = 0; i < kChoiceX.size(); ++i) {
        engine::Image* background =
            QuorUI::MakeImage("Choice" + std::to_string(i), root, QuorUI::At({kChoiceX[i], kChoiceY}, kChoice));
        auto* card = background->gameObject()->AddComponent<MixAndMatch::EasySpellingCardController>();
        background->sprite(engine::Resources::Load<engine::Sprite>("UI/Panels/Card"));
        card->background = background;
        card->group = background->gameObject()->AddComponent<engine::CanvasGroup>();
        card->cardParent = root;
        card->displayText = QuorUI::MakeText("Text", background->rectTransform(), QuorUI::Fill(), "");
        card->displayText->fontSize(kChoiceFont);
        card->displayText->alignment(engine::TextAnchor::MiddleCenter);
        // The text fills the card; with its raycasts off, presses and drags land on the card's
        // background.
        card->displayText->raycastTarget(false);
        card->endDragSound = PresetSounds::Silence("drop");
        ui.choices[i] = card;
    }
}

// Builds the panel that shows the spelt word with its picture, and leaves the animator, image and
// text in the manager, which fills and shows them.
void BuildCelebration(engine::Transform* root, EasySpellingGameManager& manager) {
    engine::Image* panel = QuorUI::MakeImage("CorrectPanel", root, kCelebration);
    panel->sprite(engine::Resources::Load<engine::Sprite>("UI/Panels/Card"));
    // The panel lies over the middle of the game, so neither it nor its picture and text may take
    // the pointer.
    panel->raycastTarget(false);
    manager.correctAnimator = panel->gameObject()->AddComponent<engine::Animator>();
    // The parameter's name comes from the manager's own constant, so the controller and the code
    // that sets it cannot drift apart.
    static const auto shown = SpellingParts::TwoStates("CorrectPanel", EasySpellingGameManager::CorrectPanelAnimateShow,
                                                       engine::AnimatorControllerParameterType::Bool, "Show");
    manager.correctAnimator->runtimeAnimatorController(shown);
    SpellingParts::ShownOnlyIn(*manager.correctAnimator, "Show");
    manager.correctImage = QuorUI::MakeImage("Picture", panel->rectTransform(), kCelebrationPicture);
    manager.correctImage->raycastTarget(false);
    manager.correctText = QuorUI::MakeText("Word", panel->rectTransform(), kCelebrationText, "");
    manager.correctText->raycastTarget(false);
}

// Builds the complete game under layer, or without a parent when layer is null, as for the lesson
// template. The order of creation matters: later siblings are drawn over earlier ones and get the
// pointer first, so the background comes first and the panels last.
engine::GameObject* BuildGame(engine::Transform* layer) {
    engine::GameObject* holder = QuorUI::MakeRect("EasySpelling", layer, QuorUI::Fill())->gameObject();
    // Held inactive until the last reference is set, so that the manager and the UI controller do
    // not wake in a half-built tree.
    holder->SetActive(false);
    engine::Transform* root = holder->transform();
    auto* manager = holder->AddComponent<EasySpellingGameManager>();
    auto* ui = holder->AddComponent<EasySpellingGameUIController>();
    // Manager and UI controller refer to each other, so both have to exist before either link is
    // made.
    manager->UIController = ui;
    ui->gameManager = manager;

    ui->bgImage = QuorUI::MakeImage("Background", root, QuorUI::Fill());
    ui->bgImage->raycastTarget(false);
    ui->bgImageList = {Picture("meadow", {0.75f, 0.9f, 0.7f, 1.0f}), Picture("sea", {0.7f, 0.85f, 0.95f, 1.0f})};
    // The first ground until the game draws one (a lesson's game starts without).
    ui->bgImage->sprite(ui->bgImageList.front());
    engine::Image* blur = QuorUI::MakeImage("BackgroundBlur", root, QuorUI::Fill());
    // White at 0.3 opacity, which lightens the ground behind it; the UI controller gets the
    // object, not the image, so it can switch the sheet as a whole.
    blur->color({1.0f, 1.0f, 1.0f, 0.3f});
    blur->raycastTarget(false);
    ui->bgBlurImage = blur->gameObject();

    engine::RectTransform* top = QuorUI::MakeRect("TopPanel", root, QuorUI::Fill());
    // Starts hidden, like the card frame below; the manager holds both objects so that it can show
    // them.
    top->gameObject()->SetActive(false);
    manager->topPanel = top->gameObject();
    engine::RectTransform* icons = QuorUI::MakeRect("Icons", top, kIcons);
    auto* iconRow = icons->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // The row places the icons but leaves their size alone, so they keep the width and height of
    // kIcon.
    iconRow->childControlWidth(false);
    iconRow->childControlHeight(false);
    ui->iconContainer = icons;
    // Uses the same name and builder as RegisterTemplates, so it makes no difference which of the
    // two runs first.
    ui->cardIcon = engine::ObjectTemplate::FindOrRegister(kIconTemplate, BuildIcon);

    engine::RectTransform* frame = QuorUI::MakeRect("CardContainer", root, kCardFrame);
    frame->gameObject()->SetActive(false);
    // The manager and the UI controller share this one object: hiding it through either hides the
    // frame, the picture and the animator for both.
    manager->cardCon = frame->gameObject();
    ui->cardContainer = frame->gameObject();
    // Back, front and picture are made in this order so that the front covers the back and the
    // picture lies on top.
    manager->backcard = QuorUI::MakeImage("BackCard", frame, QuorUI::Fill());
    manager->frontcard = QuorUI::MakeImage("FrontCard", frame, QuorUI::Fill());
    // The default sprites are kept in the manager as well as shown, so they are still at hand
    // after a card has been given another sprite.
    manager->default_backcard = engine::Resources::Load<engine::Sprite>("UI/Panels/CardBack");
    manager->default_frontcard = engine::Resources::Load<engine::Sprite>("UI/Panels/Card");
    manager->backcard->sprite(manager->default_backcard);
    manager->frontcard->sprite(manager->default_frontcard);
    ui->cardImage = QuorUI::MakeImage("WordPicture", frame, kPicture);
    for (engine::Image* image : {manager->backcard.get(), manager->frontcard.get(), ui->cardImage.get()})
        image->raycastTarget(false);
    ui->CardAnimation = frame->gameObject()->AddComponent<engine::Animator>();
    static const auto show =
        SpellingParts::TwoStates("Card", "show", engine::AnimatorControllerParameterType::Trigger, "NewShowCard");
    ui->CardAnimation->runtimeAnimatorController(show);

    engine::RectTransform* row = QuorUI::MakeRect("WordPanel", root, kWordRow);
    ui->WordPanel = row;
    // The row starts without slots; the grid centres those later made from the WordHolder
    // template, whatever the length of the word.
    ui->layout = row->gameObject()->AddComponent<engine::GridLayoutGroup>();
    ui->layout->childAlignment(engine::TextAnchor::MiddleCenter);
    ui->WordHolder = engine::ObjectTemplate::FindOrRegister(kSlotTemplate, BuildSlot);

    BuildChoices(root, *ui);
    // BuildChoices is given only the UI controller, so the link to the manager is made here,
    // before the holder is activated.
    for (auto& card : ui->choices) card->gameManager = manager;
    BuildCelebration(root, *manager);
    engine::Image* finger = QuorUI::MakeImage("Finger", root, kFinger);
    finger->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/finger"));
    // The finger is drawn over the letter cards it points at and must let the pointer through to
    // them.
    finger->raycastTarget(false);
    finger->gameObject()->SetActive(false);
    ui->fingerObj = finger->rectTransform();
    // A sheet with an alpha of 0: it cannot be seen, yet it covers what was made before it and
    // takes the pointer in its place while active.
    engine::Image* block = QuorUI::MakeImage("BlockRaycast", root, QuorUI::Fill());
    block->color(kClear);
    ui->BlockRaycast = block->gameObject();
    // Comes after the blocking sheet, so that what it adds to root lies above the sheet and can
    // still be tapped.
    BuildPanels(root, *ui);

    manager->correctSound = PresetSounds::Silence("correct");
    manager->worngSound = PresetSounds::Silence("wrong");
    ui->ShowWordSound = PresetSounds::Silence("show_word");
    manager->soundDefault = PresetSounds::BuiltInMusic("bgm_quiz");
    // The tree is complete, so the components can wake now.
    holder->SetActive(true);
    return holder;
}

// The game as a video lesson's template: the lesson starts it through its controller.
engine::GameObject* BuildLessonGame() {
    // A template stands alone, so there is no layer to put it in.
    engine::GameObject* holder = BuildGame(nullptr);
    // The input object sits inside the holder and so goes along with each copy of the template; in
    // the game's own scene, Build makes a separate one.
    QuorUI::MakeRect("ObjectInput", holder->transform(), QuorUI::Fill())
        ->gameObject()
        ->AddComponent<ObjectInputManager>();
    holder->AddComponent<MixAndMatch::MixandMatchController>()->gameManager =
        holder->GetComponent<EasySpellingGameManager>();
    return holder;
}

} // namespace

// Builds the scene's canvas first, then the easy game inside it, then the runner, because each
// step needs what the one before it made. Without an activity or its canvas, neither game is
// built.
void Build(engine::Scene) {
    MixAndMatch::MixandMatchActivity* activity = nullptr;
    // The activity is added in the callback and passed out through the captured reference, as the
    // rest of this function has to wire the games to it.
    CardGameScene::Build([&activity](engine::GameObject& object) -> ActivityBehaviour* {
        activity = object.AddComponent<MixAndMatch::MixandMatchActivity>();
        return activity;
    });
    // The game sits in the canvas's game layer, which the scene hands its activity.
    if (!activity || !activity->baseCanvas) return;
    // Letters placed on the screen are recognised by the object input.
    engine::GameObject::Create("ObjectInput")->AddComponent<ObjectInputManager>();
    activity->gameManager = BuildGame(activity->baseCanvas->transform())->GetComponent<EasySpellingGameManager>();
    // The runner, played instead of the easy spelling game when the activity chooses it.
    engine::GameObject* runner = SPL2Scene::Build();
    activity->spelling2 = runner;
    // The runner is linked only when both managers exist. It gets the easy game, through which a
    // play ends, and that game's background object.
    if (auto* manager = runner->GetComponent<SPL2GameManager>(); manager && activity->gameManager) {
        manager->spellingGame = activity->gameManager;
        if (EasySpellingGameUIController* ui = activity->gameManager->UIController.get(); ui && ui->bgImage)
            manager->bgPhonicSpelling = ui->bgImage->gameObject();
    }
}

// Can be called again without registering anything twice, since names already known are just
// found. The lesson's game also looks up the slot and icon itself, so it does not depend on their
// being listed first.
void RegisterTemplates() {
    engine::ObjectTemplate::FindOrRegister(kSlotTemplate, BuildSlot);
    engine::ObjectTemplate::FindOrRegister(kIconTemplate, BuildIcon);
    engine::ObjectTemplate::FindOrRegister(kLessonTemplate, BuildLessonGame);
    SPL2Scene::RegisterTemplates();
}

GameModule Module() { return ModuleOf(kGameType, SceneName::PhonicSpelling, &Build, {}, &RegisterTemplates); }

// Its template is registered with the scene's (Module).
GameModule LessonModule() {
    // Names no build function, because the game comes into the lesson's scene as a template and
    // has no scene of its own to build.
    return ModuleOf(kLessonGameType, SceneName::MovieGame, nullptr, {kLessonTemplate}, nullptr);
}

} // namespace PhonicSpellingScene
