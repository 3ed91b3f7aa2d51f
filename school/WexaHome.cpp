#include "school/WexaHome.h"
#include "school/WexaCanvas.h"
#include "school/WexaNetworkManager.h"
#include "school/WexaStorage.h"
#include "school/WaitingCover.h"
#include "seams/school/WexaAnalytics.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/ui/UniversalBack.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace WEXA {

namespace {

constexpr engine::Vector2 kLayout{1280.0f, 720.0f};
constexpr QuorUI::RectLayout kRow = QuorUI::At({0.0f, 0.0f}, {1200.0f, 260.0f});
constexpr engine::Vector2 kCardSize{220.0f, 240.0f};
constexpr float kCardGap = 240.0f;
constexpr QuorUI::RectLayout kCardTitle = QuorUI::At({0.0f, -90.0f}, {210.0f, 50.0f});

void Load(SceneName scene) {
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->LoadScene(scene);
}

} // namespace

void WexaHome::BuildScene(engine::Scene) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Canvas* canvas = QuorUI::MakeCanvas("WexaHomeCanvas", kLayout, 0);
    engine::RectTransform* row = QuorUI::MakeRect("Assignments", canvas->transform(), kRow);
    auto* home = canvas->gameObject()->AddComponent<WexaHome>();
    home->row = row;
    WexaCanvas::Create();
}

void WexaHome::Start() {
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->Hide();
    LocalDataPlayer::ActiveWexa(true);
    if (UniversalBack* back = UniversalBack::Instance())
        back->ShowButton([] {
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Click");
            Load(SceneName::newLearningPath);
        });
    WaitingCover(true);
    // The overlay goes whether or not the home is still there.
    auto setup = engine::BindTo(this, [this](const std::string& json) { Setup(json); });
    WexaNetworkManager::Instance()->GetAssignments(
        [setup](const std::string& json) {
            WaitingCover(false);
            setup(json);
        },
        [](const std::string&) { WaitingCover(false); });
}

void WexaHome::Setup(const std::string& json) {
    auto list = engine::JsonUtility::FromJson<std::vector<AssignmentData>>(json);
    if (!list) {
        engine::Debug::LogError("WexaHome: the assignments cannot be read: " + list.error());
        return;
    }
    for (const AssignmentData& data : *list)
        if (!data.archived) AddAssignment(data);
}

void WexaHome::AddAssignment(const AssignmentData& data) {
    const float x = (static_cast<float>(assignments_.size()) - 2.0f) * kCardGap;
    engine::Button* card = QuorUI::MakeButton(kCardPrefix + data.assignment_name, row.get(), kCardSize, {x, 0.0f});
    QuorUI::MakeText("Title", card->transform(), kCardTitle, data.assignment_name);
    assignments_.push_back(data);
    card->onClick().AddListener(this, [this, data] { LoadAssignment(data); });
}

void WexaHome::LoadAssignment(const AssignmentData& data) {
    if (data.phonic_group_id.empty()) {
        engine::Debug::Log("WexaHome: no phonic group: " + engine::JsonUtility::ToJson(data));
        return;
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("ClickGo");
    WexaStorage::Reset();
    WexaDataCenter::selectedAssignment = SelectedAssignment{data._id, data.phonic_group_id};
    const auto user = LocalDataPlayer::WexaUserData();
    SelectedStudent student;
    if (user) {
        student.id = user->id.value_or("");
        student.name = user->name.value_or("");
        student.school = user->school.value_or("");
    }
    WexaDataCenter::SelectionStudent = student;
    Load(SceneName::SpeechLab);
}

} // namespace WEXA
