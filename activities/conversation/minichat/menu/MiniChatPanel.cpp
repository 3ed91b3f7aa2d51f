/*
 * Runs the side panel of the mini-chat menu. On start it fetches the played ids and then the
 * lessons, fills the lesson list, and from there switches between that list and the activities of
 * one lesson. Show and Hide slide the panel and write the stored open state, which also decides
 * what the switch button does. The played ids and lastSelect are static, so they outlive the panel
 * and a later visit can return to the lesson that was open.
 */
#include "activities/conversation/minichat/menu/MiniChatPanel.h"

#include "activities/conversation/minichat/menu/MCLayoutControllers.h"

#include "learning/ActivityDataManager.h"
#include "learning/StoryGameLessons.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/UIPanelBehaviour.h"
#include "foundation/ui/UiSound.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/PerEngine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace MiniChat {

namespace {

void ShowLoading(bool shown) {
    LoadingPanel* loading = LoadingPanel::Instance();
    if (!loading) return;
    if (shown) loading->Show(false, LoadingPanel::Mode::Normal);
    else loading->Hide();
}

// An x scale of -1 mirrors the arrow for the open panel, and 1 turns it back for the closed one.
void SetArrow(engine::Transform* arrow, float x) {
    if (arrow) arrow->localScale({x, 1.0f, 1.0f});
}

} // namespace

bool MiniChatPanel::IsActivePanel() { return LocalDataPlayer::ActiveMiniChatPanel(); }

void MiniChatPanel::IsActivePanel(bool value) {
    LocalDataPlayer::ActiveMiniChatPanel(value);
    engine::PlayerPrefs::Save();
}

// Compares whole ids one by one. The ids come from OnUserStoryGame, so until the first answer has
// been handled nothing counts as played.
bool MiniChatPanel::IsPlayed(const std::string& id) {
    return std::find(userActivitysData.begin(), userActivitysData.end(), id) != userActivitysData.end();
}

void MiniChatPanel::Start() {
    // The menu is open: the loading screen goes, and the pause menu's exit leads home.
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->Hide();
    // Set before the check below, so the exit works even where the panel removes itself. The
    // handler captures nothing and looks up the loading manager when it runs, so it does not
    // depend on this panel still existing.
    UniversalPause::Instance()->SetEvent(
        [] {
            if (LoadingSceneManager* loading = LoadingSceneManager::Instance())
                loading->LoadScene(SceneName::newLearningPath);
        },
        {}, {});
    if (LocalDataPlayer::ActiveWexa()) {
        engine::Object::Destroy(gameObject());
        return;
    }
    // Must come before Show, which moves the panel: Hide later slides back to this recorded place.
    if (panelTrf) {
        const engine::Vector2 at = panelTrf->anchoredPosition();
        oriPos = {at.x, at.y, 0.0f};
    }
    if (lessonLayoutController)
        lessonLayoutController->OnSelectLesson.Add(this, [this](const LessonInfo* lesson) { SelectLesson(lesson); });
    Initiate();
    if (IsActivePanel()) Show();
    if (backButton) backButton->onClick().AddListener(this, [this] { BackToHomePage(); });
    if (switchButton)
        switchButton->onClick().AddListener(this, [this] {
            QuorUI::PlayNamedSound("SFX_ClickSelect");
            // The preference serves as the panel's state. Show and Hide write it when their slide
            // begins, not when it ends, so a tap in mid-slide already turns the panel round.
            if (IsActivePanel()) Hide();
            else Show();
        });
}

void MiniChatPanel::Initiate() {
    // Only a successful load fills the list, so a call after a failed one asks again.
    if (lessonInfoGameList) return;
    ActivityDataManager::Instance()->StoryType(ActivityDataManager::PlaygroundStoryType::GAME);
    ShowLoading(true);
    VorlexNetworkManager::Instance()->GetUserStoryGame(engine::BindTo(
        this, [this](std::optional<std::string> reply) { StartTask(OnUserStoryGame(std::move(reply))); }));
}

// Stores the played ids before the lessons are loaded and shown, because each activity item asks
// IsPlayed while it is being set up.
engine::Task<void> MiniChatPanel::OnUserStoryGame(std::optional<std::string> reply) {
    // A failed or unreadable answer counts as nothing played.
    userActivitysData = StoryGameLessons::ParsePlayed(reply);
    auto lessons = co_await StoryGameLessons::Load();
    if (lessons) {
        lessonInfoGameList = std::move(*lessons);
        // Must precede LessonSetup, which hands the list a copy: numbers given later would not
        // reach the lessons on show.
        PrepareData();
        LessonSetup();
        if (lastSelect) {
            // A negative index becomes a huge unsigned value, fails the size test like any index
            // past the end, and yields null. SelectLesson ignores null, so the lesson list simply
            // stays.
            const auto lesson = static_cast<std::size_t>(ActivityDataManager::Instance()->GetActiveIndex().lessonIndex);
            SelectLesson(lesson < lessonInfoGameList->size() ? &(*lessonInfoGameList)[lesson] : nullptr);
        }
    }
    // Also when the activity data fail: no list is built, and nothing is left behind the overlay.
    ShowLoading(false);
}

void MiniChatPanel::PrepareData() {
    if (lessonInfoGameList) StoryGameLessons::Number(*lessonInfoGameList);
}

