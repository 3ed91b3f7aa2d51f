#pragma once
#include "activities/cards/dragdrop/DADGameData.h"
#include "activities/cards/dragdrop/DADRawGameData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Effect2DManager;

namespace engine {
class Animator;
class AudioClip;
class GameObject;
class Image;
class Outline;
class RectTransform;
class Transform;
} // namespace engine
class DADDropEventHandler;

// The drag-and-drop game: loads a set's pictures, sounds and music container
// by container, builds the board over the picture (cards in the slots,
// containers over their percent rectangles), and plays it: a card dropped on
// the container of its key goes into it while the container's picture and
// sound move on, any other drop sends it back, and once every correct card is
// in (and the last container sound has ended) the game is finished. A finger
// shows one correct move until the child first touches a card.
class DADGameManager : public engine::MonoBehaviour {
public:
    using Action = std::function<void()>;

    static DADGameManager* Instance() { return instance_.get(); }

    // Set in the scene.
    std::shared_ptr<engine::AudioClip> win;
    std::shared_ptr<engine::AudioClip> wrong;
    std::shared_ptr<engine::AudioClip> correct;
    engine::Ref<engine::GameObject> cardParent;
    engine::ObjectTemplate cardTemp;
    engine::Ref<engine::GameObject> resaultPanel;
    engine::Ref<engine::Image> gameBackground;
    engine::ObjectTemplate DropEventHandler;     // the visible container
    engine::ObjectTemplate DropHandler;          // the container's hit area
    engine::Ref<engine::GameObject> placedCards; // hidden: placed cards leave the board under it
    engine::Ref<engine::Outline> outline;
    std::vector<std::shared_ptr<engine::AudioClip>> soundDefault; // music when the set has none

    engine::Ref<engine::GameObject> DragObj;
    bool isGameFinish = false;
    bool IsEnterDropArea = false;
    bool isDraging = false;
    std::int32_t Correct = 0;
    std::int32_t CorrectAmount = 0;
    std::int32_t currentDropIndex = 0;
    std::int32_t CurrentItemIndex = 0;

    engine::Event<> OnStartEvent; // never raised
    engine::Event<> OnCorrectEvent;
    engine::Event<> OnFinishEvent;
    engine::Event<> OnIncorrectEvent;
    engine::Event<> OnRestartEvent;
    engine::Event<> OnGameReady;

    engine::Ref<engine::RectTransform> target1;
    engine::Ref<engine::RectTransform> target2;
    engine::Ref<engine::Animator> finger;
    engine::Ref<engine::GameObject> HintFinger;
    // The effects the game brings (its hint finger and drop star), set in the template: the
    // scene's shared effects may be another game's and lack them.
    engine::Ref<Effect2DManager> effects;

    std::vector<engine::Ref<engine::GameObject>> cardList;
    std::vector<engine::Ref<DADDropEventHandler>> dropList;
    std::vector<engine::Ref<DADDropEventHandler>> dropHandleList;
    engine::OrderedMap<std::int32_t, engine::Ref<engine::Outline>> outlineDict;
    float currentTime = 0.0f;

    // Loading.
    DADRawGameData dadRawGameData;
    engine::OrderedMap<std::string, std::shared_ptr<engine::AudioClip>> cardSoundDict;
    engine::OrderedMap<std::string, std::shared_ptr<engine::Sprite>> cardSpriteDict;
    engine::OrderedMap<std::string, DADSprites> cardSheetDict;
    std::vector<std::shared_ptr<engine::AudioClip>> acList;
    std::shared_ptr<engine::AudioClip> BGM;

    const std::shared_ptr<DADGameData>& dadGameData() const { return dadGameData_; }
    bool isContainerSoundEnd() const { return isContainerSoundEnd_; }

    void Init();
    // rawData: the JSON text of a DADRawGameData. Loads everything, then OnGameReady.
    void PrepareData(bool isHasVideo, const std::string& rawData);
    // Builds the board on the slots; nothing without loaded content.
    void CreateObjectsOnTarget(const std::shared_ptr<DADGameData>& data,
                               const std::vector<engine::RectTransform*>& parentTarget, Action callback);

    void CreateHint();
    void SetupHint();
    void ProgressHint();
    void DestroyHint();

    void NextDropImageIndex();
    bool isContainerHasSound() const;
    void CorrectChecker();
    void Corrected();
    void ClearAudioClip();
    void ResetGame();
    void IsShowBG(bool show);
    void CancelAllInvoke();
    // A card placed into the container under the pointer: its correct sound.
    void PlayCardCorrectSound(const DADCardResource& card);
    void PlayWrong();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct ContainerLoad;

    // Loading, step by step.
    void LoadBackground();
    void LoadMusic();
    void LoadQuestion();
    void ReadyCheck();
    void DownloadGameContent(std::size_t index);
    void LoadContainerPictures(std::size_t index, const std::shared_ptr<ContainerLoad>& load);
    void LoadContainerSounds(std::size_t index, const std::shared_ptr<ContainerLoad>& load);
    void LoadCard(std::size_t index, std::size_t card, const std::shared_ptr<ContainerLoad>& load);
    void DragCardLoader(std::size_t index, std::size_t card, const std::shared_ptr<ContainerLoad>& load);
    void CardAudioLoader(std::size_t index, std::size_t card, const std::shared_ptr<ContainerLoad>& load);
    void DataDownloadCheck(std::size_t index, const std::shared_ptr<ContainerLoad>& load);
    // The cached frames of a link (or its one sprite), none when the link is not cached.
    std::optional<DADSprites> Cached(const std::string& link) const;
    DADSprites SetupSpriteDict(const std::string& link, const std::shared_ptr<engine::Sprite>& sprite,
                               bool is_sprite_sheet, const std::optional<TapSpriteSheet>& sheet);

    // Play.
    void ShowContainerPicture(DADDropEventHandler& container, std::size_t entry, bool first);
    engine::IEnumerator SoundCountdown();
    engine::IEnumerator HintRoutine(engine::Vector3 card, engine::Vector3 container);
    engine::IEnumerator HintRepeat();
    void SetFinger(const char* name, bool value);

    static inline engine::Ref<DADGameManager> instance_;

    std::shared_ptr<DADGameData> dadGameData_;
    std::shared_ptr<DADGameData> loading_;
    bool questionReady_ = false;
    bool backgroundReady_ = false;
    bool musicReady_ = false;
    bool contentStarted_ = false;
    bool isContainerSoundEnd_ = true;
    engine::Coroutine countdown_;
    engine::Coroutine hint_;
    engine::Coroutine hintRepeat_;
};
