#pragma once
#include "activities/tracing/hideandseek/HideAndSeekData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class AudioClip;
class Image;
class ParticleSystem;
class RectTransform;
class ScrollRect;
class Sprite;
class SpriteRenderer;
class Text;
} // namespace engine

namespace HideAndSeek {

class HideAndSeekPanel;
class ItemHideAndSeek;
class PointerArrow;

// The word hunt in the playroom: it fetches words with pictures, hides the
// pictures on shuffled spots (its children), lists them in the hint strip,
// and ends with a congratulation once the character has found them all.
class HideAndSeekManager : public engine::MonoBehaviour {
public:
    using SpriteRef = std::shared_ptr<engine::Sprite>;

    // Set in the scene.
    std::string messageIntro;
    engine::Ref<HideAndSeekPanel> hideAndSeekPanel;
    float length = 1.5f;
    engine::Ref<PointerArrow> pointerArrow;
    engine::Ref<engine::GameObject> hintPanel;
    engine::Ref<engine::Animator> hintAnim;
    engine::Ref<engine::ParticleSystem> confettiFX;
    std::shared_ptr<engine::AudioClip> confettSFX;
    std::int32_t itemsAmount = 5;
    engine::Ref<engine::Text> currentHintItemCount;
    engine::Ref<engine::Text> totalText;
    engine::ObjectTemplate itemClone;
    engine::Ref<engine::RectTransform> hintContent; // where hint entries are made
    engine::Ref<engine::ScrollRect> scrollRectHint;
    engine::Ref<engine::GameObject> wordPanel;
    engine::Ref<engine::Image> showImage;
    engine::Ref<engine::Text> showWord;
    engine::Ref<engine::Animator> wordPanelAnim;
    engine::ObjectTemplate smokeFX;
    engine::ObjectTemplate smokeFXRect;
    float maxTime = 20.0f;
    engine::Ref<engine::Animator> congrateAnim;

    // State.
    HideAndSeekData gameData;
    std::vector<DicPhonicsData> sliceSpriteData;
    engine::OrderedMap<std::string, SpriteRef> wordDict;
    std::vector<engine::Ref<ItemHideAndSeek>> positionList;
    std::vector<engine::Ref<ItemHideAndSeek>> activeList;
    std::vector<engine::Ref<engine::GameObject>> hintList;
    float currentTime = 0.0f;
    bool isPlaying = false;
    bool loadItemImg = false;
    std::int32_t wordCountDict = 0;
    float minDistance = 0.0f;

    void StartGame();
    void GetAllPosition();
    engine::Task<void> InitWord();
    void DownLoad();
    void SetupData();
    engine::IEnumerator SetupHint();
    void SearchHintObj(int index, float speed);
    engine::IEnumerator ScrollToPosition(float target, float speed);
    void PlaySmoke(const engine::Component& at);
    void PlaySmokeRect(engine::GameObject& entry);
    void AnimationPopup(engine::SpriteRenderer* renderer, const std::string& word);
    void AnimationPopout();
    void AnimationCongrate();
    void CloseAnimationCongrate();
    void AnimationConfet();
    void DisablePanel();
    void DisablePointer();
    void EnableObject();
    // Stretches the hint panel ("Stretch") or shrinks it back ("Shrink"): the playroom's zoom
    // control stretches it where the zoom button is hidden.
    void StretchHintPanel(bool stretch);
    // The last picture was found: congratulation, confetti, the day marked done.
    void EndHunt(ItemHideAndSeek* last);

protected:
    void Update() override;

private:
    void WordAnswered(const DicPhonicsData& word, SpriteRef picture);
    void PointTheArrow();
    // Nothing to find: the hunt closes without marking the day done.
    void EndWithoutWords();
    engine::Coroutine scrolling;
};

} // namespace HideAndSeek
