#pragma once
#include "dictionary/DicSpkPhonicSeam.h"
#include "seams/dictionary/DicPhonicsData.h"
#include "dictionaryscreens/speechlab/DicSpkPhonicItem.h"
#include "dictionaryscreens/speechlab/DictPhonicGroup.h"

#include "speech/tts/TTSConfig.h"

#include "engine/core/Coroutine.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace DicSpeaking {

class DicVovodeGame;
class DicVideoPopup;

// The speaking game's phonics panel: the current word split into its phonics groups, each a
// row of letters with a separator between groups and a space where the word has one. It plays
// the groups one by one (highlighted and bouncing while each sounds), slides them together
// into the whole word with a puff of smoke and the word's sound, colours each group by its
// score after the child has spoken, and owns the word's two extra sounds and the sound a
// letter tap plays on the result screen.
class DicSpkPhonic : public ::DicSpkPhonic {
public:
    static constexpr int kSoundTries = 15;
    static constexpr int kSoundTryTimeout = 60;
    static constexpr float kBuildPause = 0.2f;
    static constexpr float kRepeatPause = 0.5f;
    static constexpr float kMergeSeconds = 0.5f;
    static constexpr std::size_t kLongWord = 15;
    static constexpr float kLongWordWidth = 500.0f;
    static constexpr int kUnitsAtFullSize = 10;
    static constexpr float kShrink = 0.9f;

    struct SequencePhonic {
        std::vector<engine::Ref<DicSpkPhonicItem>> alphabetObj;
        bool skip = false;
        int repeat = 0;
        int playWith = -1;
    };
    struct phonicColor {
        phonicColor(const std::string* phonic, int percent);
        std::string phonic;
        int percent = 0;
    };
    struct WordPhonicColor {
        std::vector<phonicColor> phonicColors;
    };

    // Set on the template.
    engine::Ref<engine::HorizontalLayoutGroup> tempPhonic; // the whole-word row
    engine::ObjectTemplate tempGroup;                      // a DictPhonicGroup with a child "RedLine"
    engine::ObjectTemplate tempObj;                        // a DicSpkPhonicItem
    engine::ObjectTemplate space;
    engine::ObjectTemplate spaceLine;
    engine::Ref<engine::Image> layOut;
    engine::Ref<engine::Animator> endWordAnimator;
    engine::Ref<engine::Text> ch_txt;
    float spacing = 0.0f;                  // between the panel's children
    engine::Ref<DicVideoPopup> videoPopup; // plays a letter's suggestion video

    engine::Ref<engine::Image> LayOutText() const { return layOut; }
    engine::Ref<engine::RectTransform> RectImageTransform() const { return rectImageTransform; }
    engine::Ref<engine::RectTransform> RectWordTransform() const { return rectWordTransform; }
    engine::Ref<engine::Text> TextWord() const { return ch_txt; }

    bool IsPhonic = true;

    void SetupGame(const DicPhonicsData& word, std::function<void()> then);
    void StartPhonics(std::function<void()> then);
    void StartFullWordPhonic(std::function<void()> then);
    void ActivePhonics(bool active);
    void ActiveEndingWord(bool active);
    void DisableWordPanel(bool on);
    void SetGroupScore(int index, int percent);
    void AddWordColor(const std::string& word);
    void PlayExtraWordSfx(bool isStart, std::function<void()> then);
    void SetShowVideoOrSound(int slot);
    void Show();
    void ResetPhonic();
    void ResetHorizontalLayoutGroup(bool enable, bool control);
    void HideWordAnimation();
    void HideImageAnimation();

    // What the game and its tests read.
    const DicPhonicsData& Word() const { return _dicPhonic; }
    TTSConfig::VoiceName Voice() const { return _TTSVoiceName; }
    const std::vector<engine::Ref<DictPhonicGroup>>& Groups() const { return listChildGroup; }
    const std::vector<engine::Ref<DicSpkPhonicItem>>& Spaces() const { return listSpace; }
    const std::vector<engine::Ref<DicSpkPhonicItem>>& LastWord() const { return listLastWord; }
    const std::vector<SequencePhonic>& Sequence() const { return sequencePhonics; }
    const std::map<std::string, WordPhonicColor>& WordColors() const { return wordPhonicColors; }
    const std::map<std::string, std::shared_ptr<engine::AudioClip>>& Sounds() const { return keepSound; }
    bool IsSetUp() const { return isSetUp; }
    int CountSequence() const { return countSequence; }
    int Units() const { return units_; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::IEnumerator Build(std::function<void()> then);
    engine::IEnumerator ResizeRect();
    engine::IEnumerator PlayPhonic();
    engine::IEnumerator Merge();
    engine::IEnumerator EndWordAnimation();
    engine::IEnumerator PlaySoundWithClip(std::shared_ptr<engine::AudioClip> clip);
    engine::IEnumerator PlaySoundWithTTS(std::string text);
    engine::IEnumerator PlayWordSound();
    engine::IEnumerator FullWord(bool sound);
    void BeforeCallback(bool smoke);
    void OnToggle(bool on);
    void Highlight(const SequencePhonic& group);
    void LoadSounds(std::vector<std::string> addresses);
    std::shared_ptr<engine::AudioClip> Clip(const std::string& address) const;
    DicSpkPhonicItem* AddItem(const engine::ObjectTemplate& source, engine::Transform* parent, const std::string& name);
    void ShowWordAnimation();
    void ShowImageAnimation();
    void Error(const std::string& message) const;

    DicPhonicsData _dicPhonic;
    TTSConfig::VoiceName _TTSVoiceName = TTSConfig::VoiceName::enUSGuyNeural;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> keepSound;
    std::map<std::string, std::string> pathWithUrl;
    int downloadVideoCount = 0;
    int downloadSoundCount = 0;
    std::vector<engine::Ref<DictPhonicGroup>> listChildGroup;
    std::vector<engine::Ref<DicSpkPhonicItem>> listSpace;
    std::vector<engine::Ref<DicSpkPhonicItem>> listLastWord;
    std::vector<SequencePhonic> sequencePhonics;
    int countSequence = 0;
    int repeat = 1;
    bool setRepeat = false;
    bool isPlaySpacing = false;
    bool isSetUp = false;
    std::function<void()> callbackAtEnd;
    WordPhonicColor phonicColors;
    std::map<std::string, WordPhonicColor> wordPhonicColors;
    engine::Vector2 oriPos{};
    int units_ = 0;
    std::uint64_t build_ = 0; // sound loads of an earlier word land nowhere
};

} // namespace DicSpeaking
