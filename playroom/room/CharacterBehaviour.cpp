/*
 * Drives one room character: a timed loop picks its activities, and presses, drags, needs and
 * chats interrupt it. StartRandom waits, RandomStep chooses and RunActivity acts, usually
 * arranging the next wait. Waits and walks share the single coroutine handle running_, so starting
 * one cancels the other. Animation requests go through a queue processed in Update, while pointer
 * input goes to charControlPosition, which reports lifts, drags and drops back to OnDragEvent. The
 * derived class at the end changes how chat partners are found.
 */
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/ChattingManager.h"

#include "backend/startup/GameConfig.h"
#include "backend/storage/LocalDataPlayer.h"
#include "backend/storage/MemorizeObject.h"
#include "foundation/utility/HelperExtension.h"
#include "playroom/characters/ChatAiController.h"
#include "playroom/room/Environment3D.h"
#include "playroom/room/GameController.h"
#include "playroom/room/InterfaceControl.h"
#include "playroom/room/NavMeshController.h"
#include "playroom/room/PlayRoomSoundManager.h"
#include "playroom/room/InteractableObject3D.h"
#include "playroom/room/furniture/EnvironmentInteractive.h"
#include "playroom/room/UnpickableItem3D.h"
#include "foundation/sound/SoundManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/AudioSource.h"
#include "engine/physics3d/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Zerezore3V {

namespace {

// Chat counts as off until the configuration is live and has a playroom section, so callers need
// no checks of their own.
bool AiChatEnabled() {
    if (!GameConfig::IsLive()) return false;
    const auto& playroom = GameConfig::Instance()->Config().playroom;
    return playroom && playroom->enable_ai_chat;
}

// Positions tried in one search before the move is given up and the loop waits again.
constexpr int kSearchTries = 10;
// A press let go sooner than this over what it touched is a tap.
constexpr float kTapTime = 0.1f;
// The throw's blend by the rows a drop crossed: none below two, a short one up to four.
constexpr int kThrowFromRows = 2, kLongThrowFromRows = 5;
// A drag this slow over an item of another need shows the character's refusal.
constexpr float kSlowDrag = 0.2f;
constexpr const char* kDragXKey = "BlendDragX";
constexpr const char* kDragStateKey = "BlendState";
// Within this distance of the need's waiting spot, the character searches around itself instead of
// around the spot.
constexpr float kNeedSpotReach = 3.0f;
constexpr float kMateSpace = 2.5f;

} // namespace

bool CharacterBehaviour::IsSelected() const {
    return GameController::IsLive() && GameController::Instance()->SelectedCharacter() == this;
}

// Also true while the game controller blocks the camera, which RandomStep does not test. Without a
// live controller only the character's own state counts.
bool CharacterBehaviour::IsBusy() const {
    if (dontDisturb || IsControlling() || IsCommunicate()) return true;
    return GameController::IsLive() && GameController::Instance()->IsBlockingCamera();
}

// Looks only for a row of this type and ignores its count and limit, so an activity used up for
// the round is still available here.
bool CharacterBehaviour::IsActivityAvailable(ActivityType type) const {
    return std::ranges::any_of(ActivitiesTemplate, [type](const ActivityData& row) { return row.type == type; });
}

// Without an active need everything is allowed. With one, the need's list decides; it holds plain
// integers, hence the cast.
bool CharacterBehaviour::IsAvailableFromNeed(ActivityType type) const {
    if (!activeNeedData) return true;
    return std::ranges::find(activeNeedData->availableActivities, static_cast<std::int32_t>(type)) !=
           activeNeedData->availableActivities.end();
}

