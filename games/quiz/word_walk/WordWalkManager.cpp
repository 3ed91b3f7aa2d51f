/*
 * Runs a word-walk race from the question list to the saved result. A lesson enters through
 * PlayAnswer, free play through OnClickSetupRoom and a randomly drawn category; both meet in
 * LoadRace, which parks the questions in pending_ until the sounds have loaded, and then StartGame
 * runs the countdown. During the race RequestQuestion hands out the question at gameIndex and
 * ReceiveAnswer judges the picks and moves that index on. The race ends in GameFinish, reached by
 * asking for a question past the last one or by the time-out.
 */
#include "games/quiz/word_walk/WordWalkManager.h"
#include "games/quiz/word_walk/GameReady.h"
#include "games/quiz/word_walk/SetupRoom.h"

#include "learning/DailyLessonDataManager.h"
#include "learning/rewards/HomeButton.h"
#include "learning/video/SoundSubtitleManager.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/localization/StringExtension.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/startup/CategoryInfo.h"
#include "backend/storage/DownloadFuntion.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/PlayerDataManager.h"
#include "backend/storage/UserData.h"
#include "foundation/files/Services.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/VorlexDialog.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/PerEngine.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"
#include "engine/text/Clock.h"
#include "engine/text/EnumNames.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace WordWalk {
namespace {

const engine::PerEngineStatics statics(WordWalkManager::tryAgain);

// RegisterInvoke, Invoke and CancelInvoke find the timer by this one name, so all three must use
// it.
constexpr const char* kTimeOut = "OnTimeOut";
// A name's position is the character index passed to OnCharacterChosen, so the order matters.
// kCharacterCount has to match the number of names, since LessonCharacter loops up to it.
constexpr const char* kCharacters[] = {"Pira", "Dovo", "Ombly", "Frillo Monster"};
constexpr std::int32_t kCharacterCount = 4;

std::int64_t Now() { return engine::Clock::Now().Ticks(); }

// The questions the race can play; an unsolvable one is left out with a log line.
std::vector<QuestionsData> Solvable(std::vector<QuestionsData> list) {
    std::vector<QuestionsData> kept;
    for (QuestionsData& question : list) {
        if (auto why = AnswerJudge::Unsolvable(question)) {
            engine::Debug::LogWarning("Question " + question._id + " left out: " + *why);
            continue;
        }
        kept.push_back(std::move(question));
    }
    return kept;
}

void Truncate(std::vector<QuestionsData>& list) {
    if (list.size() > static_cast<std::size_t>(WordWalkManager::kAmount))
        list.resize(static_cast<std::size_t>(WordWalkManager::kAmount));
}

// The words of every question in one list each, in question order, and the rewards summed by name.
void RecordLearnedWords(const std::vector<QuestionsData>& list) {
    DailyLessonDataManager::Words learned, incidental, sentence, phonic;
    DailyLessonDataManager::Rewards rewards;
    for (const QuestionsData& question : list) {
        learned.insert(learned.end(), question.learned_words.begin(), question.learned_words.end());
        incidental.insert(incidental.end(), question.incidental_words.begin(), question.incidental_words.end());
        sentence.insert(sentence.end(), question.sentence.begin(), question.sentence.end());
        phonic.insert(phonic.end(), question.phonic.begin(), question.phonic.end());
        for (const LearnedData::Reward& reward : question.reward) {
            // Two questions giving 5 and 3 of one reward leave a single entry of 8, at the place
            // where the name first came up.
            auto same = std::find_if(rewards.begin(), rewards.end(),
                                     [&](const LearnedData::Reward& each) { return each.name == reward.name; });
            if (same == rewards.end()) rewards.push_back(reward);
            else same->amount += reward.amount;
        }
    }
    if (auto* daily = DailyLessonDataManager::Instance())
        daily->SetLearnedData(learned, incidental, rewards, sentence, phonic);
}

// Both kinds of race use a single-player setting without a time limit; only the type, category and
// amount differ.
GameSetting MakeSetting(const std::string& gameType, const std::string& category, std::int32_t amount) {
    GameSetting made;
    made.game_type = gameType;
    made.data_type = "OFFICIAL";
    made.category_list = category;
    made.amount = amount;
    made.game_time = WordWalkManager::kNoTimeLimit;
    made.max_player = 1;
    made.repeat_answer = false;
    return made;
}

// Keeps the first use of each address in order, so a picture shared by several answers is loaded
// once. Empty addresses are skipped.
void AddFirst(std::vector<std::string>& list, std::unordered_set<std::string>& seen, const std::string& uri) {
    if (!uri.empty() && seen.insert(uri).second) list.push_back(uri);
}

} // namespace

