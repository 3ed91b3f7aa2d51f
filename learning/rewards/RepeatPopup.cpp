/*
 * Runs the repeat-or-go-on popup in one of two layouts. A ShowPopup overload reveals its layout,
 * binds the buttons and starts the countdown; Update then counts down and calls EndActivity itself
 * if no button came first. The repeat handlers and EndActivity stop the countdown before they
 * start an activity or load a scene. The layouts share the countdown fields, and each overload
 * leaves the other's fields at their defaults, which EndActivity relies on.
 */
#include "learning/rewards/RepeatPopup.h"

#include "learning/ActivityDataManager.h"
#include "learning/ActivityManager.h"
#include "learning/HomeDataCenter.h"
#include "learning/rewards/HomeButton.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/startup/StoreReview.h"
#include "backend/storage/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UiBuild.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace {

void Click() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Click");
}

void Load(SceneName scene) {
    if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(scene);
}

void StartActiveActivity() {
    if (ActivityManager* manager = ActivityManager::Instance()) manager->StartActivity(false);
}

// Two layouts, each a count text with its repeat and go-on buttons; both start hidden.
engine::GameObject* BuildRepeatPopup() {
    engine::RectTransform* root = QuorUI::MakeRect("RepeatPopup", nullptr, {1366, 768});
    auto* popup = root->gameObject()->AddComponent<RepeatPopup>();
    // The learning-path parts hang under one group, so switching the group off hides the three
    // together. The home parts sit directly on the root and are switched one by one.
    engine::RectTransform* path = QuorUI::MakeRect("LearningPath", root, {600, 300});
    popup->countTxt = QuorUI::MakeWith<engine::Text>("Count", path, {120, 120});
    popup->repeatBtn = QuorUI::MakeButton("Repeat", path, {200, 100}, {-150, -100});
    popup->endActivityBtn = QuorUI::MakeButton("Next", path, {200, 100}, {150, -100});
    path->gameObject()->SetActive(false);
    popup->homeCountTxt = QuorUI::MakeWith<engine::Text>("HomeCount", root, {120, 120});
    popup->homeRepeatButton = QuorUI::MakeButton("HomeRepeat", root, {200, 100}, {-150, -100});
    popup->homeNextButton = QuorUI::MakeButton("HomeNext", root, {200, 100}, {150, -100});
    for (engine::Component* part : {static_cast<engine::Component*>(popup->homeCountTxt.get()),
                                    static_cast<engine::Component*>(popup->homeRepeatButton.get()),
                                    static_cast<engine::Component*>(popup->homeNextButton.get())})
        part->gameObject()->SetActive(false);
    return root->gameObject();
}

} // namespace

engine::ObjectTemplate RepeatPopup::Template() {
    return engine::ObjectTemplate::FindOrRegister(kTemplate, BuildRepeatPopup);
}

// Ties a button to a member handler, with this popup as the listener's owner; a button missing
// from the template is skipped.
void RepeatPopup::Bind(engine::Button* button, void (RepeatPopup::*handler)()) {
    if (!button) return;
    button->onClick().AddListener(this, [this, handler] { (this->*handler)(); });
}

void RepeatPopup::ShowPopup(bool firstEndLesson, std::int32_t unitIndex, std::int32_t lessonIndex,
                            std::int32_t activityIndex) {
    // Kept so that RepeatActivity can return to this position, whatever position is active by
    // then.
    _unitIndex = unitIndex;
    _lessonIndex = lessonIndex;
    _activityIndex = activityIndex;
    // The parent of the count text is the LearningPath group, which the template leaves inactive.
    if (countTxt) countTxt->transform()->parent()->gameObject()->SetActive(true);
    if (endActivityBtn) endActivityBtn->gameObject()->SetActive(true);
    if (repeatBtn) repeatBtn->gameObject()->SetActive(true);
    currentCountText = countTxt;
    currentNextButton = endActivityBtn;
    Bind(repeatBtn.get(), &RepeatPopup::RepeatActivity);
    Bind(endActivityBtn.get(), &RepeatPopup::EndActivity);
    // gameCount is not touched in this layout, so it stays 0 and EndActivity does not take its
    // branch for three rewards.
    firstEnd = firstEndLesson;
    countingLeft = TIME_SETUP;
    isStartCount = true;
}

