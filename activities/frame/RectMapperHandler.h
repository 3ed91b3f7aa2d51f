#pragma once
#include "activities/frame/CreateButtonData.h"
#include "activities/frame/GameWord.h"
#include "activities/frame/RectEvent.h"

#include "learning/Effect2DManager.h"

#include "foundation/core/Singleton.h"
#include "foundation/utility/EasingType.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class Button;
class Image;
class RectTransform;
class Sprite;
class Transform;
} // namespace engine
class LessonActivity;
class TTSDADButton;

// Lays answer buttons over the percent rectangles of a picture, one per
// rectangle: loads the pictures and sounds of their words first, counts the
// correct answers the question requires, points a finger at the buttons still
// waiting, moves the shared repeat button in and out, and completes the
// question once every required answer has been spoken (or sends the lesson
// video to another clip when an answer asks for it). One lives in a scene
// whose games answer on pictures.
class RectMapperHandler : public Singleton<RectMapperHandler> {
public:
    enum class TransalteDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

    using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

    // Set in the scene (the live variants set the button template from their own).
    engine::ObjectTemplate buttonTemp;
    EasingType animationType = EasingType::EaseInOutCubic;
    engine::Ref<engine::GameObject> backgroundPanel; // may be absent
    engine::Ref<engine::Button> repeat_Button;       // may be absent
    engine::Ref<engine::RectTransform> repeat_RectTransform;
    bool is_repeat_able = false;
    engine::Vector2 show_repeat_position;
    engine::Vector2 hide_repeat_position;

    std::vector<engine::Ref<TTSDADButton>> buttonList;
    std::vector<engine::Ref<engine::GameObject>> innerItemList;
    std::vector<engine::Ref<engine::Image>> fingerList;

    engine::Event<> OnClickButton;    // a correct answer was tapped
    engine::Event<> OnEventCompleted; // the question is complete
    engine::Event<> OnChecking;       // check whether the question is complete

    std::int32_t ActivityTargetIndex = 0; // the clip to go to once the answer is spoken; -1 none
    std::int32_t TapRequire = 0;
    std::int32_t correctCount = 0;
    bool isCreateFinger = false;
    bool isQuestionEnd = false; // the question has been asked: taps count
    bool isSpeaking = false;    // an answer is being spoken: taps are refused
    bool isReady = false;       // the current spawn is complete
    bool isHideObject = false;  // a tapped button leaves the screen instead of turning inactive
    engine::Ref<engine::Transform> rectParent;
    engine::Ref<LessonActivity> lessonActivity;
    bool specialCondition = false; // the activity has finished its own loading
    std::int32_t contianerCount = 0;

    // One button per rectangle, the i-th word (when a list is given) on the
    // i-th rectangle; each button appears once its media have answered. A word
    // list shorter than the rectangles is refused (false, nothing spawned).
    bool LoadingDataSpawn(const std::vector<RectEvent>& rectList, engine::Transform* parentTransform, bool enableClick,
                          const std::optional<std::vector<GameWord>>& wordList, std::int32_t currentIndex,
                          std::int32_t correctIndex, std::int32_t incorrectIndex);
    void SpawnRectButton(CreateButtonData data);
    // Waits until every rectangle has its button and the activity is loaded, then runs the action.
    void WaitForGameReady(std::function<void()> action);
    void ActiveButton(bool active);
    std::vector<engine::RectTransform*> GetButtonList() const;

    // A button's answer has been spoken.
    void OnSpeakFinish();
    void ShowRepeat(bool show);
    void InitRepeatButton(std::function<void()> callback);
    void FingerEndbled(std::int32_t index, bool enabled);
    void CreateImageInRect(engine::Transform* parent, EffectKey effect);

    void ResetRect();
    void clearGameContent(bool isClearButton);
    void clearBtn();
    // Runs the action after `delay` seconds (negative as 0) on the handler's own routine.
    void Delay(float delay, std::function<void()> action);

    void BouncingButton(std::int32_t buttonIndex);
    void MoveBtn(std::int32_t index, TransalteDirection direction);
    void HideBtn(engine::RectTransform* rect, TransalteDirection direction);
    void MoveDirection(engine::RectTransform* rect, engine::Vector2 target);

    engine::OrderedMap<std::string, std::shared_ptr<engine::Sprite>>& imageDict() { return _imageDict; }
    engine::OrderedMap<std::string, Sprites>& sheetDict() { return _sheetDict; }
    engine::OrderedMap<std::string, std::shared_ptr<engine::AudioClip>>& audioDict() { return _audioDict; }
    bool isTapRequireMet() const { return correctCount == TapRequire; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The three marks of one word's media; the button spawns when all are set.
    struct Marks;
    void CheckComplete();
    void SpawnWhenLoaded(const std::shared_ptr<Marks>& marks);
    // Loads a picture into the dictionaries; `done` runs once the load answered,
    // whether it delivered a picture or not, at once for an empty or held link.
    void LoadPicture(const std::string& link, bool isSheet, const TapSpriteSheet& sheet, std::function<void()> done);
    void LoadSound(const std::string& link, std::function<void()> done);
    engine::IEnumerator DelayRoutine(float delay, std::function<void()> action);
    engine::IEnumerator ReadyRoutine(std::function<void()> action);

    engine::OrderedMap<std::string, std::shared_ptr<engine::Sprite>> _imageDict;
    engine::OrderedMap<std::string, Sprites> _sheetDict;
    engine::OrderedMap<std::string, std::shared_ptr<engine::AudioClip>> _audioDict;
};
