#pragma once
#include "dictionaryscreens/browser/DicPhonicItem.h"
#include "seams/dictionary/DicPhonicsData.h"

#include "foundation/ui/UIPanelBehaviour.h"

#include "engine/core/Coroutine.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace DicLibrary {

// One phonic part as the row shows it: its letter tiles and how it sounds.
struct SequencePhonic {
    std::vector<engine::Ref<DicPhonicItem>> alphabetObj;
    std::shared_ptr<engine::AudioClip> audioClip; // the part's sound once it has arrived
    std::string phoneTTS;                         // spoken when there is no sound
    bool skip = false;
    std::int32_t repeat = 0;
    std::int32_t playWith = -1;
};

// The phonics panel of a word page: spells the word part by part in upper
// case, lighting and sounding each part, then closes the letters up into the
// whole word and says it.
class DicPhonic : public UIPanelBehaviour {
public:
    static constexpr float kAfterSound = 0.2f; // the pause after each recorded sound
    static constexpr float kSpacing = -20.0f;  // the row's spacing at rest
    static constexpr float kClosedSpacing = -60.0f;
    static inline const engine::Vector2 kShownAt{0.0f, -250.0f};
    static inline const engine::Vector2 kHiddenAt{0.0f, -768.0f};

    // Set in the scene.
    engine::ObjectTemplate tempObj; // a letter tile (with its DicPhonicItem)
    engine::ObjectTemplate space;   // a gap tile
    engine::Ref<engine::Animator> endWordAnimator;
    engine::Ref<engine::HorizontalLayoutGroup> row;
    bool isPrefabLearningPath = false; // on the home-cell word page
    DicPhonicsData dicPhonicsDataWord; // the entry shown in test mode

    // The word page: where the entry comes from, and what the page does when
    // the spelling starts, plays and ends.
    std::function<const DicPhonicsData*()> entrySource;
    std::function<void()> playAnimationSprite;
    std::function<void(bool)> setPlayPhonic; // the page's isPlayPhonic
    std::function<void()> onEndWord;

    bool TestMode() const { return testMode; }
    void TestMode(bool value) { testMode = value; }

    // Builds the row of the entry and starts it; the word is not read.
    void InitPhonic(const std::string& word);
    // Plays the built row again from its first part.
    void StartPhonics();
    void Show() override;
    void ActiveEndingWord(bool active);
    void SetActivePhonics(bool active);
    void ResetPhonic();
    void RunPhonic();
    void CheckSkipAndPlayWith();
    static float IntLerp(float a, float b, float t) { return t > 0.9999f ? b : a + (b - a) * t; }

    const std::vector<SequencePhonic>& SequencePhonics() const { return sequencePhonics; }
    const std::vector<engine::Ref<DicPhonicItem>>& ListChildItem() const { return listChildItem; }
    const std::vector<engine::Ref<DicPhonicItem>>& ListSpace() const { return listspace; }
    const std::vector<engine::Ref<DicPhonicItem>>& ListLastWord() const { return listLastWord; }
    const std::string& SpellWord() const { return spellWord; }
    bool IsBuilt() const { return !listLastWord.empty(); }
    bool IsPlaying() const { return playing_; }

protected:
    void Update() override;

private:
    const DicPhonicsData* Entry() const;
    DicPhonicItem* AddTile(const engine::ObjectTemplate& source, const std::string& name);
    engine::IEnumerator PlayPhonic(std::size_t index);
    engine::IEnumerator EndWordAnimation();
    engine::IEnumerator Say(const std::string& text, const std::string& voice);
    void StartPart(std::size_t index);
    void Colour(const SequencePhonic& part, bool used);

    bool testMode = false;
    DicPhonicsData dicPhonic;
    std::string spellWord;
    std::string tempChar;
    std::vector<engine::Ref<DicPhonicItem>> listChildItem;
    std::vector<engine::Ref<DicPhonicItem>> listspace;
    std::vector<engine::Ref<DicPhonicItem>> listLastWord;
    std::vector<SequencePhonic> sequencePhonics;
    std::size_t countSequence = 0;
    bool isPlaySpacing = false;
    float t = 0.0f;
    std::shared_ptr<engine::AudioClip> fullWordSoundClip;
    bool playing_ = false;
    std::uint64_t build_ = 0; // downloads of an earlier build land nowhere
};

} // namespace DicLibrary