void MiniChatPanel::LessonSetup() {
    if (!lessonLayoutController || !lessonInfoGameList) return;
    lessonLayoutController->Show();
    // The controller gets its own copy, so lessonInfoGameList stays in place for picking a lesson
    // by index.
    lessonLayoutController->Initialize(std::make_shared<std::vector<LessonInfo>>(*lessonInfoGameList));
}

void MiniChatPanel::SelectLesson(const LessonInfo* info) {
    if (!info || !activityLayoutController) return;
    // The element that asks may be re-bound while the lists change: keep a copy.
    const LessonInfo chosen = *info;
    QuorUI::PlayNamedSound("SFX_ClickOk");
    if (lessonLayoutController) lessonLayoutController->Hide();
    activityLayoutController->Show();
    activityLayoutController->Initialize(std::make_shared<std::vector<ActivityInfo>>(chosen.activities));
    if (backButton) backButton->gameObject()->SetActive(true);
    // Read by OnUserStoryGame when the menu is next opened, to bring this view back.
    lastSelect = true;
}

// Only switches what is visible: the lesson list was hidden, not emptied, so it is not filled
// again.
void MiniChatPanel::BackToHomePage() {
    QuorUI::PlayNamedSound("SFX_ClickCancel");
    if (lessonLayoutController) lessonLayoutController->Show();
    if (activityLayoutController) activityLayoutController->Hide();
    lastSelect = false;
    if (backButton) backButton->gameObject()->SetActive(false);
}

void MiniChatPanel::Show() {
    QuorUI::PlayNamedSound("SFX_SlideOut");
    if (bgObject) bgObject->SetActive(true);
    // Starts from where the panel is now, not from the closed place, so opening during a closing
    // slide does not jump.
    if (panelTrf)
        QuorTweenEctensions::TweenRectTrans(panelTrf.get(), Quor::Rtype::AnchoredPosition, EasingType::Linear,
                                            panelTrf->anchoredPosition(), {0.0f, oriPos.y}, durationAnim, 0.0f, {});
    IsActivePanel(true);
    SetArrow(arrow.get(), -1.0f);

    auto* canvas = GetComponent<engine::Canvas>();
    if (!canvas) canvas = gameObject()->AddComponent<engine::Canvas>();
    // A canvas of its own at order 20 lifts the panel above the menu canvas at 0 and above the
    // blocker at 19.
    canvas->overrideSorting(true);
    canvas->sortingOrder(kPanelOrder);
    // The nested canvas needs its own raycaster for the panel's buttons to receive taps.
    if (!GetComponent<engine::GraphicRaycaster>()) gameObject()->AddComponent<engine::GraphicRaycaster>();

    // A repeated Show without a Hide between replaces the old blocker, so dimming layers do not
    // pile up.
    if (blocker) engine::Object::Destroy(blocker.get());
    // One order below the panel, so a tap beside the panel closes it while taps on the panel still
    // reach its buttons.
    blocker = CreateBlocker(transform()->root(), kPanelOrder - 1, engine::BindTo(this, [this] { Hide(); }));
    auto* shade = blocker->GetComponent<engine::Image>();
    // A fade of zero length makes the layer clear at once, which gives the next fade its starting
    // point.
    shade->CrossFadeAlpha(0.0f, 0.0f, false);
    shade->CrossFadeAlpha(1.0f, durationAnim, false);
}

// The stored state changes and the blocker is let go at once, while the backdrop and the arrow
// wait for the end of the slide.
void MiniChatPanel::Hide() {
    QuorUI::PlayNamedSound("SFX_SlideIn");
    if (panelTrf)
        QuorTweenEctensions::TweenRectTrans(panelTrf.get(), Quor::Rtype::AnchoredPosition, EasingType::Linear,
                                            panelTrf->anchoredPosition(), {oriPos.x, oriPos.y}, durationAnim, 0.0f,
                                            engine::BindTo(this, [this] {
                                                if (bgObject) bgObject->SetActive(false);
                                                SetArrow(arrow.get(), 1.0f);
                                            }));
    IsActivePanel(false);
    if (!blocker) return;
    // The blocker stays for the length of the slide; without its listeners a tap on it can no
    // longer call Hide a second time.
    blocker->GetComponent<engine::Button>()->onClick().RemoveAllListeners();
    // Fades in half the slide's time, 0.25 of the default 0.5 seconds, so it is clear before the
    // delayed destroy removes it.
    blocker->GetComponent<engine::Image>()->CrossFadeAlpha(0.0f, durationAnim / 2.0f, false);
    engine::Object::Destroy(blocker.get(), durationAnim);
    // Forgotten right away, so a Show during the fade makes a new blocker and leaves this one to
    // its delayed end.
    blocker = nullptr;
}

engine::GameObject* MiniChatPanel::CreateBlocker(engine::Transform* root, std::int32_t orderLayer,
                                                 std::function<void()> action) {
    return UIPanelBehaviour::MakeDimmingBlocker(root, orderLayer, std::move(action));
}

} // namespace MiniChat

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics miniChatPanelStatics(MiniChat::MiniChatPanel::userActivitysData,
                                                                     MiniChat::MiniChatPanel::lastSelect);

} // namespace
