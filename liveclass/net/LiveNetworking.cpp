/*
 * Connects a live class to its two back ends: REST requests for lists, bookings, joining and
 * sending, and a realtime database for what happens in the class. JoinClassroom asks the REST side
 * for the room, and InitClassRoom turns the room's endpoints into database subscriptions. Their
 * handlers parse each report through ReadReport and pass it on as events. Sending goes the other
 * way, through PostJson and Send, and mostly needs currentClassRoom, which joining sets.
 * LeaveClassroom ends the class subscriptions; the inbox subscription is kept apart and lasts
 * until the object is destroyed.
 */
#include "liveclass/net/LiveNetworking.h"

#include "stories/inbox/MonitoringEventCenter.h"

#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/ChildrenProfile.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/utility/HelperExtension.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/app/BuildSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/json/JsonUtility.h"
#include "engine/net/WebRequest.h"

namespace {

using Auth = VorlexNetworkManager::Auth;

// A reported child or node read as T, with its key: nothing for a database error (logged), an
// absent node or a value that is no T.
template <typename T>
std::optional<T> ReadReport(const engine::DatabaseEventArgs& args, std::string& key, bool logJson = false) {
    // Cleared first so that a database error cannot leave the caller with an old key. From the
    // snapshot on the key is set, even when the result is empty because the node is absent or
    // unreadable.
    key.clear();
    if (args.DatabaseError) {
        engine::Debug::LogError(*args.DatabaseError);
        return std::nullopt;
    }
    key = args.Snapshot.Key();
    if (!args.Snapshot.Exists()) return std::nullopt;
    const std::string json = args.Snapshot.GetRawJsonValue();
    if (logJson) engine::Debug::Log("jsonData:" + json);
    auto read = engine::JsonUtility::FromJson<T>(json);
    if (!read) {
        engine::Debug::LogError("[LiveNetworking] " + read.error());
        return std::nullopt;
    }
    return std::move(*read);
}

std::string Text(const std::optional<std::string>& text) { return text.value_or(""); }

} // namespace

// Routes are joined straight onto the trailing slash, so they must not begin with one. Without a
// network manager only "live/" is left, and Send then drops the request.
std::string LiveNetworking::JOIN_API() {
    auto* network = VorlexNetworkManager::Instance();
    return (network ? network->Address() : std::string()) + "live/";
}

std::string LiveNetworking::DATABASE_ENDPOINT() {
    auto* network = VorlexNetworkManager::Instance();
    // A missing network manager counts as not production, so the development database is chosen.
    const bool production = network && network->serverAddress == VorlexNetworkManager::ServerAddress::Production;
    return engine::BuildSettings::GetString(production ? "realtime_db_production" : "realtime_db_development");
}

std::string LiveNetworking::PARENTTOKEN() { return LocalDataPlayer::ParentToken(); }

void LiveNetworking::Start() { CreateDatabaseReference(); }

void LiveNetworking::OnDestroy() {
    // The subscriptions hold handlers that capture this object, so they are removed before it goes
    // away. LeaveClassroom also writes the offline status; if no class was joined it finds nothing
    // to do.
    LeaveClassroom();
    if (isRegisterInboxNotification) {
        for (auto& subscription : inboxSubscriptions_) subscription.listeners.Remove(subscription.id);
        inboxSubscriptions_.clear();
    }
    Singleton<LiveNetworking>::OnDestroy();
}

void LiveNetworking::Send(std::shared_ptr<engine::WebRequest> request, TextCallback onSuccess, TextCallback onError) {
    auto* network = VorlexNetworkManager::Instance();
    // Neither callback runs in this case; the log entry is the only sign that the request was not
    // sent.
    if (!network) {
        engine::Debug::LogError("[LiveNetworking] no REST client for " + request->url());
        return;
    }
    network->SendWebRequest(std::move(request), std::move(onSuccess), std::move(onError));
}

void LiveNetworking::PostJson(const std::string& route, const std::string& json, TextCallback onSuccess) {
    Send(VorlexNetworkManager::JsonPostRequest(JOIN_API() + route, json, Auth::Parent),
         onSuccess ? std::move(onSuccess) : TextCallback([](std::string) {}));
}

