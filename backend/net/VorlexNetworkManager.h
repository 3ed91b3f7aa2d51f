#pragma once
#include "backend/storage/LearnedData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Task.h"
#include "engine/json/JsonFwd.h"
#include "engine/net/WebRequest.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

// The client of the product's REST API. Every server call goes through it:
// the base address (Address), the route table (route), the five request forms
// and the four ways of sending. Failures reach the caller's error callback or
// the default failure handlers CheckError / CheckCodeError.
//
// No token or password is written to the log: answers of the routes that hand
// out tokens are logged without their body, and every other logged body has
// the values of its token and password keys hidden.
struct ChildrenGameData;
struct ChildrenProfile;
struct ScoreWords;

class VorlexNetworkManager : public engine::MonoBehaviour {
public:
    enum class ServerAddress { Development = 0, Production = 1, AWS = 2, Local = 3, Internal = 4 };

    // The paths of the REST API, appended to Address. No path begins with a
    // slash; bracketed placeholders are filled through FillRoute.
    struct Route {
        // Parent account
        const std::string USER = "users";
        const std::string LOGIN = "users/login";
        const std::string FACEBOOK_LOGIN = "users/facebook";
        const std::string FACEBOOK_IOS_LOGIN = "users/facebook-login";
        const std::string APPLE_LOGIN = "users/apple";
        const std::string RESEND_EMAIL = "users/validate";
        const std::string RESET_PASSWORD = "users/reset";
        const std::string FORGET_USERNAME = "users/forget_username";
        const std::string DELETE_USER = "users/delete";
        const std::string USER_MERGE_GUEST = "users/merge_guest_to_user";
        const std::string GETUSERDATA = "users/data";
        const std::string CHECKUSER = "users/check";
        const std::string SEND_MAIL = "users/newuser_sendmail";
        const std::string INVITATION_CODE = "invitation/code/";
        // Children
        const std::string CHILDREN = "users/children";
        const std::string CHILDREN_TOKEN = "users/children/gettoken";
        const std::string CHILD_GAME_DATA = "childgamedata";
        const std::string CHILD_DATA = "child_data";
        // Server and configuration
        const std::string SERVER = "server";
        const std::string SERVER_STATUS = "server_status";
        const std::string Assets = "assets";
        const std::string CONFIG_LOBBY = "config_onboarding";
        const std::string Terms_And_Conditions = "terms_and_conditions";
        const std::string MIXPANEL = "mixpanel";
        // Games and results
        const std::string GAME_CATEGORY = "game/category";
        const std::string GAME_DATA = "game";
        const std::string GAME_RANDOM = "game/random";
        const std::string GAME_RESULT = "game/result";
        const std::string PERSONAL_PLAY = "personal_play/";
        const std::string PLAYGROUND = "playgroundview";
        const std::string TRACING = "tracebezier";
        const std::string TRACING_BP = "tracebezier/blueprint";
        // Learning path, stories and subtitles
        const std::string LEARNING_PATH_MASTER = "learningpath";
        const std::string LEARNING_PATH_LEVEL = "learningpath/level";
        const std::string LEARNING_PATH_UNIT_LIST = "learningpath/units/list";
        const std::string LEARNING_PATH_UNIT_DATA = "learningpath/units/data";
        const std::string LEARNING_PATH_ACTIVITY = "learningpath/activity";
        const std::string LEARNING_PATH_USER = "learningpath/user";
        const std::string LEARNING_PATH_ADDITION_POINT = "learningpath/learningpoint";
        const std::string LEARNING_PATH_CONTENT_NAVIGATION = "content_navigation/contentByIndex";
        const std::string STORY_GAME = "storygame";
        const std::string STORY_VIDEO = "storyvideo";
        const std::string STORY_GAME_USER = "storygame/user";
        const std::string STORY_VIDEO_USER = "storyvideo/user";
        const std::string SUBTITLE_VIDEO = "subtitle_video_localization/videoURIWithLanguage";
        const std::string SUBTITLE_VIDEO_LIST = "subtitle_video_localization/videoURIWithLanguageList";
        const std::string SUBTITLE_SOUND_LIST = "subtitle_sound_localization/soundURIWithLanguageList";
        // Progress, rewards, currencies and shop
        const std::string DASHBOARD = "dashboard";
        const std::string QUEST = "quest/record";
        const std::string LEARNED_DATA = "learningpoint";
        const std::string REWARD = "reward/child";
        const std::string CURRENCY = "currency";
        const std::string INCREASE_CURRENCY = "currency/increase";
        const std::string DECREASE_CURRENCY = "currency/decrease";
        const std::string SHOP = "shop";
        // Dictionary and speech lab
        const std::string PHONIC_DICTIONARY = "dicphonic";
        const std::string FIND_WORD_DICTIONARY = "library/word?word=";
        const std::string SPEECHLAB_SEARCH_WORD = "dicphonic/words/search?word=[word]";
        const std::string SPEECHLEB_WORD_DATA = "dicphonic/words?word=[word]&amount=[amount]";
        const std::string SPEECHLEB_WORD_DATA_WITH_CODE = "dicphonic/words?code=[code]";
        // Home page and news
        const std::string HOMEPAGE = "homepage";
        const std::string HOMEPAGEID = "homepage/homegroupdata";
        const std::string HOMEPAGE_GROUPID = "homepage/homegroupdata?id=[id]";
        const std::string HOMEPAGE_GROUP = "homepage?id=[id]";
        const std::string HOMEPAGE_TOPIC = "homepage/topic";
        const std::string BANNER = "news/banner";
        const std::string ANNOUNCMENT = "news/announcement";
        const std::string MARKRTING_SCROLL_PAGE = "marketing_scroll_page/url_list";
        // Inbox messages
        const std::string PUBLIC_MESSAGE = "chat_system/public";
        const std::string PRIVATE_MESSAGE = "chat_system/private";
        const std::string SEND_PRIVATE_MESSAGE = "chat_system/private/user";
        const std::string SEND_PRIVATE_MESSAGE_AI = "chat_system/private/ai";
        const std::string SEND_PRIVATE_MESSAGE_ADMIN = "chat_system/private/admin";
        const std::string PUBLIC_EVENT_MESSAGE = "chat_system/event_message";
        const std::string SEND_PRIVATE_MESSAGE_SYSTEM = "chat_system/private/system";
        // Live classes
        const std::string LIVECALSS_PARENT = "live_class/parent";
    };

