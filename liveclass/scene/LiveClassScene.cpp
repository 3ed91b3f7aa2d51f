/*
 * Builds the live-class scene and the login screen in code and fills in the references their
 * components use. Build makes one canvas, puts the controller on an inactive holder, stores the
 * lobby and the classroom in it, and activates the holder last. BuildClassRoom fills a single
 * LiveClassRoom with the help of the smaller builders, and the order of its calls matters: later
 * siblings draw over earlier ones, and the game host reads the video area that BuildViewPort has
 * stored. Module and LoginModule pair the two build functions with their scene names.
 */
#include "liveclass/scene/LiveClassScene.h"

#include "liveclass/control/LiveControl.h"
#include "liveclass/control/LiveDataControl.h"
#include "liveclass/lobby/LiveLobby.h"
#include "liveclass/login/LoginInSceneLiveClass.h"
#include "liveclass/room/LiveClassRoom.h"
#include "liveclass/scene/ClassPanelsBuild.h"
#include "liveclass/scene/LobbyBuild.h"
#include "liveclass/widgets/InterracEmotion.h"
#include "liveclass/widgets/LiveUserItem.h"

#include "activities/cards/camera/WebCamFaceTemplate.h"
#include "activities/frame/live/LiveGameEntry.h"
#include "activities/frame/live/TimeAtkManager.h"
#include "backend/scenes/SceneName.h"
#include "foundation/ui/UiBuild.h"
#include "learning/video/VideoDisplay.h"
#include "speechscreens/buttons/SpeakButtonTemplates.h"
#include "speechscreens/buttons/SttButtonV2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/bundles/ResourceAssets.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/MediaPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace LiveClassScene {
namespace {

using QuorUI::At;
using QuorUI::Fill;

constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
// The video area takes the left of the screen; the member list and the reactions the right.
constexpr QuorUI::RectLayout kViewPort = At({-160.0f, 0.0f}, {960.0f, 540.0f});
// Positions count from the middle of the 1280 by 720 layout. The video area, 960 wide about x =
// -160, spans -640 to 320, and the right column, 280 wide about x = 480, spans 340 to 620, so only
// 20 units separate them.
constexpr QuorUI::RectLayout kTeacherName = At({-400.0f, 320.0f}, {400.0f, 50.0f});
constexpr QuorUI::RectLayout kClassName = At({0.0f, 320.0f}, {400.0f, 50.0f});
constexpr QuorUI::RectLayout kOnline = At({480.0f, 320.0f}, {280.0f, 50.0f});
// The video area ends at y = -270; this line, 40 high about y = -310, spans -330 to -290 and stays
// clear below it.
constexpr QuorUI::RectLayout kStreamingTime = At({-160.0f, -310.0f}, {400.0f, 40.0f});
constexpr QuorUI::RectLayout kMembers = At({480.0f, 210.0f}, {280.0f, 140.0f});
constexpr QuorUI::RectLayout kBack = At({-590.0f, 310.0f}, {80.0f, 80.0f});
// Spans y = 200 to 260, just inside the video area's top edge at 270, and shares its centre in x.
constexpr QuorUI::RectLayout kTimePanel = At({-160.0f, 230.0f}, {160.0f, 60.0f});
constexpr const char* kTickSound = "Sounds/SFX/click";
constexpr const char* kLastTickSound = "Sounds/SFX/pop";
constexpr engine::Vector2 kMember{280.0f, 40.0f};
constexpr engine::Vector2 kReaction{80.0f, 80.0f};
constexpr float kReactionY = -200.0f;
// In seconds, counted from the moment the effect is built.
constexpr float kLikeLife = 1.0f;

// The text takes no pointer hits, so a label laid over a button or a picture leaves the clicks to
// what lies beneath it.
engine::Text* Label(const std::string& name, engine::Transform* parent, const QuorUI::RectLayout& layout,
                    const std::string& text = "") {
    engine::Text* label = QuorUI::MakeText(name, parent, layout);
    label->text(text);
    label->raycastTarget(false);
    return label;
}

// The root is made without a parent; InterracEmotion::React gives the copy it makes the clicked
// button as parent.
engine::GameObject* BuildLikeEffect() {
    engine::RectTransform* root = QuorUI::MakeRect("LorraLike", nullptr, {60.0f, 60.0f});
    root->gameObject()->AddComponent<engine::Image>()->color({1.0f, 0.3f, 0.4f, 1.0f});
    // The effect goes by itself once shown.
    engine::Object::Destroy(root->gameObject(), kLikeLife);
    return root->gameObject();
}

engine::GameObject* BuildMemberItem() {
    engine::RectTransform* root = QuorUI::MakeRect("LiveUserItem", nullptr, kMember);
    auto* item = root->gameObject()->AddComponent<LiveClass::LiveUserItem>();
    // LiveUserItem skips a missing text without a word, so without this reference a member's name
    // would be set and never appear.
    item->userNameText = Label("Name", root, Fill());
    return root->gameObject();
}

// The waiting screen over the video area: its video, the download bar and the countdown.
void BuildWaitingScreen(engine::Transform* parent, LiveClass::LiveControl::ProgressBar& progress) {
    // Uses the video area's own rectangle, so while it is shown it covers the stream exactly.
    engine::RectTransform* target = QuorUI::MakeRect("WaitingScreen", parent, kViewPort);
    target->gameObject()->SetActive(false);
    progress.target = target->gameObject();
    engine::RawImage* surface = QuorUI::MakeWith<engine::RawImage>("WaitingVideo", target, Fill());
    auto* player = surface->gameObject()->AddComponent<engine::MediaPlayer>();
    surface->gameObject()->AddComponent<VideoDisplay>()->CurrentMediaPlayer(player);
    progress.media = player;
    engine::Image* bar = QuorUI::MakeImage("Fill", target, At({0.0f, -230.0f}, {600.0f, 20.0f}));
    bar->type(engine::Image::Type::Filled);
    bar->fillMethod(engine::Image::FillMethod::Horizontal);
    // The amount is a fraction of the width: 0 is an empty bar, and 0.5 would fill 300 of its 600
    // units.
    bar->fillAmount(0.0f);
    progress.fillImg = bar;
    // The bar is centred and 600 wide, so it ends at x = 300; this label, 120 wide about x = 360,
    // begins right there.
    progress.percentTxt = Label("Percent", target, At({360.0f, -230.0f}, {120.0f, 40.0f}));
    progress.messageTxt = Label("Message", target, At({0.0f, -180.0f}, {700.0f, 40.0f}));
}

// The video area: the stream under everything, then the placeholder, then the area the
// handlers put their pictures, background, overlay video and speak button in.
void BuildViewPort(engine::Transform* parent, LiveClass::LiveClassRoom& room) {
    engine::RectTransform* viewPort = QuorUI::MakeRect("ViewPort", parent, kViewPort);
    viewPort->gameObject()->SetActive(false);
    // BuildClassRoom hands this same object to the game host as its video page, so it must be set
    // before the host is wired.
    room._viewPort = viewPort->gameObject();
    engine::RawImage* stream = QuorUI::MakeWith<engine::RawImage>("Stream", viewPort, Fill());
    room.streaming = stream->gameObject()->AddComponent<engine::MediaPlayer>();
    room.display = stream->gameObject()->AddComponent<VideoDisplay>();
    room.display->CurrentMediaPlayer(room.streaming.get());
    // Fills the same rectangle as the stream and is a later sibling, so it hides the video for as
    // long as it is active.
    engine::Image* placeholder = QuorUI::MakeImage("DefaultDisplay", viewPort, Fill());
    placeholder->color({0.2f, 0.2f, 0.25f, 1.0f});
    placeholder->raycastTarget(false);
    room.defaultDisplay = placeholder->gameObject();
    engine::RectTransform* area = QuorUI::MakeRect("VideoContent", viewPort, Fill());
    room.videoContent = area;
    engine::RawImage* overlay = QuorUI::MakeWith<engine::RawImage>("OverlayVideo", area, Fill());
    auto* overlayPlayer = overlay->gameObject()->AddComponent<engine::MediaPlayer>();
    overlay->gameObject()->AddComponent<VideoDisplay>()->CurrentMediaPlayer(overlayPlayer);
    // The overlay and the speak button both start hidden. They share the content area, where the
    // button, made later, draws above the overlay.
    overlay->gameObject()->SetActive(false);
    SttButtonV2* speak = SpeakButtonTemplates::MakeSttButtonV2("SpeakButton", area, {0.0f, -500.0f});
    speak->gameObject()->SetActive(false);
}

// The class game's countdown on the game host, its panel over the game with the seconds left and
// its tick sounds: the countdown plays them over its last seconds.
TimeAtkManager* BuildCountdown(engine::GameObject* host, engine::Transform* parent) {
    auto* countdown = host->AddComponent<TimeAtkManager>();
    engine::Image* panel = QuorUI::MakeImage("TimePanel", parent, kTimePanel);
    panel->color({0.0f, 0.0f, 0.0f, 0.5f});
    panel->raycastTarget(false);
    // The countdown component sits on the host, not on this panel, so hiding the panel does not
    // deactivate the countdown.
    panel->gameObject()->SetActive(false);
    countdown->timePanel = panel->gameObject();
    countdown->timeLeftTxt = Label("TimeLeft", panel->transform(), Fill());
    countdown->clipStart = engine::Resources::Load<engine::AudioClip>(kTickSound);
    countdown->clipEnd = engine::Resources::Load<engine::AudioClip>(kLastTickSound);
    return countdown;
}

void BuildReactions(engine::Transform* parent, LiveClass::LiveClassRoom& room) {
    engine::RectTransform* row = QuorUI::MakeRect("Reactions", parent, At({480.0f, kReactionY}, {280.0f, 80.0f}));
    // InterracEmotion::React takes a button's index among this row's children as the reaction's
    // number, so the buttons must stay the first children, in this order. Any child put ahead of
    // them would shift the numbers sent and the effects shown.
    auto* reactions = row->gameObject()->AddComponent<LiveClass::InterracEmotion>();
    const char* names[] = {"Like", "Love", "Confuse"};
    // Pointers to the room's own fields, so the loop can store each label where it belongs. Names,
    // counters, enoList and effectList run in step: entry 1 is "Love" in all of them.
    engine::Ref<engine::Text>* counters[] = {&room.likeText, &room.loveText, &room.confuseText};
    for (int i = 0; i < 3; ++i) {
        // Gives x = -100, 0 and 100. Buttons 80 wide leave gaps of 20 and together span -140 to
        // 140, the full 280 of the row.
        engine::Button* button =
            QuorUI::MakeButton(names[i], row, At({-100.0f + 100.0f * static_cast<float>(i), 0.0f}, kReaction));
        reactions->enoList.push_back(button);
        // Each reaction has a template name of its own, though one builder serves them all; a
        // different look for one needs only another builder here.
        reactions->effectList.push_back(
            engine::ObjectTemplate::FindOrRegister(std::string("LiveClass/React") + names[i], BuildLikeEffect));
        *counters[i] = Label("Count", button->transform(), At({0.0f, -55.0f}, {80.0f, 30.0f}), "0");
    }
    room.interracEmotion = reactions;
}

void BuildClassRoom(engine::Transform* root, LiveClass::LiveControl& control) {
    engine::RectTransform* panel = QuorUI::MakeRect("ClassRoom", root, Fill());
    // Nothing here turns the classroom on again: it is left inactive, and control.classRoom is the
    // way to reach it.
    panel->gameObject()->SetActive(false);
    auto* room = panel->gameObject()->AddComponent<LiveClass::LiveClassRoom>();
    control.classRoom = room;
    BuildViewPort(panel, *room);
    engine::GameObject* face = engine::Object::Instantiate(
        engine::ObjectTemplate::FindOrRegister(WebCamFaceTemplate::kTemplate, WebCamFaceTemplate::Build), panel);
    room->_webCamFaceControl = face;
    room->teachNameText = Label("TeacherName", panel, kTeacherName);
    room->classNameText = Label("ClassName", panel, kClassName);
    room->onlineUserText = Label("Online", panel, kOnline);
    room->streamingTimeText = Label("StreamingTime", panel, kStreamingTime);
    engine::RectTransform* members = QuorUI::MakeRect("Members", panel, kMembers);
    // Registered rather than placed: the list starts empty, and liveUserItemParent is the parent
    // set aside for the rows.
    room->liveUserItem = engine::ObjectTemplate::FindOrRegister("LiveClass/LiveUserItem", BuildMemberItem);
    room->liveUserItemParent = members;
    BuildReactions(panel, *room);
    engine::RectTransform* host = QuorUI::MakeRect("GameEntry", panel, Fill());
    auto* entry = host->gameObject()->AddComponent<LiveClass::LiveGameEntry>();
    // The time panel goes under the classroom panel, after the host, rather than inside the host.
    // As a later sibling it draws over the game.
    entry->timeAtkManager = BuildCountdown(host->gameObject(), panel);
    // Valid only because BuildViewPort ran above; before that call _viewPort would still be empty.
    entry->videoPage = room->_viewPort.get();
    room->liveGameEntry = entry;
    LiveClassPanelsBuild::BuildPanels(panel, *room);
    // Made after the end-of-class panels, so it draws above them and stays in reach.
    room->backButton = QuorUI::MakeButton("Back", panel, kBack);
    // Last, so it draws over the video area and the game. Its top edge is y = 270, where the back
    // button begins, so the button stays uncovered.
    BuildWaitingScreen(panel, control.progress);
}

} // namespace