namespace {

// Differs from PlainGet only in the JSON content type; both carry the parent's authorization.
std::shared_ptr<engine::WebRequest> JsonGet(const std::string& url) {
    auto request = VorlexNetworkManager::QueryRequest("GET", url, Auth::Parent);
    request->SetRequestHeader("Content-Type", "application/json");
    return request;
}

std::shared_ptr<engine::WebRequest> PlainGet(const std::string& url) {
    return VorlexNetworkManager::QueryRequest("GET", url, Auth::Parent);
}

} // namespace

void LiveNetworking::GetAllClassRoom(
    std::function<void(engine::OrderedMap<std::string, LiveClass::ClassRoom>)> callback) {
    // The first non-empty list is kept and answers later calls without a request. An empty list is
    // not treated as cached, so the next call asks the server again.
    if (!allClassroom.empty()) {
        QuorSafetyAction::SafeInvoke(callback, allClassroom);
        return;
    }
    Send(JsonGet(JOIN_API() + ALL_CLASS), engine::BindTo(this, [this, callback](std::string answer) {
             // An empty or unreadable answer ends here without calling the callback and leaves the
             // cache unchanged.
             if (answer.empty()) return;
             auto read = engine::JsonUtility::FromJson<engine::OrderedMap<std::string, LiveClass::ClassRoom>>(answer);
             if (!read) {
                 engine::Debug::LogError("[LiveNetworking] GetAllClassRoom: " + read.error());
                 return;
             }
             allClassroom = std::move(*read);
             QuorSafetyAction::SafeInvoke(callback, allClassroom);
         }));
}

void LiveNetworking::GetClassRoom(const std::string& class_code, TextCallback callback) {
    // Without a code the URL would not name a single class, so the request is refused and the
    // callback is not called.
    if (class_code.empty()) {
        engine::Debug::LogError("[LiveNetworking] GetClassRoom: the class code is empty");
        return;
    }
    Send(JsonGet(JOIN_API() + ALL_CLASS + "?class_code=" + engine::WebRequest::EscapeURL(class_code)),
         std::move(callback));
}

void LiveNetworking::GetHistory(TextCallback callback) {
    Send(PlainGet(JOIN_API() + ClASS_HISTORY), std::move(callback));
}

void LiveNetworking::GetClassByTime(const engine::DateTime& startTime, const engine::DateTime& endTime,
                                    TextCallback callback) {
    // Only the dates are sent; the time of day in both arguments is dropped.
    const std::string url = JOIN_API() + GET_CLASS_BY_TIME + "?startAt=" + startTime.ToString("yyyy-MM-dd") +
                            "&endAt=" + endTime.ToString("yyyy-MM-dd");
    engine::Debug::Log("GetClassByTime GET :" + url);
    Send(PlainGet(url), std::move(callback));
}

void LiveNetworking::GetClassGroup(TextCallback callback) {
    Send(PlainGet(JOIN_API() + GET_CLASS_GROUP), std::move(callback));
}

void LiveNetworking::GetClassBooked(TextCallback callback) {
    Send(PlainGet(JOIN_API() + GET_CLASS_BOOKED), std::move(callback));
}

void LiveNetworking::SentClassBooking(const std::string& class_id, TextCallback callback) {
    PostJson(POST_CLASS_BOOKING, engine::JsonUtility::Dump({{"class_id", class_id}, {"status", "booked"}}),
             std::move(callback));
}

void LiveNetworking::SentCancelClassBooking(const std::string& class_id, TextCallback callback) {
    PostJson(POST_CLASS_BOOKING_CANCEL, engine::JsonUtility::Dump({{"class_id", class_id}}), std::move(callback));
}

void LiveNetworking::SentClassFinish(const std::string& class_id, TextCallback callback) {
    PostJson(POST_CLASS_FINISH, engine::JsonUtility::Dump({{"class_id", class_id}}), std::move(callback));
}