    // Which stored token a request carries as its raw Authorization value.
    enum class Auth { None, Parent, Child };

    using Request = std::shared_ptr<engine::WebRequest>;
    using TextCallback = std::function<void(std::string)>;
    using CodeErrorCallback = std::function<void(std::string, std::int64_t)>;
    using FileEntry = std::tuple<std::string, std::string, std::string>;

    // How a sent request ended; `errorText` is the error description, "\n" and the body.
    struct Response {
        bool success = false;
        std::string body;
        std::string errorText;
        std::int64_t responseCode = 0;
    };

    // The shared instance: the first that woke; none before one is created.
    static VorlexNetworkManager* Instance();

    ServerAddress serverAddress = ServerAddress::Local;
    // Seconds the stepwise send path waits.
    std::int32_t timeOut = 20;
    const Route route;

    static std::string PARENTTOKEN();
    static std::string CHILDTOKEN();
    static std::string Username();
    static std::string UserID();

    // The base address of the REST API for serverAddress, read anew for every request.
    std::string Address() const;

    // Fire and forget; a missing onError is replaced by CheckError.
    void SendWebRequest(Request request, TextCallback onSuccess, TextCallback onError);
    engine::Task<void> SendWebRequestAsync(Request request, TextCallback onSuccess, TextCallback onError);
    // The body text, also of a failed answer (after CheckCodeError).
    engine::Task<std::string> SendWebRequestAsync(Request request);
    // The stepwise path, with the time-out timeOut.
    void SendWebRequest(Request request, TextCallback onSuccess, CodeErrorCallback onError);
    engine::IEnumerator WaitSendWebRequest(Request request, std::function<void(Request)> done);
    // The awaited send behind the paths above: logs, sends, logs and releases the request.
    static engine::Task<Response> SendAndLog(Request request);

    // Whether the health check at the `health_check_url` setting answers within 10 s.
    void IsConnected(std::function<void(bool)> callback);
    // The sum of the Content-Length of HEAD answers for the entries' first strings.
    void GetFilesSizeFromLink(std::vector<FileEntry> entries, std::function<void(std::int64_t)> callback);

