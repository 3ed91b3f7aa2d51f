/*
 * Keeps the parent's inbox in step with the server and sends published templates as system
 * messages when their schedule comes due. UpdateChatEvent fetches the private list first and the
 * templates from inside that answer, so the timed job is queued only when both are loaded. That
 * job, the learning events and the weekly goal share one deque, and isProcessing lets one job send
 * at a time. A sent template returns through a fresh read of the list, where
 * GetLocalPrivateMessages joins it to its template by id. Connect installs the hooks through which
 * the backend and home scene reach the centre.
 */
#include "stories/inbox/MonitoringEventCenter.h"

#include "backend/localization/LocalizationService.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/ServiceFunction.h"
#include "backend/storage/UserData.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "home/scene/HomePanels.h"
#include "learning/ActivityDataCenter.h"
#include "learning/ActivityDataManager.h"
#include "stories/inbox/KMXML.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Time.h"
#include "engine/json/JsonUtility.h"
#include "engine/text/Clock.h"
#include "engine/text/DateTime.h"
#include "engine/text/Strings.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace KMInbox {
namespace {

constexpr const char* kSystemSender = "system";

[[maybe_unused]] const engine::PerEngineStatics centreStatics(MonitoringEventCenter::weeklyPlaySeconds);

// Whether the server's text names a later time than the local one; a local
// time that does not read is older than any that does.
bool IsLater(const std::string& server, const std::string& local) {
    const auto serverDate = engine::DateTime::TryParse(server);
    // An unreadable server stamp counts as not later, so it cannot announce a new message. Equal
    // stamps do not either, because the comparison below is strict.
    if (!serverDate) return false;
    const auto localDate = engine::DateTime::TryParse(local);
    return !localDate || *serverDate > *localDate;
}

std::string UserCountry() {
    const std::shared_ptr<UserData> user = LocalDataPlayer::UserData();
    return user ? user->country : std::string();
}

} // namespace

void MonitoringEventCenter::Awake() {
    // A later centre leaves the first one in charge.
    if (Instance() != this) return;
    // Reached only by the centre that Instance() names, so a duplicate neither persists across
    // scenes nor subscribes to activity events a second time.
    engine::Object::DontDestroyOnLoad(gameObject());
    ::MonitoringEventCenter::OnActivityEvent.Add(
        this, [this](std::int32_t level, std::int32_t unit, std::int32_t lesson, std::int32_t activity, bool levelDone,
                     bool unitDone, bool lessonDone, bool activityDone) {
            OnActivityEvent(level, unit, lesson, activity, levelDone, unitDone, lessonDone, activityDone);
        });
    // This copy is the baseline for the first comparison in UpdateChatEvent. Without the file the
    // optional stays empty, and the first server list becomes the baseline instead.
    if (ServiceFunction::FileExisting(kLocalCopy))
        localPrivateMessageData = ServiceFunction::Read<MessageEventData>(kLocalCopy);
}

// Awake kept the object alive across scene loads, so it goes away only when destroyed explicitly.
void MonitoringEventCenter::ForceDestroy() { engine::Object::Destroy(gameObject()); }

bool MonitoringEventCenter::ReadPrivateList(const std::string& json) {
    auto list = engine::JsonUtility::FromJson<MessageEventData>(json);
    if (!list) {
        engine::Debug::LogError("MonitoringEventCenter: unreadable private list: " + list.error());
        return false;
    }
    // Assigned only after a successful parse, so a bad answer leaves the previously loaded list in
    // place.
    loadedPrivateMessageData = std::move(*list);
    return true;
}