// The callback gets true only after a room was read and set up, and false when the request fails
// or the answer holds no room.
void LiveNetworking::JoinClassroom(const std::string& classCode, const std::string& nickName,
                                   std::function<void(bool)> callback) {
    const std::string url = JOIN_API() + "join?class_code=" + engine::WebRequest::EscapeURL(classCode) +
                            "&username=" + engine::WebRequest::EscapeURL(nickName);
    Send(JsonGet(url),
         engine::BindTo(this,
                        [this, callback](std::string answer) {
                            auto parsed = engine::JsonUtility::Parse(answer);
                            // Text that is valid JSON but no object, such as a bare string or a
                            // list, is treated as a failed join before any mapping is tried.
                            auto room = parsed && parsed->is_object()
                                            ? engine::JsonUtility::FromJsonValue<LiveClass::ClassRoom>(*parsed)
                                            : engine::JsonResult<LiveClass::ClassRoom>::Failure("no class");
                            if (!room) {
                                QuorSafetyAction::SafeInvoke(callback, false);
                                return;
                            }
                            // Comes before the callback, so a caller told true can already send
                            // messages and read actions.
                            InitClassRoom(std::move(*room));
                            QuorSafetyAction::SafeInvoke(callback, true);
                        }),
         engine::BindTo(this, [callback](std::string) { QuorSafetyAction::SafeInvoke(callback, false); }));
}

void LiveNetworking::SentUserMessage(LiveMessageEvent liveMessage) {
    if (!currentClassRoom) return;
    // The endpoint of the joined class replaces whatever the caller set. The message is taken by
    // value, so the caller's own copy does not change.
    liveMessage.message_endpoint = currentClassRoom->messages_endpont;
    const std::string json = LiveClass::ToJson(liveMessage);
    engine::Debug::Log(json);
    PostJson("message", json);
}

void LiveNetworking::SentUserMessage(const std::string& message) {
    if (!currentClassRoom) return;
    // The line is signed with the parent's id and the child's first name; with no child profile
    // the name is empty.
    const auto child = LocalDataPlayer::ChildrenProfile();
    const LiveMessageEvent line(message, "msg", LocalDataPlayer::ParentID(), child ? child->firstname : "",
                                currentClassRoom->messages_endpont);
    PostJson("message", LiveClass::ToJson(line));
}

void LiveNetworking::SentFeedbackAction(const std::optional<FeedbackActionEvent>& feedbackEventData) {
    if (!feedbackEventData) return;
    PostJson("actionfeedback", LiveClass::ToJson(*feedbackEventData));
}

// Calls back with 0 when no class is joined, the request fails, or the answer is empty, unreadable
// or without the key. A caller cannot tell these cases from a real 0.
void LiveNetworking::GetClassRating(std::function<void(std::int32_t)> callback) {
    if (!currentClassRoom) {
        QuorSafetyAction::SafeInvoke(callback, 0);
        return;
    }
    Send(JsonGet(JOIN_API() + CLASS_RATING +
                 "?class_code=" + engine::WebRequest::EscapeURL(Text(currentClassRoom->class_code))),
         engine::BindTo(
             this,
             [callback](std::string answer) {
                 std::int32_t rating = 0;
                 if (!answer.empty()) {
                     auto read = engine::JsonUtility::FromJson<engine::OrderedMap<std::string, std::int32_t>>(answer);
                     // The key must keep this exact spelling to match the answer: {"avarate": 4}
                     // gives 4.
                     if (read && read->contains("avarate")) rating = read->at("avarate");
                 }
                 QuorSafetyAction::SafeInvoke(callback, rating);
             }),
         engine::BindTo(this, [callback](std::string) { QuorSafetyAction::SafeInvoke(callback, 0); }));
}

void LiveNetworking::SendRatingClass(std::int32_t point, const std::string& message) {
    if (!currentClassRoom) return;
    PostJson(CLASS_RATING, LiveClass::ToJson(RatingData{currentClassRoom->class_id, point, message}));
}

void LiveNetworking::SentInteractiveById(std::int32_t actionId) {
    if (!currentClassRoom) return;
    const std::string json = LiveClass::ToJson(
        InteractiveEvent{currentClassRoom->interaction_endpoint, "react_" + std::to_string(actionId)});
    engine::Debug::LogWarning("[SentInteractiveById] :" + json);
    PostJson("interaction", json);
}

void LiveNetworking::CreateDatabaseReference() {
    // Callers may repeat this freely: the first call creates the reference and hands over the
    // parent token, later ones return here.
    if (database_) return;
    database_ = engine::RealtimeDatabase::Instance(DATABASE_ENDPOINT());
    database_->AuthToken(PARENTTOKEN());
}

