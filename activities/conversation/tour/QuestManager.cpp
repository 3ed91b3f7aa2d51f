/*
 * Takes a quest from its list entry to its last step. Outside the learning path, Start loads the
 * quest list, LoadQuestRoutine fetches the script of the active level, and StartQuest feeds step 0
 * after a pause; on the learning path, Init brings the script and StartActivity starts it.
 * Listeners of OnFetchQuestData play a step, and FinishTalk pauses before feeding the next.
 * AdvanceStep then records a completed quest and loads the following one. _activeScript and
 * _talkingIndex tie these together, so a script must be parsed before a step is fetched.
 */
#include "activities/conversation/tour/QuestManager.h"

#include "activities/conversation/tour/NpcManager.h"
#include "seams/activities/QuestDataMapper.h"
#include "backend/net/ValidateData.h"
#include "backend/net/VorlexNetworkManager.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/PlayerDataManager.h"
#include "foundation/files/Services.h"
#include "foundation/ui/VorlexDialog.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/OwnerBound.h"
#include "engine/files/Files.h"
#include "engine/files/Resources.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <filesystem>

namespace {

// The debug folder's file of name, else the built-in text of that name.
std::optional<std::string> ReadDebugText(const std::string& name) {
    // The name becomes part of a file path, so a rejected one yields nothing before the disk is
    // touched.
    if (!engine::Files::IsSafeName(name)) return std::nullopt;
    const std::string file = engine::Application::persistentDataPath() + "/vorlexchat/" + name + ".json";
    if (engine::Files::FileExists(file)) return engine::Files::ReadText(file);
    auto text = engine::Resources::ReadText(std::string(QuestManager::kMetadataFolder) + name);
    if (!text) return text;
    const std::string placeholder = QuestManager::kAssetsPlaceholder;
    const std::string assets = "file://" + std::filesystem::absolute(engine::Resources::Root()).generic_string();
    // The search goes on behind the inserted path: a hit at 10 replaced by 20 characters continues
    // at 30, so inserted text is not searched again.
    for (std::size_t at = text->find(placeholder); at != std::string::npos;
         at = text->find(placeholder, at + assets.size()))
        text->replace(at, placeholder.size(), assets);
    return text;
}

void HideLoading() {
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->Hide();
}

PlayerDataManager& Player() { return *PlayerDataManager::Instance(); }

bool IsFinishQuest() { return QuestDataMapper::Instance()->IsFinishQuest(Player().GetMaxLevel(GameType::VorlexTour)); }

} // namespace

void QuestManager::Awake() {
    Singleton<QuestManager>::Awake();
    // Read once here; Start, Init and StartActivity branch on this copy, so a later change of the
    // player's unit type does not switch the mode.
    _isLearningPath = Player().unitInfoType == ActivityUnitInfoType::LEARNING_PATH;
}

void QuestManager::Start() {
    if (npcs) npcs->LoadNpc();
    if (!_isLearningPath) LoadQuestData();
}

void QuestManager::Init(ActivityInfo activityInfo) {
    // The empty check has to stand before the access to the first entry, the one entry whose game
    // type is looked at.
    if (!_isLearningPath || activityInfo.game_data.empty() || activityInfo.game_data[0].game_type != VORLEX_CHAT)
        return;
    HideLoading();
    ParseScript(activityInfo.config.data);
}

void QuestManager::StartActivity(bool) {
    if (_isLearningPath && !StartQuest()) ShowFaultyContent("The quest of the activity has no steps");
}

void QuestManager::ShowFaultyContent(const std::string& what) {
    const std::string message = what + "\n> Fix on Web Tools";
    engine::Debug::LogError("[QuestManager] " + message);
    // The button's action captures this copy instead of the manager, so it does not need the
    // manager to exist when the button is pressed.
    const bool learningPath = _isLearningPath;
    VorlexDialog::SetButtonLabel(VorlexDialog::Txt::OK);
    VorlexDialog::Show(
        VorlexDialog::Type::System, message, VorlexDialog::ButtonType::SubmitOnly,
        [learningPath] {
            if (learningPath) return ValidateData::OpenHome();
            if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::Office);
        },
        nullptr);
}

