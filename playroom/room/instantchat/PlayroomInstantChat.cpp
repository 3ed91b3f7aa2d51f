// The history's store: loading with its trim, the lines and date lines recorded, deletion with
// the empty-day rule, and the files of the signed-in child's folder.
#include "playroom/room/instantchat/PlayroomInstantChat.h"

#include "backend/storage/LocalDataPlayer.h"
#include "foundation/files/Services.h"

#include "engine/core/Debug.h"
#include "engine/files/Files.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"
#include "engine/media/AudioClip.h"
#include "engine/text/Base64.h"
#include "engine/text/Clock.h"
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <cctype>

namespace PlayRoom {
namespace {

// Writes createDate and reads it back, so lines already stored stop parsing if it changes.
constexpr const char* kDatePattern = "u";
// A child without an id (none signed in) keeps its history here.
constexpr const char* kNoChild = "guest";
// A tick is 100 nanoseconds: ten million to the second, ten to the microsecond.
constexpr double kTicksPerSecond = 1e7;
constexpr std::int64_t kTicksPerMicrosecond = 10;

// Turns an id into a single folder name: "a/b.c" becomes "a_b_c", so no separator or dot can lead
// out of the save folder. The cast matters because isalnum is undefined for negative char values.
std::string FolderName(const std::string& childId) {
    std::string name;
    for (const char c : childId) name += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '_';
    return name.empty() ? kNoChild : name;
}

engine::JsonValue Nullable(const std::optional<std::string>& value) {
    return value ? engine::JsonValue(*value) : engine::JsonValue();
}

} // namespace

engine::JsonValue ToStoredJson(const MessageData& data) {
    engine::JsonValue diff;
    // The nested pairs go through JSON text to become one JsonValue; without a diff the value
    // stays null.
    if (data.diff) diff = engine::JsonValue::parse(engine::JsonUtility::ToJson(*data.diff));
    return engine::JsonValue{{"id", Nullable(data.id)},
                             {"text", Nullable(data.text)},
                             {"compareText", Nullable(data.compareText)},
                             {"sender", Nullable(data.sender)},
                             {"voiceID", Nullable(data.voiceID)},
                             {"createDate", Nullable(data.createDate)},
                             {"diff", diff}};
}

std::string PlayroomInstantChat::SavePath() {
    const auto child = LocalDataPlayer::ChildrenProfile();
    return std::string(savePath) + "/" + FolderName(child ? child->_id : std::string());
}

// Uses the same FolderName as SavePath, so both mean the same folder for an id. A path that does
// not resolve deletes nothing.
void PlayroomInstantChat::DeleteHistory(const std::string& childId) {
    if (const auto folder = Quor::Services::ResolvePath(std::string(savePath) + "/" + FolderName(childId), ""))
        engine::Files::DeleteFolder(*folder);
}

std::string PlayroomInstantChat::NewId() {
    // Two ids made within one instant would name two lines (or a line and its recording) alike:
    // the later one takes the next microsecond.
    static std::string last;
    std::int64_t ticks = engine::Clock::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks;
    std::string seconds = engine::ToString(static_cast<double>(ticks) / kTicksPerSecond);
    // Compares the formatted text, not the ticks: near 1.7 billion seconds a double steps by about
    // 0.24 microseconds, so neighbouring ticks can read alike while a whole microsecond still
    // changes the value.
    while (seconds == last) {
        ticks += kTicksPerMicrosecond;
        seconds = engine::ToString(static_cast<double>(ticks) / kTicksPerSecond);
    }
    last = seconds;
    return engine::Base64Encode("_" + seconds);
}

// Runs once, from Awake or from the first RecordChat, whichever comes first, so lines can be
// recorded before the panel has ever been opened. It also fixes folder_, which every later write
// and recording of this object uses.
void PlayroomInstantChat::Init() {
    if (isInit) return;
    isInit = true;
    folder_ = SavePath();
    messageList.clear();
    const auto stored = Quor::Services::ReadJson(fileName, folder_);
    if (stored && !stored->empty()) {
        auto parsed = engine::JsonUtility::FromJson<std::vector<MessageData>>(*stored);
        if (parsed) messageHistory = std::move(*parsed);
        else engine::Debug::LogWarning(std::string(fileName) + ".json does not read: " + parsed.error());
    }
    bool trimmed = false;
    // Trims only on loading, so a run may grow past the limit until the next one. With 63 stored
    // entries the three oldest go, date lines counting like any other, and their recordings go
    // with them.
    while (messageHistory.size() > static_cast<std::size_t>(LimitMessage)) {
        // A copy, because the erase destroys the element before its voiceID is used.
        const MessageData oldest = messageHistory.front();
        messageHistory.erase(messageHistory.begin());
        if (oldest.voiceID) Quor::Services::DeleteAudioClipFile(folder_, *oldest.voiceID + ".wav");
        trimmed = true;
    }
    if (trimmed) Write();
}

// Stored entries first, then this run's, which keeps the file in order of time.
std::vector<MessageData> PlayroomInstantChat::GetMessageList() const {
    std::vector<MessageData> all = messageHistory;
    all.insert(all.end(), messageList.begin(), messageList.end());
    return all;
}

std::shared_ptr<engine::AudioClip> PlayroomInstantChat::GetVoice(const std::optional<std::string>& voiceID) {
    if (!voiceID || voiceID->empty()) return nullptr;
    return Quor::Services::LoadAudioClipFromFile(SavePath(), *voiceID + ".wav");
}

// Rewrites the whole file from both lists, so it can be called at any point without moving entries
// between them.
void PlayroomInstantChat::Write() const {
    engine::JsonValue file = engine::JsonValue::array();
    for (const MessageData& entry : GetMessageList()) file.push_back(ToStoredJson(entry));
    Quor::Services::WriteJson(file.dump(), fileName, folder_);
}

void PlayroomInstantChat::SaveMessageList() {
    messageHistory.insert(messageHistory.end(), messageList.begin(), messageList.end());
    messageList.clear();
    Write();
}

std::optional<engine::DateTime> PlayroomInstantChat::ParseDate(const std::optional<std::string>& text) {
    auto date = text ? engine::DateTime::TryParseExact(*text, kDatePattern) : std::nullopt;
    if (!date) engine::Debug::Log("Can't convert message Date");
    return date;
}

// Adds one line to this run's list, with its recording if there is one, and puts it on screen if
// the panel shows rows. The child's line arrives with an empty sender, which MessageBubble::Setup
// treats like an absent one.
void PlayroomInstantChat::RecordChat(const std::string& text, const std::string& sender, const std::string& compareText,
                                     std::shared_ptr<engine::AudioClip> clip,
                                     std::optional<std::vector<std::vector<engine::JsonValue>>> diff) {
    Init();
    MessageData entry;
    entry.id = NewId();
    entry.text = text;
    entry.compareText = compareText;
    entry.sender = sender;
    entry.diff = std::move(diff);
    entry.createDate = engine::Clock::Now().ToString(kDatePattern);
    if (clip) {
        const std::string voice = NewId();
        // The id is kept only when the file was saved, so a failed save leaves a line without a
        // recording, which is then spoken by TTS.
        if (Quor::Services::SaveAudioClipToFile(*clip, folder_, voice)) entry.voiceID = voice;
    }
    // Must come before the push: it compares today with the last entry, and the date line belongs
    // above the new one.
    CheckDateLine();
    messageList.push_back(entry);
    if (ShowsRows()) {
        CreateRow(entry, false);
        UpdateScroll();
    }
    // Written at once, so a recording never outlives the app without its line; the entry stays
    // one of this run's until the history is saved.
    Write();
}

// Adds a date line when the last entry is from another day or there is no entry at all. If the
// last line is from 3 May and today is 4 May, one is added; a second line on 4 May adds none. A
// last entry whose date does not parse adds none either.
void PlayroomInstantChat::CheckDateLine() {
    const bool firstOfRun = messageList.empty();
    const MessageData* reference = !firstOfRun               ? &messageList.back()
                                   : !messageHistory.empty() ? &messageHistory.back()
                                                             : nullptr;
    if (reference) {
        const auto date = ParseDate(reference->createDate);
        if (!date || date->Date() == engine::Clock::Today()) return;
    }
    MessageData line;
    line.createDate = engine::Clock::Now().ToString(kDatePattern);
    if (firstOfRun)
        line.id = engine::Base64Encode(
            "_" + engine::ToString(static_cast<double>(engine::Clock::UnixTimeMilliseconds()) / 1000.0) + "_" +
            std::to_string(engine::Random::Range(0, 1000)));
    messageList.push_back(line);
    if (ShowsRows()) CreateRow(line, false);
}

void PlayroomInstantChat::DeleteMessage(const MessageData& data) {
    if (!data.id) return;
    // Joins both lists first, so one index covers the line and its neighbours even where the
    // stored lines meet this run's.
    messageHistory.insert(messageHistory.end(), messageList.begin(), messageList.end());
    messageList.clear();
    const auto found = std::find_if(messageHistory.begin(), messageHistory.end(),
                                    [&](const MessageData& entry) { return entry.id == data.id; });
    if (found != messageHistory.end()) {
        auto index = static_cast<std::size_t>(found - messageHistory.begin());
        // A date line goes together with the last line of its day. Take a date line of 3 May, line
        // A, a date line of 4 May and line B: deleting A finds the next entry on another day, so
        // the first date line goes too. Were B also from 3 May, the date line would stay. If
        // either date does not parse, it stays as well.
        if (index > 0 && messageHistory[index - 1].IsDateLine()) {
            bool emptyDay = index + 1 == messageHistory.size();
            bool known = true;
            if (!emptyDay) {
                const auto deleted = ParseDate(found->createDate);
                const auto next = ParseDate(messageHistory[index + 1].createDate);
                known = deleted && next;
                emptyDay = known && deleted->Date() != next->Date();
            }
            const MessageData& dateLine = messageHistory[index - 1];
            if (known && emptyDay && dateLine.id && activeItemMsgById.contains(*dateLine.id)) {
                RemoveRow(*dateLine.id);
                messageHistory.erase(messageHistory.begin() + static_cast<std::ptrdiff_t>(index - 1));
                // The erase moved the line down one place and invalidated found, so only the index
                // is used from here on.
                --index;
            }
        }
        // Copied, since the recording's name and the row's id are needed after the erase.
        const MessageData removed = messageHistory[index];
        messageHistory.erase(messageHistory.begin() + static_cast<std::ptrdiff_t>(index));
        if (removed.voiceID) Quor::Services::DeleteAudioClipFile(folder_, *removed.voiceID + ".wav");
        RemoveRow(*removed.id);
        OnDeleteMessage.Invoke();
    }
    // Saved even when no entry matched, because the lists were already joined above.
    SaveMessageList();
}

} // namespace PlayRoom