void LiveNetworking::Subscribe(engine::DatabaseListeners listeners,
                               std::function<void(const engine::DatabaseEventArgs&)> handler,
                               std::vector<Subscription>& into) {
    // The listener is added before the listeners object is moved into the record. Object and id
    // are kept together because removal needs both.
    const engine::ListenerId id = listeners.Add(this, std::move(handler));
    into.push_back({std::move(listeners), id});
}

void LiveNetworking::RegisterInboxNotification() {
    CreateDatabaseReference();
    // Kept in its own list so that LeaveClassroom, which empties the class list, does not end the
    // inbox notifications.
    Subscribe(
        database_->Reference(INBOX_NOTIFICATION + LocalDataPlayer::ParentID()).ValueChanged(),
        [this](const engine::DatabaseEventArgs& args) { HandleInboxNotification(args); }, inboxSubscriptions_);
    isRegisterInboxNotification = true;
}

void LiveNetworking::InitClassRoom(LiveClass::ClassRoom classRoom) {
    CreateDatabaseReference();
    currentClassRoom = std::move(classRoom);
    // Refers to the stored room, not to the moved-from argument, which must not be read after the
    // line above.
    const LiveClass::ClassRoom& room = *currentClassRoom;
    const auto chat = database_->Reference(MESSAGE_REF + Text(room.messages_endpont));
    actionRef_ = database_->Reference(ACTION_REF + Text(room.action_endpoint));
    const auto members = database_->Reference(MEMBER + Text(room.members_endpoint));
    const auto interaction = database_->Reference(INTERACTION + Text(room.interaction_endpoint));
    const auto feedback = database_->Reference(ACTION_FEEDBACK + Text(room.action_feedback_endpoint));
    // The database's own path for the state of this client's connection, not part of the class
    // data.
    const auto connected = database_->Reference(".info/connected");
    // This parent's status inside the members node of the class. It has to be set before the
    // connection subscription below, because HandleConnectionChanged does nothing without it.
    statusRef_ =
        database_->Reference(MEMBER + Text(room.members_endpoint) + "/" + LocalDataPlayer::ParentID() + "/status");

    // This handler is empty on purpose of the flow: live actions arrive through the chat node in
    // HandleMessageAdded, and the stored ones are read by GetActions.
    Subscribe(
        actionRef_->ChildAdded(), [](const engine::DatabaseEventArgs&) {}, classSubscriptions_);
    Subscribe(
        chat.ChildAdded(), [this](const engine::DatabaseEventArgs& args) { HandleMessageAdded(args); },
        classSubscriptions_);
    Subscribe(
        members.ChildAdded(), [this](const engine::DatabaseEventArgs& args) { HandleMemberAdded(args); },
        classSubscriptions_);
    Subscribe(
        members.ChildChanged(), [this](const engine::DatabaseEventArgs& args) { HandleMemberChanged(args); },
        classSubscriptions_);
    Subscribe(
        feedback.ChildAdded(), [this](const engine::DatabaseEventArgs& args) { HandleFeedbackAdded(args); },
        classSubscriptions_);
    Subscribe(
        interaction.ValueChanged(), [this](const engine::DatabaseEventArgs& args) { HandleInteractionChanged(args); },
        classSubscriptions_);
    Subscribe(
        connected.ValueChanged(), [this](const engine::DatabaseEventArgs& args) { HandleConnectionChanged(args); },
        classSubscriptions_);
}

void LiveNetworking::LeaveClassroom() {
    // The listeners go first, so the offline write that follows is not reported back to this
    // object as a member change.
    for (auto& subscription : classSubscriptions_) subscription.listeners.Remove(subscription.id);
    classSubscriptions_.clear();
    if (statusRef_) statusRef_->SetValueAsync("offline");
}

void LiveNetworking::GetActions(std::function<void(std::optional<std::vector<LiveActionEvent>>)> callback) {
    // actionRef_ is set by InitClassRoom, so before the first join the answer is nullopt at once,
    // without starting a task.
    if (!actionRef_) {
        QuorSafetyAction::SafeInvoke(callback, std::nullopt);
        return;
    }
    StartTask(ReadActions(std::move(callback)));
}

