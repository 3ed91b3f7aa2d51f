/*
 * Reports onboarding steps in two ways: as an attribution event, unless attribution is stopped,
 * and, for steps with a scene name, as a "Page View" and an "Onboarding" event. The step methods
 * only pass fixed names to OnboardingStep, which goes on to TrackScreenView and TrackOnboarding
 * with the parent id. Both log in first if needed, add the system data and hand the event to
 * TrackData.
 */
#include "backend/analytics/AnalyticsManager.h"

#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/UserData.h"

#include "engine/platform/Attribution.h"

engine::JsonValue AnalyticsManager::WithSystem(engine::JsonValue props) {
    props["system"] = GetSystem();
    return props;
}

void AnalyticsManager::EnsureLogin() {
    if (isLogin) return;
    const auto user = LocalDataPlayer::UserData();
    // Without stored user data the login still happens, with an empty email and gender.
    Login(LocalDataPlayer::Username(), user ? user->email : std::string(), user ? user->gender : std::string());
}

void AnalyticsManager::TrackScreenView(const std::string& userId, const std::string& sceneName) {
    // The id only decides whether the event is sent; it is not part of the event's data.
    if (userId.empty()) return;
    EnsureLogin();
    TrackData("Page View", WithSystem({{"sceneview", sceneName}}));
}

void AnalyticsManager::TrackOnboarding(const std::string& userId, const std::string& pageName) {
    if (userId.empty()) return;
    EnsureLogin();
    TrackData("Onboarding", WithSystem({{"page_name", pageName}}));
}

void AnalyticsManager::OnboardingStep(const std::string& attributionEvent, const std::string& sceneview,
                                      const std::string& pageName) {
    if (!engine::Attribution::isStopped()) engine::Attribution::SendEvent(attributionEvent);
    // An empty scene name ends the step here, with at most the attribution event sent.
    if (sceneview.empty()) return;
    const std::string parentId = LocalDataPlayer::ParentID();
    TrackScreenView(parentId, sceneview);
    TrackOnboarding(parentId, pageName);
}

void AnalyticsManager::InputEmail() { OnboardingStep("ob_2_email"); }
void AnalyticsManager::InputPassword() { OnboardingStep("ob_3_password"); }
void AnalyticsManager::DefineLevel() { OnboardingStep("ob_4_level", "Define child level", "Child level"); }
void AnalyticsManager::BirthDay() { OnboardingStep("ob_5_birthday", "Define BirthDay", "BirthDay"); }
void AnalyticsManager::ChildName() { OnboardingStep("ob_6_name", "Define child name", "Child name"); }
void AnalyticsManager::TermsAndCondition() {
    OnboardingStep("ob_7_tocs", "View terms and condition", "T&C");
}
void AnalyticsManager::WatchVideo() { OnboardingStep("ob_9_orientation_video", "Watch Video", "Video"); }
void AnalyticsManager::LearingPath() { OnboardingStep("ob_10_learning_path"); }
