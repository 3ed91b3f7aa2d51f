#include "games/quiz/word_walk/WordWalkScene.h"
#include "games/quiz/word_walk/GameReady.h"
#include "games/quiz/word_walk/MovementController.h"
#include "games/quiz/word_walk/SetupRoom.h"
#include "games/quiz/word_walk/WordWalkManager.h"
#include "games/quiz/word_walk/WordWalkTrack.h"

#include "learning/ActivitySceneParts.h"

#include "backend/scenes/SceneName.h"
#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AudioClip.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <string>

namespace WordWalkScene {
namespace {

using namespace WordWalk;

constexpr const char* kPictures = "Scenes/Games/WordWalk/";
constexpr const char* kCharacterNames[] = {"Pira", "Dovo", "Ombly", "Frillo"};
constexpr float kCharacterStep = 220.0f;
constexpr engine::Vector2 kCharacterSize{180.0f, 180.0f};
constexpr QuorUI::RectLayout kPlay = QuorUI::At({0.0f, -240.0f}, {280.0f, 100.0f});
constexpr QuorUI::RectLayout kNumber = QuorUI::At({0.0f, 0.0f}, {256.0f, 256.0f});
constexpr QuorUI::RectLayout kShadow = QuorUI::At({0.0f, -130.0f}, {200.0f, 40.0f});
constexpr QuorUI::RectLayout kSkip = QuorUI::At({560.0f, 300.0f}, {120.0f, 80.0f});
// The shadow under each character's preview, by character.
constexpr float kShadowScales[] = {1.0f, 0.9f, 1.1f, 1.2f};
constexpr int kLabelSize = 36;

std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    return engine::Resources::Load<engine::Sprite>(kPictures + name);
}

SetupRoom* BuildPicker(engine::Transform* root) {
    engine::Image* panel = QuorUI::MakeImage("SetupRoom", root, QuorUI::Fill());
    panel->sprite(Picture("picker"));
    auto* room = panel->gameObject()->AddComponent<SetupRoom>();
    auto* group = panel->gameObject()->AddComponent<engine::ToggleGroup>();
    for (int i = 0; i < 4; ++i) {
        const float x = (static_cast<float>(i) - 1.5f) * kCharacterStep;
        engine::Image* face = QuorUI::MakeImage(std::string("Character") + std::to_string(i), panel->transform(),
                                                QuorUI::At({x, 60.0f}, kCharacterSize));
        face->sprite(engine::Resources::Load<engine::Sprite>(std::string("Avatar/") + kCharacterNames[i]));
        auto* toggle = face->gameObject()->AddComponent<engine::Toggle>();
        toggle->targetGraphic(face);
        toggle->graphic =
            QuorUI::MakeImage("Checkmark", face->transform(), QuorUI::At({0.0f, -110.0f}, {60.0f, 20.0f}));
        toggle->SetIsOnWithoutNotify(false);
        toggle->group(group);
        room->toggles.emplace_back(toggle);
        room->scaleShadow.push_back(kShadowScales[i]);
    }
    engine::Image* shadow = QuorUI::MakeImage("Shadow", panel->transform(), kShadow);
    shadow->sprite(Picture("shadow"));
    room->shadow = shadow->transform();
    engine::Button* play = QuorUI::MakeButton("QuickPlay", panel->transform(), kPlay);
    play->image()->sprite(Picture("button"));
    QuorUI::MakeCentredLabel("Label", play->transform(), QuorUI::Fill(), kLabelSize, "Play");
    room->quickPlayBtn = play;
    panel->gameObject()->SetActive(false);
    return room;
}

GameReady* BuildCountdown(engine::Transform* root) {
    engine::RectTransform* holder = QuorUI::MakeRect("GameReady", root, QuorUI::Fill());
    auto* ready = holder->gameObject()->AddComponent<GameReady>();
    ready->image = QuorUI::MakeImage("Number", holder, kNumber);
    for (const char* number : {"3", "2", "1"}) ready->numbers.push_back(Picture(number));
    ready->clip = engine::Resources::Load<engine::AudioClip>("Sounds/SFX/pop");
    ready->Hide();
    return ready;
}

} // namespace

void Build(engine::Scene) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("WordWalkCanvas", 0);
    auto* root = canvas->GetComponent<engine::RectTransform>();
    SetupRoom* picker = BuildPicker(root);
    GameReady* ready = BuildCountdown(root);
    ActivitySceneParts::AddHomeSkip(root, kSkip.size, kSkip.position);
    auto* manager = ActivitySceneParts::AddActivity<WordWalkManager>(root->gameObject());
    manager->setupRoom = picker;
    manager->gameReady = ready;
    MovementController* track = WordWalkTrack::Build(*manager);
    picker->OnSelectionCharacter.Add(track, [track](std::int32_t index) { track->SetActiveSelectedCharacter(index); });
}

GameModule Module() {
    return {.name = "WordWalk", .scene = engine::EnumName(SceneName::WordWalkAbout3D), .build = &Build};
}

} // namespace WordWalkScene