// While the race runs this is the time so far; afterwards it is frozen at endTime. Code that stops
// the race and still wants a time must therefore set endTime as well.
std::int64_t WordWalkManager::GetTime() const { return (IsGameStart ? Now() : endTime) - startTime; }

// Null when the current username has no entry. The pointer leads into playersInfo and dies when
// ResetPlayers clears the table.
PlayerInfo* WordWalkManager::Me() {
    auto found = playersInfo.find(VorlexNetworkManager::Username());
    return found == playersInfo.end() ? nullptr : &found->second;
}

// The kind of race is known on waking, before the activity framework's Init can come.
void WordWalkManager::Awake() {
    const PlayerDataManager* player = PlayerDataManager::Instance();
    // Without a player manager the race counts as a lesson.
    IsLearningPath = !player || player->unitInfoType == ActivityUnitInfoType::LEARNING_PATH;
    RegisterInvoke(kTimeOut, [this] { OnTimeOut(); });
}

void WordWalkManager::Start() {
    if (gameReady) gameReady->Hide();
    // A lesson waits for PlayAnswer, which also takes the loading screen down once the race is
    // ready.
    if (IsLearningPath) return;
    if (auto* loading = LoadingSceneManager::Instance()) loading->Hide();
    if (tryAgain) {
        // Cleared before use, so a replay skips the setup room once and the next start shows it
        // again.
        tryAgain = false;
        OnClickSetupRoom(0, LocalDataPlayer::CharacterIndex(), "");
    } else if (setupRoom) {
        setupRoom->Show(engine::BindTo(this, [this](std::int32_t mode, std::int32_t character, std::string pin) {
            OnClickSetupRoom(mode, character, pin);
        }));
    }
}

bool WordWalkManager::Opens() const {
    if (!IsLearningPath) return false;
    const std::optional<GameData> game = PlayedGame();
    return game && game->game_type == kGameType;
}

// Unsolvable questions go before the cut, so they take no place in the race: with a cap of 5,
// seven listed questions of which two are unsolvable still give five. CheckContent and PlayAnswer
// both use this, so the check and the race agree on what is playable.
std::vector<QuestionsData> WordWalkManager::KeepLessonQuestions(std::vector<QuestionsData> list,
                                                                const std::vector<std::string>& subIds) {
    std::vector<QuestionsData> listed = ActivityFrame::SelectSets(list, subIds);
    listed = Solvable(std::move(listed));
    Truncate(listed);
    return listed;
}

// Only the first question's character counts. An empty list or an unlisted name falls back to a
// random index.
std::int32_t WordWalkManager::LessonCharacter(const std::vector<QuestionsData>& list) {
    if (!list.empty())
        for (std::int32_t i = 0; i < kCharacterCount; ++i)
            if (list.front().character == kCharacters[i]) return i;
    return engine::Random::Range(0, kCharacterCount);
}

// Returns the reason the content is refused, or nothing when at least one question can be played.
std::optional<std::string> WordWalkManager::CheckContent(const std::string& reply, const GameData& game) const {
    auto list = engine::JsonUtility::FromJson<std::vector<QuestionsData>>(reply);
    if (!list) return std::string("Game data is not a list of questions");
    if (KeepLessonQuestions(std::move(*list), game.sub_id_list).empty())
        return std::string("No question of sub_id_list can be played");
    return std::nullopt;
}

