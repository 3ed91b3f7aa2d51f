/*
 * Builds the scene of the talk game in code: cameras, a main character for each mascot type,
 * Frillo as the partner, the picture card, the speak button and the coin effect. The helpers
 * return finished parts, and Build wires them into TalkGameCharacterControl and TalkGameManager,
 * which run the game afterwards. The manager comes last because it takes parts made before it, and
 * the control gets its link to the manager only then.
 */
#include "activities/conversation/talk/RepeatGameScene.h"
#include "activities/conversation/talk/TalkGameCharacterControl.h"
#include "activities/conversation/talk/TalkGameManager.h"

#include "learning/ResultPopups.h"
#include "learning/rewards/ResultParticleManage.h"
#include "speechscreens/buttons/SpeakButtonTemplates.h"
#include "speechscreens/buttons/SttButtonV2.h"

#include "backend/scenes/SceneName.h"
#include "foundation/ui/UiBuild.h"

#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/CameraBrain.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace RepeatGameScene {

namespace {

constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
constexpr engine::Vector2 kCard{360.0f, 360.0f};
constexpr engine::Vector2 kCardAt{0.0f, 120.0f};
constexpr engine::Vector2 kBubble{320.0f, 120.0f};
constexpr engine::Vector2 kBubbleAt{-360.0f, 220.0f};
constexpr engine::Vector2 kButton{160.0f, 80.0f};
constexpr engine::Vector2 kNextAt{520.0f, -280.0f};
constexpr engine::Vector2 kBackAt{-560.0f, 300.0f};
constexpr engine::Vector2 kProgress{160.0f, 60.0f};
constexpr engine::Vector2 kProgressAt{540.0f, 310.0f};
constexpr engine::Vector2 kBottomCentre{0.5f, 0.0f};
// The stage: the main characters stand left, Frillo right, the cameras in front.
constexpr engine::Vector3 kMainPlace{-1.5f, 0.0f, 0.0f};
constexpr engine::Vector3 kSubPlace{1.5f, 0.0f, 0.0f};
constexpr engine::Vector3 kZoomOutPlace{0.0f, 1.5f, -8.0f};
// Shares x = 1.5 with Frillo's place and stands 3 in front of it, where the wide shot stands 8
// back at the centre, so the close shot is centred on Frillo.
constexpr engine::Vector3 kZoomInPlace{1.5f, 1.2f, -3.0f};
constexpr float kBlendSeconds = 1.0f;
// One word is said well within this many seconds of recording.
constexpr float kRecordSeconds = 3.0f;
constexpr const char* kMusic = "Sounds/BGM/bgm_play";
// Build makes one main character for each type listed here, so a type left out has no entry in the
// control's list.
constexpr std::array kMascots{CharacterType::Pira,  CharacterType::Dovo,  CharacterType::Frillo, CharacterType::Ombly,
                              CharacterType::Robot, CharacterType::Zebra, CharacterType::Quibb};

// A virtual camera only holds a place for a shot; the picture is taken by the main camera, whose
// brain moves it between these.
engine::VirtualCamera* MakeCamera(const std::string& name, engine::Vector3 place) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->position(place);
    return object->AddComponent<engine::VirtualCamera>();
}

TalkGameCamera* BuildCameras() {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->tag("MainCamera");
    camera->AddComponent<engine::Camera>();
    // A change from one virtual camera to another is blended over this time, one second, unless a
    // blend of its own is set for it.
    camera->AddComponent<engine::CameraBrain>()->defaultBlendTime(kBlendSeconds);
    auto* cameras = engine::GameObject::Create("Cameras")->AddComponent<TalkGameCamera>();
    // The start and zoomed-out cameras share one place, so a change between them shows no
    // movement.
    cameras->startCamera = MakeCamera("StartCamera", kZoomOutPlace);
    cameras->cameraZoomOut = MakeCamera("CameraZoomOut", kZoomOutPlace);
    cameras->cameraZoomIn = MakeCamera("CameraZoomIn", kZoomInPlace);
    cameras->cameras = {cameras->startCamera, cameras->cameraZoomOut, cameras->cameraZoomIn};
    return cameras;
}

// Builds a mascot on the stage and its speech bubble on the UI. The type's number goes into both
// names, so a type with the value 2 gives "Main2" and "Bubble2".
TalkGameCharacter* BuildMainCharacter(CharacterType type, engine::Transform* ui, TalkGameCamera* cameras) {
    engine::GameObject* mascot = engine::GameObject::Create("Main" + std::to_string(static_cast<int>(type)));
    mascot->transform()->position(kMainPlace);
    auto* character = mascot->AddComponent<TalkGameCharacter>();
    character->animator = mascot->AddComponent<engine::Animator>();
    character->shadow = engine::GameObject::Create("Shadow");
    // Without keeping its world position, the shadow takes its zero offset relative to the mascot
    // and so lands at the mascot's feet point, x = -1.5, rather than at the middle of the stage.
    character->shadow->transform()->SetParent(mascot->transform(), false);
    character->shadow->SetActive(false);
    auto* bubble = QuorUI::MakeWith<TalkGameBubble>("Bubble" + std::to_string(static_cast<int>(type)), ui,
                                                    QuorUI::At(kBubbleAt, kBubble));
    bubble->containerRect = bubble->GetComponent<engine::RectTransform>();
    bubble->textBubble = QuorUI::MakeText("Text", bubble->transform(), QuorUI::Fill());
    bubble->bubbleAnimation = bubble->gameObject()->AddComponent<engine::Animator>();
    character->talkBubble = bubble;
    character->cameras = cameras;
    // All the mascots are built at the same place, so each starts hidden until one is wanted. The
    // bubble is a child of the UI, not of the mascot, so this does not switch it off.
    mascot->SetActive(false);
    return character;
}

