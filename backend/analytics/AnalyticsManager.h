#pragma once
#include "foundation/core/SingletonC.h"

#include "engine/json/JsonValue.h"
#include "engine/text/DateTime.h"
#include "engine/text/EnumNames.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

    // The events. Each builds its properties in a fixed order and sends them
    // through TrackData; level, unit, lesson, activity and game indices are
    // 0-based and sent 1-based ("L1", "U1", "LE1", "A1", "G1").

    // Onboarding funnel: the attribution step, then (for the pages that have
    // one) the page view and the onboarding page, for the stored parent id.
    void InputEmail();
    void InputPassword();
    void DefineLevel();
    void BirthDay();
    void ChildName();
    void TermsAndCondition();
    void WatchVideo();
    void LearingPath();
    // Nothing for an empty user id; the identity is set first when it is not yet.
    void TrackScreenView(const std::string& userId, const std::string& sceneName);
    void TrackOnboarding(const std::string& userId, const std::string& pageName);

    // Learning path. The games' Start rows and the lesson-video download start
    // the game clock, which their End rows read.
    void StartLevel(std::int32_t levelIndex);
    void EndLevel(std::int32_t levelIndex);
    void StartUnit(std::int32_t levelIndex, std::int32_t unitIndex);
    void EndUnit(std::int32_t levelIndex, std::int32_t unitIndex);
    void StartLesson(std::int32_t levelIndex, std::int32_t unitIndex, std::int32_t lessonIndex);
    void EndLesson(std::int32_t levelIndex, std::int32_t unitIndex, std::int32_t lessonIndex);
    void StartActivity(std::int32_t levelIndex, std::int32_t unitIndex, std::int32_t lessonIndex,
                       std::int32_t activityIndex);
    void EndActivity(std::int32_t levelIndex, std::int32_t unitIndex, std::int32_t lessonIndex,
                     std::int32_t activityIndex);
    void StartGame(std::int32_t levelIndex, std::int32_t unitIndex, std::int32_t lessonIndex,
                   std::int32_t activityIndex, std::int32_t gameIndex);
    void EndGame(std::int32_t levelIndex, std::int32_t unitIndex, std::int32_t lessonIndex, std::int32_t activityIndex,
                 std::int32_t gameIndex, UserData& userData);
    // Stories: the story type (GAME 0, VIDEO 1) is sent as its number and is
    // the index of the unit whose lessons and activities are named.
    void StartStoryActivity(std::int32_t storyType, std::int32_t lessonIndex, std::int32_t activityIndex);
    void EndStoryActivity(std::int32_t storyType, std::int32_t lessonIndex, std::int32_t activityIndex);
    void StartStoryGame(std::int32_t storyType, std::int32_t lessonIndex, std::int32_t activityIndex,
                        std::int32_t gameIndex);
    void EndStoryGame(std::int32_t storyType, std::int32_t lessonIndex, std::int32_t activityIndex,
                      std::int32_t gameIndex, UserData& userData);
    void StartDownloadLessonVideo(std::int32_t levelIndex, std::int32_t unitIndex, std::int32_t lessonIndex);
    void EndDownloadLessonVideo(std::int32_t levelIndex, std::int32_t unitIndex, std::int32_t lessonIndex);

    // Free play: games played outside the learning path, on the game clock.
    void StartFreePlay(const std::string& game, const std::string& category, const std::string& title);
    void EndFreePlay(UserData& userData, const std::string& game, const std::string& category,
                     const std::string& title);
    void StartFreeplayBook(const std::string& category, const std::string& title);
    void EndFreeplayBook(UserData& userData, const std::string& category, const std::string& title);
    void StartFreeplayWalkabout(const std::string& category);
    void EndFreeplayWalkabout(UserData& userData, const std::string& category);
    void StartFreeplayVorlexChat(const std::string& lesson, const std::string& title);
    void EndFreeplayVorlexChat(UserData& userData, const std::string& lesson, const std::string& title);
    void StartFreeplayVideo(const std::string& category, const std::string& title);
    void EndFreeplayVideo(UserData& userData, const std::string& category, const std::string& title);
    void StartFreeplayDictionary(const std::string& category, const std::string& word);
    void EndFreeplayDictionary(UserData& userData, const std::string& category, const std::string& word);

    // Speech, on the microphone clock.
    void StartMicrophone();
    void EndMicrophone(const std::string& speakWord, float score);
    void TrackStartSpeechLab(const std::vector<std::string>& words, const std::string& tag);
    void TrackEndSpeedLab(const std::vector<std::string>& words, const std::string& tag, float totalScore);

    // Playroom, live classes, sharing and inbox. The live-class rows that read
    // the current room send nothing outside a class.
    void TrackOpenPlayRoom();
    void TrackExitPlayRoom();
    void TrackPayRewardItem(const std::string& name, std::int32_t amount);
    void TrackOpenLiveClass();
    void TrackJoinLiveClass();
    void TrackEndLiveClass();
    void TrackRateClass(std::int32_t starAmount);
    void TrackChatLiveClass();
    void TrackOpenShare();
    void TrackCloseShare(const std::string& target, const std::string& result);
    void TrackViewPostBox();
    void TrackPlayVoice(const std::string& word, float score);
    void TrackLearningpathTutorialClose(std::int32_t pageReaded);
    void TrackViewParentCenter();
    void TrackViewInformation();
    void TrackShortStory(const std::string& tag);
    void TrackShortStoryRecord();
    void TrackShortStorySaveToGallery();
    void TrackShortStoryShareVideo();

    // The name of one level of the child's learning-path data at a path of
    // 0-based indices: {unit} the unit's name, {unit, lesson} the lesson's,
    // {unit, lesson, activity} the activity's title, and with a game index
    // the game's type. An index beyond its list raises std::out_of_range.
    // Filled by the learning-path data; names are empty until then.
    static inline std::function<std::string(const std::vector<std::int32_t>& path)> learningPathName;

private:
    void Post(const engine::JsonValue& record);
    void Increment(const std::string& counter);
    // The properties with "system" added last.
    static engine::JsonValue WithSystem(engine::JsonValue props);
    // The lazy login before the first page view or onboarding event of a run.
    void EnsureLogin();
    // The funnel step for the attribution SDK, then its page view and onboarding page.
    void OnboardingStep(const std::string& attributionEvent, const std::string& sceneview = {},
                        const std::string& pageName = {});
    // Adds one to a play counter of the stored account and sends it alone.
    static void AddPlayed(std::int32_t UserData::*counter, const std::string& key);
};