// The animation wrapper is set up before controlAnimation, which is handed a pointer to it. The
// animator's first controller is remembered here, because the swap methods need it to find the way
// back.
void CharacterBehaviour::Awake() {
    charAnimation.Init(GetComponent<engine::Animator>());
    if (const auto* animator = GetComponent<engine::Animator>()) normalAnimator = animator->runtimeAnimatorController();
    controlAnimation.Init(this, &charAnimation);
    charControlPosition.Init(transform(), GetComponent<engine::BoxCollider>());
    charControlPosition.OnDragEvent.Add(this, [this](engine::Vector3 direction, int step, engine::GameObject* item) {
        OnDragEvent(direction, step, item);
    });
    dailyLife = GetComponent<CharacterDailyLife>();
    if (dailyLife)
        dailyLife->OnNeedActive.Add(
            this, [this](const CharacterDailyLife::NeedData& need, float percent) { OnNeedActive(need, percent); });
    if (auto* agent = GetComponent<NavMeshController>())
        agent->OnAgentMove.Add(this, [this](NavMeshController::State state, bool) { OnAgentMove(state); });
    StartRandom("Awake", ShortDelay);
}

// Without a live room nothing is subscribed, the chat events included.
void CharacterBehaviour::Start() {
    Environment3D* room = Environment3D::Live();
    if (!room) return;
    room->RegistryIndex(gameObject());
    room->OnEnvironmentEvent.Add(this,
                                 [this](EnvironmentEventType type, bool isDo) { OnEnvironmentEvent(type, isDo); });
    if (auto* chats = ChattingManager::Instance())
        chats->OnChatting.Add(this, [this](const ChattingManager::ChatData& a, const ChattingManager::ChatData& b,
                                           const ChattingManager::ChatData& c) {
            // A chat event carries up to three participants and reaches every subscribed
            // character. Each one picks out its own entry, and the return stops at the first match
            // so that a command runs once.
            for (const auto* data : {&a, &b, &c})
                if (data->character.get() == this) return OnChatCommand(data->command);
        });
}

void CharacterBehaviour::Update() {
    // While its navigation agent holds it on the walkable area, the agent keeps its height.
    const auto* agent = GetComponent<NavMeshController>();
    if (!agent || !agent->OnWalkableArea()) charControlPosition.Loop();
    // The queue is processed every frame, whether the agent or charControlPosition is in charge of
    // the body.
    controlAnimation.ProcessAnimationQueue();
}

void CharacterBehaviour::OnDestroy() { HelperExtension::ClearAllRandActivate(); }

void CharacterBehaviour::Mode(ActivityMode mode) { activityMode = mode; }

// The only place that fills running_. The old routine is stopped first, so two waits or walks
// never run side by side on one character.
void CharacterBehaviour::Run(engine::IEnumerator routine) {
    StopRuningCoroutine();
    running_ = StartCoroutine(std::move(routine));
}

// The text only labels the call and is not read. A refused request is dropped, not postponed, and
// a routine already running is left alone; the loop then rests until another call, such as the one
// in OnIdleStart, starts it again.
void CharacterBehaviour::StartRandom(const std::string&, float delay) {
    if (!gameObject()->activeInHierarchy() || isDebugMode || isInteraction() || isPlayTriggering) return;
    Run(RandomRoutine(delay));
}

void CharacterBehaviour::StopRuningCoroutine() {
    if (running_) StopCoroutine(*running_);
    running_.reset();
}

engine::IEnumerator CharacterBehaviour::RandomRoutine(float delay) {
    co_await engine::WaitForSeconds(delay);
    // The handle is cleared before the step because the step usually calls Run. With the handle
    // still set, Run would stop the very coroutine that is executing.
    running_.reset();
    RandomStep();
}