    // The five request forms. Success callbacks of DELETE and HEAD requests get an empty text.
    static Request QueryRequest(const std::string& method, const std::string& url, Auth auth);
    static Request FormRequest(const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields,
                               Auth auth);
    static Request JsonPutRequest(const std::string& url, const std::string& json, Auth auth);
    static Request JsonPostRequest(const std::string& url, const std::string& json, Auth auth);

    // A route with each "[name]" placeholder replaced by its percent-encoded value.
    static std::string FillRoute(std::string path, const std::vector<std::pair<std::string, std::string>>& values);
    // "?name=value&..." with names and values percent-encoded; empty for no parameters.
    static std::string Query(const std::vector<std::pair<std::string, std::string>>& parameters);

    // Account operations. Every sign-in, registration and account update
    // stores the answer through MapUserData before its callback; their answers
    // are never logged. Where an operation takes no error callback, or is
    // given an empty one, failures go to CheckError; the account updates
    // (UpdatePassword, both UpdateUser, UpdateUserPrivacyVersion) take the
    // stepwise path with CheckCodeError.
    void Register(const std::string& user, const std::string& pass, TextCallback onSuccess, TextCallback onError);
    void Register(const std::string& user, const std::string& pass, const std::string& email, TextCallback onSuccess,
                  TextCallback onError);
    void RegisterGuest(const std::string& user, const std::string& pass, TextCallback onSuccess, TextCallback onError);
    // An empty name or password sends nothing and reports "invalid username/password".
    void Login(const std::string& username, const std::string& password, TextCallback onSuccess, TextCallback onError);
    void LoginWithFacebook(const std::string& token, TextCallback onSuccess, TextCallback onError);
    void LoginWithiOSFacebook(const std::string& authen_token, TextCallback onSuccess, TextCallback onError);
    void LoginWithApple(const std::string& apple_token, const std::string& userId, const std::string& email,
                        const std::string& displayName, TextCallback onSuccess, TextCallback onError);
    void GetUserData(TextCallback onSuccess);
    void CheckUserByUsernameOrEmail(const std::string& param, TextCallback onSuccess);
    void UpdatePassword(const std::string& pass, TextCallback callback);
    void UpdateUser(const std::string& parent_id, const std::string& pass, const engine::DateTime& dateofbirth,
                    const std::string& photo_uri, const std::string& school, const std::string& grade, bool gender,
                    TextCallback callback);
    // {"id": stored parent id, then data's entries in order}; an "id" in data replaces the stored one.
    void UpdateUser(const engine::JsonValue& data, TextCallback callback = {});
    void UpdateUserPrivacyVersion(const std::string& policy, TextCallback callback);
    void CompleteGuestRegistration(const std::string& user, const std::string& pass, const std::string& email,
                                   const std::string& firstname, const std::string& lastname, TextCallback onSuccess,
                                   TextCallback onFail);
    void CompleteGuestRegistrationWithFacebook(const std::string& token, TextCallback onSuccess, TextCallback onFail);
    void CompleteGuestRegistrationWithApple(const std::string& apple_token, const std::string& userId,
                                            const std::string& email, const std::string& displayName,
                                            TextCallback onSuccess, TextCallback onFail);
    void MergeAndRemoveGuestByGuestId(const std::string& guest_id, TextCallback onSuccess);
    void ResendEmail(const std::string& username, const std::string& password, TextCallback onSuccess);
    void ForgetPassword(const std::string& email, TextCallback onSuccess, TextCallback onError);
    void ForgetUsername(const std::string& email, TextCallback onSuccess, TextCallback onError);
    void DeleteUser(const std::string& id, TextCallback onSuccess);
    // A failure goes to onError (CheckError when empty), never to onSuccess.
    void DeleteUser(TextCallback onSuccess, TextCallback onError = {});
    void SendMailOffer(TextCallback callback);
    // Asks the server to give the account its own invitation code; the answer
    // contains "Success" when it did. Failures go to CheckError.
    void AddInvitationCode(TextCallback onSuccess);