void QuestManager::LoadQuestData() {
    // Shared by the debug and server sources. An unreadable list is logged and leaves the previous
    // _questList in place, and loading continues with that.
    const auto read = [this](const std::string& text) {
        if (auto list = engine::JsonUtility::FromJson<std::vector<QuestIconMapper>>(text))
            QuestDataMapper::Instance()->_questList = std::move(*list);
        else engine::Debug::LogWarning("[QuestManager] quest list unreadable: " + list.error());
        LoadQuestListFromServer();
    };
    if (_isDebugMode) {
        read(ReadDebugText(kQuestListName).value_or(""));
        return;
    }
    VorlexNetworkManager::Instance()->GetGameCategory(VORLEX_CHAT, engine::BindTo(this, read));
}

void QuestManager::LoadQuestListFromServer() {
    // Once the quests are finished no script is requested.
    if (!IsFinishQuest()) LoadQuestList(1.0f);
}

void QuestManager::LoadQuestList(float sec) { StartCoroutine(LoadQuestRoutine(sec)); }

engine::IEnumerator QuestManager::LoadQuestRoutine(float sec) {
    isDataReady = false;
    co_await engine::WaitForEndOfFrame{};
    const QuestInfoMapper* quest = QuestDataMapper::Instance()->GetCurrentQuestInfo(Player().GetActiveLevel());
    const std::string missionId = quest ? quest->mission_id : std::string();
    if (_isDebugMode) {
        if (auto text = ReadDebugText(missionId)) ParseScript(*text);
        isDataReady = true;
    } else if (ValidateData::ValidateGame_Type_And_ID(VORLEX_CHAT, missionId)) {
        VorlexNetworkManager::Instance()->GetGameDataById(VORLEX_CHAT, missionId,
                                                          engine::BindTo(this, [this](std::string text) {
                                                              if (!text.empty()) ParseScript(text);
                                                              // Set for an empty reply too, because the wait below
                                                              // ends on this flag alone.
                                                              isDataReady = true;
                                                          }));
    }
    co_await engine::WaitUntil([this] { return isDataReady; });
    // The pause counts from here, after the data has come: with 5, the first step starts about
    // five seconds after loading ended, however long that took.
    StartCoroutine(WaitforStartQuest(sec));
    HideLoading();
    OnQuestDataReady.Invoke();
}

engine::IEnumerator QuestManager::WaitforStartQuest(float sec) {
    co_await engine::WaitForSeconds(sec);
    // StartQuest also refuses when all quests are finished, which is no content error, hence the
    // second test before the dialog.
    if (!StartQuest() && !IsFinishQuest()) ShowFaultyContent("The quest has no steps");
}

void QuestManager::ParseScript(const std::string& text) {
    auto script = engine::JsonUtility::FromJson<ScriptData>(text);
    // A script that cannot be read leaves the previous script and its sounds in place.
    if (!script) {
        engine::Debug::LogWarning("[QuestManager] script unreadable: " + script.error());
        return;
    }
    _activeScript = std::move(*script);
    _sounds = LoadSound(*_activeScript);
}

std::shared_ptr<QuestManager::SoundList> QuestManager::LoadSound(const ScriptData& script) {
    constexpr int kTries = 15;
    constexpr int kTimeOut = 60;
    // Sized before loading starts, so a clip can be stored at its own index in whatever order the
    // replies come. An empty address keeps its place as an empty entry, which leaves the numbering
    // of later sounds intact.
    auto sounds = std::make_shared<SoundList>(script.sounds.size());
    for (std::size_t i = 0; i < script.sounds.size(); ++i) {
        if (script.sounds[i].empty()) continue;
        // Held weakly, so a clip arriving after a newer script has replaced the list is dropped
        // instead of keeping the old list alive.
        std::weak_ptr<SoundList> list = sounds;
        Quor::Services::LoadAudioClipParseTypeAsync(script.sounds[i], kTries, kTimeOut,
                                                    [list, i](std::shared_ptr<engine::AudioClip> clip) {
                                                        if (auto held = list.lock()) (*held)[i] = std::move(clip);
                                                    });
    }
    return sounds;
}

