/*
 * Builds the developer test scenes in code. Each builder creates its objects, adds the component
 * under test and stores the controls it makes in that component's public fields. The builders
 * ignore the scene they are given and keep no state of their own. A table at the end pairs scene
 * names with builder functions; reading it builds nothing until one of those functions is called.
 */
#include "devtools/DevScenes.h"

#include "devtools/DevComponents.h"
#include "devtools/TTSTest.h"
#include "devtools/TTSTestSpeak.h"
#include "devtools/TestLink.h"
#include "devtools/TestMemory.h"
#include "devtools/TestUIManager.h"
#include "devtools/TestVidplay.h"

#include "speechscreens/buttons/SpeakButtonTemplates.h"
#include "speechscreens/buttons/SttButton.h"
#include "speechscreens/buttons/SttButtonV2.h"
#include "speech/recognition/AZSpeechRecognition.h"
#include "speech/recognition/SttManager.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/startup/DevTools.h"
#include "foundation/ui/UiBuild.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/media/components/MediaPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace DevScenes {

namespace {

// A full-screen canvas, marked with the watermark of non-production builds.
engine::Transform* Canvas() {
    auto* canvas = QuorUI::MakeWith<engine::Canvas>("Canvas", nullptr, {1920.0f, 1080.0f});
    canvas->gameObject()->AddComponent<WaterMark>();
    return canvas->transform();
}

// Where the speak buttons of the text-to-speech test sit on their canvas, which takes presses.
constexpr engine::Vector2 kSpeakCanvasSize{1920.0f, 1080.0f};
constexpr int kSpeakCanvasOrder = 10;
// Both buttons share y -300 and stand 600 units apart, at x -300 and x 300.
constexpr engine::Vector2 kStarButtonPosition{-300.0f, -300.0f};
constexpr engine::Vector2 kWordButtonPosition{300.0f, -300.0f};

// Returns the component rather than its object, so callers can assign it straight to a typed
// field. Every control gets the same 400 by 80 size.
template <typename T>
T* Control(const std::string& name, engine::Transform* parent) {
    return QuorUI::MakeWith<T>(name, parent, {400.0f, 80.0f});
}

// Adds nothing on purpose; both empty scenes in the table share it.
void BuildEmpty(engine::Scene) {}

void BuildTestTTS(engine::Scene) {
    engine::Transform* canvas = Canvas();
    // The component is added before its controls exist, so its fields are filled in only after
    // AddComponent has returned.
    auto* send = canvas->gameObject()->AddComponent<TTSTestSend>();
    send->input = Control<engine::InputField>("Input", canvas);
    send->dropdown = Control<engine::Dropdown>("Voice", canvas);
    send->inputPitch = Control<engine::InputField>("Pitch", canvas);
    auto* slider = Control<engine::Slider>("PitchSlider", canvas);
    // The service takes pitch offsets of a few tens either way.
    slider->minValue(-50.0f);
    // Together with the minimum this gives a range 100 wide and centred on 0, so the slider's
    // middle means no pitch offset.
    slider->maxValue(50.0f);
    send->slider = slider;
    send->sendBtn = Control<engine::Button>("Send", canvas);
    send->nextBtn = Control<engine::Button>("Next", canvas);
    engine::GameObject::Create("TTSTestBug")->AddComponent<TTSTestBug>();

    // The scene's speech plug-in and recording facade, which the speak buttons talk to.
    engine::GameObject::Create("AZSpeechRecognition")
        ->AddComponent<TarnDevelopment::Plugins::AZSpeechRecognition::AZSpeechRecognition>();
    engine::GameObject::Create("SttManager")->AddComponent<SttManager>();
    // An event system is added only when none is found, so an existing one is reused instead of
    // doubled.
    if (!engine::Object::FindObjectOfType<engine::EventSystem>(true))
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Transform* speak = QuorUI::MakeCanvas("SpeakCanvas", kSpeakCanvasSize, kSpeakCanvasOrder)->transform();
    auto* speakTest = speak->gameObject()->AddComponent<TTSTestSpeak>();
    // Both test components point at the same input field, so text typed once serves sending and
    // speaking alike.
    speakTest->input = send->input;
    speakTest->starButton = SpeakButtonTemplates::MakeSttButtonV2("StarMic", speak, kStarButtonPosition);
    speakTest->wordButton = SpeakButtonTemplates::MakeSttButton("WordMic", speak, kWordButtonPosition);
}

void BuildTestLink(engine::Scene) {
    engine::Transform* canvas = Canvas();
    canvas->gameObject()->AddComponent<TestLink>();
}

void BuildTestSteering(engine::Scene) {
    engine::Transform* canvas = Canvas();
    auto* manager = canvas->gameObject()->AddComponent<TestUIManager>();
    manager->steeringToggle = Control<engine::Toggle>("SteeringToggle", canvas);
    // The wheel is a bare rectangle without a control. It and the two buttons are handed over as
    // game objects, while the toggle is passed as a component.
    manager->steeringWheel = QuorUI::MakeRect("SteeringWheel", canvas, {300.0f, 300.0f})->gameObject();
    manager->steeringButtonL = Control<engine::Button>("SteeringLeft", canvas)->gameObject();
    manager->steeringButtonR = Control<engine::Button>("SteeringRight", canvas)->gameObject();
}

void BuildTestDeepLink(engine::Scene) {
    engine::Transform* canvas = Canvas();
    auto* test = canvas->gameObject()->AddComponent<TestDeepLink>();
    // The app's own store page: a link every device can open.
    test->url = "market://details?id=" + engine::Application::identifier();
    // Must be set before TestDeepLink's Start runs, which adds no click listener when the button
    // is missing.
    test->button = Control<engine::Button>("Open", canvas);
}

// The players start empty: the developer opens the media to compare.
void BuildTestVideo(engine::Scene) {
    engine::Transform* canvas = Canvas();
    auto* test = canvas->gameObject()->AddComponent<TestVidplay>();
    // The loop follows the size of channels, so a change in their number needs no edit here.
    for (std::size_t i = 0; i < test->channels.size(); ++i) {
        // Names count from 1 while the index counts from 0: channel 0 gets MediaPlayer1, Volume1
        // and Path1.
        const std::string n = std::to_string(i + 1);
        test->channels[i].player = engine::GameObject::Create("MediaPlayer" + n)->AddComponent<engine::MediaPlayer>();
        test->channels[i].slider = Control<engine::Slider>("Volume" + n, canvas);
        test->channels[i].label = Control<engine::Text>("Path" + n, canvas);
    }
}

// The memory check rides on an object kept across loads, so it can switch
// between the empty scenes and back; the scene first moves on to EmptyScene2.
void BuildTestMemory(engine::Scene) {
    Canvas();
    if (!LoadingSceneManager::Instance()) engine::GameObject::Create("LoadingSceneManager")->AddComponent<LoadingSceneManager>();
    engine::GameObject* check = engine::GameObject::Create("MemoryCheck");
    // If the scene is built again while the first MemoryCheck lives, TrackEndPlay's Awake destroys
    // the new object, and the components beside it go too.
    check->AddComponent<TrackEndPlay>();
    check->AddComponent<TestMemory::Findmemoryleaks>();
    check->AddComponent<DevCheck>();
    // Sits on an object of its own, so TrackEndPlay's DontDestroyOnLoad does not cover it.
    auto* next = engine::GameObject::Create("NextScene")->AddComponent<TestMemory::NextScene>();
    next->delayTime = 2;
}

} // namespace

// The table is made on the first call and lives until the program ends, so the returned reference
// stays valid. A new scene needs a builder above and a row here.
const std::vector<Entry>& All() {
    static const std::vector<Entry> entries{
        {engine::EnumName(SceneName::EmptyScene1), &BuildEmpty},
        {engine::EnumName(SceneName::EmptyScene2), &BuildEmpty},
        {"TestTTS", &BuildTestTTS},
        {"TestLink", &BuildTestLink},
        {"TestSteering", &BuildTestSteering},
        {"TestDeepLink", &BuildTestDeepLink},
        {"TestVideo", &BuildTestVideo},
        {"TestMemory", &BuildTestMemory},
    };
    return entries;
}

} // namespace DevScenes