    // Child-profile operations.
    void GetChildren(const std::string& parent_id, TextCallback onSuccess, TextCallback onError);
    // Sends {"parent_id", "firstname", "birthdate", "avatarIndex", "guideTour", "levelSkill"}.
    void AddChild(const std::string& parent_id, const ChildrenProfile& info, TextCallback onSuccess);
    void AddChild(const std::string& parent_id, const std::string& firstname, const std::string& lastname,
                  std::int32_t avatarIndex, const std::string& gender, std::int32_t birthdate, TextCallback onSuccess);
    // The answer becomes the stored selected child's profile.
    void UpdateChild(const ChildrenProfile& profile, TextCallback onSuccess);
    void DeleteChild(const std::string& children_id, TextCallback onSuccess);
    // Stores the child's token and profile (MapChildData), calls back, then
    // fetches and stores the child's game state with the new token.
    void GetChildToken(const std::string& child_id, TextCallback callback);
    void GetChildGameData(TextCallback callback);
    void UpdateChildGameData(const ChildrenGameData& gameData, TextCallback onSuccess);
    void GetChildUnitData(TextCallback onSuccess);

    // The success steps that store the signed-in state. An answer that is not
    // the expected record (for an account, one without its "_id") is logged
    // and stores nothing; an account answer without a token keeps the stored one.
    static void MapUserData(const std::string& answer);
    static void MapChildData(const std::string& answer);

    // Server, configuration and relays (failures go to CheckError).
    void GetServerStatus(TextCallback onSuccess);
    void GetServerStatusNew(TextCallback onSuccess);
    void GetAssetFiles(TextCallback onSuccess);
    void GetConfig_Lobby(TextCallback callback);
    void GetTermsAndConditions(TextCallback callback);
    // The analytics relay: nothing at all without a stored parent token. A
    // failed relay is only logged; it never shows the failure dialog.
    void TrackData(const engine::JsonValue& form, TextCallback onSuccess = {});
    void SendNotificationSubject(const std::string& subject, TextCallback callback);
    // A failure goes to onError (CheckError when empty), never to callback.
    void TestSendNoti(const std::string& title, const std::string& body, const std::vector<std::string>& tokens,
                      const engine::JsonValue& data, TextCallback callback, TextCallback onError = {});

    // Game data, results, progress, learning path, stories and subtitles.
    // Answers go to the callbacks unparsed; failures go to CheckError unless
    // an operation takes its own error callback.
    using OptionalTextCallback = std::function<void(std::optional<std::string>)>;
    // Sends nothing and never calls back when the guard refuses the type.
    void GetGameCategory(const std::string& game_type, TextCallback callback);
    // Sends nothing and never calls back when the validation refuses type or id.
    void GetGameDataById(const std::string& game_type, const std::string& game_id, const std::string& sub_id,
                         TextCallback callback);
    // A failure goes to onError, when given, after CheckError's handling.
    void GetGameDataById(const std::string& game_type, const std::string& game_id, TextCallback callback,
                         TextCallback onError = {});
    void GetRandomGameData(TextCallback callback);
    void GetRandomGameData(const std::string& lessonId, TextCallback callback);
    void RandomCategory(const std::string& game_type, TextCallback callback);
    void SaveGameResult(const std::string& game_type, const std::string& result_data, TextCallback callback);
    void LoadGameResult(TextCallback callback);
    // "?game_type=" only for a type that is not empty.
    void GetPlaygroundData(const std::string& game_type, TextCallback callback);
    void GetTracingData(TextCallback callback, TextCallback onError);
    void UpdateTracingData(const std::string& id, TextCallback callback);
    // {"_id": id, then data's entries in order}; an "_id" in data replaces id.
    void UpdateTracingBlueprintData(const std::string& id, const engine::JsonValue& data, TextCallback callback,
                                    TextCallback onError);
    // utc_offset: the device's offset from UTC in whole minutes.
    void GetUserDashboard(const std::string& lang, const std::string& child_id, TextCallback onSuccess);
    void SaveQuestRecord(const std::string& child_id, const std::string& quest_id, TextCallback callback);
    void GetLearnedData(const std::string& child_id, TextCallback onSuccess);
    void SaveLearnedData(const std::string& child_id, const std::vector<ScoreWords>& words, const std::string& type,
                         TextCallback callback);
    void GetMasterLearningPathLevel(TextCallback callback);
    void GetMasterLearningPath(TextCallback callback);
    void GetMasterLearningPathByRange(std::int32_t startIndex, std::int32_t length, TextCallback callback);
    void GetActivityById(const std::string& activityId, TextCallback callback);
    void GetUnitList(TextCallback callback);
    void GetUnitData(const std::string& unit_id, TextCallback callback);
    void GetAdditionDataByUnitId(const std::string& unit_id, TextCallback callback);
    void GetAdditionDataByLessonId(const std::string& lesson_id, TextCallback callback);
    void GetContentNavigation(std::int32_t startIndex, std::int32_t length, TextCallback callback);
    // The caller always hears back once: the answer, or no text after CheckError.
    void GetUserActivity(const std::string& path, OptionalTextCallback callback);
    // An empty id sends nothing and calls back with "activity_id is null or empty.".
    void SaveUserActivity(const std::string& path, const std::string& activity_id, OptionalTextCallback callback);
    // In the school mode the learning-path pair sends nothing and calls back with no text.
    void GetUserLearningPath(OptionalTextCallback callback);
    void SaveUserLearningPath(const std::string& activity_id, OptionalTextCallback callback);
    void GetUserStoryGame(OptionalTextCallback callback);
    void SaveUserStoryGame(const std::string& activity_id, OptionalTextCallback callback);
    void GetUserStoryVideo(OptionalTextCallback callback);
    void SaveUserStoryVideo(const std::string& activity_id, OptionalTextCallback callback);
    void GetStoryGame(TextCallback callback);
    void GetStoryVideo(TextCallback callback);
    // Subtitles in the current interface language.
    void GetSubTitleMedia(const std::string& uriSub, TextCallback onSuccess);
    void GetSubTitleMedia(const std::vector<std::string>& uriSubs, const std::string& languageSelect,
                          TextCallback onSuccess);
    void GetSubtitleSound(const std::vector<std::string>& uriSubs, TextCallback onSuccess);
    // False, with a dialog whose OK opens the home scene, for a blank type.
    static bool CheckDataBeforeSend(const std::string& game_type);
    // ValidateData::ValidateGame_Type_And_ID.
    static bool CheckDataBeforeSend(const std::string& game_type, const std::string& game_id);