void MonitoringEventCenter::UpdateChatEvent() {
    auto* net = VorlexNetworkManager::Instance();
    if (!net) return;
    net->GetPrivateMessage(
        kListStart, kListEnd, engine::BindTo(this, [this, net](std::string json) {
            // An unreadable list ends the whole chain: the templates are not requested and no
            // timed job is queued.
            if (!ReadPrivateList(json)) return;
            if (localPrivateMessageData) {
                // The local copy is left alone here, so each further call announces the same list
                // again until UpdateNotification moves the copy forward.
                if (IsLater(loadedPrivateMessageData->last_updated, localPrivateMessageData->last_updated)) {
                    isNewMessage = true;
                    OnHaveNewMessage.Invoke();
                }
            } else {
                UpdateNotification();
            }
            net->GetPublicEventMessage(
                Localization::LocalizationService::GetLocalization(), engine::BindTo(this, [this](std::string answer) {
                    auto templates = engine::JsonUtility::FromJson<std::vector<MsgInfo>>(answer);
                    if (!templates) {
                        engine::Debug::LogError("MonitoringEventCenter: unreadable templates: " + templates.error());
                        return;
                    }
                    // An empty answer keeps the templates of an earlier read and queues nothing.
                    if (templates->empty()) return;
                    publishMsgInfo = std::move(*templates);
                    // Has to follow the assignment above, because it dereferences publishMsgInfo.
                    LoadNamedLevels();
                    Queue({MsgScheduleType::Time});
                }));
        }));
}

// The home loads no learning-path level of its own: the levels whose unit and lesson names a
// published end-of-lesson or end-of-unit template fills in are loaded for them.
void MonitoringEventCenter::LoadNamedLevels() const {
    std::vector<std::int32_t> levels;
    for (const MsgInfo& message : *publishMsgInfo) {
        const auto& schedule = message.schedule_event_data;
        if (!message.is_active || !schedule) continue;
        if (schedule->type != MsgScheduleType::EndLesson && schedule->type != MsgScheduleType::EndUnit) continue;
        // Schedules count levels from 1 and the loader from 0, so two templates for level 3 lead
        // to a single load of index 2.
        if (std::find(levels.begin(), levels.end(), schedule->level - 1) == levels.end())
            levels.push_back(schedule->level - 1);
    }
    // No callback is passed, so nothing waits for the units. Until they are there,
    // RepaceCommandText leaves the name placeholders as written.
    for (const std::int32_t level : levels) ActivityDataManager::Instance()->LoadLevelUnits(level, nullptr);
}

void MonitoringEventCenter::UpdateNotification() {
    // Cleared before the check, so marking the inbox read works even when no server list has
    // arrived; only the copy below needs one.
    isNewMessage = false;
    if (!loadedPrivateMessageData) return;
    localPrivateMessageData = loadedPrivateMessageData;
    ServiceFunction::Write(*localPrivateMessageData, kLocalCopy);
}

void MonitoringEventCenter::GetPrivateMessageFromServer(bool clearNotification, std::function<void()> callback) {
    auto* net = VorlexNetworkManager::Instance();
    if (!net) return;
    net->GetPrivateMessage(kListStart, kListEnd,
                           engine::BindTo(this, [this, clearNotification, callback](std::string json) {
                               // The callback runs only after a readable list. Without a network
                               // manager, or after a bad answer, the caller hears nothing.
                               if (!ReadPrivateList(json)) return;
                               // Done before the callback, so the callback already finds the local
                               // copy and the flag up to date.
                               if (clearNotification) UpdateNotification();
                               QuorSafetyAction::SafeInvoke(callback);
                           }));
}

void MonitoringEventCenter::SendPrivateMessage(const std::string& message, std::function<void()> callback) {
    auto* net = VorlexNetworkManager::Instance();
    if (!net) return;
    // Passing true moves the local copy up to the list read after the send, so the parent's own
    // message is not announced as new by the next comparison.
    net->SendPrivatMessage(
        message, engine::BindTo(this, [this, callback](std::string) { GetPrivateMessageFromServer(true, callback); }));
}

void MonitoringEventCenter::SendPrivateMessageAsAdmin(const std::string& message, bool clearNotification,
                                                      std::function<void()> callback) {
    auto* net = VorlexNetworkManager::Instance();
    if (!net) return;
    net->SendPrivateMessageAI(message, engine::BindTo(this, [this, clearNotification, callback](std::string) {
                                  GetPrivateMessageFromServer(clearNotification, callback);
                              }));
}