// Takes one turn of the loop: busy check, greeting, choice of a row, chance, then the activity.
// Each early exit asks for another wait, as otherwise the character would stand still.
void CharacterBehaviour::RandomStep() {
    if (IsControlling() || IsCommunicate() || isInteraction() || IsChatting() || dontDisturb) {
        StartRandom("Busy", MediumDelay);
        return;
    }
    // Greetings come before the table and use none of its turns. They have their own cap, which is
    // lifted only when a new round begins.
    if (engine::Random::Range(0, 100) < PercentSayHi && sayHiCount < SayHiPerRound) {
        PlayAnimation("SayHi", true);
        StartRandom("SayHi", ShortDelay);
        ++sayHiCount;
        return;
    }
    // A row with limit 2 is open at counts 0 and 1 and closed at 2. A limit of 0 keeps it closed
    // in every round.
    const auto open = [](const ActivityData& row) { return row.count != row.limit; };
    if (std::ranges::none_of(ActivitiesTemplate, open)) {
        for (ActivityData& row : ActivitiesTemplate) row.count = 0;
        sayHiCount = 0;
    }
    // Rows are taken in table order, not at random: the first is used up before the second gets a
    // turn. Even after the reset there may be no open row, when the table is empty or all its
    // limits are 0.
    const auto row = std::ranges::find_if(ActivitiesTemplate, open);
    if (row == ActivitiesTemplate.end()) {
        StartRandom("Round", ShortDelay);
        return;
    }
    // The turn is counted before the roll, so a turn lost to chance or to a need still brings the
    // round closer to its end.
    ++row->count;
    const bool pendingQuestion = row->type == ActivityType::Question && ChatAiController::IsConsequenceQuestion;
    // The percentage is the chance of skipping: with 30, a roll of 29 skips the row and a roll of
    // 30 goes on. A pending follow-up question is not subject to the roll.
    if (engine::Random::Range(0, 100) < row->percent100 && !pendingQuestion) {
        StartRandom("Chance", ShortDelay);
        return;
    }
    if (row->type == ActivityType::Chatting) {
        // The wait is started before the partner is looked for. If one is found, the walk replaces
        // the wait; if not, the wait survives and keeps the loop going.
        StartRandom("Chatting", ShortDelay);
        OnChattingActive(SearchRadious);
        return;
    }
    if (!IsAvailableFromNeed(row->type)) {
        StartRandom("Need", ShortDelay);
        return;
    }
    RunActivity(*row);
}

void CharacterBehaviour::RunActivity(const ActivityData& row) {
    switch (row.type) {
    case ActivityType::Move: {
        StopRuningCoroutine();
        engine::Vector3 target;
        if (!SearchMoveTargetPosition(target)) {
            StartRandom("Move", ShortDelay);
            return;
        }
        // The callback restarts the loop on arrival, since the walk takes the place of any wait.
        MoveToTarget(
            target, [this] { StartRandom("Moved", ShortDelay); }, MoveMode::Mix);
        return;
    }
    case ActivityType::Question:
        if (IsSelected() && !IsBusy() && !IsChatting() && !LocalDataPlayer::ChangeMode() && AiChatEnabled()) {
            // Clearing the flag lets one follow-up question skip the roll, not all later ones.
            // After a request no wait is started here, unlike in the other cases.
            ChatAiController::IsConsequenceQuestion = false;
            ChatAiController::RequesQuestion();
            return;
        }
        StartRandom("Question", MediumDelay);
        return;
    case ActivityType::Play:
        PlayAnimation("play", true);
        StartRandom("Play", LongDelay);
        return;
    case ActivityType::Over:
        PlayAnimation("hello", true);
        StartRandom("Over", LongDelay);
        return;
    case ActivityType::Interactive:
        // Walking to an item goes through the navigation controller, which this room has not.
        StartRandom("Interactive", ShortDelay);
        return;
    default:
        PlayAnimation("funny", true);
        StartRandom("Funny", MediumDelay);
        return;
    }
}

// Vector mode goes straight to the target. The other modes ask the navigation agent first and fall
// back to the straight line when there is no agent or it refuses the target.
void CharacterBehaviour::MoveToTarget(engine::Vector3 position, std::function<void()> callback, MoveMode mode) {
    StopRuningCoroutine();
    NavMeshController* agent = mode == MoveMode::Vector ? nullptr : GetComponent<NavMeshController>();
    if (agent && !agent->WalkTo(position)) agent = nullptr;
    Run(WalkRoutine(position, std::move(callback), agent));
}