// Templates are looked up by name first, so it does no harm that BuildLobby registers the lobby's
// set again.
void RegisterTemplates() {
    engine::ObjectTemplate::FindOrRegister(kLikeEffect, BuildLikeEffect);
    LiveClassLobbyBuild::RegisterTemplates();
    LiveClassPanelsBuild::RegisterTemplates();
}

void Build(engine::Scene) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("LiveClassCanvas", 0, kLayout);
    engine::Transform* root = canvas->transform();
    engine::GameObject* holder = engine::GameObject::Create("LiveControl");
    // The holder is inactive while its components are added and wired, so the controller does not
    // become active with its lobby, classroom or progress fields still unset.
    holder->SetActive(false);
    auto* control = holder->AddComponent<LiveClass::LiveControl>();
    holder->AddComponent<LiveClass::LiveDataControl>()->devModeToggle =
        QuorUI::MakeWith<engine::Toggle>("DevMode", root, At({560.0f, -320.0f}, {60.0f, 60.0f}));
    control->lobby = LiveClassLobbyBuild::BuildLobby(root);
    // Built after the lobby on the same root, so the classroom draws over it when both are active.
    BuildClassRoom(root, *control);
    // Must stay last: everything the controller refers to exists by now.
    holder->SetActive(true);
}

void BuildLogin(engine::Scene) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Canvas* canvas = QuorUI::MakeScreenCanvas("LoginCanvas", 0, kLayout);
    engine::Transform* root = canvas->transform();
    engine::GameObject* holder = engine::GameObject::Create("LoginInSceneLiveClass");
    // Same order as in Build: deactivate, add the component, fill its fields, activate.
    holder->SetActive(false);
    auto* login = holder->AddComponent<LiveClass::LoginInSceneLiveClass>();
    login->titleTxt = Label("Title", root, At({0.0f, 220.0f}, {600.0f, 60.0f}), "Login Live Class");
    login->titleTxt->color(engine::Color::black());
    login->userField = QuorUI::MakeWith<engine::InputField>("User", root, At({0.0f, 80.0f}, {500.0f, 60.0f}));
    login->passField = QuorUI::MakeWith<engine::InputField>("Password", root, At({0.0f, 0.0f}, {500.0f, 60.0f}));
    login->autoLogin = QuorUI::MakeWith<engine::Toggle>("AutoLogin", root, At({0.0f, -80.0f}, {60.0f, 60.0f}));
    // Sets the starting state without calling the toggle's listeners, so building the screen does
    // not count as a choice by the user.
    login->autoLogin->SetIsOnWithoutNotify(false);
    login->loginBtn = QuorUI::MakeButton("Login", root, At({0.0f, -170.0f}, {240.0f, 70.0f}));
    holder->SetActive(true);
}

// The scene name is taken from the enum's own spelling, so renaming the enumerator changes the
// scene this module answers to.
GameModule Module() {
    return {.name = "LiveClass",
            .scene = engine::EnumName(SceneName::VorlexLiveClass),
            .build = &Build,
            .registerTemplates = &RegisterTemplates};
}

// Leaves registerTemplates at its default, since BuildLogin makes its widgets directly and uses no
// template.
GameModule LoginModule() {
    return {.name = "LiveClassLogin", .scene = engine::EnumName(SceneName::Login), .build = &BuildLogin};
}

} // namespace LiveClassScene