bool QuestManager::StartQuest() {
    if (!_isLearningPath && IsFinishQuest()) return false;
    if (!_activeScript || _activeScript->output.empty()) return false;
    // Pools and draw history last for one run of a quest; both go together because the history
    // holds positions within the pools.
    ClearWords();
    _talkingIndex = 0;
    _isPassAll = true;
    FetchStep(0, true);
    return true;
}

// Needs a loaded script and an index below the output count; StartQuest and NextTalk check this
// for the callers. The input list may be shorter or have gaps: with three outputs and two inputs,
// step 2 is sent a null input. The pointers lead into _activeScript and do not outlive its
// replacement.
void QuestManager::FetchStep(std::size_t index, bool isClearMemory) {
    const ScriptData& script = *_activeScript;
    const InputData* input = index < script.input.size() && script.input[index] ? &*script.input[index] : nullptr;
    OnFetchQuestData.Invoke(&script.output[index], input, script.nTalking, isClearMemory);
}

bool QuestManager::NextTalk() {
    // Moves past the last step as well: with four steps the index goes from 3 to 4 and the result
    // is false. AdvanceStep recognises a completed quest by that 4.
    ++_talkingIndex;
    return _activeScript && _talkingIndex < static_cast<std::int32_t>(_activeScript->output.size());
}

bool QuestManager::FinishTalk(std::function<void(bool)> callback) {
    if (!_activeScript) return false;
    const auto index = static_cast<std::size_t>(_talkingIndex);
    // Worked out before the pause routine starts, since that routine moves _talkingIndex on.
    const bool last = index + 1 >= _activeScript->output.size();
    const std::uint32_t delay = index < _activeScript->delay.size() ? _activeScript->delay[index] : 0;
    // A second call restarts the pause; two routines running side by side would skip a step.
    if (_pauseRoutine) StopCoroutine(_pauseRoutine);
    // Script delays are in milliseconds, so 1500 waits 1.5 seconds; a step without an entry waits
    // zero.
    _pauseRoutine = StartCoroutine(PauseRoutine(static_cast<float>(delay) / 1000.0f, std::move(callback)));
    return _isPassAll && last;
}

engine::IEnumerator QuestManager::PauseRoutine(float seconds, std::function<void(bool)> callback) {
    if (seconds > 0.0f) co_await engine::WaitForSeconds(seconds);
    // Without a callback the conversation stays on this step.
    if (!callback) co_return;
    const bool more = NextTalk();
    // The callback hears whether a step is left before that step is fed, so its own work is done
    // when the listeners receive the new line.
    callback(more);
    if (more) FetchStep(static_cast<std::size_t>(_talkingIndex), false);
}

void QuestManager::AdvanceStep() {
    // A pause still running would otherwise move the index and feed a step of the quest being
    // left.
    if (_pauseRoutine) StopCoroutine(_pauseRoutine);
    _pauseRoutine = {};
    RemoveScriptFromNpc();
    QuestDataMapper& quests = *QuestDataMapper::Instance();
    const std::int32_t total = quests.GetTotalQuest();
    if (_activeScript && _talkingIndex == static_cast<std::int32_t>(_activeScript->output.size())) {
        Player().AdvanceLevel(total - 1);
        // Back to 0, so calling again does not advance the level a second time for the same run.
        _talkingIndex = 0;
    }
    // Compared after the level has moved, so nothing is loaded behind the last quest.
    if (Player().GetActiveLevel() < total) LoadQuestList(5.0f);
    Player().Save();
}

