/*
 * Builds the event and user-property records for sign-in, sign-up and the child's profile, and
 * works out play time and engagement status. Records pass through TrackData or TrackUser to Post,
 * which hands them to the network manager if there is one. Identity, counters and the push token
 * go straight to the product-analytics SDK, and named events to the attribution SDK unless it is
 * stopped. The registered properties, the game clock and the device token are shared state, and
 * the stored parent id is read afresh for each record.
 */
#include "backend/analytics/AnalyticsManager.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/ChildrenProfile.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/UserData.h"
#include "foundation/utility/DateTimeExtension.h"

#include "engine/core/Debug.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/ProductAnalytics.h"
#include "engine/text/Clock.h"
#include "engine/core/PerEngine.h"

#include <algorithm>
#include <memory>

namespace {

using engine::Attribution;
using engine::ProductAnalytics;

// Sends one account field to the server, without a callback.
void UpdateAccount(const engine::JsonValue& data) {
    if (auto* net = VorlexNetworkManager::Instance()) net->UpdateUser(data);
}

// Existing keys are overwritten, so in a run of merges the last one wins.
void Merge(engine::JsonValue& into, const engine::JsonValue& entries) {
    for (const auto& [key, value] : entries.items()) into[key] = value;
}

} // namespace

void AnalyticsManager::Post(const engine::JsonValue& record) {
    if (auto* net = VorlexNetworkManager::Instance()) net->TrackData(record);
}

void AnalyticsManager::TrackData(const std::string& key, engine::JsonValue props) {
    if (props.is_null()) props = engine::JsonValue::object();
    Merge(props, register_);
    // Merged last, so that neither the caller nor a registered property can replace the record's
    // own type, key and id.
    Merge(props, {{"type", "Track"}, {"key", key}, {"distinct_id", LocalDataPlayer::ParentID()}});
    Post(props);
}

// The registered properties are not added here. The caller's object keeps the added fields; when
// SignupStart and SignupEnd pass it on to TrackData, the merge there turns "type" from "People"
// into "Track" and "key" from the parent id into the event name.
void AnalyticsManager::TrackUser(engine::JsonValue& props) {
    const std::string parentId = LocalDataPlayer::ParentID();
    Merge(props, {{"type", "People"}, {"key", parentId}, {"distinct_id", parentId}});
    Post(props);
}

void AnalyticsManager::Register(const std::string& key, const engine::JsonValue& value) { register_[key] = value; }

void AnalyticsManager::Reset() { register_ = engine::JsonValue::object(); }

void AnalyticsManager::OpenApp() {
    ProductAnalytics::Init();
    auto* net = VorlexNetworkManager::Instance();
    // Without a network manager the server choice comes from the stored number; any server but
    // production switches the SDK to its debug token.
    const auto kind = net ? net->serverAddress
                          : static_cast<VorlexNetworkManager::ServerAddress>(LocalDataPlayer::Server());
    if (kind != VorlexNetworkManager::ServerAddress::Production) ProductAnalytics::UseDebugToken();
    if (!Attribution::isStopped()) Attribution::SendEvent("ob_1_splash");
}

void AnalyticsManager::Login(const std::string& username, const std::string& email, const std::string& gender) {
    ProductAnalytics::Identify(LocalDataPlayer::ParentID());
    isLogin = true;
    TrackData("login", {{"username", username}, {"email", email}, {"gender", gender}, {"system", GetSystem()}});
    if (!Attribution::isStopped()) {
        Attribution::SendEvent("af_login");
        const std::string installId = Attribution::InstallId();
        // The install id goes to the server below even when there is no stored account to keep it
        // in.
        if (auto user = LocalDataPlayer::UserData()) {
            user->appsflyer_id = installId;
            LocalDataPlayer::UserData(user);
        }
        UpdateAccount({{"appsflyer_id", installId}});
    }
    // A token set before a parent id was stored could not go out then, so it is tried again here.
    SendDeviceToken();
}

void AnalyticsManager::Logout(const std::string& username) {
    TrackData("logout", {{"username", username}, {"system", GetSystem()}});
    isLogin = false;
    // Reset follows the event so that "logout" still carries the registered properties.
    Reset();
}

void AnalyticsManager::SignupStart(const std::string& emailOrUsername) {
    ProductAnalytics::Alias(LocalDataPlayer::ParentID());
    engine::JsonValue props = {{"username", emailOrUsername}};
    TrackUser(props);
    // Added after TrackUser, so "system" goes with the event and not with the user properties.
    props["system"] = GetSystem();
    TrackData("Sign-up start", std::move(props));
}

void AnalyticsManager::SignupEnd(const std::string& username, const std::string& firstname,
                                 const std::string& lastname, const std::string& email, const std::string& gender,
                                 const std::string& ab) {
    ProductAnalytics::Alias(LocalDataPlayer::ParentID());
    engine::JsonValue props = {{"username", username}, {"Firstname", firstname}, {"Lastname", lastname},
                               {"email", email},       {"gender", gender},       {"AB", ab}};
    TrackUser(props);
    props["system"] = GetSystem();
    TrackData("Sign-up end", std::move(props));
    if (!Attribution::isStopped()) Attribution::SendEvent("af_complete_registration");
}