// The stand carries the place on the stage and Frillo sits at its origin, so any movement of
// Frillo's own is relative to the stand.
TalkGameSubCharacterTalk* BuildSubCharacter() {
    engine::GameObject* stand = engine::GameObject::Create("SubCharacterStand");
    stand->transform()->position(kSubPlace);
    engine::GameObject* frillo = engine::GameObject::Create("Frillo");
    frillo->transform()->SetParent(stand->transform(), false);
    auto* sub = frillo->AddComponent<TalkGameSubCharacterTalk>();
    sub->animator = frillo->AddComponent<engine::Animator>();
    return sub;
}

// A button drawn as the icon of that name.
engine::Button* IconButton(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                           std::shared_ptr<engine::Sprite> icon) {
    engine::Button* button = QuorUI::MakeButton(name, parent, QuorUI::At(at, kButton));
    button->GetComponent<engine::Image>()->sprite(std::move(icon));
    // Keeps the icon's proportions inside the 160 x 80 button: a square icon is drawn 80 x 80
    // instead of being stretched.
    button->GetComponent<engine::Image>()->preserveAspect(true);
    return button;
}

} // namespace

void Build(engine::Scene) {
    ResultPopups::RegisterTemplates();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    TalkGameCamera* cameras = BuildCameras();
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("RepeatGameCanvas", 0, kLayout);
    engine::Transform* root = canvas->transform();
    engine::Image* background = QuorUI::MakeImage("Background", root, QuorUI::Fill());
    // The stage's own ground until the game's background comes.
    background->sprite(engine::Resources::Load<engine::Sprite>("Backgrounds/RepeatGame"));
    background->raycastTarget(false);
    // Holds the bubbles, card, buttons and speak group, and is handed to the control as one panel;
    // the background stays outside it.
    engine::RectTransform* ui = QuorUI::MakeRect("UIPanel", root, QuorUI::Fill());

    auto* control = engine::GameObject::Create("TalkGameCharacterControl")->AddComponent<TalkGameCharacterControl>();
    // Pairs each type with its character, in the order of kMascots.
    for (CharacterType type : kMascots)
        control->selectedCharacterTalkList.push_back({type, BuildMainCharacter(type, ui, cameras)});
    control->subCharacter = BuildSubCharacter();
    control->uiPanel = ui;
    engine::RectTransform* frame = QuorUI::MakeRect("Frame", ui, QuorUI::At(kCardAt, kCard));
    // At scale zero the card is active and laid out but cannot be seen; it appears once its scale
    // is raised.
    frame->localScale(engine::Vector3::zero());
    control->frameShow = frame;
    control->imageShow = QuorUI::MakeImage("Picture", frame, QuorUI::Fill());
    control->imageShow->preserveAspect(true);
    control->nextButton =
        IconButton("NextButton", ui, kNextAt, engine::Resources::Load<engine::Sprite>("UI/Icons/right"));
    control->progressText = QuorUI::MakeText("Progress", ui, QuorUI::At(kProgressAt, kProgress));

    // Anchored to the bottom centre, so the group keeps its place relative to the lower edge on
    // screens of other proportions.
    engine::RectTransform* speak =
        QuorUI::MakeRect("SpeakGroup", ui, {.anchorMin = kBottomCentre, .anchorMax = kBottomCentre, .size = kLayout});
    // Switched off before its control is added, so that nothing starts without its button. Build
    // leaves it off and passes the group to the manager as sttV2Object.
    speak->gameObject()->SetActive(false);
    auto* stt = speak->gameObject()->AddComponent<TalkGameSTTControl>();
    // Starts at the hidden height that TalkGameSTTControl itself defines, so the builder and the
    // control agree on where the button rests out of use.
    stt->sttButton = SpeakButtonTemplates::MakeSttButtonV2("SpeakButton", speak, {0.0f, TalkGameSTTControl::kHiddenY});
    stt->sttButton->Delay(kRecordSeconds);
    control->sttControl = stt;

    engine::GameObject* coins = engine::Object::Instantiate(ResultParticleManage::Template());
    // The search includes inactive children, so the effect is found even while its object is
    // switched off. If no coin object could be made, both this link and the manager's canvasCoin
    // stay null.
    control->coinResult = coins ? coins->GetComponentInChildren<ResultParticleManage>(true) : nullptr;

    auto* manager = engine::GameObject::Create("TalkGameManager")->AddComponent<TalkGameManager>();
    manager->cameraSwitch = cameras;
    manager->backGround = background;
    manager->sttV2Object = speak->gameObject();
    manager->backButton =
        IconButton("BackButton", ui, kBackAt, engine::Resources::Load<engine::Sprite>("UI/Icons/back"));
    manager->canvasCoin = coins;
    manager->bgm = engine::Resources::Load<engine::AudioClip>(kMusic);
    // Closes the loop between the two: the control was made before the manager existed, so it can
    // be given the link only here.
    control->manager = manager;
}

GameModule Module() {
    GameModule module;
    module.name = "RepeatGame";
    module.scene = std::string(engine::EnumName(SceneName::RepeatGame));
    module.build = &Build;
    // Uses the manager's own constant, so the game type that opens this scene cannot drift from
    // the key the manager declares.
    module.gameTypes = {TalkGameManager::kGameKey};
    return module;
}

} // namespace RepeatGameScene
