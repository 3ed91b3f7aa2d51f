#pragma once
#include "foundation/core/SingletonC.h"

#include "engine/json/JsonValue.h"
#include "engine/text/DateTime.h"
#include "engine/text/EnumNames.h"

#include <cstdint>
#include <optional>
#include <string>

struct ChildrenProfile;
struct UserData;

// The one way analytics leave the app. Events ("Track" records) and user
// properties ("People" records) go to the server's analytics relay, which
// forwards nothing before sign-in; the product-analytics SDK gets the
// identity, the play counters and the push device token; the attribution SDK
// gets the funnel and account events by name and supplies the install id.
// Main thread only.
class AnalyticsManager : public SingletonC<AnalyticsManager> {
public:
    enum class UserStatus { NONE = 0, DISENGAGED = 1, NORMAL = 2, ACTIVE = 3, SUPER_ACTIVE = 4 };
    ENGINE_NESTED_ENUM_NAMES(UserStatus, {UserStatus::NONE, "NONE"}, {UserStatus::DISENGAGED, "DISENGAGED"},
                             {UserStatus::NORMAL, "NORMAL"}, {UserStatus::ACTIVE, "ACTIVE"},
                             {UserStatus::SUPER_ACTIVE, "SUPER_ACTIVE"})

    // The clocks of the running game, recording and playroom visit; local time.
    engine::DateTime _startGameTime;
    engine::DateTime _startMicTime;
    engine::DateTime _startPlayRoomTime;
    bool isLogin = false;
    std::string IDFA;
    std::optional<engine::JsonValue> deviceToken;
    bool isSendDeviceToken = false;
    std::string joinedClassId;
    // The common properties added to every event ("register" in the records' terms).
    engine::JsonValue register_ = engine::JsonValue::object();

    // One event: props (an object; null counts as empty), then the common
    // properties, then "type" "Track", "key" and "distinct_id". A key already
    // present keeps its place and takes the later value.
    void TrackData(const std::string& key, engine::JsonValue props = engine::JsonValue::object());
    // User properties: props gains "type" "People", "key" and "distinct_id"
    // (both the parent id) in place, and is posted.
    void TrackUser(engine::JsonValue& props);
    void Register(const std::string& key, const engine::JsonValue& value);
    void Reset();

    void OpenApp();
    void Login(const std::string& username, const std::string& email, const std::string& gender);
    void Logout(const std::string& username);
    void SignupStart(const std::string& emailOrUsername);
    void SignupEnd(const std::string& username, const std::string& firstname, const std::string& lastname,
                   const std::string& email, const std::string& gender, const std::string& ab);
    void SetupDeviceToken(const engine::JsonValue& token);
    // Hands the token over once per run, when one is set and a parent id is stored.
    void SendDeviceToken();
    void AssignChildProperty();

    // Adds the finished game's play time (at most 30 minutes) to the record's
    // total_second1000, sends the new total and, when the engagement status
    // changed, the status as a user property; the record keeps the new status.
    void CheckUserStatus(UserData& userData);
    static UserStatus GetUserStatus(std::int64_t totoalMinute, double totalDay);
    // Whole years lived; 0 for a birth date in the future.
    static std::int32_t GetChildAge(const ChildrenProfile& profile);

    void AddGameComplete();
    void AddActivityComplete();
    void AddLessonComplete();
    void AddUnitComplete();

    static std::string GetGuidName(std::int32_t index);
    static std::string GetSkillLevel(std::int32_t index);
    static std::string GetSystem() { return "Android"; }
    // Choosing or creating a child reports nothing.
    void RegisterChild(const std::string& childName) { (void)childName; }

    // Seconds since the clock, in single precision, at most 1800.
    static float ElapsedSeconds(const engine::DateTime& since);

private:
    void Post(const engine::JsonValue& record);
    void Increment(const std::string& counter);
};
