#pragma once
#include "playroom/characters/AnimationControl.h"
#include "playroom/characters/ChatAiActivityType.h"
#include "playroom/characters/CharacterAnimationEventReceiver.h"
#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/room/CharacterControlAnimation.h"
#include "playroom/room/CharacterControlPosition.h"
#include "seams/playroom/CharacterType.h"

#include "playroom/room/Environment3D.h"
#include "playroom/room/NavMeshController.h"
#include "playroom/room/aichat/AiChatRecords.h"

#include "engine/core/Coroutine.h"
#include "engine/media/AudioClip.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

namespace engine {
class Animator;
class AnimatorController;
class GameObject;
class Transform;
} // namespace engine

namespace Zerezore3V {

class BubbleQuestItem;
class InteractableItem;
struct StationData;

// A playroom character: it lives on its own through the random routine, which picks the next
// thing to do from the character's activity template (greet, walk to a free spot, ask the
// child a question, play an animation, go to an item, start a chat with another character),
// waits and starts itself again. Its activity mode tells the rest of the room whether it may
// be disturbed; it walks by its navigation agent, or along a straight line without one.
class CharacterBehaviour : public engine::MonoBehaviour, public CharacterAnimationEventReceiver {
public:
    enum class ActivityType : std::int32_t {
        Funny = 0,
        Move = 1,
        Question = 2,
        Play = 3,
        Over = 4,
        Interactive = 5,
        Chatting = 6
    };
    enum class ActivityMode : std::int32_t {
        Normal = 0,
        Controlling = 1,
        Communicate = 2,
        Interaction = 4,
        Chatting = 5,
        Waiting = 6,
        Eating = 7,
        Talking = 8
    };
    enum class MoveMode : std::int32_t { Mix = 0, Navmesh = 1, Vector = 2 };

    // One row of the activity template: tried `limit` times a round; carried out when a draw
    // from 0 to 99 is at least `percent100`.
    struct ActivityData {
        ActivityType type = ActivityType::Funny;
        std::int32_t count = 0;
        std::int32_t percent100 = 0;
        std::int32_t limit = 0;
    };

    // The delays with which the random routine starts again.
    static constexpr float ShortDelay = 1.0f;
    static constexpr float MediumDelay = 10.0f;
    static constexpr float LongDelay = 15.0f;
    static constexpr int PercentSayHi = 70;
    static constexpr float SearchRadious = 10.0f;
    static constexpr float ChattingSpace = 3.0f;

    // Set on the character's template.
    std::vector<ActivityData> ActivitiesTemplate;
    bool isDebugMode = false; // the routine never starts, idle events are ignored
    CharacterType characterType = CharacterType::Dovo;
    float MoveTime = 2.0f; // seconds of a straight walk
    std::int32_t SayHiPerRound = 3;
    engine::Ref<engine::Transform> rootControl;

    bool IsMoveReached = true;
    // Set while the character must not be disturbed (selection, camera and chat leave it be).
    bool dontDisturb = false;
    bool isPlayTriggering = false; // an animation the chat triggered is playing
    // The animations a reply's action names, by clip name; set on the template.
    std::shared_ptr<const engine::AnimatorController> triggerAnimator;
    AnimationControl charAnimation;
    CharacterControlAnimation controlAnimation;
    CharacterControlPosition charControlPosition;
    std::optional<CharacterDailyLife::NeedData> activeNeedData;
    std::int32_t searchStep = 4;
    std::int32_t sayHiCount = 0;
    engine::Ref<CharacterDailyLife> dailyLife;
    std::int32_t tabHeadCount = 0;
    engine::Ref<BubbleQuestItem> needBubble;
    ActivityMode activityMode = ActivityMode::Normal;

