#pragma once
#include "seams/dictionary/DicLibraryData.h"

#include "foundation/core/Singleton.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"
#include "engine/media/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

namespace DicSpeaking {

// The list of the dictionary's categories to speak: one card per category, in the order the
// server gives them. Choosing a card starts the speaking game on that category's words.
class DicSpeakingCategory : public Singleton<DicSpeakingCategory> {
public:
    // Set in the scene.
    std::shared_ptr<engine::AudioClip> soundBGM;
    engine::ObjectTemplate categoryCard; // a DicSpkCard
    engine::Ref<engine::Transform> contentCategoryContener;

    std::vector<Dic_Category> dicCategoryList;
    // The first card of each category name.
    engine::OrderedMap<std::string, engine::Ref<engine::GameObject>> categoryObjDict;

    // Asks for the categories and lists them.
    void Init();
    void ChoiceCategory(const std::string& categoryId);
    void PlayEffectClick();
    void PlayEffectSoundFail();
    // A back button that resumes the music, hides itself and goes home.
    void ShowUniversalBack();

protected:
    void Start() override { Init(); }
};

} // namespace DicSpeaking