// Only directs the agent: no routine, walking animation, cell registration or callback comes with
// it, and false means that the agent is absent or refused.
bool CharacterBehaviour::WalkTo(engine::Vector3 position) {
    NavMeshController* agent = GetComponent<NavMeshController>();
    return agent && agent->WalkTo(position);
}

// Walks to the target in one of two ways, then restores the idle look and reports arrival. If Run
// replaces it midway, neither the callback nor the lines after the loop are executed.
engine::IEnumerator CharacterBehaviour::WalkRoutine(engine::Vector3 target, std::function<void()> callback,
                                                    NavMeshController* agent) {
    IsMoveReached = false;
    // The target cell is registered at the start of the walk, not on arrival.
    if (Environment3D* room = Environment3D::Live()) room->RegistryPosition(target, gameObject());
    engine::Debug::Log("[CharacterBehaviour] " + gameObject()->name() + " walks to " +
                       MemorizeObject::PositionText(target) + (agent ? " by the agent" : ""));
    engine::Transform* body = transform();
    charAnimation.SetFloat(CharacterControlAnimation::DirectionKey, engine::Mathf::Sign(target.x - body->position().x));
    PlayAnimation(CharacterControlAnimation::MoveKey, true);
    // Speed is chosen so that a straight walk lasts MoveTime whatever its length: with a MoveTime
    // of 2, 6 units give a speed of 3. On an agent's walk the value only feeds the animation.
    const float speed = engine::Vector3::Distance(body->position(), target) / MoveTime;
    charAnimation.SetFloat(CharacterControlAnimation::SpeedKey, speed);
    if (agent) {
        // The agent is the controller on this object, which lives as long as the routine.
        while (!agent->IsReach()) co_await engine::NextFrame{};
    } else {
        float remaining = MoveTime;
        body->LookAt(target);
        while (remaining > 0.0f) {
            co_await engine::NextFrame{};
            const float dt = engine::Time::deltaTime();
            // MoveTowards does not pass the target, so a long last frame ends on it instead of
            // beyond.
            body->position(engine::Vector3::MoveTowards(body->position(), target, speed * dt));
            remaining -= dt;
        }
    }
    // Cleared before the callback, which may start a new routine through Run and would otherwise
    // stop this one while it is still executing.
    running_.reset();
    IsMoveReached = true;
    PlayAnimation(CharacterControlAnimation::MoveKey, false);
    LookAtOutside();
    if (callback) callback();
}

// The root's pose is reset only when the control animation reports true for the request.
void CharacterBehaviour::PlayAnimation(const std::string& name, bool value, const std::string& key, float blend) {
    if (controlAnimation.PlayAnimation(name, value, key, blend)) ResetAnimationTransforms();
}

void CharacterBehaviour::ResetAnimationTransforms() {
    if (!rootControl) return;
    rootControl->localPosition(engine::Vector3::zero());
    rootControl->localRotation(engine::Quaternion::identity());
    rootControl->localScale(engine::Vector3::one());
}

// Faces the camera's depth, not the camera itself. From x 3, with the camera at (0, 5, -10), the
// look point is (3, 0, -10), so characters at the sides look straight ahead.
void CharacterBehaviour::LookAtOutside() {
    Environment3D* room = Environment3D::Live();
    if (!room || !room->Camera()) return;
    const engine::Vector3 at = transform()->position();
    transform()->LookAt({at.x, 0.0f, room->Camera()->transform()->position().z});
}