std::vector<MsgInfo> MonitoringEventCenter::GetLocalPrivateMessages() {
    // Comes first so that the loop below walks the newest loaded list and not an older stored
    // copy.
    UpdateNotification();
    std::vector<MsgInfo> shown;
    if (!localPrivateMessageData) return shown;
    for (const MsgInfo& message : localPrivateMessageData->message) {
        // A message without a template id carries its own text and is shown just as the server
        // sent it.
        if (message.event_message_id.empty()) {
            shown.push_back(message);
            continue;
        }
        // A message made from a template has nothing to show until the templates are loaded, so it
        // is left out for now.
        if (!publishMsgInfo) continue;
        const auto found = std::find_if(publishMsgInfo->begin(), publishMsgInfo->end(),
                                        [&message](const MsgInfo& t) { return t._id == message.event_message_id; });
        if (found == publishMsgInfo->end()) continue;
        // Works on a copy, because the published template must keep its markup and placeholders
        // for later calls and other languages.
        MsgInfo copy = *found;
        copy.sender_id = kSystemSender;
        copy.text = GetLocalizeText(copy.text);
        // Runs after localisation, since the placeholders are looked for in the text of the chosen
        // language.
        if (copy.schedule_event_data) copy.text = RepaceCommandText(copy.text, *copy.schedule_event_data);
        if (!copy.text.empty()) shown.push_back(std::move(copy));
    }
    return shown;
}

std::string MonitoringEventCenter::GetLocalizeText(const std::string& textField) const {
    // Callers see a markup failure only as an empty string, which GetLocalPrivateMessages and
    // ProcessDontLaunchEvent both take as a reason to skip the template.
    try {
        return KMXML::LocalizeText(textField, Localization::LocalizationService::Localization(), UserCountry());
    } catch (const MarkupError& error) {
        // A template whose markup does not read is not shown.
        engine::Debug::LogWarning(std::string("MonitoringEventCenter: ") + error.what());
        return {};
    }
}

std::string MonitoringEventCenter::RepaceCommandText(const std::string& text,
                                                     const ScheduleEventData& scheduleData) const {
    if (text.empty()) return text;
    const std::vector<UnitInfo>* units = ActivityDataCenter::Instance()->GetLearningPathData(scheduleData.level - 1);
    // A level with no units is handled like one that is not loaded, so both cases take the same
    // warning path below.
    if (units && units->empty()) units = nullptr;
    // A unit of 0 wraps to a huge index here, as does a lesson of 0. The tests for at least 1 and
    // below the size must therefore stay ahead of each lookup.
    const std::size_t unit = static_cast<std::size_t>(scheduleData.unit - 1);
    const std::size_t lesson = static_cast<std::size_t>(scheduleData.lesson - 1);
    std::string filled = text;
    for (const std::string& command : messageCommands) {
        // Skipping absent placeholders also keeps the warning below to texts that really need a
        // name.
        if (filled.find(command) == std::string::npos) continue;
        std::optional<std::string> value;
        if (command == "[level_number]") {
            value = std::to_string(scheduleData.level);
        } else if (command == "[unit_name]" || command == "[lesson_name]") {
            if (!units) {
                engine::Debug::LogWarning("unitInfos == null : " + command);
                continue;
            }
            if (scheduleData.unit < 1 || unit >= units->size()) continue;
            const UnitInfo& info = (*units)[unit];
            if (command == "[unit_name]") value = info.name;
            else if (scheduleData.lesson >= 1 && lesson < info.lessons.size()) value = info.lessons[lesson].name;
        }
        // Without a value the placeholder stays in the text. With level 2, unit 3 and lesson 1,
        // [level_number] becomes 2, while the names come from unit index 2 and lesson index 0.
        if (value) filled = engine::Replace(filled, command, *value);
    }
    return filled;
}

::MonitoringEventCenter::DontLaunchEvents MonitoringEventCenter::ProcessDontLaunchEvent() const {
    ::MonitoringEventCenter::DontLaunchEvents events;
    if (!publishMsgInfo) return events;
    for (const MsgInfo& message : *publishMsgInfo) {
        const auto& schedule = message.schedule_event_data;
        if (!message.is_active || !schedule || schedule->type != MsgScheduleType::DonotLaunch) continue;
        // Checked against finished reminders only. If the first of two templates with volume 60 is
        // empty or unreadable, it takes no slot and the second is used.
        if (events.find(schedule->volume) != events.end()) continue;
        const std::string text = GetLocalizeText(message.text);
        if (text.empty()) continue;
        std::pair<std::string, std::string> reminder;
        try {
            for (const KMXML::Element& element : KMXML::SplitElement(text)) {
                // A repeated element overwrites the earlier one, so the last title and the last
                // text count; an absent one stays empty.
                if (element.tag == "title") reminder.first = element.content;
                if (element.tag == "text") reminder.second = element.content;
            }
        } catch (const MarkupError& error) {
            engine::Debug::LogWarning(std::string("MonitoringEventCenter: ") + error.what());
            continue;
        }
        events.try_emplace(schedule->volume, std::move(reminder));
    }
    return events;
}

