/*
 * Builds the whack-a-mole scene in code and describes it to the app as a GameModule. Build makes
 * the canvas, then BuildManager creates the manager and hands it the board, counter, badges, bonus
 * panel and covers, each piece that needs the game getting a pointer back to it. Sounds are
 * computed as sine tones, and the animator controllers are made once and shared. Siblings on a
 * canvas draw in the order they are made, so the order of the Make calls is also the layering.
 * Objects whose components need wiring are switched off first and wired before they are switched
 * on.
 */
#include "activities/cards/whackamole/WhackAMoleScene.h"
#include "activities/frame/CardGameScene.h"
#include "activities/cards/whackamole/GemController.h"
#include "activities/cards/whackamole/HoleController.h"
#include "activities/cards/whackamole/MoleController.h"
#include "activities/cards/whackamole/SceneWhackAMoleActivity.h"
#include "activities/cards/whackamole/WhackAMoleActivity.h"
#include "activities/cards/whackamole/WhackAMoleBonusPanelController.h"
#include "activities/cards/whackamole/WhackAMoleManager.h"

#include "learning/ActivitySceneParts.h"
#include "learning/CharacterEvent.h"
#include "learning/CharacterSoundManager.h"
#include "learning/CountDownPanel.h"

#include "backend/scenes/SceneName.h"

#include "foundation/sound/SFXData.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <vector>

