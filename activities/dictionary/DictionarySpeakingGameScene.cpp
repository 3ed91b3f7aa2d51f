/*
 * Registers an object template for a word-card game (background, picture, word and speak button)
 * and builds the scene that holds a copy of it. Build first runs the shared card scene, because
 * the copy needs the canvas of the activity component added there, and then gives that activity
 * the copy's manager. Registration and look-up share the key kTemplate.
 */
#include "activities/dictionary/DictionarySpeakingGameScene.h"
#include "activities/dictionary/DicGamifyManager.h"
#include "activities/dictionary/DictionaryGamifyActivityManager.h"

#include "activities/frame/CardGameScene.h"

#include "speechscreens/buttons/SpeakButtonTemplates.h"
#include "speechscreens/buttons/SttButton.h"

#include "backend/scenes/SceneName.h"
#include "foundation/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace DictionarySpeakingGameScene {

namespace {

// The card's picture above its word, the speak button below.
constexpr QuorUI::RectLayout kPicture = QuorUI::At({0.0f, 80.0f}, {360.0f, 360.0f});
// With positions read as centres, the picture covers y from -100 to 260 and the word from -190 to
// -110. That leaves 10 units between them, so a taller picture has to move up or the word down.
constexpr QuorUI::RectLayout kWord = QuorUI::At({0.0f, -150.0f}, {600.0f, 80.0f});
constexpr engine::Vector2 kSpeakButtonAt{0.0f, -260.0f};
constexpr engine::Color kBackground{0.95f, 0.92f, 0.80f};

engine::GameObject* BuildGame() {
    engine::RectTransform* root =
        QuorUI::MakeRect("DictionarySpeaking", nullptr, {CardGameScene::kWidth, CardGameScene::kHeight});
    QuorUI::Stretch(root);
    auto* game = root->gameObject()->AddComponent<DicGamify::DicGamifyManager>();
    engine::Image* background = QuorUI::MakeImage("Background", root, QuorUI::Fill());
    background->sprite(CardGameScene::PlainSprite(kBackground));
    // The background fills the root, so it is kept out of pointer raycasts, as are the picture and
    // the word.
    background->raycastTarget(false);
    game->backgroundImage = background;
    game->cardImage = QuorUI::MakeImage("Picture", root, kPicture);
    game->cardImage->raycastTarget(false);
    game->cardText = QuorUI::MakeText("Word", root, kWord, "");
    game->cardText->raycastTarget(false);
    SttButton* button = SpeakButtonTemplates::MakeSttButton("SttButton", root, kSpeakButtonAt);
    // Stored inactive in the template, so a fresh copy shows no speak button until something
    // switches it on.
    button->gameObject()->SetActive(false);
    game->sttButton = button;
    return root->gameObject();
}

} // namespace

void Build(engine::Scene) {
    DictionaryGamifyActivityManager* activity = nullptr;
    // CardGameScene::Build calls this before it returns, so capturing the local by reference holds
    // and activity is set for the lines below.
    CardGameScene::Build([&activity](engine::GameObject& object) -> ActivityBehaviour* {
        activity = object.AddComponent<DictionaryGamifyActivityManager>();
        return activity;
    });
    // Must follow CardGameScene::Build, which sets the wrapper's baseCanvas to the game layer
    // after the callback returns.
    engine::GameObject* game =
        engine::Object::Instantiate(engine::ObjectTemplate::Find(kTemplate), activity->GetBaseCanvas()->transform());
    activity->dicGamifyManager = game->GetComponent<DicGamify::DicGamifyManager>();
}

void RegisterTemplate() { engine::ObjectTemplate::FindOrRegister(kTemplate, BuildGame); }

GameModule Module() {
    return {.name = "DIC_GAMIFY",
            .scene = engine::EnumName(SceneName::DictionarySpeakingGame),
            .build = &Build,
            .gameTypes = {"DIC_GAMIFY"},
            .templates = {kTemplate},
            .registerTemplates = &RegisterTemplate};
}

} // namespace DictionarySpeakingGameScene
