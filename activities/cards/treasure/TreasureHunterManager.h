#pragma once
#include "activities/cards/treasure/CardLabel.h"
#include "activities/cards/treasure/HiddenPictureData.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Animator;
class AudioClip;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
} // namespace engine
namespace Quor::Core::Component {
class ScrollRectSnap;
}
class Treasure;
class TreasureHint;

// The hidden-picture game: one content set's background (or swiped pages)
// hides its treasures; the hint panel shows those still to find with a
// counter, a finger points at the next one after ten idle seconds, and the
// last find raises OnEventCompleted.
class TreasureHunterManager : public Singleton<TreasureHunterManager> {
public:
    // Set in the scene.
    engine::ObjectTemplate treasurePrefab;
    engine::ObjectTemplate treasureHintPrefab;
    engine::ObjectTemplate pictureLinePrefab;
    engine::Ref<engine::Transform> treasureParent;
    engine::Ref<engine::Transform> treasureHintParent;
    engine::Ref<engine::Transform> treasureHintObj;
    engine::Ref<engine::Image> bgImage;
    engine::ObjectTemplate pagePrefab;                 // a page of the paged variant: an image like bgImage
    std::vector<engine::Ref<engine::Text>> hintCounts; // 0: still to find, 1: at the start
    std::vector<engine::Ref<engine::Image>> themeObj;
    engine::Ref<engine::RectTransform> hintOutlineRect;
    engine::Ref<engine::RectTransform> hintRect;
    engine::Ref<engine::Transform> finger_position;
    engine::Ref<Quor::Core::Component::ScrollRectSnap> bgSnap;
    engine::Ref<engine::Animator> fingerAnim;
    engine::Color themeColor = engine::Color::white();

    // Run time.
    bool IsStart = false;
    engine::Event<> OnEventCompleted;
    CardLabel treasureHunterJsonList;
    std::vector<HiddenPictureData> hiddenPictureDataList;
    std::vector<engine::Ref<Treasure>> treasureList;
    std::vector<std::shared_ptr<engine::Sprite>> multipleBg;
    std::vector<engine::Ref<engine::GameObject>> activeObj;
    std::int32_t hintCount = 0;
    float fingerTimer = 0.0f;
    float fingerTimerLimit = 10.0f;
    bool countAble = false;
    engine::Ref<engine::GameObject> fingerObj;
    std::shared_ptr<engine::AudioClip> intro_voice;
    std::shared_ptr<engine::AudioClip> BGM;

    // Starts a game with one content set.
    void LoadDataToObj(CardLabel treasureHunterJsonList);
    void Delay(float delay, std::function<void()> callback);
    // The last find has played out.
    void EndContent();

    void StartSetHintCount();
    void CallHintCouuntAnim(std::int32_t hintCount);
    void ShowHintFinger();
    void HideFinger();
    void ResetFinger();
    // Counts the finds of the page shown.
    void CheckObject();

    // The hint panel's scale on a screen of width x height pixels with that
    // many loaded pictures, in or outside a live class.
    static engine::Vector3 HintScale(int width, int height, std::size_t pictures, bool liveClass);
    static bool InLiveClass();

protected:
    void Awake() override;
    void Update() override;

private:
    void LoadBG();
    void LoadPages(std::function<void()> done);
    void SetUpBG();
    void LoadSprite();
    void LoadCard(std::size_t index, std::function<void()> done);
    void SetItemSprite();
    void SpawnTreasureHint(const HiddenPictureData& data, engine::Ref<TreasureHint>& hint);
    void SpawnTreasure(const Card& card, const HiddenPictureData& data, engine::Ref<TreasureHint> hint);
    // A tap on a treasure finds it while the game plays; each find is counted.
    void TapTreasure(Treasure& treasure);
    void CountFind();
    void SpawnLine();
    void Introduction();
    void GameStart();
    void HorizontalScroll(bool on);
    bool MultiplePages() const;
};
