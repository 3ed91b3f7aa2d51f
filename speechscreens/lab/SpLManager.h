#pragma once
#include "speechscreens/lab/SpeechWordResult.h"

#include "seams/dictionary/DicPhonicsData.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class DictProgressBar;

namespace engine {
class Canvas;
}

namespace SpeechLabAddOn {

class SpLGame;
class SpLResult;
class SpLLibraryPanel;

enum class Mode { learn = 0, quiz = 1, mix = 2 };

// The speech-lab panel: it slides up, fetches the words of a tag, plays them
// in learn, quiz or mixed order one round at a time, shows each result and the
// summary, opens the tag library, and rewards a set played to its end.
class SpLManager : public Singleton<SpLManager> {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    static constexpr const char* kTemplatePath = "Prefabs/SpeechLebAddOn";
    static constexpr const char* kDefaultTag = "easy";
    static constexpr float kHidden = -768.0f;
    static constexpr float kSlideDelay = 0.1f;
    static constexpr float kShowSeconds = 1.0f;
    static constexpr float kHideSeconds = 0.5f;
    static constexpr int kBlockerOrder = 5000;
    static constexpr int kSoundAttempts = 15;
    static constexpr int kSoundTimeout = 60;

    // Set in the template.
    engine::Ref<DictProgressBar> dictProgressBar;
    engine::Ref<SpLGame> gamePanel;
    engine::Ref<SpLResult> resultPanel;
    engine::Ref<SpLLibraryPanel> library;

    Mode mode = Mode::learn;
    std::vector<DicPhonicsData> phonicList;
    int currentIndex = 0;
    std::vector<SpeechWordResult> speechWordResults;
    std::map<std::string, Clip> keepSound;
    engine::Event<> OnCloseGame;
    bool isValidate = false;
    engine::Ref<engine::GameObject> panelBlock;

    // The panel made from its template under parent; it is the shared instance from then on.
    static SpLManager* Create(engine::Transform* parent);
    // The open panel; none once it has closed.
    static SpLManager* Live() { return IsLive() ? Instance() : nullptr; }

    void InitGame();
    void LoadDataByTag(const std::string& wordTag, int playCount);
    static Mode RandomMode();
    void StartGame();
    void NextGame();
    void ResultWord(const SpeechWordResult& result);
    // The word at index of the play list; none beyond it.
    const DicPhonicsData* GetDicPhonicsData(int index) const;
    // The preloaded clip of the address; none when it was not preloaded or did not load.
    Clip GetSound(const std::string& url) const;
    void ShowLibrary();
    void HideLibrary();
    void Close();
    // Every word of the set has its result: a close now is the set's end, one before it leaves it.
    bool PlayedThrough() const;
    void ValidateLink(std::vector<DicPhonicsData> list, int i, std::function<void()> callback);
    static void VorlexDialogSetup(const std::string& dialog);

    virtual void TweenShow(std::function<void()> callback);
    virtual void TweenHide(bool isActive, std::function<void()> callback);
    virtual void OnWhenActivePanel(bool isActive) { (void)isActive; }
    void CreateBlocker(engine::Canvas* rootCanvas, int orderLayer);
    void Clear();

    engine::RectTransform* m_rectTranfrom() const;

private:
    void OnWords(const std::string& tag, const std::string& answer);
    void BuildPlayList(std::vector<DicPhonicsData> words);
    engine::IEnumerator WaitLoadSound(std::function<void()> callback);
    engine::Canvas* RootCanvas() const;
    void DestroyBlocker();

    bool rewardPaid_ = false;
    bool closing_ = false;
};

} // namespace SpeechLabAddOn