void MonitoringEventCenter::OnActivityEvent(std::int32_t levelIndex, std::int32_t unitIndex, std::int32_t lessonIndex,
                                            std::int32_t, bool levelComplete, bool unitComplte, bool lessonComplete,
                                            bool) {
    // Indices a kind does not need keep their default of -1. Ending unit index 2 of level index 0
    // by its lesson index 5 queues {EndUnit, 0, 2} and then {EndLesson, 0, 2, 5}.
    if (levelComplete) pendingJobs.push_back({MsgScheduleType::EndLevel, levelIndex});
    if (unitComplte) pendingJobs.push_back({MsgScheduleType::EndUnit, levelIndex, unitIndex});
    if (lessonComplete) pendingJobs.push_back({MsgScheduleType::EndLesson, levelIndex, unitIndex, lessonIndex});
    // One call is enough for up to three jobs, because the routine starts the next one itself
    // after its gap.
    ProcessPendingJobs();
}

void MonitoringEventCenter::OnWeeklyGoalCheckpoint() { Queue({MsgScheduleType::WeeklyGoal}); }

void MonitoringEventCenter::Queue(Job job) {
    pendingJobs.push_back(job);
    ProcessPendingJobs();
}

void MonitoringEventCenter::ProcessPendingJobs() {
    // ProcessChatEvent takes the front of the deque without looking, so this test for a waiting
    // job is its precondition.
    if (!pendingJobs.empty() && !isProcessing) StartCoroutine(ProcessChatEvent());
}

bool MonitoringEventCenter::IsDue(const MsgInfo& message, const Job& job) const {
    // Dereferenced without a check: the caller has already made sure that the template has a
    // schedule and that its type equals the job's.
    const ScheduleEventData& schedule = *message.schedule_event_data;
    switch (job.type) {
    case MsgScheduleType::Time: {
        // Without the list there is no telling whether the template was already sent, so it is not
        // due.
        if (!loadedPrivateMessageData) return false;
        const auto active = engine::DateTime::TryParse(schedule.active_date);
        if (!active) {
            engine::Debug::LogWarning("MonitoringEventCenter: unreadable active_date " + schedule.active_date);
            return false;
        }
        const auto updated = engine::DateTime::TryParse(loadedPrivateMessageData->last_updated);
        const auto& sent = loadedPrivateMessageData->message;
        // Three conditions hold together: the date has come, the list last changed before it, and
        // no listed message came from this template. With an active date of 12:00 and the time
        // 12:05, a list updated at 11:00 lets it through and one updated at 12:01 does not. An
        // unreadable update stamp does not block.
        return engine::Clock::UtcNow() >= *active && (!updated || *updated < *active) &&
               std::none_of(sent.begin(), sent.end(),
                            [&message](const MsgInfo& m) { return m.event_message_id == message._id; });
    }
    case MsgScheduleType::EndLesson:
        // The schedule counts from 1 and the job from 0: level 1, unit 2, lesson 3 matches the job
        // {0, 1, 2}.
        return schedule.level - 1 == job.level && schedule.unit - 1 == job.unit && schedule.lesson - 1 == job.lesson;
    case MsgScheduleType::EndUnit: return schedule.level - 1 == job.level && schedule.unit - 1 == job.unit;
    case MsgScheduleType::EndLevel: return schedule.level - 1 == job.level;
    case MsgScheduleType::WeeklyGoal: {
        const double seconds = weeklyPlaySeconds ? weeklyPlaySeconds() : 0.0;
        const auto minutes = static_cast<std::int64_t>(std::trunc(seconds / 60.0));
        // Each goal has a template for success and one for failure, told apart by is_success. With
        // a volume of 30, 1799 seconds truncate to 29 minutes and make the failure one due; 1800
        // seconds make the success one due.
        return schedule.is_success == (minutes >= schedule.volume);
    }
    // Reminders for an app left unopened are not sent as messages; ProcessDontLaunchEvent hands
    // them out instead.
    default: return false;
    }
}

