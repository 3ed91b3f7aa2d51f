/*
 * Builds a one-card flash card screen in code and reports its score when the player presses Done.
 * Template registers the builder, which creates the canvas, the manager, the card and the button,
 * and ties the button to Finish. Whoever opens the game passes a callback to Init before the
 * button is pressed; Finish hands it the score.
 */
#include "playroom/games/FlashCardGameManager.h"

#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <utility>

namespace FlashCardGame {
namespace {

// A card in the middle of a 1280 x 720 layout over the room, the done button below it.
constexpr QuorUI::RectLayout kCard = QuorUI::At({0.0f, 40.0f}, {360.0f, 420.0f});
// The picture and the word are children of the card, so their positions are relative to it and
// they move with it. The button is placed on the canvas itself.
constexpr QuorUI::RectLayout kPicture = QuorUI::At({0.0f, 40.0f}, {260.0f, 260.0f});
constexpr QuorUI::RectLayout kWord = QuorUI::At({0.0f, -150.0f}, {320.0f, 70.0f});
constexpr QuorUI::RectLayout kDone = QuorUI::At({0.0f, -260.0f}, {220.0f, 80.0f});
constexpr int kWordFont = 48;
constexpr int kDoneFont = 32;
constexpr int kOrder = 10;
// The card's one word, with its picture of the built-in tour pictures.
constexpr const char* kCardWord = "apple";
constexpr const char* kCardPicture = "Scenes/Games/VorlexTour/Pictures/apple";
constexpr engine::Color kDoneColour{0.2f, 0.65f, 0.3f, 1.0f};

engine::GameObject* BuildFlashCardCanvas() {
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("FlashCardCanvas", kOrder);
    engine::GameObject* managerObject = engine::GameObject::Create("GameManager");
    // The manager sits under the canvas, so it goes away when the canvas object is destroyed.
    managerObject->transform()->SetParent(canvas->transform(), false);
    auto* manager = managerObject->AddComponent<GameManager>();
    engine::Image* card = QuorUI::MakeImage("Card", canvas->transform(), kCard);
    card->sprite(engine::Resources::Load<engine::Sprite>("UI/Button"));
    QuorUI::MakeImage("Picture", card->transform(), kPicture)
        ->sprite(engine::Resources::Load<engine::Sprite>(kCardPicture));
    engine::Text* word = QuorUI::MakeCentredLabel("Word", card->transform(), kWord, kWordFont, kCardWord);
    word->color(engine::Color::black());
    engine::Button* done = QuorUI::MakeButton("DoneButton", canvas->transform(), kDone);
    // The cast is unchecked and relies on MakeButton giving the button an Image as its target
    // graphic.
    auto* doneImage = static_cast<engine::Image*>(done->targetGraphic());
    doneImage->sprite(engine::Resources::Load<engine::Sprite>("UI/Button"));
    doneImage->color(kDoneColour);
    QuorUI::MakeCentredLabel("Text", done->transform(), QuorUI::Fill(), kDoneFont, "Done")
        ->color(engine::Color::white());
    // There is a single card, already visible when the screen opens, so Done reports a score of 1.
    // The listener reads the field at the click, so a later change to it would count.
    manager->cardsSeen = 1;
    done->onClick().AddListener(manager, [manager] { manager->Finish(manager->cardsSeen); });
    return canvas->gameObject();
}

} // namespace

engine::ObjectTemplate GameManager::Template() {
    return engine::ObjectTemplate::FindOrRegister(kTemplate, &BuildFlashCardCanvas);
}

// Keeps one callback; a second call replaces the first.
void GameManager::Init(std::function<void(std::int32_t score)> onFinish) { onFinish_ = std::move(onFinish); }

void GameManager::Finish(std::int32_t score) {
    // The member is emptied before the call, so a second press of Done does not report the score
    // again. It also lets the callback call Init for another round without its new callback being
    // cleared afterwards.
    auto finished = std::exchange(onFinish_, nullptr);
    QuorSafetyAction::SafeInvoke(finished, score);
}

} // namespace FlashCardGame
