#pragma once
#include "seams/dictionary/DicLibraryData.h"
#include "seams/dictionary/DicPhonicsData.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace DicLibrary {

class DictPrefab;

// Opens the word of the active home cell on a word page of its own: over the
// home page, or in its own scene, where it starts by itself.
class DictWordManager : public Singleton<DictWordManager> {
public:
    static inline const std::string kCannotFind = "Cannot find the word";

    // Set in the scene.
    std::shared_ptr<engine::Sprite> starSpr, blankStarSpr, starUp;
    engine::Ref<DictPrefab> dictPrefab;

    void ProgressRedirectData();
    void InitPrefab();
    // Asks for the whole phonic dictionary and runs callback when the word is in it.
    void SearchPhonic(const std::string& word, std::function<void()> callback);
    void ClosePrefab();
    void PlayEffectClick();
    void PlayEffectSoundFail();

    const DicPhonicsData* dicPhonicsDataWord() const { return phonic_ ? &*phonic_ : nullptr; }
    const std::string& Word() const { return word; }

protected:
    void Start() override;

private:
    void CannotFind();

    Dic_WordCard dict_WordCard;
    std::optional<DicPhonicsData> phonic_;
    std::string word;
    std::vector<DicPhonicsData> DicPhonicList;
};

} // namespace DicLibrary