void AnalyticsManager::SetupDeviceToken(const engine::JsonValue& token) {
    deviceToken = token;
    SendDeviceToken();
}

void AnalyticsManager::SendDeviceToken() {
    const std::string parentId = LocalDataPlayer::ParentID();
    // SetupDeviceToken and Login both come here, in either order; the call that finds both a token
    // and a parent id sends it, and the flag then turns later calls away, even with a new token.
    if (!deviceToken || isSendDeviceToken || parentId.empty()) return;
    isSendDeviceToken = true;
    ProductAnalytics::Identify(parentId);
    ProductAnalytics::SetPushDeviceToken(*deviceToken);
}

void AnalyticsManager::AssignChildProperty() {
    auto profile = LocalDataPlayer::ChildrenProfile();
    if (!profile) return engine::Debug::LogWarning("[Analytics] no child is selected");
    engine::JsonValue props = {{"child", profile->firstname},
                               {"child_age", GetChildAge(*profile)},
                               {"child_guide", profile->guideTour},
                               {"child_skill", profile->levelSkill}};
    TrackUser(props);
}

float AnalyticsManager::ElapsedSeconds(const engine::DateTime& since) {
    return std::min(static_cast<float>((engine::Clock::Now() - since).TotalSeconds()), 1800.0f);
}

void AnalyticsManager::CheckUserStatus(UserData& userData) {
    if (!userData.created_at || userData.created_at->empty())
        return engine::Debug::Log("Can't check status because created_at is null or empty.");
    // The total is in milliseconds: 90 seconds add 90000, and one game adds at most 1800000. It is
    // raised and sent before the date is parsed, so an unreadable created_at stops only the status
    // update.
    userData.total_second1000 += static_cast<std::int64_t>(ElapsedSeconds(_startGameTime) * 1000.0f);
    UpdateAccount({{"total_second1000", userData.total_second1000}});

    const auto created = engine::DateTime::TryParse(*userData.created_at);
    if (!created)
        return engine::Debug::LogWarning("Can't check status because created_at is not a date: " +
                                         *userData.created_at);
    // Dividing by 60000 turns milliseconds into whole minutes and drops the rest: 150000 becomes
    // 2.
    const UserStatus status =
        GetUserStatus(userData.total_second1000 / 60000, (engine::Clock::Now() - *created).TotalDays());
    if (static_cast<std::int32_t>(status) != userData.status) {
        engine::JsonValue props = {{"status", engine::EnumName(status)}};
        TrackUser(props);
    }
    userData.status = static_cast<std::int32_t>(status);
}

AnalyticsManager::UserStatus AnalyticsManager::GetUserStatus(std::int64_t totoalMinute, double totalDay) {
    // Counts the 30-day periods begun so far. An account 45 days old has 2, so 400 minutes average
    // 200, which is ACTIVE; a new account in its first 30 days is divided by 1. The limits below
    // are exclusive, so an average of exactly 300 is still ACTIVE.
    const auto periods = static_cast<std::int64_t>(totalDay / 30) + 1;
    const float average = static_cast<float>(totoalMinute) / static_cast<float>(periods);
    if (average > 300) return UserStatus::SUPER_ACTIVE;
    if (average > 150) return UserStatus::ACTIVE;
    if (average > 50) return UserStatus::NORMAL;
    return UserStatus::DISENGAGED;
}

std::int32_t AnalyticsManager::GetChildAge(const ChildrenProfile& profile) {
    const engine::DateTime birth = DateTimeExtension::UnixTimeStampToDateTime(profile.birthdate);
    const engine::TimeSpan lived = engine::Clock::Now() - birth;
    if (lived.Ticks() < 0) return 0;
    // The span is read as a date counted from the start of year 1, so its year less one is the
    // number of full years: 800 days fall in year 3 and give 2. A negative span has no such date
    // and is turned away above.
    return engine::DateTime(lived.Ticks()).Year() - 1;
}

void AnalyticsManager::Increment(const std::string& counter) {
    // The identity is set first so that the count lands on the parent id stored now.
    ProductAnalytics::Identify(LocalDataPlayer::ParentID());
    ProductAnalytics::Increment(counter, 1);
}

void AnalyticsManager::AddGameComplete() { Increment("total_game_complete"); }
void AnalyticsManager::AddActivityComplete() { Increment("total_activity_complete"); }
void AnalyticsManager::AddLessonComplete() { Increment("total_lesson_complete"); }
void AnalyticsManager::AddUnitComplete() { Increment("total_unit_complete"); }

std::string AnalyticsManager::GetGuidName(std::int32_t index) { return index == 0 ? "Pira" : "Dovo"; }

std::string AnalyticsManager::GetSkillLevel(std::int32_t index) {
    switch (index) {
    case 0: return "beginner";
    case 1: return "intermediate";
    case 2: return "advance";
    default: return "undefine skill";
    }
}

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics analyticsManagerStatics(AnalyticsManager::learningPathName);

} // namespace