void RepeatPopup::ShowPopup(std::int32_t game_count) {
    if (homeCountTxt) homeCountTxt->gameObject()->SetActive(true);
    if (homeNextButton) homeNextButton->gameObject()->SetActive(true);
    if (homeRepeatButton) homeRepeatButton->gameObject()->SetActive(true);
    currentCountText = homeCountTxt;
    currentNextButton = homeNextButton;
    // Undoes the activation above: in the home scene itself the popup offers no repeat, just the
    // way on.
    if (homeRepeatButton && LoadingSceneManager::GetCurrentScene() == SceneName::newLearningPath)
        homeRepeatButton->gameObject()->SetActive(false);
    Bind(homeRepeatButton.get(), &RepeatPopup::RepeatHomeActivity);
    Bind(homeNextButton.get(), &RepeatPopup::EndActivity);
    // firstEnd keeps its false here, so the home layout does not ask for a rating.
    gameCount = game_count;
    countingLeft = TIME_SETUP;
    isStartCount = true;
}

void RepeatPopup::Update() {
    if (!isStartCount) return;
    countingLeft -= engine::Time::deltaTime();
    // The cast cuts off the fraction: 2.9 shows as 2, and the last second shows as 0. Slightly
    // below zero still gives 0, so no minus sign appears before the popup goes on.
    if (currentCountText) currentCountText->text(std::to_string(static_cast<std::int32_t>(countingLeft)));
    if (countingLeft < 0.0f) EndActivity();
}

void RepeatPopup::EndActivity() {
    // Reached from a click or from Update; clearing the flag first keeps the countdown from ending
    // the activity a second time.
    isStartCount = false;
    if (currentCountText) currentCountText->gameObject()->SetActive(false);
    Click();
    if (firstEnd) StoreReview::RateApp();
    // Tested before home mode, so a third reward leads to the home scene even when another cell
    // could be played.
    if (gameCount == 3) {
        Load(SceneName::newLearningPath);
    } else if (HomeDataCenter::Instance()->IsRedirect()) {
        HomeButton::NextCell();
    } else {
        PlayerDataManager& player = *PlayerDataManager::Instance();
        // One-click mode ends with its activity. The type is changed before the test below, so
        // such a game goes to newLearningPath; a PLAYGROUND activity whose story type is GAME goes
        // to MiniChatMenu.
        if (player.unitInfoType == ActivityDataManager::UnitInfoType::ONE_CLICK)
            player.unitInfoType = ActivityDataManager::UnitInfoType::LEARNING_PATH;
        const bool storyGame = player.unitInfoType == ActivityDataManager::UnitInfoType::PLAYGROUND &&
                               ActivityDataManager::Instance()->StoryType() ==
                                   ActivityDataManager::PlaygroundStoryType::GAME;
        Load(storyGame ? SceneName::MiniChatMenu : SceneName::newLearningPath);
    }
    DestroyRoot();
}

void RepeatPopup::RepeatActivity() {
    Click();
    isStartCount = false;
    // The saved position must be active again before the start below.
    ActivityDataManager::Instance()->SetActiveIndex(_unitIndex, _lessonIndex, _activityIndex);
    StartActiveActivity();
}

void RepeatPopup::RepeatHomeActivity() {
    Click();
    isStartCount = false;
    HomeDataCenter* home = HomeDataCenter::Instance();
    // Sets the active cell again by its own index; with no active cell the index is left alone and
    // the start still follows.
    if (HomeCellData* cell = home->GetActiveCellData()) home->ActiveCellIndex(home->IndexOf(*cell));
    StartActiveActivity();
    DestroyRoot();
}

// Goes up to the topmost object, so a popup placed inside the coin screen takes that screen with
// it.
void RepeatPopup::DestroyRoot() { engine::Object::Destroy(transform()->root()->gameObject()); }