namespace WhackAMoleScene {

namespace {

using WhackAMole::HoleController;
using WhackAMole::MoleController;
using WhackAMole::WhackAMoleManager;

// The board on the 1280 x 720 layout: eight hole slots in two rows of four
// (level 1 opens slots 6 and 7, level 2 adds 4 and 5, level 3 the first row),
// each slot with two hole variants and the four built-in moles.
constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
// Slots are numbered along the rows from the top left, 0 to 3 above and 4 to 7 below; hole_list
// keeps this order, so a change here moves the holes a level opens.
constexpr int kSlots = 8;
constexpr int kSlotsPerRow = 4;
constexpr int kVariants = 2;
constexpr engine::Vector2 kSlotSize{220.0f, 220.0f};
// Centre to centre: 280 across leaves 60 between slots 220 wide, and four columns span 3 * 280 +
// 220 = 1060 of the 1280 layout.
constexpr engine::Vector2 kSlotSpacing{280.0f, 320.0f};
constexpr float kBoardY = 120.0f;
constexpr engine::Vector2 kMoleSize{140.0f, 160.0f};
constexpr QuorUI::RectLayout kMoles = QuorUI::At({0.0f, 10.0f}, {200.0f, 200.0f});
constexpr QuorUI::RectLayout kMouth = QuorUI::At({0.0f, -70.0f}, {200.0f, 60.0f});
constexpr QuorUI::RectLayout kFinger = QuorUI::At({50.0f, 20.0f}, {60.0f, 60.0f});
constexpr QuorUI::RectLayout kGem = QuorUI::At({0.0f, 40.0f}, {70.0f, 70.0f});
// Lies 220 above the gem's own place in the hole, 260 against 40.
constexpr QuorUI::RectLayout kGemMiddle = QuorUI::At({0.0f, 260.0f}, {10.0f, 10.0f});
// The gem counter, the level badges and the countdown digits in the top corners.
constexpr QuorUI::RectLayout kCounter = QuorUI::At({-480.0f, 300.0f}, {280.0f, 90.0f});
constexpr engine::Vector2 kGemSlotSize{60.0f, 60.0f};
// One part's width of 60 plus a gap of 5.
constexpr float kGemSlotStep = 65.0f;
constexpr QuorUI::RectLayout kGemText = QuorUI::At({100.0f, 0.0f}, {80.0f, 60.0f});
constexpr QuorUI::RectLayout kBadges = QuorUI::At({480.0f, 300.0f}, {160.0f, 90.0f});
// Same centre as the level badges, so the countdown digit and a badge take up the same corner.
constexpr QuorUI::RectLayout kCountdown = QuorUI::At({480.0f, 300.0f}, {90.0f, 90.0f});
constexpr QuorUI::RectLayout kBonus = QuorUI::At({0.0f, 0.0f}, {600.0f, 400.0f});
constexpr QuorUI::RectLayout kBonusText = QuorUI::At({0.0f, -60.0f}, {300.0f, 100.0f});
constexpr QuorUI::RectLayout kBonusEffect = QuorUI::At({0.0f, 40.0f}, {300.0f, 300.0f});
constexpr QuorUI::RectLayout kContinue = QuorUI::At({0.0f, -300.0f}, {240.0f, 80.0f});
constexpr QuorUI::RectLayout kCountDownNumber = QuorUI::At({0.0f, 0.0f}, {240.0f, 240.0f});
constexpr QuorUI::RectLayout kCountDownBurst = QuorUI::At({0.0f, 0.0f}, {480.0f, 480.0f});
constexpr engine::Vector2 kSkip{120.0f, 80.0f};
// Works out to x = 640 - 240 = 400 and y = 360 - 80 = 280, measured from the middle of the layout.
constexpr engine::Vector2 kSkipAt{kLayout.x / 2.0f - 2.0f * kSkip.x, kLayout.y / 2.0f - kSkip.y};
constexpr int kLevelBadges = 5;
constexpr int kDigits = 10;
constexpr int kCountDownImages = 4; // 3, 2, 1 and the start image
// The countdown's figures of ours, "count0" (GO) to "count3".
constexpr const char* kCountdownFolder = "UI/Countdown/count";
// The built-in moles' colours, in the order of their kinds.
constexpr engine::Color kMoleColours[] = {
    {0.3f, 0.8f, 0.9f, 1.0f}, {0.7f, 0.5f, 0.3f, 1.0f}, {0.9f, 0.6f, 0.2f, 1.0f}, {0.5f, 0.4f, 0.8f, 1.0f}};

// The game's own sounds: short tones, the names the game and its countdown look up.
struct ToneEntry {
    const char* name;
    float hertz;
    float seconds;
};
// The names are the lookup keys of SearchSfx: renaming one here without its caller leaves that
// sound unfound.
constexpr ToneEntry kGameSounds[] = {{"start_sfx", 523.0f, 1.0f}, {"end_sfx", 784.0f, 1.0f},
                                     {"hide_hole", 220.0f, 0.2f}, {"show_hole", 330.0f, 0.2f},
                                     {"gem_mole", 988.0f, 0.2f},  {"normal_mole", 659.0f, 0.2f},
                                     {"ouch", 196.0f, 0.25f},     {"gems", 1319.0f, 0.4f}};
constexpr ToneEntry kCountDownSounds[] = {{"countdownNormal", 880.0f, 0.1f}, {"startWhackAMole", 1047.0f, 0.4f}};
// 392 hertz over 4 seconds is 1568 whole waves, so the end meets the start without a jump when the
// clip is repeated.
constexpr ToneEntry kMusic{"whackamole_bgm", 392.0f, 4.0f};
constexpr int kToneRate = 22050;
// Peak of the wave, a fifth of full scale.
constexpr float kToneLevel = 0.2f;

// Fills a one-channel clip with a sine wave. The sample count is cut to a whole number: "ouch" at
// 0.25 seconds gives 5512 samples from 5512.5, and a 0.2 second tone gives 4410.
std::shared_ptr<engine::AudioClip> Tone(const ToneEntry& entry) {
    const auto samples = static_cast<std::int32_t>(entry.seconds * static_cast<float>(kToneRate));
    auto clip = engine::AudioClip::Create(entry.name, samples, 1, kToneRate, false);
    std::vector<float> data(static_cast<std::size_t>(samples));
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = kToneLevel * std::sin(2.0f * std::numbers::pi_v<float> * entry.hertz * static_cast<float>(i) /
                                        static_cast<float>(kToneRate));
    clip->SetData(data, 0);
    return clip;
}

// Puts a sound table on the holder, with each tone stored under its entry's name. The game and the
// countdown get separate tables, so a name in one is not found through the other.
CharacterSoundManager* SoundTable(engine::GameObject* holder, std::span<const ToneEntry> entries) {
    auto* sounds = holder->AddComponent<CharacterSoundManager>();
    sounds->isAutoAddListener = false;
    sounds->_sounds = std::make_shared<SFXData>();
    for (const ToneEntry& entry : entries) sounds->_sounds->data.push_back({entry.name, Tone(entry)});
    return sounds;
}

// A plain picture of our own, named for what it shows.
std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    auto texture = std::make_shared<engine::Texture2D>(8, 8);
    auto sprite = engine::Sprite::Create(texture, {0.0f, 0.0f, 8.0f, 8.0f}, {0.5f, 0.5f});
    sprite->name(name);
    return sprite;
}

// A hole closes and opens: "show" opens it, "isShow" false closes it again.
std::shared_ptr<const engine::AnimatorController> HoleAnimation() {
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->name = "Hole";
        made->parameters = {{"show", engine::AnimatorControllerParameterType::Trigger},
                            {"isShow", engine::AnimatorControllerParameterType::Bool}};
        made->animationClips = {{"Closed", 0.5f, true, {}}, {"Open", 0.5f, true, {}}};
        engine::AnimatorControllerLayer layer;
        layer.name = "Base Layer";
        layer.defaultState = "Closed";
        layer.states = {
            {"Closed", "Closed", 1.0f, {engine::TransitionWhen("Open", engine::AnimatorConditionMode::If, "show")}},
            {"Open", "Open", 1.0f, {engine::TransitionWhen("Closed", engine::AnimatorConditionMode::IfNot, "isShow")}}};
        made->layers.push_back(std::move(layer));
        return std::shared_ptr<const engine::AnimatorController>(std::move(made));
    }();
    return controller;
}

