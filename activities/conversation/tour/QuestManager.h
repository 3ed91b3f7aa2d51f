#pragma once
#include "activities/conversation/tour/TourMemory.h"
#include "activities/conversation/tour/TourScriptData.h"
#include "foundation/core/Singleton.h"
#include "learning/IActivity.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class NpcManager;

// A word drawn for a word slot.
struct VocabularyPick {
    std::string asked; // the article part and the word as the line says it
    std::int32_t position = 0;
    std::string poolId;
    std::vector<std::string> pictures; // one address per picture of the slot
    std::int32_t number = 0;           // the number of the word the pictures show
};

// The tour's activity: finds the quest to play, loads its script, feeds the
// conversation one step at a time with the script's pauses, draws the words
// of the word slots without repeats and records the progress.
class QuestManager : public Singleton<QuestManager>, public IActivity {
public:
    // The tour's game type.
    static constexpr const char* VORLEX_CHAT = "CHR";
    // The built-in folder of the quest list and scripts of the debug switch.
    static constexpr const char* kMetadataFolder = "Scenes/Games/VorlexTour/Metadatas/";
    static constexpr const char* kQuestListName = "vorlex_tour_online";

    // The clips of a script's sounds, one entry per address, each empty until
    // its clip has arrived.
    using SoundList = std::vector<std::shared_ptr<engine::AudioClip>>;

    // The placeholder of the built-in texts for the address of the app's own
    // assets folder, so their pictures and sounds come with the app.
    static constexpr const char* kAssetsPlaceholder = "${assets}";

    using FetchListener = std::function<void(const OutputData*, const InputData*, const std::vector<NpcType>&, bool)>;

    // Raised when a quest's script has been loaded.
    engine::Event<> OnQuestDataReady;
    // Starts a step: line, child's part (may be null), characters, isClearMemory.
    engine::Event<const OutputData*, const InputData*, const std::vector<NpcType>&, bool> OnFetchQuestData;
    bool isDataReady = false;
    // Set in the scene: the town's characters (none in the office).
    engine::Ref<NpcManager> npcs;

    void Init(ActivityInfo activityInfo) override;
    void StartActivity(bool isStay) override;
    void EndActivity() override {}

    // The quest list of the debug folder or the built-in texts, else the
    // game category of the tour; then the quest at the active position.
    void LoadQuestData();
    void LoadQuestListFromServer();
    void LoadQuestList(float sec);
    void GoToActiveLevel() { LoadQuestList(5.0f); }

    bool StartQuest();
    bool NextTalk();
    // Waits the step's pause; then, with a callback, moves on and feeds the
    // next step. True when every step passed and this one is the last.
    bool FinishTalk(std::function<void(bool)> callback);
    void AdvanceStep();
    void ClearWords();
    void RemoveScriptFromNpc();

    // The faulty-content dialog ("<what>\n> Fix on Web Tools"); its OK leads
    // back to the home scene from the learning path, else to the office.
    void ShowFaultyContent(const std::string& what);

    // Starts loading the script's sounds; the list fills as they arrive.
    static std::shared_ptr<SoundList> LoadSound(const ScriptData& script);
    // The sounds of the quest being played, for the line markers of its texts.
    const SoundList& QuestSounds() const { return *_sounds; }

    // Nothing when the slot's libraries hold no word (faulty content).
    std::optional<VocabularyPick> GetVocabulary(const TextObject& txtObject);

    const std::optional<ScriptData>& ActiveScript() const { return _activeScript; }
    void ActiveScript(ScriptData script) { _activeScript = std::move(script); }
    WordFinal& AskingWord() { return _askingWord; }
    std::int32_t TalkingIndex() const { return _talkingIndex; }
    bool IsPassAll() const { return _isPassAll; }
    void IsPassAll(bool value) { _isPassAll = value; }
    bool IsLearningPath() const { return _isLearningPath; }
    // The debug switch of the scene: quests come from files, not the server.
    bool IsDebugMode() const { return _isDebugMode; }
    void IsDebugMode(bool value) { _isDebugMode = value; }

protected:
    void Awake() override;
    void Start() override;

private:
    struct Pool {
        std::string id;
        std::vector<WordData> words;
    };

    engine::IEnumerator LoadQuestRoutine(float sec);
    engine::IEnumerator WaitforStartQuest(float sec);
    engine::IEnumerator PauseRoutine(float seconds, std::function<void(bool)> callback);
    void ParseScript(const std::string& text);
    void FetchStep(std::size_t index, bool isClearMemory);
    Pool& PoolOf(const std::string& id);
    std::vector<std::int32_t>& HistoryOf(const std::string& id);

    std::optional<ScriptData> _activeScript;
    std::shared_ptr<SoundList> _sounds = std::make_shared<SoundList>();
    engine::Coroutine _pauseRoutine;
    std::vector<Pool> _loadedWords;
    std::vector<std::pair<std::string, std::vector<std::int32_t>>> controlWord;
    WordFinal _askingWord;
    std::int32_t _talkingIndex = 0;
    bool _isPassAll = true;
    bool _isLearningPath = false;
    bool _isDebugMode = false;
};