engine::IEnumerator MonitoringEventCenter::ProcessChatEvent() {
    // Copied and removed before the first wait, because new events may push to the deque while
    // this routine is suspended.
    const Job job = pendingJobs.front();
    pendingJobs.pop_front();
    isProcessing = true;
    if (!publishMsgInfo) {
        // The flag has to fall on this path too, or no later job could start. The job itself is
        // already off the deque and is not retried.
        isProcessing = false;
        co_return;
    }
    bool sent = false;
    // The list may be replaced while a send waits: the job walks the one it began with.
    const std::vector<MsgInfo> templates = *publishMsgInfo;
    for (std::size_t index = 0; index < templates.size(); ++index) {
        const MsgInfo& message = templates[index];
        if (!message.is_active || !message.schedule_event_data || message.schedule_event_data->type != job.type)
            continue;
        if (!IsDue(message, job)) continue;
        auto* net = VorlexNetworkManager::Instance();
        // Leaves the loop and not the routine, so the flag is still lowered and earlier sends
        // still lead to a new read of the list.
        if (!net) break;
        isNewMessage = true;
        // A fresh flag each send: a late answer of an abandoned send marks only its own.
        sendAnswered_ = std::make_shared<bool>(false);
        net->SendPrivateMessageSystem(message._id, {}, [answered = sendAnswered_](std::string) { *answered = true; });
        // Unscaled time keeps the timeout running at its normal pace while the game's time scale
        // is slowed or zero.
        waitEnd_ = engine::Time::unscaledTime() + kSendTimeout;
        co_await engine::WaitUntil([this] { return *sendAnswered_ || engine::Time::unscaledTime() >= waitEnd_; });
        if (*sendAnswered_) sent = true;
        else engine::Debug::LogWarning("MonitoringEventCenter: no answer to the message of template " + message._id);
    }
    isProcessing = false;
    // One read covers all the templates sent by this job. Passing false leaves the local copy
    // behind, so the new messages still count as unseen.
    if (sent)
        GetPrivateMessageFromServer(false, [this] {
            // Tested again because the parent may have opened the inbox during the request, which
            // clears the flag and leaves nothing to announce.
            if (isNewMessage) OnHaveNewMessage.Invoke();
        });
    if (pendingJobs.empty()) co_return;
    waitEnd_ = engine::Time::unscaledTime() + kJobGap;
    co_await engine::WaitUntil([this] { return engine::Time::unscaledTime() >= waitEnd_; });
    // The next job gets a coroutine of its own, and the call does nothing if another job has
    // emptied the deque or is running.
    ProcessPendingJobs();
}

// Each hook looks the centre up when it is called, so the hooks can be installed before a centre
// exists and do nothing while there is none.
void MonitoringEventCenter::Connect() {
    ::MonitoringEventCenter::SendPrivateMessageAsAdmin = [](const std::string& message, bool clearNotification,
                                                            std::function<void()> callback) {
        if (auto* centre = Instance())
            centre->SendPrivateMessageAsAdmin(message, clearNotification, std::move(callback));
    };
    ::MonitoringEventCenter::UpdateChatEvent = [] {
        if (auto* centre = Instance()) centre->UpdateChatEvent();
    };
    ::MonitoringEventCenter::ProcessDontLaunchEvent = [] {
        auto* centre = Instance();
        return centre ? centre->ProcessDontLaunchEvent() : ::MonitoringEventCenter::DontLaunchEvents{};
    };
    newLearningPath::HomePanels::subscribeNewMessage = [](std::function<void()> listener) -> std::function<void()> {
        auto* centre = Instance();
        // Without a centre the returned function is empty, and calling an empty std::function
        // throws, so the subscriber must test it first.
        if (!centre) return {};
        const engine::ListenerId id = centre->OnHaveNewMessage.Add(std::move(listener));
        // Holds the centre that was subscribed to, not whichever is current later, because the
        // listener id belongs to that centre's event.
        return [centre = engine::Ref<MonitoringEventCenter>(centre), id] {
            if (centre) centre->OnHaveNewMessage.Remove(id);
        };
    };
    newLearningPath::HomePanels::markInboxRead = [] {
        if (auto* centre = Instance()) centre->UpdateNotification();
    };
}

} // namespace KMInbox