// A mole's hit: the clip ends with the event "hit", which frees its hole.
std::shared_ptr<const engine::AnimatorController> MoleAnimation() {
    static const auto controller = [] {
        constexpr float kHit = 0.6f;
        auto made = std::make_shared<engine::AnimatorController>();
        made->name = "Mole";
        made->parameters = {{"hit", engine::AnimatorControllerParameterType::Trigger}};
        // The event's time is the clip's own length, both from kHit, so it fires at the end of the
        // hit. Hit doesn't loop: it plays through once and returns to Idle.
        made->animationClips = {{"Idle", 1.0f, true, {}},
                                {"Hit", kHit, false, {{kHit, "OnEventSend", std::string("hit")}}}};
        engine::AnimatorControllerLayer layer;
        layer.name = "Base Layer";
        layer.defaultState = "Idle";
        const auto back = engine::TransitionAtEnd("Idle");
        layer.states = {{"Idle", "Idle", 1.0f, {}}, {"Hit", "Hit", 1.0f, {back}}};
        // Starting from any state, the hit doesn't depend on which state the mole is in.
        layer.anyStateTransitions = {engine::TransitionWhen("Hit", engine::AnimatorConditionMode::If, "hit")};
        made->layers.push_back(std::move(layer));
        return std::shared_ptr<const engine::AnimatorController>(std::move(made));
    }();
    return controller;
}

// The download gauge of a host screen follows the float "Process".
std::shared_ptr<const engine::AnimatorController> LoadingAnimation() {
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->name = "Loading";
        // Uses the manager's own constant, so the parameter has the same name on both sides.
        made->parameters = {{WhackAMoleManager::Process, engine::AnimatorControllerParameterType::Float}};
        made->animationClips = {{"Gauge", 1.0f, true, {}}};
        engine::AnimatorControllerLayer layer;
        layer.name = "Base Layer";
        layer.states = {{"Gauge", "Gauge", 1.0f, {}}};
        made->layers.push_back(std::move(layer));
        return std::shared_ptr<const engine::AnimatorController>(std::move(made));
    }();
    return controller;
}

// Makes one mole, switched off, with its picture, animator and tap area. The kind gives the object
// its name and also indexes kMoleColours, so a new kind needs a colour at the matching place in
// that table.
void BuildMole(engine::Transform* parent, WhackAMole::Mole kind, WhackAMoleManager& manager) {
    auto* image = QuorUI::MakeWith<engine::Image>(engine::EnumName(kind), parent, kMoleSize);
    image->color(kMoleColours[static_cast<int>(kind)]);
    image->raycastTarget(false);
    engine::GameObject* object = image->gameObject();
    // Switched off before the components are added, so they don't start until the game shows the
    // mole, when their fields are set.
    object->SetActive(false);
    auto* mole = object->AddComponent<MoleController>();
    mole->game = &manager;
    mole->m_Image = image;
    mole->m_Animator = object->AddComponent<engine::Animator>();
    mole->m_Animator->runtimeAnimatorController(MoleAnimation());
    mole->m_CharacterEvent = object->AddComponent<CharacterEvent>();
    engine::Image* tap = QuorUI::MakeImage("TapArea", object->transform(), QuorUI::Fill());
    // Fully transparent but still a raycast target: it takes the taps for the mole, whose own
    // picture lets them through.
    tap->color({1.0f, 1.0f, 1.0f, 0.0f});
    mole->tap_area_Image = tap;
    mole->tap_area_Trigger = tap->gameObject()->AddComponent<engine::EventTrigger>();
}

