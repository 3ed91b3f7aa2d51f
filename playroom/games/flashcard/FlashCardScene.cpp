/*
 * Assembles the flash-card game's canvas in code and offers it as a template. BuildCanvas creates
 * an inactive manager object, has a helper per area create the widgets and store their pointers in
 * the manager's fields, and switches the manager on at the end. Many parts begin hidden, scaled to
 * zero or parked off screen, so the running game has to bring them in. Build instantiates the
 * template for the scene and links the separate coin canvas to the manager found inside the copy,
 * while Module describes the game to the app.
 */
#include "playroom/games/flashcard/FlashCardScene.h"

#include "playroom/games/flashcard/FlashCardCharacterManage.h"
#include "playroom/games/flashcard/FlashCardGameManager.h"
#include "playroom/games/flashcard/FlashCardTimer.h"
#include "playroom/games/flashcard/ItemScript.h"

#include "learning/rewards/ResultParticleManage.h"

#include "backend/scenes/SceneName.h"
#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/platform/FeedbackPlayer.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <memory>
#include <string>

namespace FlashCardScene {
namespace {

using FlashCardGame::GameManager;

// The 1280 x 720 layout: the word panel slides down from above the top, the result bar up from
// below the bottom, the four cards grow in a row across the middle, the mascot walks in from
// the left to its place (lower on a narrow screen), the count-down at the top right.
constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
constexpr engine::Vector2 kUpperMiddle{0.5f, 0.75f};
constexpr engine::Vector2 kBottomMiddle{0.5f, 0.0f};
// Measured from kUpperMiddle: the anchor is at 0.75 x 720 = 540, so 400 more gives 940, well above
// the top edge at 720.
constexpr engine::Vector2 kWordStart{0.0f, 400.0f};
constexpr engine::Vector2 kWordPanel{520.0f, 110.0f};
// Measured from the bottom edge: the bar is 80 high, so even -150 + 80 = -70 is still out of
// sight.
constexpr engine::Vector2 kBarStart{0.0f, -150.0f};
constexpr engine::Vector2 kBar{640.0f, 80.0f};
constexpr engine::Vector2 kMark{56.0f, 56.0f};
constexpr float kCardsY = -40.0f;
// Steps of 220 with cards 200 wide leave a gap of 20. BuildCards loops over this array, so its
// length sets the number of cards.
constexpr std::array<float, 4> kCardX{-330.0f, -110.0f, 110.0f, 330.0f};
constexpr engine::Vector2 kCard{200.0f, 230.0f};
constexpr engine::Vector2 kPicture{160.0f, 160.0f};
constexpr engine::Vector2 kCardMark{70.0f, 70.0f};
// Shared by the right and the wrong mark. Half a card is 100 x 115 and half a mark 35 x 35, so the
// mark reaches 95 and 110 and stays just inside the upper right corner.
constexpr engine::Vector2 kCardMarkAt{60.0f, 75.0f};
constexpr engine::Vector2 kFinger{90.0f, 90.0f};
constexpr engine::Vector2 kFingerAt{40.0f, -80.0f};
constexpr engine::Vector2 kMascot{220.0f, 220.0f};
// The left edge of the layout is at -640 from the middle, so -800 is 160 beyond it, more than the
// mascot's half width of 110.
constexpr engine::Vector2 kMascotStart{-800.0f, -180.0f};
constexpr engine::Vector2 kNarrowPlace{-480.0f, -230.0f};
constexpr engine::Vector2 kWidePlace{-500.0f, -170.0f};
constexpr engine::Vector2 kTimerAt{540.0f, 310.0f};
constexpr engine::Vector2 kTimer{160.0f, 60.0f};
constexpr engine::Vector2 kBackAt{-590.0f, 310.0f};
constexpr engine::Vector2 kBack{80.0f, 80.0f};
constexpr engine::Vector2 kCoinPanel{440.0f, 320.0f};
constexpr engine::Vector2 kCoinPicture{120.0f, 120.0f};
constexpr engine::Vector2 kCoinPictureAt{0.0f, 40.0f};
constexpr engine::Vector2 kCoinTextAt{0.0f, -90.0f};
constexpr engine::Vector2 kCoinText{300.0f, 70.0f};
constexpr int kWordFont = 56;
constexpr int kLabelFont = 40;
constexpr int kOrder = 10;
constexpr std::int32_t kDuration = 60;
constexpr float kRunIn = 1.0f;
constexpr float kGuitar = 5.0f;
constexpr engine::Color kVeil{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
// The order must match the slots array in BuildMascots. A name also serves as object name, as
// picture name under "Avatar/" and as the prefix of the run-in clip.
constexpr std::array<const char*, 4> kMascots{"Pira", "Dovo", "Frillo", "Ombly"};
constexpr const char* kFolder = "Scenes/Games/FlashCard/";

std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    return engine::Resources::Load<engine::Sprite>(name);
}

std::shared_ptr<engine::AudioClip> Sound(const std::string& name) {
    return engine::Resources::Load<engine::AudioClip>("Sounds/" + name);
}

// Raycasts are turned off so that a picture lying over a button does not take the taps meant for
// it. An empty picture name leaves the image without a sprite, for a plain colour or a picture set
// later.
engine::Image* Decor(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout,
                     const std::string& picture) {
    engine::Image* image = QuorUI::MakeImage(name, parent, layout);
    if (!picture.empty()) image->sprite(Picture(picture));
    image->raycastTarget(false);
    return image;
}

// A mark of the result bar: a picture in a box of the bar's row.
engine::ObjectTemplate Mark(const std::string& name, const std::string& picture) {
    // The lambda copies both strings because the template may be built after this call has
    // returned. The key depends on the name alone, so two marks with different pictures need
    // different names.
    return engine::ObjectTemplate::FindOrRegister("FlashCardGame/" + name, [name, picture] {
        engine::Image* mark = Decor(name, nullptr, QuorUI::At({}, kMark), picture);
        mark->gameObject()->SetActive(false);
        return mark->gameObject();
    });
}

// A mascot's animator: its triggers and talking switch, its run-in clip (and Dovo's guitar).
std::shared_ptr<engine::AnimatorController> MascotController(const std::string& name) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = name;
    // Triggers are matched by their text, so renaming one here needs the same change wherever it
    // is fired.
    for (const char* trigger : {"walk", "dance1", "dance2", "happy", "cry", "celeberate", "runIn"})
        controller->parameters.push_back({trigger, engine::AnimatorControllerParameterType::Trigger});
    controller->parameters.push_back({"isTalk", engine::AnimatorControllerParameterType::Bool});
    // The clip name is put together from the mascot's name, for example "Pira_R3_Run In", so code
    // that looks a clip up must build the same text, space included.
    controller->animationClips.push_back({name + "_R3_Run In", kRunIn, false, {}});
    if (name == "Dovo") controller->animationClips.push_back({"Dovo_R3_Guitar", kGuitar, false, {}});
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    layer.states.push_back({"Idle", "", 1.0f, {}});
    controller->layers.push_back(std::move(layer));
    return controller;
}

// Creates the mascots at one shared starting point, all hidden, and files them in the character
// manager, with Dovo as the initial choice.
void BuildMascots(FlashCardGame::FlashCardCharacterManage& manage, engine::Transform* root) {
    // Pointers to the manager's fields let the loop fill them by index. A different order from
    // kMascots would still compile but put a mascot in another one's field.
    std::array<engine::Ref<engine::GameObject>*, 4> slots{&manage.characterPira, &manage.characterDovo,
                                                          &manage.characterFrilloMonster, &manage.characterOmbly};
    for (std::size_t i = 0; i < kMascots.size(); ++i) {
        engine::Image* mascot =
            Decor(kMascots[i], root, QuorUI::At(kMascotStart, kMascot), std::string("Avatar/") + kMascots[i]);
        mascot->gameObject()->AddComponent<engine::Animator>()->runtimeAnimatorController(
            MascotController(kMascots[i]));
        mascot->gameObject()->SetActive(false);
        *slots[i] = mascot->gameObject();
    }
    // Has to follow the loop, which fills characterDovo. The object and the name must be changed
    // together, or they would describe different mascots.
    manage.character = manage.characterDovo;
    manage.characterName = "Dovo";
    // These are empty rectangles of no size: just their positions matter, as the mascot's
    // destinations on a narrow and on a wide screen.
    manage.position1 = QuorUI::MakeRect("Position1", root, QuorUI::At(kNarrowPlace, {}))->gameObject();
    manage.position2 = QuorUI::MakeRect("Position2", root, QuorUI::At(kWidePlace, {}))->gameObject();
}

// A card carries four of these players, so callers keep the returned pointer; a lookup by
// component type could not tell them apart.
engine::FeedbackPlayer* Feedback(engine::GameObject* card, const char* sequence,
                                 std::initializer_list<const char*> effects) {
    auto* feedback = card->AddComponent<engine::FeedbackPlayer>();
    feedback->sequence = sequence;
    for (const char* effect : effects) feedback->effects.emplace_back(effect);
    return feedback;
}

// Creates the cards under one full-size panel, so a single switch shows or hides the whole row.
// The pictures and words are not set here; they belong to a deal.
void BuildCards(GameManager& manager, engine::Transform* root) {
    engine::RectTransform* panel = QuorUI::MakeRect("Cards", root, QuorUI::Fill());
    for (std::size_t i = 0; i < kCardX.size(); ++i) {
        engine::Button* button =
            QuorUI::MakeButton("Card" + std::to_string(i), panel, QuorUI::At({kCardX[i], kCardsY}, kCard));
        static_cast<engine::Image*>(button->targetGraphic())->sprite(Picture(std::string(kFolder) + "Card"));
        // Zero width and height keep the card and its children invisible until it is scaled up,
        // even when the panel is already active.
        button->transform()->localScale({0.0f, 0.0f, 1.0f});
        auto* card = button->gameObject()->AddComponent<FlashCardGame::ItemScript>();
        // The children are created from back to front: the picture, the dimming layer over it,
        // then the marks and the finger, which therefore stay bright on a dimmed card.
        card->itemImage = Decor("Picture", button->transform(), QuorUI::At({}, kPicture), "");
        // Fits pictures of another shape into the square box without stretching: one of 320 x 160
        // shows as 160 x 80.
        card->itemImage->preserveAspect(true);
        card->alphaPanel = Decor("AlphaPanel", button->transform(), QuorUI::Fill(), "")->gameObject();
        card->alphaPanel->GetComponent<engine::Image>()->color(kDim);
        card->correctImage =
            Decor("Correct", button->transform(), QuorUI::At(kCardMarkAt, kCardMark), std::string(kFolder) + "Right")
                ->gameObject();
        card->inCorrectImage =
            Decor("InCorrect", button->transform(), QuorUI::At(kCardMarkAt, kCardMark), std::string(kFolder) + "Wrong")
                ->gameObject();
        card->fingerObj =
            Decor("Finger", button->transform(), QuorUI::At(kFingerAt, kFinger), "UI/Icons/finger")->gameObject();
        for (const auto& hidden : {card->alphaPanel, card->correctImage, card->inCorrectImage, card->fingerObj})
            hidden->SetActive(false);
        card->cardFlipFeedback = Feedback(button->gameObject(), "CardFlip", {"RotateY", "Scale"});
        card->cardBounceFeedback = Feedback(button->gameObject(), "CardBounce", {"Squash"});
        card->cardNotCorrectFeedback = Feedback(button->gameObject(), "CardNotCorrect", {"Shake"});
        card->cardHightlightFeedback = Feedback(button->gameObject(), "CardHighlight", {"Flash"});
        // Both lists grow in the same pass, so index i means the same card in each. Keep them in
        // step when adding or reordering cards.
        manager.itemButtons.emplace_back(button);
        manager.itemScriptList.emplace_back(card);
    }
    panel->gameObject()->SetActive(false);
    manager.panelButton = panel->gameObject();
}

// Places the word panel and the result bar at their off-screen starts. Their rectangles are handed
// to the manager so that it can move them into view.
void BuildWordAndBar(GameManager& manager, engine::Transform* root) {
    engine::Image* container =
        Decor("WordContainer", root,
              {.anchorMin = kUpperMiddle, .anchorMax = kUpperMiddle, .position = kWordStart, .size = kWordPanel},
              std::string(kFolder) + "WordPanel");
    manager.wordContainer = static_cast<engine::RectTransform*>(container->transform());
    manager.wordPanel = container->gameObject();
    manager.wordText = QuorUI::MakeCentredLabel("Word", container->transform(), QuorUI::Fill(), kWordFont);
    manager.wordText->color(engine::Color::white());
    engine::Image* bar =
        Decor("BarCorrect", root,
              {.anchorMin = kBottomMiddle, .anchorMax = kBottomMiddle, .position = kBarStart, .size = kBar},
              std::string(kFolder) + "Bar");
    manager.barCorrect = static_cast<engine::RectTransform*>(bar->transform());
    // The marks go into this child, not into the bar itself, so the layout group arranges them and
    // nothing else in the bar.
    engine::RectTransform* content = QuorUI::MakeRect("Content", bar->transform(), QuorUI::Fill());
    content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    manager.barCorrectContent = content;
    // These are templates, not objects on the canvas; a mark appears in the bar when the game
    // creates one from them.
    manager.correctObject = Mark("Right", std::string(kFolder) + "Right");
    manager.inCorrectObject = Mark("Wrong", std::string(kFolder) + "Wrong");
}

void BuildTimer(GameManager& manager, engine::Transform* root) {
    engine::Image* fill = Decor("CountDown", root, QuorUI::At(kTimerAt, kTimer), std::string(kFolder) + "Clock");
    // The timer drives fillAmount, which shows an effect just for an image of the Filled type.
    fill->type(engine::Image::Type::Filled);
    auto* timer = fill->gameObject()->AddComponent<FlashCardGame::FlashCardTimer>();
    timer->uiFill = fill;
    timer->uiText = QuorUI::MakeCentredLabel("Time", fill->transform(), QuorUI::Fill(), kLabelFont);
    timer->uiText->color(engine::Color::white());
    timer->duration = kDuration;
    timer->countDownSfx = Sound("SFX/click");
    timer->countDownFinish = Sound("SFX/pop");
    // The link goes both ways: the manager starts the timer, and the timer needs the manager to
    // end the game and count the right answers.
    timer->manager = &manager;
    manager.flashCardTimer = timer;
}

// Called last among the helpers, so the veil covers what was built before it, the back button
// included, and the coin panel lies above the veil.
void BuildCoinPanel(GameManager& manager, engine::Transform* root) {
    // Made with MakeImage rather than Decor, so its raycast target is not switched off as it is
    // for the decorations.
    engine::Image* veil = QuorUI::MakeImage("PanelShowCoinAlpha", root, QuorUI::Fill());
    veil->color(kVeil);
    veil->gameObject()->SetActive(false);
    manager.panelShowCoinAlpha = veil->gameObject();
    engine::Image* panel = Decor("PanelShowCoin", root, QuorUI::At({}, kCoinPanel), std::string(kFolder) + "CoinPanel");
    // The panel is both scaled to zero and inactive, so showing it takes activating it and growing
    // it.
    panel->transform()->localScale(engine::Vector3::zero());
    panel->gameObject()->SetActive(false);
    manager.panelShowCoin = panel->transform();
    manager.coinShowObject =
        Decor("CoinShow", panel->transform(), QuorUI::At(kCoinPictureAt, kCoinPicture), "UI/Icons/coin")->transform();
    manager.coinText =
        QuorUI::MakeCentredLabel("CoinText", panel->transform(), QuorUI::At(kCoinTextAt, kCoinText), kWordFont, "0");
}

} // namespace

