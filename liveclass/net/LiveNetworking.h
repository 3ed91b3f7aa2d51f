#pragma once
#include "seams/liveclass/LiveChatRecords.h"
#include "seams/liveclass/LiveClassRecords.h"
#include "seams/liveclass/LiveFeedbackRecords.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/net/WebRequest.h"
#include "engine/json/OrderedMap.h"
#include "engine/platform/DatabaseReference.h"
#include "engine/platform/RealtimeDatabase.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The live-class client: every live-class request of the REST API (below "live/"), joining and
// leaving a class, and the realtime-database subscriptions of the joined class (chat, teacher
// actions carried in the chat, members and their presence, reactions, other students' answers,
// the connection state) and of the parent's inbox notification, each change raised as a typed event.
class LiveNetworking : public Singleton<LiveNetworking> {
public:
    using TextCallback = std::function<void(std::string)>;

    // Database paths.
    static inline const std::string MESSAGE_REF = "messages/";
    static inline const std::string ACTION_REF = "action/";
    static inline const std::string MEMBER = "members/";
    static inline const std::string INTERACTION = "interaction/";
    static inline const std::string ACTION_FEEDBACK = "action_feedback/";
    static inline const std::string INBOX_NOTIFICATION = "inbox_notification/";
    // REST routes below JOIN_API.
    static inline const std::string ALL_CLASS = "class";
    static inline const std::string GET_CLASS_BY_TIME = "bytime";
    static inline const std::string GET_CLASS_GROUP = "groups";
    static inline const std::string CLASS_RATING = "classrating";
    static inline const std::string ClASS_HISTORY = "history";
    static inline const std::string POST_CLASS_BOOKING = "history/booking";
    static inline const std::string POST_CLASS_BOOKING_CANCEL = "history/booking/cancel";
    static inline const std::string POST_CLASS_FINISH = "history/finish";
    static inline const std::string GET_CLASS_BOOKED = "history?status=booked";

    // A parasite chat entry older than this many whole seconds is an old action: it does not fire.
    static constexpr std::int32_t kActionMaxAgeSeconds = 60;

    // The REST client's base address followed by "live/".
    static std::string JOIN_API();
    // The production database's address on the production server, else the development one's.
    static std::string DATABASE_ENDPOINT();
    static std::string PARENTTOKEN();

    // The joined class (kept after leaving), none before a join.
    std::optional<LiveClass::ClassRoom> currentClassRoom;
    const std::optional<LiveClass::ClassRoom>& ConnectedClassRoom() const { return currentClassRoom; }
    // The answer of GetAllClassRoom, filled once.
    engine::OrderedMap<std::string, LiveClass::ClassRoom> allClassroom;
    bool isRegisterInboxNotification = false;

    engine::Event<LiveMessageEvent, std::string> OnMessageEventAdded;
    engine::Event<LiveActionConfig, std::string> OnActionEventAdded;
    engine::Event<MemberEvent, std::string> OnMemberEventAdded;
    engine::Event<FeedbackActionEvent, std::string> OnFeedbackActionAdded;
    engine::Event<engine::OrderedMap<std::string, std::int32_t>, std::string> OnInteractiveChanged;

    // REST operations; failures go to the REST client's default error handling unless said.
    void GetAllClassRoom(std::function<void(engine::OrderedMap<std::string, LiveClass::ClassRoom>)> callback);
    // An empty class code sends nothing.
    void GetClassRoom(const std::string& class_code, TextCallback callback);
    void GetHistory(TextCallback callback);
    void GetClassByTime(const engine::DateTime& startTime, const engine::DateTime& endTime, TextCallback callback);
    void GetClassGroup(TextCallback callback);
    void GetClassBooked(TextCallback callback);
    void SentClassBooking(const std::string& class_id, TextCallback callback);
    void SentCancelClassBooking(const std::string& class_id, TextCallback callback);
    void SentClassFinish(const std::string& class_id, TextCallback callback);
    // Joins the class of the answer (true), or reports false for any other answer or a failure.
    void JoinClassroom(const std::string& classCode, const std::string& nickName, std::function<void(bool)> callback);
    // The chat lines, reactions and ratings of the joined class; nothing is sent outside a class.
    void SentUserMessage(LiveMessageEvent liveMessage);
    void SentUserMessage(const std::string& message);
    void SentFeedbackAction(const std::optional<FeedbackActionEvent>& feedbackEventData);
    // The joined class's average rating; 0 without a class, for an empty answer or a failure.
    void GetClassRating(std::function<void(std::int32_t)> callback);
    void SendRatingClass(std::int32_t point, const std::string& message);
    void SentInteractiveById(std::int32_t actionId);

    // Realtime database.
    void CreateDatabaseReference();
    void RegisterInboxNotification();
    void InitClassRoom(LiveClass::ClassRoom classRoom);
    void LeaveClassroom();
    // Reads the action node once: its entries, or nothing when the read fails.
    void GetActions(std::function<void(std::optional<std::vector<LiveActionEvent>>)> callback);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // One listener of one node, kept so that it can be removed.
    struct Subscription {
        engine::DatabaseListeners listeners;
        engine::ListenerId id;
    };

    void Send(std::shared_ptr<engine::WebRequest> request, TextCallback onSuccess, TextCallback onError = nullptr);
    void PostJson(const std::string& route, const std::string& json, TextCallback onSuccess = nullptr);
    void Subscribe(engine::DatabaseListeners listeners, std::function<void(const engine::DatabaseEventArgs&)> handler,
                   std::vector<Subscription>& into);

    void HandleMessageAdded(const engine::DatabaseEventArgs& args);
    void HandleMemberAdded(const engine::DatabaseEventArgs& args);
    void HandleMemberChanged(const engine::DatabaseEventArgs& args);
    void HandleFeedbackAdded(const engine::DatabaseEventArgs& args);
    void HandleInteractionChanged(const engine::DatabaseEventArgs& args);
    void HandleConnectionChanged(const engine::DatabaseEventArgs& args);
    void HandleInboxNotification(const engine::DatabaseEventArgs& args);
    engine::Task<void> ReadActions(std::function<void(std::optional<std::vector<LiveActionEvent>>)> callback);

    std::shared_ptr<engine::RealtimeDatabase> database_;
    std::optional<engine::DatabaseReference> actionRef_;
    std::optional<engine::DatabaseReference> statusRef_;
    std::vector<Subscription> classSubscriptions_;
    std::vector<Subscription> inboxSubscriptions_;
};