void WordWalkManager::PlayAnswer(const std::string& reply) {
    auto list = engine::JsonUtility::FromJson<std::vector<QuestionsData>>(reply);
    std::vector<QuestionsData> kept =
        list ? KeepLessonQuestions(std::move(*list), Game().sub_id_list) : std::vector<QuestionsData>{};
    if (auto* home = HomeButton::Instance()) home->Hide();
    setting = MakeSetting("WORD_WALK", "", static_cast<std::int32_t>(kept.size()));
    // LessonCharacter has to read the list here, before LoadRace takes it over by move.
    OnCharacterChosen.Invoke(LessonCharacter(kept));
    ResetPlayers(0);
    LoadRace(std::move(kept), engine::BindTo(this, [this] {
                 // Begin waits for the loading screen's hide callback, so the countdown does not
                 // start behind it.
                 if (auto* loading = LoadingSceneManager::Instance())
                     loading->Hide(engine::BindTo(this, [this] { Begin(); }));
                 else Begin();
             }));
}

// The mode and pin are ignored; a replay from Start takes this same path with the stored
// character.
void WordWalkManager::OnClickSetupRoom(std::int32_t, std::int32_t characterIndex, const std::string&) {
    if (auto* sound = SoundManager::Instance()) sound->PlaySound("Select");
    if (auto* home = HomeButton::Instance()) home->Hide();
    OnCharacterChosen.Invoke(characterIndex);
    if (setupRoom) setupRoom->Close();
    ResetPlayers(characterIndex);
    VorlexNetworkManager::Instance()->GetGameCategory(
        kGameType, engine::BindTo(this, [this](std::string reply) { DrawCategory(reply); }));
}

void WordWalkManager::DrawCategory(const std::string& reply) {
    auto categories = engine::JsonUtility::FromJson<std::vector<CategoryInfo>>(reply);
    // Returning here leaves no race started and no questions requested.
    if (!categories || categories->empty()) return ActivityFrame::ShowFaultyContent("No category to draw from");
    const CategoryInfo& drawn =
        (*categories)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(categories->size())))];
    // Kept apart from setting, which a received message can replace; GameFinish reports this one.
    category_ = drawn.category;
    setting = MakeSetting(kGameType, drawn.category, kAmount);
    if (auto* analytics = AnalyticsManager::Instance()) analytics->StartFreeplayWalkabout(setting.category_list);
    VorlexNetworkManager::Instance()->GetGameDataById(
        kGameType, drawn.category_id,
        engine::BindTo(this, [this](std::string questionsReply) { FreePlayQuestions(questionsReply); }));
}

void WordWalkManager::FreePlayQuestions(const std::string& reply) {
    auto list = engine::JsonUtility::FromJson<std::vector<QuestionsData>>(reply);
    std::vector<QuestionsData> kept = list ? std::move(*list) : std::vector<QuestionsData>{};
    // The cut comes first here, so an unsolvable question among those kept shortens the race. A
    // reply that does not parse gives an empty list, which StartGame answers with its dialog.
    Truncate(kept);
    kept = Solvable(std::move(kept));
    LoadRace(std::move(kept), engine::BindTo(this, [this] { Begin(); }));
}

// Leaves exactly one player, stored under the same username that Me looks up.
void WordWalkManager::ResetPlayers(std::int32_t characterId) {
    playersInfo.clear();
    PlayerInfo me;
    me.username = VorlexNetworkManager::Username();
    me.characterId = characterId;
    playersInfo.insert_or_assign(me.username, me);
}

void WordWalkManager::LoadRace(std::vector<QuestionsData> list, std::function<void()> ready) {
    RecordLearnedWords(list);
    OnQuestionsReady.Invoke();
    // The list moves into a member because Begin runs later, after the loads. Without sounds the
    // callback runs inside DownloadData and Begin empties pending_ there, so DownloadData must not
    // read its list after calling back.
    pending_ = std::move(list);
    DownloadData(pending_, std::move(ready));
}

void WordWalkManager::Begin() { StartGame(std::move(pending_)); }

