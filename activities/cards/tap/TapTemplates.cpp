/*
 * Builds the tap game's object and describes the game to the module list. One object carries both
 * TapActivity and TapLiveActivity, so the lesson and the live class share a template.
 */
#include "activities/cards/tap/TapTemplates.h"
#include "activities/frame/PictureAnswerScene.h"
#include "activities/cards/tap/TapActivity.h"
#include "activities/cards/tap/TapLiveActivity.h"

#include "backend/scenes/SceneName.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace TapTemplates {

namespace {

constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
// The end sound and the music of sets without their own, from the built-in sounds.
constexpr const char* kCompleteSound = "Sounds/SFX/success";
constexpr const char* kDefaultMusic[] = {"Sounds/BGM/bgm_speech", "Sounds/BGM/bgm_play"};

engine::GameObject* BuildTap() {
    engine::RectTransform* root = QuorUI::MakeRect("Tap", nullptr, kLayout);
    QuorUI::Stretch(root);
    // The picture fills the game, so the buttons placed over the game's rectangle cover its parts.
    engine::Image* picture = QuorUI::MakeImage("Picture", root, QuorUI::Fill());
    // The picture lets taps through, so it never catches one meant for a button.
    picture->raycastTarget(false);
    auto* game = root->gameObject()->AddComponent<TapActivity>();
    game->backgroundImage = picture;
    game->soundComplete = engine::Resources::Load<engine::AudioClip>(kCompleteSound);
    // A clip that does not load is left out, so the list may end up shorter or empty; TapActivity
    // then starts no default music.
    for (const char* music : kDefaultMusic)
        if (auto clip = engine::Resources::Load<engine::AudioClip>(music)) game->soundDefault.push_back(clip);
    // It must sit on the same object as TapActivity, which it finds there by component lookup.
    root->gameObject()->AddComponent<TapLiveActivity>()->buttonTemp = PictureAnswerScene::AnswerButton();
    return root->gameObject();
}

} // namespace

void Register() { engine::ObjectTemplate::FindOrRegister(kTapTemplate, BuildTap); }

GameModule Module() {
    GameModule module;
    module.name = "Tap";
    module.scene = engine::EnumName(SceneName::MovieGame);
    module.gameTypes = {"TTS"};
    module.templates = {kTapTemplate};
    // Only the function is handed over here; the template is registered when it is called.
    module.registerTemplates = &Register;
    module.liveTemplate = kTapTemplate;
    return module;
}

} // namespace TapTemplates