engine::GameObject* BuildCanvas() {
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("FlashCardCanvas", kOrder, kLayout);
    engine::Transform* root = canvas->transform();
    engine::GameObject* holder = engine::GameObject::Create("GameManager");
    // Inactive before the components are added, so their start-up code does not run while the
    // fields are still empty.
    holder->SetActive(false);
    holder->transform()->SetParent(root, false);
    auto* manager = holder->AddComponent<GameManager>();
    manager->canvas = canvas;
    // The first picture under the root, so that everything created later is drawn in front of it.
    engine::Image* background = QuorUI::MakeImage("Background", root, QuorUI::Fill());
    background->raycastTarget(false);
    manager->background = background;
    for (const char* name : {"Background1", "Background2"})
        manager->spriteBgList.push_back(Picture(std::string(kFolder) + name));
    background->sprite(manager->spriteBgList.front());
    auto* manage = holder->AddComponent<FlashCardGame::FlashCardCharacterManage>();
    BuildMascots(*manage, root);
    manager->characterManage = manage;
    BuildWordAndBar(*manager, root);
    BuildCards(*manager, root);
    BuildTimer(*manager, root);
    engine::Button* back = QuorUI::MakeButton("BackButton", root, QuorUI::At(kBackAt, kBack));
    static_cast<engine::Image*>(back->targetGraphic())->sprite(Picture("UI/Icons/back"));
    manager->backButton = back;
    BuildCoinPanel(*manager, root);
    manager->backGroundMusic = Sound("BGM/bgm_play");
    manager->correctSfx = Sound("SFX/correct");
    manager->inCorrectSfx = Sound("SFX/wrong");
    manager->cardFlip1Sfx = Sound("SFX/slide");
    manager->cardFlip2Sfx = Sound("SFX/slide");
    manager->uiShowCoinPopup = Sound("SFX/pop");
    // Must stay after the last field is set: from here on the manager may run and use them.
    holder->SetActive(true);
    return canvas->gameObject();
}

