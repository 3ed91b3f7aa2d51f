#pragma once
#include "activities/cards/slidepuzzle/SlideCard.h"
#include "activities/cards/slidepuzzle/SlidePuzzleData.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"
#include "engine/math/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class AudioClip;
class Canvas;
class CanvasGroup;
class GameObject;
class GraphicRaycaster;
class GridLayoutGroup;
class Image;
class ParticleSystem;
class Sprite;
class Text;
class Transform;
} // namespace engine
class CharacterEvent;

namespace SlidePuzzle {

class SlideCardController;

// The sliding-tile picture puzzle: the picture cut into size x size tiles, the
// last one the blank, shuffled by a random walk after the introduction; the
// child slides tiles next to the blank until the picture is whole again.
class SlidePuzzleManager : public Singleton<SlidePuzzleManager> {
public:
    using Table = std::vector<std::vector<engine::Ref<SlideCardController>>>;
    using IndexMap = std::vector<std::vector<std::int32_t>>;

    SlidePuzzleData gameData;
    engine::Ref<engine::Canvas> m_Canvas;
    engine::Ref<engine::Image> mainBackground; // set in the scene
    engine::Ref<engine::GameObject> grid;      // set in the scene
    engine::Ref<engine::GridLayoutGroup> gridLayout;
    engine::Ref<engine::CanvasGroup> gridGroup;
    engine::Ref<engine::Animator> gridAnimator;
    engine::Ref<CharacterEvent> gridEvent;
    engine::Ref<engine::GraphicRaycaster> inputSwitch;
    engine::ObjectTemplate tileTemplate;          // set in the scene
    engine::Ref<engine::Image> m_Image;           // set in the scene
    engine::Ref<engine::Image> baseImage;         // set in the scene
    engine::Ref<engine::ParticleSystem> particle; // set in the scene
    engine::Ref<engine::Transform> fingerParent;  // set in the scene
    engine::Ref<engine::Text> m_Text;             // set in the scene
    engine::OrderedMap<std::string, std::shared_ptr<engine::Sprite>> spriteDict;
    engine::OrderedMap<std::string, std::shared_ptr<engine::AudioClip>> audioclipDict;
    engine::Ref<SlideCardController> blankObjectSlideCardController;
    Table tableSlideCardController;
    Table tableSlideCardControllerBase;
    engine::Event<> OnEventComplete;
    engine::Event<> OnEventExit;
    engine::Color whiteClear{1.0f, 1.0f, 1.0f, 0.0f};

    std::int32_t indexLimit() const { return gameData.size - 1; }

    void Init(const SlidePuzzleData& data);
    void CreateCard();
    void GenerateGame();
    void StartGame();
    void CheckComplete();
    void ShowResult();
    void EndEffect();

    bool isNextToBlank(CellIndex index) const;
    void SwapIndex(SlideCardController& tile);
    void ShowFinger();
    void ClearFinger();
    void RefreshCardDirection();
    void SetClickAble(bool clickAble);
    void SetMainBackground(std::shared_ptr<engine::Sprite> sprite);
    IndexMap GetIndexMap() const;
    void ResetIndex();

    // The clip loaded for a link, if any.
    std::shared_ptr<engine::AudioClip> Clip(const std::string& link) const;

protected:
    void OnDestroy() override;

private:
    void LoadMedia();
    void MediaLoaded();
    void Introduction();
    void SayWord();
    std::vector<engine::Ref<SlideCardController>> TilesNextToBlank() const;

    std::int32_t listsPending_ = 0;
};

} // namespace SlidePuzzle