// Looks for a free cell far enough away to be worth a walk. On failure it returns false and leaves
// the position at zero, which callers must not use as a target.
bool CharacterBehaviour::SearchMoveTargetPosition(engine::Vector3& position) {
    position = engine::Vector3::zero();
    Environment3D* room = Environment3D::Live();
    if (!room) return false;
    const engine::Vector3 own = transform()->position();
    engine::Vector3 origin = own;
    if (activeNeedData && dailyLife)
        if (const engine::GameObject* spot = room->GetNeedWaitingLocation(activeNeedData->type))
            if ((spot->transform()->position() - own).sqrMagnitude() > kNeedSpotReach * kNeedSpotReach)
                origin = spot->transform()->position();
    for (int attempt = 0; attempt < kSearchTries; ++attempt) {
        searchStep = engine::Random::Range(2, 8);
        const engine::Vector3 found = room->GetAvailablePosition(origin, searchStep, true, 0, 0);
        // Distance is measured from the character even when the search starts at the need's spot.
        // With a step of 4, a cell 3.2 away rounds down to 3 and passes, while one 2.9 away gives
        // 2 and is tried again.
        if (std::floor(engine::Vector3::Distance(own, found)) >= static_cast<float>(searchStep - 1) &&
            room->IsMovable(found)) {
            position = found;
            return true;
        }
    }
    return false;
}

// Gives the side of the partner on which this character already stands, so that it need not walk
// through the partner. Equal x counts as left.
engine::Vector3 CharacterBehaviour::SideOf(const CharacterBehaviour& partner) const {
    return transform()->position().x > partner.transform()->position().x ? engine::Vector3::right()
                                                                         : engine::Vector3::left();
}

// Walks to a place beside the nearest available partner and registers the pair. Without a partner
// that has a chatting row nothing changes, so the caller's wait goes on.
void CharacterBehaviour::OnChattingActive(float radious) {
    Environment3D* room = Environment3D::Live();
    CharacterBehaviour* partner = room ? room->GetAvailableNearestCharacter(*this, radious) : nullptr;
    if (!partner || !partner->IsActivityAvailable(ActivityType::Chatting)) return;
    MoveToTarget(partner->transform()->position() + SideOf(*partner) * ChattingSpace, {}, MoveMode::Mix);
    if (auto* chats = ChattingManager::Instance()) chats->Register(this, partner, {});
}

void CharacterBehaviour::CancelStationData() {
    charControlPosition.DropPosition(engine::Vector3::zero());
    charControlPosition.DropRotationTarget(engine::Vector3::zero());
}

// Sends the character to a furniture station. Without a place of its own, the station leaves it
// where it stands; without a look target, it faces the camera's height and depth at its own x.
void CharacterBehaviour::DoStationData(const StationData* station) {
    if (!station) return;
    const engine::Vector3 at = station->transform ? station->transform->position() : transform()->position();
    charControlPosition.DropPosition(at);
    if (station->lookTarget) {
        charControlPosition.DropRotationTarget(station->lookTarget->position());
    } else {
        Environment3D* room = Environment3D::Live();
        const engine::Vector3 eye =
            room && room->Camera() ? room->Camera()->transform()->position() : engine::Vector3::zero();
        charControlPosition.DropRotationTarget({at.x, eye.y, eye.z});
    }
    if (!station->animationKey.empty()) PlayAnimation(station->animationKey, true);
}

InteractableItem* CharacterBehaviour::PickedObject() const {
    return pickedObject ? pickedObject->GetComponent<InteractableItem>() : nullptr;
}

// False means that the pick was refused. True can also mean that there was no interactable item at
// all, so callers have to check PickedObject before they rely on one.
bool CharacterBehaviour::PickItem(engine::GameObject* object, bool isAuto) {
    if (GameController::IsLive() && GameController::Instance()->isZoomOut) return false;
    auto* found = object ? object->GetComponentInChildren<InteractableItem>() : nullptr;
    if (!found) return true;
    auto* item = dynamic_cast<InteractableObject3D*>(found);
    if (item && !item->IsPicked()) {
        // An automatic pick ignores needs. A manual one must match the active need, so with no
        // active need it is refused with the fail sound and animation.
        if (isAuto || (activeNeedData && activeNeedData->type == item->NeedType())) {
            pickedObject = item->gameObject();
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("Correct");
            if (Environment3D* room = Environment3D::Live())
                room->OnEnvironmentEvent.Invoke(EnvironmentEventType::InteractItem, true);
            if (auto* furniture = object->GetComponentInChildren<EnvironmentInteractive>()) furniture->Pick(*this);
            item->Selected(false);
            PlayAnimation(item->Pick(*this), true);
            Mode(ActivityMode::Interaction);
            engine::Debug::Log("[CharacterBehaviour] " + gameObject()->name() + " uses " + item->gameObject()->name());
            return true;
        }
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("SoundFail");
        PlayAnimation("incorrect", true);
    }
    // Reached by a mismatched need, by an item already picked and by items of another kind; only
    // the first gets a sound.
    pickedObject = nullptr;
    return false;
}