    // Dictionary, speech lab and phonics (child token; failures go to CheckError).
    void GetDictionaryData(TextCallback callback);
    void GetDictionaryIdData(const std::string& _id, TextCallback callback);
    void GetCategoryIdList(TextCallback callback);
    void GetWordsByCategoryId(const std::string& category_id, TextCallback callback);
    // A failure goes to onError after CheckError's handling.
    void UpsertGameDataDictionary(const std::string& category_id, const std::string& word_id, const std::string& word,
                                  std::int32_t star, TextCallback callback, TextCallback onError = {});
    // The word requests below: a failure goes to onError after CheckError's handling.
    void GetDicSpkTag(const std::string& tag_id, std::int32_t random_amount, TextCallback callback,
                      TextCallback onError = {});
    // A failure goes to onError after CheckError's handling.
    void GetSpeechLabTagData(TextCallback callback, TextCallback onError = {});
    void GetSpeechLabStandard(TextCallback callback);
    void GetSpeechLabByStandard(std::int32_t amount, const std::string& standard_id, const std::string& level_id,
                                const std::string& category_id, TextCallback callback, TextCallback onError = {});
    void GetRandomSpeechLabByStandard(std::int32_t amount, const std::string& standard_id, const std::string& level_id,
                                      TextCallback callback, TextCallback onError = {});
    void GetSpeechLabDataByWord(const std::string& word, std::int32_t amount, TextCallback callback,
                                TextCallback onError = {});
    // Failures go to onError (CheckError when empty).
    void GetSpeechLabDataByCode(const std::string& code, TextCallback callback, TextCallback onError);
    void SpeechLabSearchWord(const std::string& word, TextCallback callback, TextCallback onError = {});
    void GetPhonicDictionary(TextCallback callback);
    void GetWordPhonicDictionary(const std::string& itemName, TextCallback callback);

    // Rewards, currencies and the shop (failures go to onError, CheckError when empty). Amounts
    // of items are limited to 0..kMaxItemAmount before they are sent.
    static constexpr std::int32_t kMaxItemAmount = 10000;
    void GetReward(const std::string& child_id, TextCallback onSuccess, TextCallback onError = {});
    // For the stored selected child.
    void SaveReward(const std::vector<LearnedData::Reward>& rewards, TextCallback callback);
    void GetAllCurrency(TextCallback callback);
    void IncreaseCurrency(const std::string& currency, std::uint32_t value, TextCallback callback);
    void DecreaseCurrency(const std::string& currency, std::uint32_t value, TextCallback callback);
    void GetItemList(TextCallback onSuccess, TextCallback onError = {});
    void PurchaseItem(const std::string& child_id, const std::string& item_id, std::int32_t amount,
                      TextCallback callback, TextCallback onError = {});
    // For the stored selected child.
    void GetUserItem(TextCallback onSuccess, TextCallback onError = {});
    void DeductUserItem(const std::string& child_id, const std::string& item_id, std::int32_t amount,
                        TextCallback onSuccess, TextCallback onError = {});