    CharacterType CharType() const { return characterType; }
    bool IsSelected() const;
    bool IsCommunicate() const { return activityMode == ActivityMode::Communicate; }
    bool IsControlling() const { return activityMode == ActivityMode::Controlling; }
    // Whether its navigation agent is enabled; disabling it also turns the character to the camera.
    bool Enable() const;
    void Enable(bool value);
    bool IsNormalMode() const { return activityMode == ActivityMode::Normal; }
    bool IsChatting() const { return activityMode == ActivityMode::Chatting; }
    bool isInteraction() const { return activityMode == ActivityMode::Interaction; }
    bool isEating() const { return activityMode == ActivityMode::Eating; }
    // Not to be taken for anything else: do-not-disturb, controlled, communicating, or the
    // room's camera blocked.
    virtual bool IsBusy() const;
    bool IsActivityAvailable(ActivityType type) const;
    // True without an active need, else whether that need allows the activity.
    bool IsAvailableFromNeed(ActivityType type) const;
    bool IsRoutineRunning() const { return running_.has_value(); }

    void Mode(ActivityMode mode);

    // (Re)starts the random routine after the delay; refused while the object is inactive, in
    // debug mode, in mode Interaction or while a triggered animation plays. The name is the
    // caller's label.
    void StartRandom(const std::string& functionName, float delay);
    void StopRuningCoroutine();
    // Walks to the position, then calls back: by the navigation agent (unless the mode is Vector
    // and while it accepts), else along a straight line in MoveTime seconds.
    void MoveToTarget(engine::Vector3 position, std::function<void()> callback, MoveMode mode);
    // A slow walk by the navigation agent; false without one or when it refuses.
    bool WalkTo(engine::Vector3 position);
    // Queues the animation; an accepted one also resets the body root.
    void PlayAnimation(const std::string& name, bool value, const std::string& key = {}, float blend = 0.0f);
    void ResetAnimationTransforms();
    // Turns to look at (own x, 0, the room camera's z).
    void LookAtOutside();
    // A free spot to walk to, near the character or the active need's waiting place.
    bool SearchMoveTargetPosition(engine::Vector3& position);
    // Walks up to the nearest free character within the radius that chats too.
    virtual void OnChattingActive(float radious);
    // What a chat it belongs to tells it: "register", "chat_talk", "chat_listen" or "cancel".
    void OnChatCommand(const std::string& command);
    // The bubble of its active need over it, shown again with a new want; gone once the need is met.
    void ShowNeedBubble(const CharacterDailyLife::NeedData& need);
    void HideNeedBubble();
    // Says the stock line of the key, unless a line is playing.
    void SpeakLine(const std::string& key);

    // The character's animation events.
    void OnIdleStart() override;
    void OnIdleEnd() override;
    void AnimationEvent(std::shared_ptr<engine::AudioClip> clip) override;
    void OnAnimationSFX(std::shared_ptr<engine::AudioClip> clip) override;
    void OnAnimationSpawnObject(const std::string& path) override;
    void OnAnimationSpawnObjectEnd(const std::string& path) override;
    void OnResetCenter() override;
    void OnTtsSpeakOut(const std::string& json) override;
    void OnLocalizeMixSound(const std::string& json) override;
    void OnResetTransform() override;
    void OnInteractionLoopEnd(std::int32_t count) override;
    void OnRandomSFX(const std::string& json) override;
    // Its sounds are heard: neither it nor the selected one is talking with the child, and it
    // is selected or in view.
    bool IsAudible() const;

    // What the AI conversation has the selected character do, and its end.
    // A Trigger plays the reply's action: its clip of triggerAnimator with its sound.
    void OnAiActivity(ChatAiActivityType activity, bool value,
                      const std::optional<AiChat::ActionData>& action = std::nullopt);
    void PlayAnimationByType(ChatAiActivityType activity, bool value,
                             const std::optional<AiChat::ActionData>& action = std::nullopt);
    void OnConversationEnd(ChatAiActivityType activity);
    void OnNoAnswer();
    // Food held over the character: "waiting", "chew", "nop" or "angry".
    void ProcessEatingState(const std::string& command);
    // Speaks the message in the character's voice.
    void SpeakReuse(const std::string& message, std::function<void()> callback);
    // The props its animations hold now, by resource path.
    bool HasProp(const std::string& path) const;

    bool IsDragging() const { return charControlPosition.IsDragging(); }
    // Places the character at once.
    void MoveToLocation(engine::Vector3 position) { charControlPosition.MoveTo(position); }
    // The drop target and the look target cleared.
    void CancelStationData();
    // The drop target the station's place, the look target what it faces (else the camera's
    // height and depth at its x), and its animation played; nothing for none.
    void DoStationData(const StationData* station);