// Makes one hole variant, switched off, with its moles and the parts of its gem effect. The
// pictures made here don't take raycasts, which leaves the moles' tap areas as the targets inside
// a hole.
void BuildHole(engine::Transform* slot, int variant, WhackAMoleManager& manager) {
    engine::RectTransform* root = QuorUI::MakeRect("Hole" + std::to_string(variant), slot, QuorUI::Fill());
    engine::GameObject* object = root->gameObject();
    object->SetActive(false);
    auto* hole = object->AddComponent<HoleController>();
    hole->game = &manager;
    hole->m_Animator = object->AddComponent<engine::Animator>();
    hole->m_Animator->runtimeAnimatorController(HoleAnimation());
    hole->hole_Image = QuorUI::MakeImage("HoleImage", root, QuorUI::Fill());
    hole->hole_Image->color({0.25f, 0.18f, 0.12f, 1.0f});
    hole->hole_Image->raycastTarget(false);
    // Made after the hole picture and before the mouth, so a mole draws over the hole while the
    // mouth covers its lower part. Changing this order breaks the look of a mole rising out of the
    // ground.
    engine::RectTransform* moles = QuorUI::MakeRect("Moles", root, kMoles);
    // Creation order is also child order under mole_parent, with the gem mole first.
    for (WhackAMole::Mole kind :
         {WhackAMole::Mole::GemQuibb, WhackAMole::Mole::Quibb, WhackAMole::Mole::Pira, WhackAMole::Mole::Dovo})
        BuildMole(moles, kind, manager);
    hole->mole_parent = moles;
    hole->mouth_Image = QuorUI::MakeImage("Mouth", root, kMouth);
    hole->mouth_Image->color({0.15f, 0.1f, 0.05f, 1.0f});
    hole->mouth_Image->raycastTarget(false);
    engine::Image* finger = QuorUI::MakeImage("Finger", root, kFinger);
    finger->sprite(engine::Resources::Load<engine::Sprite>("UI/Icons/finger"));
    finger->raycastTarget(false);
    finger->gameObject()->SetActive(false);
    hole->fingerObj = finger->gameObject();
    engine::Image* gem = QuorUI::MakeImage("Gem", root, kGem);
    gem->raycastTarget(false);
    gem->color({0.3f, 0.9f, 1.0f, 1.0f});
    gem->gameObject()->SetActive(false);
    hole->gem_Transform = gem->rectTransform();
    // A bare rectangle without a picture; it only marks a position.
    hole->gem_middle_Transform = QuorUI::MakeRect("GemMiddle", root, kGemMiddle);
    // The particles sit where the gem starts, both being placed by kGem.
    hole->fx = QuorUI::MakeRect("Fx", root, kGem)->gameObject()->AddComponent<engine::ParticleSystem>();
}

// Makes the slots with both variants in each, 16 holes and 64 moles in all, and returns the slots
// in index order.
std::vector<engine::Ref<engine::Transform>> BuildBoard(engine::Transform* canvas, WhackAMoleManager& manager) {
    std::vector<engine::Ref<engine::Transform>> slots;
    for (int s = 0; s < kSlots; ++s) {
        // Centres the row on zero: columns 0 to 3 become -1.5, -0.5, 0.5 and 1.5. Slot 6 has
        // column 0.5 and row 1, which puts it at x = 140 and y = 120 - 320 = -200.
        const float column = static_cast<float>(s % kSlotsPerRow) - (kSlotsPerRow - 1) / 2.0f;
        // Whole-number division on purpose: slots 0 to 3 give row 0 and slots 4 to 7 give row 1.
        const float row = static_cast<float>(s / kSlotsPerRow);
        engine::RectTransform* slot =
            QuorUI::MakeRect("Slot" + std::to_string(s), canvas,
                             QuorUI::At({column * kSlotSpacing.x, kBoardY - row * kSlotSpacing.y}, kSlotSize));
        for (int v = 0; v < kVariants; ++v) BuildHole(slot, v, manager);
        slots.emplace_back(slot);
    }
    return slots;
}

