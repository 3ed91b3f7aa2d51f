/*
 * Reports free play, speech, playroom, live-class, sharing and short-story actions as events
 * through TrackData. A timed action has a start method that sets a clock and an end method that
 * reads it, so the start must come first. Free play uses the game clock and also feeds
 * CheckUserStatus, while single recordings and the speech lab share the microphone clock.
 * Live-class events take their properties from the current room, and joinedClassId ties join, chat
 * and end together.
 */
#include "backend/analytics/AnalyticsManager.h"

#include "backend/localization/LocalizationService.h"
#include "backend/storage/UserData.h"
#include "seams/liveclass/LiveClassRoomSeam.h"

#include "engine/text/Clock.h"

namespace {

std::string Language() { return Localization::LocalizationService::Localization(); }

// The star count of a score from 0 to 1.
std::int32_t StarLevel(float score) {
    // The limits are inclusive and tested from the top down: 0.85 gives 2, 0.5 gives 1 and 0.49
    // gives 0.
    if (score >= 0.9f) return 3;
    if (score >= 0.8f) return 2;
    if (score >= 0.5f) return 1;
    return 0;
}

// The room of the running class, read without creating the live-class connection.
std::optional<LiveClass::ClassRoom> CurrentRoom() {
    // An unset hook reads as no running class, so callers have a single empty case to test.
    return LiveClassRoomSeam::currentClassRoom ? LiveClassRoomSeam::currentClassRoom() : std::nullopt;
}

// A field the room does not have is sent as an empty text, so the three keys are present whatever
// the room lacks.
engine::JsonValue RoomProps(const LiveClass::RoomData& room) {
    return {{"class_id", room.class_code.value_or("")},
            {"class_name", room.title.value_or("")},
            {"teacher_name", room.teacher_name.value_or("")}};
}

// Callers wrap the result in WithSystem, which puts "language" just before "system".
engine::JsonValue WithLanguage(engine::JsonValue props) {
    props["language"] = Language();
    return props;
}

} // namespace

void AnalyticsManager::StartFreePlay(const std::string& game, const std::string& category, const std::string& title) {
    TrackData("Playground Start", WithSystem({{"game", game}, {"category", category}, {"title", title}}));
    // The clock starts after the event is handed over, so the time spent building and sending it
    // does not count as play.
    _startGameTime = engine::Clock::Now();
}

void AnalyticsManager::EndFreePlay(UserData& userData, const std::string& game, const std::string& category,
                                   const std::string& title) {
    // Taken before the event is built. CheckUserStatus then reads the same clock again for the
    // play total, so the clock must not be restarted in between, and a second call for one start
    // would add the time again.
    const float duration = ElapsedSeconds(_startGameTime);
    TrackData("Playground End",
              WithSystem({{"game", game}, {"category", category}, {"title", title}, {"duration", duration}}));
    CheckUserStatus(userData);
}

// This pair and the ones below only fix the game name and pass the rest on, so the start and end
// events of a pair carry the same "game".
void AnalyticsManager::StartFreeplayBook(const std::string& category, const std::string& title) {
    StartFreePlay("book", category, title);
}
void AnalyticsManager::EndFreeplayBook(UserData& userData, const std::string& category, const std::string& title) {
    EndFreePlay(userData, "book", category, title);
}
void AnalyticsManager::StartFreeplayWalkabout(const std::string& category) {
    // A walkabout has no title; the empty text keeps the "title" key in the event.
    StartFreePlay("walkabout", category, "");
}
void AnalyticsManager::EndFreeplayWalkabout(UserData& userData, const std::string& category) {
    EndFreePlay(userData, "walkabout", category, "");
}
void AnalyticsManager::StartFreeplayVorlexChat(const std::string& lesson, const std::string& title) {
    // The lesson travels as "category".
    StartFreePlay("vorlexchat", lesson, title);
}
void AnalyticsManager::EndFreeplayVorlexChat(UserData& userData, const std::string& lesson, const std::string& title) {
    EndFreePlay(userData, "vorlexchat", lesson, title);
}
void AnalyticsManager::StartFreeplayVideo(const std::string& category, const std::string& title) {
    StartFreePlay("video", category, title);
}
void AnalyticsManager::EndFreeplayVideo(UserData& userData, const std::string& category, const std::string& title) {
    EndFreePlay(userData, "video", category, title);
}
void AnalyticsManager::StartFreeplayDictionary(const std::string& category, const std::string& word) {
    // The word travels as "title".
    StartFreePlay("dictionary", category, word);
}
void AnalyticsManager::EndFreeplayDictionary(UserData& userData, const std::string& category,
                                             const std::string& word) {
    EndFreePlay(userData, "dictionary", category, word);
}

// Sends nothing. The speech lab uses the same clock, and the later of two starts is the one both
// end methods measure from.
void AnalyticsManager::StartMicrophone() { _startMicTime = engine::Clock::Now(); }

void AnalyticsManager::EndMicrophone(const std::string& speakWord, float score) {
    const float duration = ElapsedSeconds(_startMicTime);
    TrackData("Mic Time",
              WithSystem({{"word", speakWord}, {"star_level", StarLevel(score)}, {"duration", duration}}));
}