    // Takes the item on the object or below it: true without one; an item free and of the
    // active need (or any, when isAuto) is used and its key played, mode Interaction; one of
    // another need is refused with "SoundFail" and "incorrect". False while zoomed out.
    bool PickItem(engine::GameObject* object, bool isAuto);
    // The child gives the item: a use taken goes to its station when the item has stations.
    void PickItemManual(engine::GameObject* object);
    // Lets go of the item in use: put down near where it was used, "happy" unless skipped, a
    // turn to the camera; the item is forgotten in any case.
    void UnpickItem(bool skipAnimation);
    // The item in use, none when there is none.
    InteractableItem* PickedObject() const;

    // Another animation set on the character's animator (unless on already): the animator;
    // none, and nothing changed, for none or without an own set.
    engine::Animator*
    SwapRuntimeAnimatorController(const std::shared_ptr<const engine::AnimatorController>& controller);
    // The own set back when another is on: whether it changed.
    bool SwapBackRuntimeAnimatorController();

    // The pointer pressed on it, released and held while it is selected: a short press on the
    // head or the body is a tap, a longer one on the body lifts and carries it.
    virtual void OnMousePositionDown();
    virtual void OnMousePositionUp();
    virtual void OnMousePositionDrag();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The side a partner is joined from: +x when this character stands right of it.
    engine::Vector3 SideOf(const CharacterBehaviour& partner) const;
    // The routine in the slot, stopped first; the walk and the random routine share it.
    void Run(engine::IEnumerator routine);

private:
    engine::IEnumerator RandomRoutine(float delay);
    // One step of the routine after its delay; false when it started itself again.
    void RandomStep();
    void RunActivity(const ActivityData& row);
    // The walk, by the agent when one took it (null: along the straight line).
    engine::IEnumerator WalkRoutine(engine::Vector3 target, std::function<void()> callback, NavMeshController* agent);
    // The drag controller's start, moves and drop.
    void OnDragEvent(engine::Vector3 direction, int step, engine::GameObject* activeObject);
    void ProcessTriggering(bool value);
    // The action's clip played on triggerAnimator with its sound, triggering until the clip's end.
    void PlayTrigger(std::string clipName, std::shared_ptr<engine::AudioClip> sound);
    engine::IEnumerator EndTriggerAfter(float seconds);
    // Reactions to the navigation agent, the room's events and the needs.
    void OnAgentMove(NavMeshController::State state);
    void OnEnvironmentEvent(EnvironmentEventType type, bool isDo);
    void OnNeedActive(const CharacterDailyLife::NeedData& need, float percent);
    // After the seconds: the eating ends, the mode Normal and the routine restarts.
    engine::IEnumerator EatingEnd(float seconds, bool chewed);
    engine::IEnumerator PlayAfter(float seconds, std::string name);
    // Loaded once and kept, by resource path.
    std::shared_ptr<engine::AudioClip> CachedClip(const std::string& path);

    std::optional<engine::Coroutine> running_;
    // The end of the triggered action playing now.
    std::optional<engine::Coroutine> triggerEnd_;
    // The object of the item in use.
    engine::Ref<engine::GameObject> pickedObject;
    std::shared_ptr<const engine::AnimatorController> normalAnimator;
    std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> spawnedObjects;
    std::vector<std::pair<std::string, std::shared_ptr<engine::AudioClip>>> loadedAnimationObjects;
    // The time of the last accepted press and what it touched.
    float pressTime_ = 0.0f;
    CharacterControlPosition::CharacterElement pressElement_ = CharacterControlPosition::CharacterElement::None;
};

// The Quibb creatures: a chat gathers the nearest two of them.
class GeekBehaviour : public CharacterBehaviour {
public:
    // The other Quibb characters beside it, filled before the first frame.
    engine::Ref<CharacterBehaviour> mateCharacters[2];

    void OnChattingActive(float radious) override;
    // Of the mates, the nearest that is not busy; null when there is none.
    CharacterBehaviour* GetNearestMate() const;

protected:
    void Start() override;
};

} // namespace Zerezore3V