void CharacterBehaviour::PickItemManual(engine::GameObject* object) {
    if (!PickItem(object, false)) return;
    // After a true result with nothing held, the cast of a null pointer gives null and no station
    // is applied.
    if (auto* unpickable = dynamic_cast<UnpickableItem3D*>(PickedObject()))
        DoStationData(unpickable->GetStationData(*this));
}

bool CharacterBehaviour::Enable() const {
    const auto* agent = GetComponent<NavMeshController>();
    return agent && agent->Enable();
}

void CharacterBehaviour::Enable(bool value) {
    auto* agent = GetComponent<NavMeshController>();
    if (!agent) return;
    agent->Enable(value);
    if (!value) agent->TurnToCamera();
}

// Releases the held item and aims the character at a free cell near the point the item returns.
// The furniture is told before the item, as in PickItem. Without a room the drop position is not
// changed.
void CharacterBehaviour::UnpickItem(bool skipAnimation) {
    if (InteractableItem* item = PickedObject()) {
        if (auto* furniture = pickedObject->GetComponentInChildren<EnvironmentInteractive>()) furniture->Unpick(*this);
        const engine::Vector3 point = item->Unpick(*this);
        if (!skipAnimation) PlayAnimation("happy", true);
        if (auto* agent = GetComponent<NavMeshController>()) agent->TurnToCamera();
        Environment3D* room = Environment3D::Live();
        if (room) {
            room->OnEnvironmentEvent.Invoke(EnvironmentEventType::InteractItem, false);
            charControlPosition.DropPosition(room->GetAvailablePosition(point, 1, false, 0, 0));
        }
        StopRuningCoroutine();
    }
    pickedObject = nullptr;
}

// Returns null when there is no controller to set or no remembered one to go back to. A controller
// already in place is not set again, but the animator is still returned.
engine::Animator*
CharacterBehaviour::SwapRuntimeAnimatorController(const std::shared_ptr<const engine::AnimatorController>& controller) {
    auto* animator = GetComponent<engine::Animator>();
    if (!controller || !normalAnimator || !animator) return nullptr;
    if (animator->runtimeAnimatorController() != controller) animator->runtimeAnimatorController(controller);
    return animator;
}

// True only if a foreign controller was really replaced, so repeated calls do nothing.
bool CharacterBehaviour::SwapBackRuntimeAnimatorController() {
    auto* animator = GetComponent<engine::Animator>();
    if (!normalAnimator || !animator || animator->runtimeAnimatorController() == normalAnimator) return false;
    animator->runtimeAnimatorController(normalAnimator);
    return true;
}

void CharacterBehaviour::OnMousePositionDown() {
    // Forgotten first, so that a press ignored below cannot be taken for a tap on release.
    pressElement_ = CharacterControlPosition::CharacterElement::None;
    if (GameController::IsLive() && GameController::Instance()->isZoomOut) return;
    if (!charControlPosition.OnMouseDown()) return;
    pressTime_ = engine::Time::time();
    pressElement_ = charControlPosition.GetElement();
}