void WordWalkManager::DownloadData(const std::vector<QuestionsData>& list, std::function<void()> callback) {
    std::vector<std::string> pictures, sounds;
    std::unordered_set<std::string> seenPictures, seenSounds;
    for (const QuestionsData& question : list) {
        AddFirst(pictures, seenPictures, question.img_uri);
        for (const QuestionsData::Answers& answer : question.answers) AddFirst(pictures, seenPictures, answer.img_uri);
        AddFirst(sounds, seenSounds, question.introduction_voice_uri);
        AddFirst(sounds, seenSounds, question.bgm_uri);
    }
    // The race does not wait for pictures: their callbacks do nothing.
    if (auto* download = DownloadFuntion::Instance())
        for (const std::string& picture : pictures) download->LoadSprite(picture, [](auto) {});
    // With nothing to count down, the callback would never come from the loop below, so it runs at
    // once.
    if (sounds.empty()) return QuorSafetyAction::SafeInvoke(callback);
    if (auto* subtitles = SoundSubtitleManager::Instance()) subtitles->LoadSoundSubtitle(sounds, [] {});
    // All the load callbacks share this counter. Three sounds take it from 3 to 0, and the one
    // that reaches 0 starts the race.
    auto left = std::make_shared<std::size_t>(sounds.size());
    for (const std::string& sound : sounds)
        Quor::Services::LoadAudioClipParseTypeAsync(
            sound, kSoundTries, kSoundTimeOut,
            engine::BindTo(this, [left, sound, callback](std::shared_ptr<engine::AudioClip> clip) {
                // A missing clip is not assigned but still counted below, so one failed sound
                // cannot hold up the race.
                if (clip)
                    if (auto* subtitles = SoundSubtitleManager::Instance()) subtitles->AssignAudioClip(sound, clip);
                if (--*left == 0) QuorSafetyAction::SafeInvoke(callback);
            }));
}

void WordWalkManager::StartGame(std::vector<QuestionsData> list) {
    if (auto* sound = SoundManager::Instance()) sound->PauseAllMusic();
    if (auto* home = HomeButton::Instance()) home->Show();
    questions = std::move(list);
    // Runs after the countdown, or at once when there is no gameReady. The clock starts here, so
    // the countdown costs no race time.
    auto started = engine::BindTo(this, [this] {
        if (questions.empty()) {
            VorlexDialog::Show(VorlexDialog::Type::System, StringExtension::Translate("Empty Data"),
                               VorlexDialog::ButtonType::SubmitOnly, {}, {});
            return GameFinish();
        }
        judge.stackAnswers.clear();
        gameIndex = 0;
        repeatCount = 0;
        // The flag, start time and timer are set before OnRaceStart, so a listener that calls
        // GetTime already gets the running clock.
        IsGameStart = true;
        startTime = Now();
        // Minutes become seconds: a limit of 3 fires after 180.
        Invoke(kTimeOut, static_cast<float>(setting.game_time) * 60.0f);
        OnRaceStart.Invoke();
        if (gameReady) gameReady->Hide();
    });
    if (gameReady) gameReady->CountDown(std::move(started));
    else started();
}

void WordWalkManager::RequestQuestion(const QuestionCallback& callback) {
    if (gameIndex < QuestionCount()) {
        // The pointer leads into questions and is good only until StartGame replaces that list.
        QuorSafetyAction::SafeInvoke(callback, true, &questions[static_cast<std::size_t>(gameIndex)]);
        return;
    }
    // The asker hears that no question is left before GameFinish raises OnFinished.
    QuorSafetyAction::SafeInvoke(callback, false, nullptr);
    GameFinish();
}

void WordWalkManager::ReceiveAnswer(std::int32_t index, const StatusCallback& callback) {
    // A pick after the last question is reported as False but adds no failed try.
    if (gameIndex >= QuestionCount()) return QuorSafetyAction::SafeInvoke(callback, QuestionStatus::False);
    const QuestionsData& question = questions[static_cast<std::size_t>(gameIndex)];
    const QuestionStatus status = judge.CheckAnswer(question, index);
    engine::Debug::Log("//// Type[" + engine::EnumName(question.answer_type) + "]/state+[" + engine::EnumName(status) +
                       "]");
    if (status == QuestionStatus::False) ++repeatCount;
    PlayerInfo* me = Me();
    // Without an entry for the player a right answer moves nothing on, so ResetPlayers must have
    // run before the race.
    if (status == QuestionStatus::True && me) {
        // repeatCount holds the wrong picks on this question alone: after two misses Points is
        // given 2, and the count returns to 0 for the next question.
        const std::int32_t points =
            AnswerJudge::Points(question.score, static_cast<std::int32_t>(question.answers.size()), repeatCount);
        me->gameResults.push_back({question._id, true, repeatCount, points});
        me->score += points;
        me->tick = static_cast<std::uint64_t>(GetTime());
        OnScored.Invoke(points, me->Index(), me->score);
        ++gameIndex;
        repeatCount = 0;
        // The last right answer stops the clock and cancels the timer, so a late time-out cannot
        // save the race a second time. GameFinish waits for the next RequestQuestion.
        if (gameIndex >= QuestionCount()) {
            IsGameStart = false;
            endTime = Now();
            me->isWin = true;
            CancelInvoke(kTimeOut);
            SaveGame(*me);
        }
        SendPlayerInfo(*me);
    }
    // Called last, so a callback that asks for the next question at once finds gameIndex already
    // moved.
    QuorSafetyAction::SafeInvoke(callback, status);
}