void AnalyticsManager::TrackStartSpeechLab(const std::vector<std::string>& words, const std::string& tag) {
    TrackData("Speech Lab Start", WithSystem({{"words", words}, {"tag", tag}}));
    _startMicTime = engine::Clock::Now();
}

// The score goes out as given, not turned into a star level as in EndMicrophone.
void AnalyticsManager::TrackEndSpeedLab(const std::vector<std::string>& words, const std::string& tag,
                                        float totalScore) {
    const float duration = ElapsedSeconds(_startMicTime);
    TrackData("Speech Lab End",
              WithSystem({{"words", words}, {"tag", tag}, {"total_score", totalScore}, {"duration", duration}}));
}

void AnalyticsManager::TrackOpenPlayRoom() {
    TrackData("Open Playroom", WithSystem(engine::JsonValue::object()));
    _startPlayRoomTime = engine::Clock::Now();
}

void AnalyticsManager::TrackExitPlayRoom() {
    TrackData("Exit Playroom", WithSystem({{"duration", ElapsedSeconds(_startPlayRoomTime)}}));
}

void AnalyticsManager::TrackPayRewardItem(const std::string& name, std::int32_t amount) {
    // "system" sits between the name and the amount, a place WithSystem, which adds it last, would
    // not give it.
    TrackData("Pay Reward Item", {{"reward_name", name}, {"system", GetSystem()}, {"amount", amount}});
}

void AnalyticsManager::TrackOpenLiveClass() {
    TrackData("Open LiveClass", WithSystem(WithLanguage(engine::JsonValue::object())));
}

void AnalyticsManager::TrackJoinLiveClass() {
    const auto room = CurrentRoom();
    if (!room) return;
    TrackData("Join LiveClass", WithSystem(WithLanguage(RoomProps(*room))));
    // Remembering the class lets TrackEndLiveClass send its event and keeps TrackChatLiveClass
    // silent for the same room. A room without a code is remembered as an empty text.
    joinedClassId = room->class_code.value_or("");
}

void AnalyticsManager::TrackEndLiveClass() {
    const auto room = CurrentRoom();
    // The end event belongs to the remembered class alone. Clearing the code afterwards means a
    // repeated call for a room that has a code sends nothing.
    if (!room || joinedClassId != room->class_code.value_or("")) return;
    joinedClassId.clear();
    TrackData("End LiveClass", WithSystem(WithLanguage(RoomProps(*room))));
}

void AnalyticsManager::TrackRateClass(std::int32_t starAmount) {
    const auto room = CurrentRoom();
    if (!room) return;
    engine::JsonValue props = RoomProps(*room);
    // Set before the wrappers so that it precedes "language" and "system". joinedClassId is
    // neither read nor changed, so a rating can still go out after the end event while the room is
    // current.
    props["star_amount"] = starAmount;
    TrackData("Track Rate Class", WithSystem(WithLanguage(std::move(props))));
}

void AnalyticsManager::TrackChatLiveClass() {
    const auto room = CurrentRoom();
    // With "C7" remembered, a chat in room "C7" sends nothing. In room "C8" it sends one event and
    // remembers "C8", so further chats there are silent and the end event for "C8" can go out.
    if (!room || joinedClassId == room->class_code.value_or("")) return;
    joinedClassId = room->class_code.value_or("");
    TrackData("Chat LiveClass", WithSystem(WithLanguage(RoomProps(*room))));
}

void AnalyticsManager::TrackOpenShare() {
    TrackData("Open Share", WithSystem(WithLanguage(engine::JsonValue::object())));
}

void AnalyticsManager::TrackCloseShare(const std::string& target, const std::string& result) {
    TrackData("Close Share", WithSystem({{"language", Language()}, {"share_target", target}, {"result", result}}));
}

void AnalyticsManager::TrackViewPostBox() {
    TrackData("View Postbox", WithSystem(WithLanguage(engine::JsonValue::object())));
}

void AnalyticsManager::TrackPlayVoice(const std::string& word, float score) {
    // No duration is sent, and the microphone clock is left alone.
    TrackData("Play Voice", WithSystem({{"word", word}, {"star_level", StarLevel(score)}}));
}

void AnalyticsManager::TrackLearningpathTutorialClose(std::int32_t pageReaded) {
    TrackData("Close Learningpath Tutorial", WithSystem(WithLanguage({{"page_readed", pageReaded}})));
}

void AnalyticsManager::TrackViewParentCenter() {
    TrackData("View ParentCenter", WithSystem(WithLanguage(engine::JsonValue::object())));
}

void AnalyticsManager::TrackViewInformation() {
    TrackData("View Information", WithSystem(WithLanguage(engine::JsonValue::object())));
}

void AnalyticsManager::TrackShortStory(const std::string& tag) {
    // The short-story events carry no "language" of their own; this one adds the tag, the three
    // below just "system".
    TrackData("ShortStory Play", WithSystem({{"tag", tag}}));
}

void AnalyticsManager::TrackShortStoryRecord() {
    TrackData("ShortStory Record", WithSystem(engine::JsonValue::object()));
}
void AnalyticsManager::TrackShortStorySaveToGallery() {
    TrackData("ShortStory Save Gallery", WithSystem(engine::JsonValue::object()));
}
void AnalyticsManager::TrackShortStoryShareVideo() {
    TrackData("ShortStory Share", WithSystem(engine::JsonValue::object()));
}