void QuestManager::RemoveScriptFromNpc() {
    if (!_activeScript || _activeScript->nTalking.empty()) return;
    if (NpcBehaviour* npc = npcs ? npcs->GetNpc(_activeScript->nTalking[0]) : nullptr) npc->ClearQuest();
}

void QuestManager::ClearWords() {
    _loadedWords.clear();
    controlWord.clear();
}

// Finds or creates the pool. The reference points into _loadedWords, so adding another pool can
// invalidate it.
QuestManager::Pool& QuestManager::PoolOf(const std::string& id) {
    auto found = std::find_if(_loadedWords.begin(), _loadedWords.end(), [&](const Pool& p) { return p.id == id; });
    if (found != _loadedWords.end()) return *found;
    return _loadedWords.emplace_back(Pool{id, {}});
}

// Kept in a separate vector from the pools, so adding a history leaves the pool reference held by
// GetVocabulary valid.
std::vector<std::int32_t>& QuestManager::HistoryOf(const std::string& id) {
    auto found = std::find_if(controlWord.begin(), controlWord.end(), [&](const auto& h) { return h.first == id; });
    if (found != controlWord.end()) return found->second;
    return controlWord.emplace_back(id, std::vector<std::int32_t>{}).second;
}

std::optional<VocabularyPick> QuestManager::GetVocabulary(const TextObject& txtObject) {
    if (txtObject.libraries.empty()) return std::nullopt;
    const LibraryData& library = txtObject.libraries[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(txtObject.libraries.size())))];
    Pool& pool = PoolOf(library._id);
    // Words are matched by their text and new ones are appended, so the positions stored in the
    // history keep their meaning as the pool grows.
    for (const WordData& word : library.words)
        if (std::none_of(pool.words.begin(), pool.words.end(), [&](const WordData& w) { return w.word == word.word; }))
            pool.words.push_back(word);
    if (pool.words.empty()) return std::nullopt;

    const int size = static_cast<int>(pool.words.size());
    std::vector<std::int32_t>& history = HistoryOf(library._id);
    // Dropping the oldest draw leaves at least one position free, without which the loop below
    // could not end. With three words and history 2, 0, 1, the 2 is dropped and must be drawn
    // next.
    if (static_cast<int>(history.size()) >= size) history.erase(history.begin());
    int position = engine::Random::Range(0, size);
    while (size > 1 && std::find(history.begin(), history.end(), position) != history.end())
        position = engine::Random::Range(0, size);
    history.push_back(position);

    const WordData& picked = pool.words[static_cast<std::size_t>(position)];
    if (txtObject.IsPlural()) {
        // QuestScript uses the third entry as an index into a command's alternatives, so a plural
        // takes the fourth one.
        _askingWord = {"", picked.plural, "3"};
    } else {
        // The space belongs to the article part: "an " and "apple" join to "an apple", and without
        // an article no leading space remains.
        const bool article = txtObject.WantsArticle() && !picked.article.empty();
        _askingWord = {article ? picked.article + " " : "", picked.word,
                       std::to_string(static_cast<int>(picked.pronoun))};
    }

    // Another word than the picked one: from a pool of one, the picked word is all there is.
    int pictured = position;
    if (!txtObject.PicturesShowPicked() && size > 1)
        while (pictured == position) pictured = engine::Random::Range(0, size);
    const WordData& shown = pool.words[static_cast<std::size_t>(pictured)];

    VocabularyPick pick;
    pick.asked = _askingWord[0] + _askingWord[1];
    pick.position = position;
    pick.poolId = library._id;
    // Clamped because a negative count converted to an unsigned size would become enormous.
    pick.pictures.assign(static_cast<std::size_t>(std::max(txtObject.PictureCount(), 0)), shown.img);
    pick.number = shown.number;
    return pick;
}
