/*
 * Builds the word card's canvas and plays its life from showing to removal. The template wires the
 * card's parts to public references and leaves the object inactive; Show places, fills and
 * activates it, and Hide starts the closing animation and a timed destroy. A hidden card is
 * destroyed, so showing another word after that takes a new instance.
 */
#include "playroom/room/CardCanvasManager.h"

#include "foundation/ui/UiBuild.h"
#include "foundation/utility/HelperExtension.h"
#include "learning/Effect2DManager.h"
#include "playroom/world/Environment3DSeam.h"
#include "playroom/world/GameControllerSeam.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/media/AnimatorController.h"

#include <utility>

namespace Zerezore3V {
namespace {

// The card at the bottom middle of a 1280 x 720 layout: its body, the picture over the word.
constexpr QuorUI::RectLayout kCardBody = QuorUI::At({0.0f, -160.0f}, {220.0f, 240.0f});
constexpr QuorUI::RectLayout kCardPicture = QuorUI::At({0.0f, 30.0f}, {160.0f, 160.0f});
constexpr QuorUI::RectLayout kCardWord = QuorUI::At({0.0f, -90.0f}, {200.0f, 50.0f});
constexpr int kCardFont = 36;
constexpr int kCardOrder = 5;

// The card's animation: "Show" and "Hide", a second each, played by name.
std::shared_ptr<const engine::AnimatorController> CardController() {
    // Built on the first call and then shared, so all cards point at the same controller and none
    // may change it, hence the const.
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->name = "CardCanvas";
        made->animationClips = {{"Show", 1.0f, false, {}}, {"Hide", 1.0f, false, {}}};
        made->layers.push_back({"Base Layer", "Show", {{"Show", "Show", 1.0f, {}}, {"Hide", "Hide", 1.0f, {}}}, {}});
        return std::shared_ptr<const engine::AnimatorController>(made);
    }();
    return controller;
}

engine::GameObject* BuildCardCanvas() {
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("CardCanvas", kCardOrder);
    auto* card = canvas->gameObject()->AddComponent<CardCanvasManager>();
    card->canvas = canvas;
    card->parentRectTransform = static_cast<engine::RectTransform*>(canvas->transform());
    engine::Image* body = QuorUI::MakeImage("Card", canvas->transform(), kCardBody);
    body->sprite(engine::Resources::Load<engine::Sprite>("UI/Button"));
    // Despite its name this is the rectangle of the whole body. Show moves it, and the picture and
    // word follow as its children.
    card->wordImageRect = static_cast<engine::RectTransform*>(body->transform());
    card->wordImage = QuorUI::MakeImage("Picture", body->transform(), kCardPicture);
    card->wordText1 = QuorUI::MakeText("Word", body->transform(), kCardWord);
    card->wordText1->fontSize(kCardFont);
    card->wordText1->color(engine::Color::black());
    card->wordAnim1 = body->gameObject()->AddComponent<engine::Animator>();
    card->wordAnim1->runtimeAnimatorController(CardController());
    card->test = engine::Resources::Load<engine::Sprite>("UI/Icons/play");
    // The template stays inactive so that nothing appears before Show fills it in.
    canvas->gameObject()->SetActive(false);
    return canvas->gameObject();
}

} // namespace

engine::ObjectTemplate CardCanvasManager::Template() {
    return engine::ObjectTemplate::FindOrRegister(kTemplate, &BuildCardCanvas);
}

void CardCanvasManager::Awake() {
    if (!canvas) return;
    if (auto* effects = engine::Object::FindObjectOfType<Effect2DManager>())
        effects->targetCamera = canvas->worldCamera();
}

void CardCanvasManager::Show(const std::string& word, std::shared_ptr<engine::Sprite> wordSprite) {
    const auto& character = GameControllerSeam::selectedCharacter;
    const auto& camera = Environment3DSeam::camera3d;
    if (character && camera && parentRectTransform && wordImageRect) {
        // Only x comes from the character; y keeps its layout value. A character seen at x 200
        // puts the card at (200, -160). If a reference is missing, the card shows where it last
        // stood.
        const engine::Vector2 at = HelperExtension::WorldToAnchorPosition(character->transform()->position(),
                                                                          camera.get(), parentRectTransform.get());
        wordImageRect->anchoredPosition({at.x, wordImageRect->anchoredPosition().y});
    }
    // The animator sits on a child of this object, so the object is activated before Play is
    // called.
    gameObject()->SetActive(true);
    if (wordText1) wordText1->text(word);
    if (wordImage) wordImage->sprite(std::move(wordSprite));
    if (wordAnim1) wordAnim1->Play("Show");
}

void CardCanvasManager::Hide() {
    // An inactive card is left as it is, neither animated nor destroyed.
    if (!gameObject()->activeSelf()) return;
    if (wordAnim1) wordAnim1->Play("Hide");
    StartCoroutine(DestroyLater());
}

engine::IEnumerator CardCanvasManager::DestroyLater() {
    // The delay equals the length of the "Hide" clip. If the clip gets longer, raise the delay
    // too, or the card vanishes before its animation ends.
    co_await engine::WaitForSeconds(kDestroyDelay);
    engine::Object::Destroy(gameObject());
}

} // namespace Zerezore3V
