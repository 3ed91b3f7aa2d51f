#include "speechscreens/lab/SpeechLabScene.h"
#include "speechscreens/lab/SpLManager.h"
#include "speechscreens/lab/SpeakingScreens.h"

#include "backend/net/ValidateData.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/ui/UiSound.h"
#include "foundation/ui/UniversalBack.h"
#include "learning/ActivityManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace SpeechLabAddOn {

void SpeechLabActivity::Init(ActivityInfo activityInfo) {
    _activityInfo = std::move(activityInfo);
    if (auto* loading = LoadingSceneManager::Instance()) loading->Hide();
    // Opened as the playroom opens it from its control.
    QuorUI::PlayNamedSound("SFX_ClickSelect");
    SpLManager* panel = SpLManager::Create(baseCanvas ? baseCanvas->transform() : transform());
    if (!panel) return;
    if (UniversalBack* back = UniversalBack::Instance())
        back->ShowButton([] {
            if (SpLManager* open = SpLManager::Live()) open->Close();
        });
    // The panel closed after its set's last word ends the activity; closed before it (the back
    // button), it leaves for home with nothing, as the pause menu's exit of a game does.
    panel->OnCloseGame.Add(this, [] {
        if (UniversalBack* back = UniversalBack::Instance()) back->HideButton();
        const SpLManager* closing = SpLManager::Live();
        if (!closing || !closing->PlayedThrough()) return ValidateData::OpenHome();
        if (auto* manager = engine::Object::FindObjectOfType<ActivityManager>()) manager->NextActivity(false);
    });
    panel->InitGame();
}

} // namespace SpeechLabAddOn

namespace SpeechLabScene {

namespace {

constexpr engine::Vector2 kLayout{1280.0f, 720.0f};

} // namespace

void Build(engine::Scene) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Canvas* canvas = QuorUI::MakeCanvas("SpeechLabCanvas", kLayout, 0);
    // The lab's ground, under its panels as they slide in.
    SpeakingScreens::MakeGround(canvas->transform());
    // The activity starts once every scene object is there: its manager waits for the first frame.
    engine::GameObject* lab = engine::GameObject::Create("ActivityPanel");
    lab->SetActive(false);
    lab->AddComponent<ActivityManager>();
    lab->AddComponent<SpeechLabAddOn::SpeechLabActivity>()->baseCanvas = canvas->gameObject();
    lab->SetActive(true);
}

} // namespace SpeechLabScene