    // Home page and news.
    void GetHomePage(TextCallback callback);
    void GetHomeGroupPageID(TextCallback callback);
    void GetHomeGroupByID(const std::string& id, TextCallback callback);
    // "?school=" only for a school that is not empty.
    void GetHomePageTopic(TextCallback callback, const std::string& school = {});
    void GetBannerList(TextCallback callback);
    void GetAnnouncementList(TextCallback callback);
    // An empty language asks for "English".
    void GetMarketingPage(const std::string& language, TextCallback callback);
    void GetWelcomeNews(TextCallback callback);

    // Inbox.
    void GetPublicMessage(const std::string& language, TextCallback callback);
    void GetPrivateMessage(std::int32_t start, std::int32_t end, TextCallback callback);
    void SendPrivatMessage(const std::string& message, TextCallback callback);
    void SendPrivateMessageAI(const std::string& message, TextCallback callback);
    // Sent only from an administrator account (role 99, 97 or 51); otherwise nothing happens.
    void SendPrivateMessageAdmin(const std::string& message, const std::string& client_id, TextCallback callback);
    void GetPublicEventMessage(const std::string& language, TextCallback callback);
    // "reference_id" only when referenceId is not empty.
    void SendPrivateMessageSystem(const std::string& messageId, const std::string& referenceId, TextCallback callback);

    // Live classes.
    void GetRoomLiveStreaming(TextCallback callback, TextCallback onError);
    void JoinRoomLiveStreaming(const std::string& _id, TextCallback callback, TextCallback onError);
    void DeleteRoomLiveStreaming(const std::string& _id, TextCallback onSuccess, TextCallback onError);
    // A failure goes to onError (CheckError when empty), never to callback.
    void LeaveRoomLiveStreaming(const std::string& _id, TextCallback callback, TextCallback onError = {});
    void GetLiveClassParentData(TextCallback callback);
    // The caller's JSON text, sent unchanged.
    void SaveLiveClassParentData(const std::string& json, TextCallback callback);

    // The default failure handlers. Both clear the stored tokens on a token
    // error, then show the failure dialog, whose OK hides the waiting overlay
    // and switches to onboarding. CheckCodeError counts 401 and 403 as token
    // errors whatever the text. A handler that is set takes the place of the
    // default one (tests watch failures through them; a test that sets one
    // clears it again).
    static void CheckError(const std::string& report);
    // The network layer's own handling of a failure first, then the caller's.
    static TextCallback AfterCheckError(TextCallback onError);
    static void CheckCodeError(const std::string& report, std::int64_t errorCode);
    static inline std::function<void(const std::string&)> checkErrorHandler;
    static inline std::function<void(const std::string&, std::int64_t)> checkCodeErrorHandler;
    // Clears the tokens when the text names a token error (case-sensitive
    // phrases); otherwise only logs it.
    static void CheckReport(const std::string& report);
    // Empties the stored parent and child tokens, the parent id and the
    // in-memory token of the school edition's user.
    static void removeToken();
    // Posts one client-log record with the parent token; nothing in school
    // mode. A failed post is only logged.
    void SendLog(const engine::JsonValue& form);
    // An error callback that only logs the failure of `what`, its body's secrets hidden.
    static TextCallback LogFailure(std::string what);

protected:
    void Awake() override;

private:
    // Address + path, then a JSON request of the given method and the stored token.
    std::string Url(const std::string& path) const { return Address() + path; }
    void SendJson(const std::string& method, const std::string& path, const engine::JsonValue& body, Auth auth,
                  TextCallback onSuccess, TextCallback onError = {});
    void SendGet(const std::string& path, Auth auth, TextCallback onSuccess, TextCallback onError = {});
    // An account update over the stepwise path, stored through MapUserData.
    void SendAccountUpdate(const engine::JsonValue& body, TextCallback callback);

    engine::IEnumerator CheckConnection(std::function<void(bool)> callback);
    engine::IEnumerator SumFileSizes(std::vector<FileEntry> entries, std::function<void(std::int64_t)> callback);
};
