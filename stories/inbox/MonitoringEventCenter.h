#pragma once
#include "backend/notifications/MonitoringEventCenter.h"
#include "backend/storage/IAccount.h"
#include "foundation/core/Singleton.h"
#include "stories/inbox/MsgInfo.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace KMInbox {

// The app-wide owner of the parent's inbox: the server's private message
// list, the local copy of it as last shown, and the server's published
// templates. It tells the home scene of new messages, sends the parent's
// messages, and turns learning events (the end of a lesson, unit or level, a
// timed announcement coming due, the week's play time against a goal) into
// "system" messages made from the templates. The inbox screen shows them
// localised with their placeholders filled. The shared instance survives scene
// changes until sign-out.
class MonitoringEventCenter : public Singleton<MonitoringEventCenter>, public IAccount {
public:
    // One scheduling job: its kind and the zero-based level, unit and lesson
    // (-1 where the kind has none).
    struct Job {
        MsgScheduleType type = MsgScheduleType::None;
        std::int32_t level = -1;
        std::int32_t unit = -1;
        std::int32_t lesson = -1;
        bool operator==(const Job&) const = default;
    };

    // The private list asked for: its first 100 messages.
    static constexpr std::int32_t kListStart = 0;
    static constexpr std::int32_t kListEnd = 100;
    // Seconds between two jobs of the queue.
    static constexpr float kJobGap = 2.0f;
    // Seconds a template send may stay unanswered before the job goes on
    // without it, so that a lost answer does not stop the queue for good.
    static constexpr float kSendTimeout = 30.0f;
    // The local copy's file in the player's save folder.
    static inline const std::string kLocalCopy = "localPrivateMessageEvent";
    // The template placeholders; the last four have no value here and stay as written.
    static inline const std::array<std::string, 7> messageCommands = {"[unit_name]",
                                                                      "[lesson_name]",
                                                                      "[level_number]",
                                                                      "[total_unit_words]",
                                                                      "[total_unit_sentences]",
                                                                      "[total_level_words]",
                                                                      "[total_level_sentences]"};

    // The seconds played this week, from the app's play-time bookkeeping
    // (none: 0); read by the weekly goal's job.
    static inline std::function<double()> weeklyPlaySeconds;

    // Raised when the server list is newer than the local copy, and after a
    // sent template once the list is read again.
    engine::Event<> OnHaveNewMessage;

    std::optional<std::vector<MsgInfo>> publishMsgInfo;
    std::optional<MessageEventData> loadedPrivateMessageData;
    std::optional<MessageEventData> localPrivateMessageData;
    std::deque<Job> pendingJobs;

    bool IsNewMessage() const { return isNewMessage; }
    bool IsProcessing() const { return isProcessing; }

    // Reads the private list (new messages when it changed since the local
    // copy; the first list counts as seen), then the templates in the stored
    // language, which queue the timed job.
    void UpdateChatEvent();
    // Everything is seen: the local copy becomes the server list and is
    // stored. Before the first server list the stored copy is kept.
    void UpdateNotification();
    void GetPrivateMessageFromServer(bool clearNotification, std::function<void()> callback);
    // The parent's text as a user message; on success the list is read again
    // (and marked seen), then callback.
    void SendPrivateMessage(const std::string& message, std::function<void()> callback);
    // A text as a "system" message through the automatic answers' route; on
    // success the list is read again, then callback.
    void SendPrivateMessageAsAdmin(const std::string& message, bool clearNotification, std::function<void()> callback);

    // The list the inbox shows, all marked seen: the local copy's messages in
    // order, a message made from a template replaced by that template in the
    // app's language with its placeholders filled; one whose template was
    // withdrawn, or whose text ends up empty, is left out.
    std::vector<MsgInfo> GetLocalPrivateMessages();
    std::string GetLocalizeText(const std::string& textField) const;
    // Fills [unit_name], [lesson_name] and [level_number] from the schedule's
    // level, unit and lesson (counted from 1) in every place they stand.
    std::string RepaceCommandText(const std::string& text, const ScheduleEventData& scheduleData) const;
    // The reminders of an app not launched again: delay in minutes → (title,
    // text) of the active "DonotLaunch" templates, the first of each delay.
    ::MonitoringEventCenter::DontLaunchEvents ProcessDontLaunchEvent() const;

    // An activity newly completed (zero-based indices): the ended level, unit
    // and lesson queue their jobs in that order.
    void OnActivityEvent(std::int32_t levelIndex, std::int32_t unitIndex, std::int32_t lessonIndex,
                         std::int32_t activityIndex, bool levelComplete, bool unitComplte, bool lessonComplete,
                         bool activityComplete);
    // The start of a new play week queues the weekly goal's job.
    void OnWeeklyGoalCheckpoint();
    // Starts the job routine when a job waits and none runs.
    void ProcessPendingJobs();

    // Points the backend's seam and the home scene's inbox services at the
    // centre; the app connects it once with its other seams.
    static void Connect();

    void ForceDestroy() override;

protected:
    void Awake() override;

private:
    // One job: sends every due template of its kind, one send at a time.
    engine::IEnumerator ProcessChatEvent();
    bool IsDue(const MsgInfo& message, const Job& job) const;
    // Reads a server list into loadedPrivateMessageData; false when it does not read.
    bool ReadPrivateList(const std::string& json);
    void Queue(Job job);
    void LoadNamedLevels() const;

    bool isNewMessage = false;
    bool isProcessing = false;
    // The job routine's send under way (answered or not) and when its current wait ends.
    std::shared_ptr<bool> sendAnswered_ = std::make_shared<bool>(false);
    float waitEnd_ = 0;
};

} // namespace KMInbox