// Makes the gem counter and links it both ways with the manager. It is off while its parts are
// added and on again at the end, so GemController starts with its fields filled.
void BuildCounter(engine::Transform* canvas, WhackAMoleManager& manager) {
    engine::RectTransform* root = QuorUI::MakeRect("GemCounter", canvas, kCounter);
    root->gameObject()->SetActive(false);
    auto* counter = root->gameObject()->AddComponent<GemController>();
    counter->game = &manager;
    manager.gemCounter = counter;
    // The three parts stand at x = -100, -35 and 30, which leaves the right end of the counter to
    // the number.
    for (int i = 0; i < 3; ++i) {
        auto* part =
            QuorUI::MakeImage("Part" + std::to_string(i), root,
                              QuorUI::At({-100.0f + kGemSlotStep * static_cast<float>(i), 0.0f}, kGemSlotSize));
        part->color({0.3f, 0.9f, 1.0f, 1.0f});
        part->raycastTarget(false);
        counter->gems.emplace_back(part->rectTransform());
    }
    counter->gem_Text = QuorUI::MakeText("GemText", root, kGemText, "0");
    counter->gem_Text->raycastTarget(false);
    root->gameObject()->SetActive(true);
}

// Makes one language's set of level badges and appends them to the caller's list, so badge n is at
// index n - 1. They fill the same rectangle and lie on top of each other. The container is
// returned switched off.
engine::GameObject* BuildBadges(engine::Transform* canvas, const std::string& name,
                                std::vector<engine::Ref<engine::Image>>& badges) {
    engine::RectTransform* root = QuorUI::MakeRect(name, canvas, kBadges);
    for (int i = 0; i < kLevelBadges; ++i) {
        engine::Image* badge = QuorUI::MakeImage("Level" + std::to_string(i + 1), root, QuorUI::Fill());
        badge->sprite(Picture(name + std::to_string(i + 1)));
        badges.emplace_back(badge);
    }
    root->gameObject()->SetActive(false);
    return root->gameObject();
}

// The controller sits on the holder, which stays active, while the visible panel below it is what
// gets hidden. The start text and the end part share that panel.
void BuildBonus(engine::Transform* canvas, WhackAMoleManager& manager) {
    engine::RectTransform* holder = QuorUI::MakeRect("Bonus", canvas, QuorUI::Fill());
    auto* panel = holder->gameObject()->AddComponent<WhackAMole::WhackAMoleBonusPanelController>();
    panel->game = &manager;
    engine::Image* root = QuorUI::MakeImage("BonusPanel", holder, kBonus);
    panel->root = root->gameObject();
    panel->effect_Image = QuorUI::MakeImage("Effect", root->rectTransform(), kBonusEffect)->rectTransform();
    panel->start_part = QuorUI::MakeText("Start", root->rectTransform(), QuorUI::Fill(), "Tap the gems!")->gameObject();
    engine::RectTransform* end = QuorUI::MakeRect("End", root->rectTransform(), QuorUI::Fill());
    panel->end_part = end->gameObject();
    panel->bonus_end_Text = QuorUI::MakeText("Gems", end, kBonusText);
    // Called last, once the parts it may touch have been assigned.
    panel->Hide();
    manager.bonus_WhackAMoleBonusPanelController = panel;
}

// Makes the countdown with its component on the holder, so that it stays active while the dark
// screen below is off. The number is made after the burst and so draws in front of it.
void BuildCountDown(engine::Transform* canvas) {
    engine::RectTransform* holder = QuorUI::MakeRect("CountDown", canvas, QuorUI::Fill());
    auto* countdown = holder->gameObject()->AddComponent<CountDownPanel>();
    engine::Image* screen = QuorUI::MakeImage("Panel", holder, QuorUI::Fill());
    screen->color({0.0f, 0.0f, 0.0f, 0.4f});
    countdown->countdownPanel = screen->gameObject();
    countdown->countdownEffectImage = QuorUI::MakeImage("Burst", screen->rectTransform(), kCountDownBurst);
    countdown->countdownEffectRect = countdown->countdownEffectImage->rectTransform();
    countdown->countdownNumberImage = QuorUI::MakeImage("Number", screen->rectTransform(), kCountDownNumber);
    countdown->countdownNumberRect = countdown->countdownNumberImage->rectTransform();
    // The index is the number shown: image 3 is the first figure of the count and image 0 the
    // start image. The Chinese list has to keep the same order and length.
    for (int i = 0; i < kCountDownImages; ++i) {
        countdown->countdownImg.push_back(
            engine::Resources::Load<engine::Sprite>(std::string(kCountdownFolder) + std::to_string(i)));
        countdown->countdownImgChinese.push_back(Picture("count_zh" + std::to_string(i)));
    }
    countdown->sfx_CharacterSoundManager = SoundTable(holder->gameObject(), kCountDownSounds);
    screen->gameObject()->SetActive(false);
}