// Takes a copy, so the stamp is not written to the caller's entry directly. The message goes
// straight to OnReceiveData, which stores it like any received one.
void WordWalkManager::SendPlayerInfo(PlayerInfo player) {
    // Keeps only the low 32 bits of the tick count, so the stamp wraps around: 2^32 + 5 is stored
    // as 5.
    player.createTime = static_cast<std::uint32_t>(static_cast<std::uint64_t>(Now()));
    const std::string json = engine::JsonUtility::ToJson(player);
    engine::Debug::Log("Json" + json);
    OnReceiveData(ComposeMessage(ReceiveType::info, json));
}

void WordWalkManager::OnReceiveData(const std::string& text) {
    engine::Debug::Log("OnReceiveData:" + text);
    ReceivedMessage message = ReadMessage(text);
    if (auto* received = std::get_if<GameSetting>(&message)) {
        setting = std::move(*received);
        OnSetting.Invoke(setting);
        return;
    }
    auto* player = std::get_if<PlayerInfo>(&message);
    if (!player) return;
    // Replaces the whole entry for that username, the local player's included.
    playersInfo.insert_or_assign(player->username, *player);
    // One slot for each index from 0 to the question amount. With an amount of 3 and one player at
    // index 2 the counts are 0, 0, 1, 0; a negative amount leaves one slot, and indexes outside
    // the range are not counted.
    std::vector<std::int32_t> counts(static_cast<std::size_t>(std::max(0, setting.amount) + 1), 0);
    for (const auto& [name, each] : playersInfo)
        if (each.Index() >= 0 && each.Index() < static_cast<std::int32_t>(counts.size()))
            ++counts[static_cast<std::size_t>(each.Index())];
    OnPlayers.Invoke(counts);
}

void WordWalkManager::OnTimeOut() {
    IsGameStart = false;
    // Uses the limit itself rather than the current time, so a timer that fires late adds nothing:
    // 3 minutes gives 180 * kTicksPerSecond. The cast comes first so that the product is worked
    // out in 64 bits.
    endTime = startTime + static_cast<std::int64_t>(setting.game_time) * 60 * kTicksPerSecond;
    engine::Debug::Log("Time Out" + std::to_string(GetTime()));
    PlayerInfo* me = Me();
    if (me) {
        me->isWin = false;
        me->tick = static_cast<std::uint64_t>(GetTime());
    }
    // The pointer from Me is used again after this call, so OnFinished listeners must leave
    // playersInfo in place.
    GameFinish();
    if (!me) return;
    SaveGame(*me);
    SendPlayerInfo(*me);
}

// Sends only the list of answered questions; the total score and the win flag are not part of it.
void WordWalkManager::SaveGame(const PlayerInfo& player) {
    VorlexNetworkManager::Instance()->SaveGameResult(kGameType, engine::JsonUtility::ToJson(player.gameResults), {});
}

// Also reached with an empty question list. Cancelling the timer here keeps it from firing into a
// finished race.
void WordWalkManager::GameFinish() {
    IsGameStart = false;
    CancelInvoke(kTimeOut);
    std::shared_ptr<UserData> user = LocalDataPlayer::UserData();
    // An empty user stands in when nobody is stored, so the report is still sent.
    UserData none;
    if (auto* analytics = AnalyticsManager::Instance())
        analytics->EndFreeplayWalkabout(user ? *user : none, IsLearningPath ? std::string() : category_);
    // Listeners react to the end before Finish closes the lesson activity; free play stops at the
    // event.
    OnFinished.Invoke();
    if (IsLearningPath) Finish();
}

} // namespace WordWalk