void Build(engine::Scene) {
    engine::GameObject* canvas = engine::Object::Instantiate(GameManager::Template());
    // The manager sits on a child of the canvas, hence the search in children; true includes
    // inactive objects. The result is null when the canvas could not be created.
    auto* manager = canvas ? canvas->GetComponentInChildren<GameManager>(true) : nullptr;
    // The coin canvas comes up with the end's coin panel.
    engine::GameObject* coins = engine::Object::Instantiate(ResultParticleManage::Template());
    if (coins) coins->SetActive(false);
    if (manager) manager->canvasCoin = coins;
}

GameModule Module() {
    GameModule module;
    module.name = GameManager::kGameKey;
    module.scene = engine::EnumName(SceneName::FlashCardGame);
    module.build = &Build;
    module.gameTypes = {GameManager::kGameKey};
    // Called for its side effect: asking for the template registers it, so it can be found by key
    // before the scene has been built.
    module.registerTemplates = [] { GameManager::Template(); };
    return module;
}

} // namespace FlashCardScene

namespace FlashCardGame {

// The builder is passed as a function, not called here; later requests with the same key get the
// registered template.
engine::ObjectTemplate GameManager::Template() {
    return engine::ObjectTemplate::FindOrRegister(kTemplate, &FlashCardScene::BuildCanvas);
}

} // namespace FlashCardGame