// Makes the manager outside the canvas and its visible parts on it, from the background at the
// back to the loading layer in front.
void BuildManager(engine::Transform* canvas) {
    engine::GameObject* object = engine::GameObject::Create("WhackAMoleManager");
    // Stays off until the last line: the manager's Awake then finds its scene fields filled, the
    // sounds included. New fields have to be set before it is switched on.
    object->SetActive(false);
    auto* manager = object->AddComponent<WhackAMoleManager>();
    manager->mainBackground = QuorUI::MakeImage("Background", canvas, QuorUI::Fill());
    manager->mainBackground->color({0.55f, 0.8f, 0.45f, 1.0f});
    manager->mainBackground->raycastTarget(false);
    manager->hole_list = BuildBoard(canvas, *manager);
    BuildCounter(canvas, *manager);
    manager->level_Container = BuildBadges(canvas, "LevelBadges", manager->level_Images);
    manager->level_Container_Chinese = BuildBadges(canvas, "LevelBadgesChinese", manager->level_Images_Chinese);
    manager->countdown_Image = QuorUI::MakeImage("Countdown", canvas, kCountdown);
    manager->countdown_Image->gameObject()->SetActive(false);
    // Digit i goes in at index i, so the lists can be indexed by the number to show.
    for (int i = 0; i < kDigits; ++i) {
        manager->level_Sprites.push_back(Picture(std::to_string(i)));
        manager->level_Sprites_Chinese.push_back(Picture("zh" + std::to_string(i)));
    }
    engine::Button* next = QuorUI::MakeButton("ContinueButton", canvas, kContinue);
    next->gameObject()->SetActive(false);
    manager->continue_Button = next;
    BuildBonus(canvas, *manager);
    // The white cover shows until the content's board is set; it takes no taps.
    engine::Image* white = QuorUI::MakeImage("WhitePanel", canvas, QuorUI::Fill());
    white->raycastTarget(false);
    manager->whitePanel = white->gameObject();
    engine::GameObject* loading = QuorUI::MakeRect("Loading", canvas, QuorUI::Fill())->gameObject();
    manager->loading_Animator = loading->AddComponent<engine::Animator>();
    manager->loading_Animator->runtimeAnimatorController(LoadingAnimation());
    manager->sfx = SoundTable(object, kGameSounds);
    manager->soundDefault = {Tone(kMusic)};
    object->SetActive(true);
}

// Makes the game's template object: a root without a parent, stretched, that carries the activity
// component.
engine::GameObject* BuildGame() {
    engine::RectTransform* root = QuorUI::MakeRect("WhackAMole", nullptr, kLayout);
    QuorUI::Stretch(root);
    root->gameObject()->AddComponent<WhackAMole::WhackAMoleActivity>();
    return root->gameObject();
}

} // namespace

// Puts the scene together from back to front. The manager's pieces come first, then the game's own
// layer, the subtitles and the countdown; the home skip button is added after the countdown, so
// the dark screen doesn't cover it. The activity comes last, when the pieces it plays with exist.
void Build(engine::Scene) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("WhackAMoleCanvas", 0, kLayout);
    engine::Transform* root = canvas->transform();
    BuildManager(root);
    engine::RectTransform* games = QuorUI::MakeRect("GameCanvas", root, QuorUI::Fill());
    CardGameScene::BuildSubtitles(root);
    BuildCountDown(root);
    ActivitySceneParts::AddHomeSkip(root, kSkip, kSkipAt);
    ActivitySceneParts::AddActivity<SceneWhackAMoleActivity>(games->gameObject());
}

// Ties kTemplate to BuildGame; Module lists the same constant, so the two names can't drift apart.
void RegisterTemplates() { engine::ObjectTemplate::FindOrRegister(kTemplate, BuildGame); }

// The scene name is taken from the SceneName enum, so renaming the enum entry changes it here as
// well.
GameModule Module() {
    return {.name = "WhackAMole",
            .scene = engine::EnumName(SceneName::WhackAMole),
            .build = &Build,
            .gameTypes = {"WHACK_A_MOLE"},
            .templates = {kTemplate},
            .registerTemplates = &RegisterTemplates};
}

} // namespace WhackAMoleScene