engine::Task<void>
LiveNetworking::ReadActions(std::function<void(std::optional<std::vector<LiveActionEvent>>)> callback) {
    std::optional<engine::DataSnapshot> snapshot;
    try {
        snapshot = co_await actionRef_->GetValueAsync();
    } catch (const engine::DatabaseException& error) {
        engine::Debug::LogError(error.what());
    }
    // A failed read gives nullopt, while a node without children gives an empty list, so the
    // caller can tell an error from no actions.
    if (!snapshot) {
        QuorSafetyAction::SafeInvoke(callback, std::nullopt);
        co_return;
    }
    std::vector<LiveActionEvent> actions;
    for (const engine::DataSnapshot& child : snapshot->Children()) {
        auto read = engine::JsonUtility::FromJsonValue<LiveActionEvent>(child.Value());
        // A child that is no readable action is left out and the others are still delivered, so
        // the list can be shorter than the node.
        if (read) actions.push_back(std::move(*read));
    }
    QuorSafetyAction::SafeInvoke(callback, std::optional(std::move(actions)));
}

// The chat node carries two kinds of entries: plain messages, and messages marked isParasite that
// hold an action. Each kind goes to its own event with the database key.
void LiveNetworking::HandleMessageAdded(const engine::DatabaseEventArgs& args) {
    std::string key;
    auto message = ReadReport<LiveMessageEvent>(args, key);
    if (!message) return;
    if (!message->isParasite) {
        OnMessageEventAdded.Invoke(std::move(*message), key);
        return;
    }
    // Subscribing to added children also reports those already stored, so joining replays old
    // entries. Actions past the age limit are dropped so they do not run again, while old plain
    // messages pass as chat history. An age equal to the limit still counts as fresh.
    if (HelperExtension::CurrentSecondPassed(message->message_time) > kActionMaxAgeSeconds) return;
    engine::Debug::Log("Action Event Add");
    // A marked message without action data is still announced, with a default LiveActionConfig.
    OnActionEventAdded.Invoke(message->dataParasite.value_or(LiveActionConfig{}), key);
}

void LiveNetworking::HandleMemberAdded(const engine::DatabaseEventArgs& args) {
    std::string key;
    auto member = ReadReport<MemberEvent>(args, key);
    // An added member without a status is not announced. HandleMemberChanged has no such condition
    // and uses the same event, so its listeners must accept a missing status.
    if (member && member->status) OnMemberEventAdded.Invoke(std::move(*member), key);
}

void LiveNetworking::HandleMemberChanged(const engine::DatabaseEventArgs& args) {
    std::string key;
    auto member = ReadReport<MemberEvent>(args, key);
    if (!member) return;
    engine::Debug::Log(Text(member->username) + " status change:" + Text(member->status));
    OnMemberEventAdded.Invoke(std::move(*member), key);
}

void LiveNetworking::HandleFeedbackAdded(const engine::DatabaseEventArgs& args) {
    std::string key;
    auto feedback = ReadReport<FeedbackActionEvent>(args, key);
    if (feedback) OnFeedbackActionAdded.Invoke(std::move(*feedback), key);
}

void LiveNetworking::HandleInteractionChanged(const engine::DatabaseEventArgs& args) {
    std::string key;
    // The node is reported as a whole, so listeners get the full set of counters and not only the
    // one that changed. One value that is no integer makes the whole report unreadable.
    auto counters = ReadReport<engine::OrderedMap<std::string, std::int32_t>>(args, key, true);
    if (counters) OnInteractiveChanged.Invoke(std::move(*counters), key);
}

void LiveNetworking::HandleConnectionChanged(const engine::DatabaseEventArgs& args) {
    if (args.DatabaseError) {
        engine::Debug::LogError(*args.DatabaseError);
        return;
    }
    if (!statusRef_) return;
    // The offline write is left with the server before online is written. If the connection breaks
    // between the two, the member still ends up offline.
    statusRef_->OnDisconnect().SetValue("offline");
    statusRef_->SetValueAsync("online");
}

void LiveNetworking::HandleInboxNotification(const engine::DatabaseEventArgs& args) {
    std::string key;
    auto values = ReadReport<engine::OrderedMap<std::string, std::string>>(args, key, true);
    // The values themselves are not used; the presence of last_updated is enough to have the chat
    // event updated. An absent inbox node does nothing.
    if (values && values->contains("last_updated")) KMInbox::MonitoringEventCenter::Instance()->UpdateChatEvent();
}
