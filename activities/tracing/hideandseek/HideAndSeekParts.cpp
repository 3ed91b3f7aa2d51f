/*
 * Builds the hunt's objects in code and wires them to the manager. BuildHideAndSeek creates the
 * manager, its spots and the arrow, then calls the three canvas builders in an order that matters,
 * since the play button's panel takes over the hint panel made earlier. Both component holders
 * stay inactive until their references are set. Pieces that appear during play, such as the spots,
 * hint strip, word panel and congratulation, start hidden, and the manager or the panel switches
 * them on.
 */
#include "activities/tracing/hideandseek/HideAndSeekParts.h"

#include "activities/tracing/hideandseek/FollowScripts.h"
#include "activities/tracing/hideandseek/HideAndSeekManager.h"
#include "activities/tracing/hideandseek/HideAndSeekPanel.h"
#include "activities/tracing/hideandseek/HintData.h"
#include "activities/tracing/hideandseek/ItemHideAndSeek.h"
#include "activities/tracing/hideandseek/PointerArrow.h"
#include "activities/tracing/playroomgames/GameParts.h"

#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <string>

namespace HideAndSeek {
namespace {

// On the playroom's 1280 x 720 canvas: the play button at the bottom right,
// the hint strip down the left side with the counts above it, the word panel
// and the congratulation in the middle.
constexpr QuorUI::RectLayout kPlay = QuorUI::At({440.0f, -300.0f}, {140.0f, 100.0f});
// The positions are centres, so the panel spans x from -630 to -470, just inside the canvas edge
// at -640.
constexpr QuorUI::RectLayout kHintPanel = QuorUI::At({-550.0f, 0.0f}, {160.0f, 560.0f});
// Within the panel's height of 560 the counts take y from 225 to 275 and the strip from -270 to
// 210, which leaves a gap of 15 between them.
constexpr QuorUI::RectLayout kCounts = QuorUI::At({0.0f, 250.0f}, {160.0f, 50.0f});
// The two labels span x from -75 to -5 and from 5 to 75, side by side within the 160 of the counts
// row.
constexpr QuorUI::RectLayout kRemaining = QuorUI::At({-40.0f, 0.0f}, {70.0f, 50.0f});
constexpr QuorUI::RectLayout kTotal = QuorUI::At({40.0f, 0.0f}, {70.0f, 50.0f});
constexpr QuorUI::RectLayout kStrip = QuorUI::At({0.0f, -30.0f}, {160.0f, 480.0f});
// Five entries need at least 700 units of height and the strip shows 480, which is why it has to
// scroll.
constexpr engine::Vector2 kHintEntry{140.0f, 140.0f};
constexpr QuorUI::RectLayout kWordPanel = QuorUI::At({0.0f, 40.0f}, {420.0f, 400.0f});
// In the 400 high word panel the picture takes y from -110 to 190 and the word from -195 to -125,
// so they do not overlap.
constexpr QuorUI::RectLayout kWordPicture = QuorUI::At({0.0f, 40.0f}, {300.0f, 300.0f});
constexpr QuorUI::RectLayout kWordText = QuorUI::At({0.0f, -160.0f}, {400.0f, 70.0f});
constexpr QuorUI::RectLayout kCongrate = QuorUI::At({0.0f, 0.0f}, {700.0f, 200.0f});
constexpr float kFindDistance = 1.5f; // room units from a spot's centre
// Seconds until the help arrow may appear, handed to the manager as maxTime.
constexpr float kHelpAfter = 20.0f;
constexpr std::int32_t kWords = 5;
constexpr float kSpotHeight = 1.0f; // the picture floats above its spot
constexpr const char* kIntroduction = "Let's play hide and seek! Walk around and find the hidden pictures.";
// Fully transparent, for the input blocker that has to cover the canvas without being seen.
constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr int kWordFont = 48;
// The play button's name, on two lines inside it.
constexpr int kButtonFont = 32;
// The play button is our rounded button picture in a deep green, dark enough for its white name.
constexpr engine::Color kButtonColour{0.2f, 0.55f, 0.25f, 1.0f};

// The entry is made inactive, and SetupHint switches it on only after giving it its word and
// picture.
engine::GameObject* BuildHintEntry() {
    engine::RectTransform* rect = QuorUI::MakeRect("HintItem", nullptr, kHintEntry);
    auto* hint = rect->gameObject()->AddComponent<HintData>();
    hint->imag = QuorUI::MakeImage("Picture", rect, QuorUI::Fill());
    hint->imag->raycastTarget(false);
    rect->gameObject()->SetActive(false);
    return rect->gameObject();
}

engine::GameObject* BuildSmoke() {
    engine::GameObject* smoke = engine::GameObject::Create("Smoke");
    smoke->AddComponent<engine::ParticleSystem>();
    return smoke;
}

engine::GameObject* BuildSmokeRect() {
    // As large as a hint entry, over which the manager centres it.
    engine::RectTransform* rect = QuorUI::MakeRect("SmokeRect", nullptr, kHintEntry);
    rect->gameObject()->AddComponent<engine::ParticleSystem>();
    return rect->gameObject();
}

void BuildHintStrip(HideAndSeekManager& manager, engine::Transform* canvas) {
    engine::RectTransform* panel = QuorUI::MakeRect("HintPanel", canvas, kHintPanel);
    manager.hintPanel = panel->gameObject();
    // The state names must match those the manager plays in StretchHintPanel; a renamed state has
    // to change in both places.
    manager.hintAnim = GameParts::AddStateAnimator(panel->gameObject(), {"Idle", "Stretch", "Shrink"});
    engine::RectTransform* counts = QuorUI::MakeRect("Counts", panel, kCounts);
    // This label shows the number of entries in the strip and the next one the number of words
    // loaded; both are filled in by the manager.
    manager.currentHintItemCount = QuorUI::MakeCentredLabel("Remaining", counts, kRemaining, kWordFont);
    manager.totalText = QuorUI::MakeCentredLabel("Total", counts, kTotal, kWordFont);
    engine::RectTransform* view = QuorUI::MakeRect("HintStrip", panel, kStrip);
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal(false);
    engine::RectTransform* content = QuorUI::MakeRect("Content", view, QuorUI::Fill());
    // With pivot and anchors at the top edge the content keeps the strip's width and grows
    // downwards as entries are added, so the first entry stays at the top.
    content->anchorMin({0.0f, 1.0f});
    content->pivot({0.5f, 1.0f});
    content->sizeDelta({0.0f, 0.0f});
    auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    // Entries keep their own height of 140, and the fitter below sizes the content to their sum.
    // Without that height the scroll view would have nothing to scroll.
    layout->childControlHeight(false);
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->content(content);
    manager.scrollRectHint = scroll;
    manager.hintContent = content;
    // The manager gets a template rather than an object, as it makes one entry for each placed
    // word.
    manager.itemClone = engine::ObjectTemplate("HintItem", &BuildHintEntry);
    manager.smokeFXRect = engine::ObjectTemplate("SmokeRect", &BuildSmokeRect);
    // Stays hidden until the panel starts the hunt after the countdown.
    panel->gameObject()->SetActive(false);
}

void BuildPanels(HideAndSeekManager& manager, engine::Transform* canvas) {
    engine::RectTransform* word = QuorUI::MakeRect("WordPanel", canvas, kWordPanel);
    manager.showImage = QuorUI::MakeImage("Picture", word, kWordPicture);
    manager.showImage->raycastTarget(false);
    manager.showWord = QuorUI::MakeCentredLabel("Word", word, kWordText, kWordFont);
    manager.wordPanel = word->gameObject();
    // Popup and Popout are the names the manager plays on this animator and on the
    // congratulation's.
    manager.wordPanelAnim = GameParts::AddStateAnimator(word->gameObject(), {"Idle", "Popup", "Popout"});
    word->gameObject()->SetActive(false);
    engine::Text* congrate = QuorUI::MakeCentredLabel("Congrate", canvas, kCongrate, kWordFont);
    congrate->text("Well done! You found them all!");
    // The animator sits on the label itself, because the manager shows and hides the
    // congratulation through the animator's own object.
    manager.congrateAnim = GameParts::AddStateAnimator(congrate->gameObject(), {"Idle", "Popup", "Popout"});
    congrate->gameObject()->SetActive(false);
    manager.confettiFX =
        QuorUI::MakeRect("Confetti", canvas, QuorUI::Fill())->gameObject()->AddComponent<engine::ParticleSystem>();
    manager.confettSFX = engine::Resources::Load<engine::AudioClip>("Sounds/SFX/celebrate");
}

// Needs BuildHintStrip to have run, as it copies the manager's hint panel. It also links panel and
// manager both ways: the panel starts the hunt, and the manager reports its end to the panel.
HideAndSeekPanel* BuildPlayButton(HideAndSeekManager& manager, engine::Transform* canvas) {
    engine::GameObject* holder = engine::GameObject::Create("HideAndSeekPanel");
    // Inactive until all links are set, so that Start finds the button to which it adds its
    // listener and whose visibility it decides.
    holder->SetActive(false);
    auto* panel = holder->AddComponent<HideAndSeekPanel>();
    panel->playButton = QuorUI::MakeButton("HideAndSeekButton", canvas, kPlay);
    // The cast relies on MakeButton giving the button an Image as its target graphic.
    auto* picture = static_cast<engine::Image*>(panel->playButton->targetGraphic());
    picture->sprite(engine::Resources::Load<engine::Sprite>("UI/Button"));
    picture->color(kButtonColour);
    QuorUI::MakeCentredLabel("Text", panel->playButton->transform(), QuorUI::Fill(), kButtonFont, "Hide & Seek")
        ->color(engine::Color::white());
    // Unlike the pictures, the blocker keeps its raycast target, so while active it takes the
    // touches over the canvas. PlayGame switches it on and the start of the hunt switches it off.
    engine::Image* blocker = QuorUI::MakeImage("InputBlocker", canvas, QuorUI::Fill());
    blocker->color(kClear);
    blocker->gameObject()->SetActive(false);
    panel->inputBlocker = blocker->gameObject();
    panel->hintPanel = manager.hintPanel;
    panel->hideAndSeekManager = &manager;
    manager.hideAndSeekPanel = panel;
    holder->SetActive(true);
    return panel;
}

} // namespace

HideAndSeekManager* BuildHideAndSeek(engine::Transform* canvas, const std::vector<engine::Vector3>& spots) {
    engine::GameObject* holder = engine::GameObject::Create("HideAndSeekManager");
    // Keeps the manager from running while its references are still being filled in.
    holder->SetActive(false);
    auto* manager = holder->AddComponent<HideAndSeekManager>();
    manager->messageIntro = kIntroduction;
    manager->length = kFindDistance;
    manager->maxTime = kHelpAfter;
    manager->itemsAmount = kWords;
    manager->smokeFX = engine::ObjectTemplate("Smoke", &BuildSmoke);
    // Each position becomes one spot; with no positions the manager has nowhere to hide a picture
    // and ends the hunt at once.
    for (std::size_t i = 0; i < spots.size(); ++i) {
        engine::GameObject* spot = engine::GameObject::Create("Spot" + std::to_string(i));
        // The spots must be direct children of the manager's object, where GetAllPosition looks
        // for them. The holder is not moved here, so a local position equals the room position.
        spot->transform()->SetParent(holder->transform(), false);
        spot->transform()->localPosition(spots[i]);
        engine::GameObject* picture = engine::GameObject::Create("Picture");
        picture->transform()->SetParent(spot->transform(), false);
        // The picture is a separate child, raised above the spot: a spot at (2, 0, 3) shows its
        // picture at (2, 1, 3).
        picture->transform()->localPosition({0.0f, kSpotHeight, 0.0f});
        auto* item = spot->AddComponent<ItemHideAndSeek>();
        item->hideAndSeekManager = manager;
        item->spr = picture->AddComponent<engine::SpriteRenderer>();
        item->spriteLookat = picture->transform();
        item->interacItem = spot->transform();
        // Hidden until SetupHint gives the spot a word and a picture.
        spot->SetActive(false);
    }
    engine::GameObject* arrow = engine::GameObject::Create("PointerArrow");
    auto* pointer = arrow->AddComponent<PointerArrow>();
    // The outer object follows the character and stays active, while only its child is switched on
    // and off. The position is thus kept current while the arrow is hidden, and it appears beside
    // the character.
    arrow->AddComponent<FollowScripts>();
    engine::GameObject* shown = engine::GameObject::Create("Arrow");
    shown->transform()->SetParent(arrow->transform(), false);
    shown->SetActive(false);
    pointer->arrow = shown;
    manager->pointerArrow = pointer;
    BuildHintStrip(*manager, canvas);
    BuildPanels(*manager, canvas);
    BuildPlayButton(*manager, canvas);
    holder->SetActive(true);
    return manager;
}

} // namespace HideAndSeek