void CharacterBehaviour::OnMousePositionUp() {
    charControlPosition.OnMouseUp();
    using Element = CharacterControlPosition::CharacterElement;
    // A tap has to end on the part where it began, within the time limit, with nothing held and
    // dragging allowed. A release after 0.08 s counts, one after 0.1 s does not.
    if (engine::Time::time() - pressTime_ < kTapTime && pressElement_ != Element::None &&
        charControlPosition.GetElement() == pressElement_ && !PickedObject() && charControlPosition.IsDragAble()) {
        StopRuningCoroutine();
        const bool head = pressElement_ == Element::Head;
        PlayAnimation(head ? CharacterControlAnimation::TabHeadKey : CharacterControlAnimation::TabBodyKey, true);
        if (head) ++tabHeadCount;
        // Head taps add up until the next idle start sets them to zero. A body tap sends the
        // current count unchanged.
        charAnimation.SetInt(CharacterControlAnimation::TabCountKey, tabHeadCount);
        if (auto* agent = GetComponent<NavMeshController>()) agent->Stop();
    }
    pressElement_ = Element::None;
    ProcessTriggering(false);
}

void CharacterBehaviour::OnMousePositionDrag() { charControlPosition.OnMouseDrag(); }

// Straight up means a lift and straight down a drop; any other direction is movement during the
// drag and only sets the blends at the end.
void CharacterBehaviour::OnDragEvent(engine::Vector3 direction, int step, engine::GameObject* activeObject) {
    if (direction == engine::Vector3::up()) {
        StopRuningCoroutine();
        if (ChattingManager::IsLive()) ChattingManager::Instance()->UnRegister(this);
        PlayAnimation(CharacterControlAnimation::DragKey, true);
        Mode(ActivityMode::Controlling);
        UnpickItem(true);
        // Must follow UnpickItem, which sets a drop position of its own; in the other order that
        // position would remain while the character is being dragged.
        CancelStationData();
        if (auto* agent = GetComponent<NavMeshController>()) agent->ClearTarget();
        // The agent lets go of a character in the air; its next walk puts it back on the floor.
        if (auto* agent = GetComponent<NavMeshController>()) agent->Enable(false);
        ProcessTriggering(false);
        engine::Debug::Log("[CharacterBehaviour] " + gameObject()->name() + " lifted");
        return;
    }
    if (direction == engine::Vector3::down()) {
        float thrown = 0.0f;
        Environment3D* room = Environment3D::Live();
        // Over a flying zone, 2 or more rows give -1. Elsewhere 3 rows keep 0 and 6 rows give 1.
        if (step >= kThrowFromRows) {
            if (room && room->IsOnFlyingZone(transform()->position())) thrown = -1.0f;
            else if (step >= kLongThrowFromRows) thrown = 1.0f;
        }
        charAnimation.SetFloat(CharacterControlAnimation::BlendThrow, thrown);
        PlayAnimation(CharacterControlAnimation::DragKey, false);
        Mode(ActivityMode::Normal);
        engine::Debug::Log("[CharacterBehaviour] " + gameObject()->name() + " dropped toward " +
                           MemorizeObject::PositionText(charControlPosition.DropPosition()));
        if (!activeObject) {
            // The cell it lands on is its own from now, not the one it was let go over.
            if (room) room->RegistryPosition(charControlPosition.DropPosition(), gameObject());
            return;
        }
        if (!PickedObject()) PickItemManual(activeObject);
    }
    // A drop onto an object also gets here. Down has x 0 and length 1, so both blends return to 0
    // and the refusal below cannot show.
    charAnimation.SetFloat(kDragXKey, direction.x);
    charAnimation.SetFloat(kDragStateKey, 0.0f);
    const auto* item = activeObject ? activeObject->GetComponent<InteractableObject3D>() : nullptr;
    if (direction.magnitude() < kSlowDrag && item && activeNeedData && !item->IsPicked() &&
        item->NeedType() != activeNeedData->type)
        charAnimation.SetFloat(kDragStateKey, 1.0f);
}

void CharacterBehaviour::ProcessTriggering(bool value) {
    // Repeated calls end here. Each release calls this with false, and without the check each
    // would stop the sound and switch the camera.
    if (value == isPlayTriggering) return;
    isPlayTriggering = value;
    auto* music = PlayRoom::PlayRoomSoundManager::Instance();
    if (value) {
        if (music) music->BGMLowerVolume();
        return;
    }
    if (auto* source = GetComponent<engine::AudioSource>()) source->Stop();
    if (music) music->BGMNormalVolume();
    SwapBackRuntimeAnimatorController();
    if (GameController::IsLive()) GameController::Instance()->SwitchCamera(VirtualCamType::PanFollow);
}

void CharacterBehaviour::OnIdleStart() {
    // Comes before the checks below, so the do-not-disturb state ends at the first idle even when
    // the loop may not restart.
    if (dontDisturb) {
        dontDisturb = false;
        Mode(ActivityMode::Normal);
        InterfaceControl* hud = InterfaceControl::Live();
        if (hud && hud->parts.showHideCharacterIcon) hud->parts.showHideCharacterIcon(true);
    }
    if (isDebugMode || isInteraction() || IsChatting() || isPlayTriggering) return;
    ResetAnimationTransforms();
    tabHeadCount = 0;
    charAnimation.SetInt(CharacterControlAnimation::TabCountKey, 0);
    charControlPosition.IsDragAble(!IsCommunicate());
    // A routine is kept only if one is running and the character is busy. Otherwise a new wait, as
    // long as the current clip, takes its place.
    if (!(IsRoutineRunning() && IsBusy())) StartRandom("Idle", charAnimation.ClipLength());
}

void CharacterBehaviour::OnIdleEnd() {
    if (isDebugMode || isInteraction() || IsChatting() || isPlayTriggering) return;
    PlayAnimation(CharacterControlAnimation::IdleKey, true);
}

// Collects up to two mates of the required type from under the same parent, inactive ones
// included. With fewer, the remaining slots are not written, so readers check each for null.
void GeekBehaviour::Start() {
    CharacterBehaviour::Start();
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    std::size_t slot = 0;
    for (CharacterBehaviour* other : parent->GetComponentsInChildren<CharacterBehaviour>(true)) {
        if (slot == 2) break;
        if (other != this && other->CharType() == CharacterType::Quibb) mateCharacters[slot++] = other;
    }
}

CharacterBehaviour* GeekBehaviour::GetNearestMate() const {
    CharacterBehaviour* nearest = nullptr;
    float best = 0.0f;
    for (const auto& mate : mateCharacters) {
        if (!mate || mate.get() == this || mate->IsBusy()) continue;
        const float distance = (mate->transform()->position() - transform()->position()).sqrMagnitude();
        // The first free mate is taken whatever its distance; later ones must be strictly nearer,
        // so a tie keeps the earlier slot.
        if (!nearest || distance < best) {
            nearest = mate.get();
            best = distance;
        }
    }
    return nearest;
}

// Ignores the radius and chooses among the stored mates. With the mate at x 0 and this character
// at x 4, it goes to 2.5 and the other mate to -2.5, so the chosen one stands between them. Both
// are registered with that middle mate.
void GeekBehaviour::OnChattingActive(float) {
    CharacterBehaviour* mate = GetNearestMate();
    if (!mate) return;
    // Stopped only once a mate is found; before that, the wait started by RandomStep has to
    // survive.
    StopRuningCoroutine();
    const engine::Vector3 side = SideOf(*mate);
    MoveToTarget(mate->transform()->position() + side * kMateSpace, {}, MoveMode::Mix);
    auto* chats = ChattingManager::Instance();
    if (chats) chats->Register(this, mate, {});
    for (const auto& other : mateCharacters)
        if (other && other.get() != mate) {
            other->MoveToTarget(mate->transform()->position() - side * kMateSpace, {}, MoveMode::Mix);
            if (chats) chats->Register(other.get(), mate, {});
            break;
        }
}

} // namespace Zerezore3V
