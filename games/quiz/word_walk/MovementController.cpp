/*
 * Drives the race from one question to the next. Start wires the callbacks; choosing a character,
 * the questions becoming ready and the race start then lead through the zoom to
 * RequestNextQuestion. Its callback places a monster, sets up the cards and starts the run, which
 * Update advances until a trigger sets the player's IsReached. The triggers hop ahead along the
 * track as they are hit, so the same few objects stage later questions too. The flags isRun,
 * IsReached and IsDecelerating, together with movementSpeed, carry the state between the triggers
 * and the frame updates.
 */
#include "games/quiz/word_walk/MovementController.h"
#include "games/quiz/word_walk/AnimationEvent.h"
#include "games/quiz/word_walk/AudioPlayer.h"
#include "games/quiz/word_walk/CardController.h"
#include "games/quiz/word_walk/FieldHandle.h"
#include "games/quiz/word_walk/Player.h"
#include "games/quiz/word_walk/WordWalkManager.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/SceneName.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/utility/QuorEasing.h"

#include "engine/app/Input.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/text/EnumNames.h"

#include <algorithm>

namespace WordWalk {
namespace {

// How far a trigger moves ahead: half a field piece, less its own width, and a little gap.
float NextPositionStep(float fieldDistance, const engine::Transform& trigger) {
    // For a field distance of 10 and a trigger 0.5 wide, the step is 5 - 0.5 + 0.05 = 4.55.
    return fieldDistance * 0.5f - trigger.localScale().x + 0.05f;
}

bool HasDigit(const std::string& name, std::size_t digit) {
    // Works for digits 0 to 9 only, and matches anywhere in the name, so a name holding two digits
    // answers to both.
    return name.find(static_cast<char>('0' + digit)) != std::string::npos;
}

} // namespace

// Without a field handle the distance is 0, and the callers have to cope with that value.
float MovementController::FieldDistance() const { return fieldHandle ? fieldHandle->FieldDistance() : 0.0f; }

engine::Transform* MovementController::Trigger(std::size_t digit) const {
    if (!TriggerObject) return nullptr;
    for (int i = 0; i < TriggerObject->childCount(); ++i) {
        // The first child whose name holds the digit wins, so child order matters if two names
        // share one.
        engine::Transform* trigger = TriggerObject->GetChild(i);
        if (HasDigit(trigger->gameObject()->name(), digit)) return trigger;
    }
    return nullptr;
}

void MovementController::Awake() {
    // Records where each trigger starts. Later hops add to these stored values, so they must be
    // filled before the first trigger is hit; a digit without a trigger stays at 0.
    targetPosX.assign(kTriggers, 0.0f);
    if (TriggerObject) {
        TriggerObject->gameObject()->SetActive(true);
        for (std::size_t digit = 0; digit < kTriggers; ++digit)
            if (engine::Transform* trigger = Trigger(digit)) targetPosX[digit] = trigger->localPosition().x;
    }
    // Only the sizes matter here: MoveClouds looks the entries up again from the holders'
    // children.
    back.resize(static_cast<std::size_t>(cloudGroup));
    front.resize(static_cast<std::size_t>(cloudGroup));
}

void MovementController::MakeClouds(const engine::ObjectTemplate& cloud, engine::Transform* holder) {
    if (!cloud || !holder) return;
    for (std::int32_t i = 0; i < cloudGroup; ++i) {
        engine::GameObject* made = engine::Object::Instantiate(cloud, holder, false);
        const auto* collider = made->GetComponent<engine::BoxCollider2D>();
        // Clouds are laid side by side by collider width times scale: a width of 8 puts them at 0,
        // 8 and so on. Without a collider they all land at 0.
        const float width = collider ? collider->size().x * made->transform()->localScale().x : 0.0f;
        made->transform()->localPosition({width * static_cast<float>(i), 0.0f, 0.0f});
    }
}

void MovementController::Start() {
    // Remembers the score text's resting height before anything moves it.
    if (scoreText) scoreHomeY = scoreText->rectTransform()->anchoredPosition().y;
    if (audioPlayer) audioPlayer->PlaySoundLogin();
    if (auto* pause = UniversalPause::Instance()) pause->Hide();
    if (auto* back = UniversalBack::Instance())
        back->ShowButton(engine::BindTo(this, [] {
            // The singletons are looked up again at click time, since those present in Start may
            // be gone by then.
            if (auto* shown = UniversalBack::Instance()) shown->HideButton();
            if (auto* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
        }));
    MakeClouds(BackCloudPrefab, BackCloudTransform.get());
    MakeClouds(FrontCloudPrefab, FrontCloudTransfrom.get());
    for (std::size_t digit = 0; digit < kTriggers; ++digit)
        if (engine::Transform* trigger = Trigger(digit))
            if (auto* renderer = trigger->GetComponent<engine::Renderer>(); renderer && renderer->material())
                renderer->material()->color({engine::Random::Range(0.0f, 1.0f), engine::Random::Range(0.0f, 1.0f),
                                             engine::Random::Range(0.0f, 1.0f), 1.0f});
    if (player) player->onTrigger = [this](const std::string& name) { OnTrigger(name); };
    if (fieldHandle) fieldHandle->onFieldDistance = [this](float distance) { SetDefaultPosMonster(distance); };
    // The manager's events come last, so a scene without a manager still gets its clouds, colours
    // and trigger handling.
    if (!manager) return;
    manager->OnCharacterChosen.Add(this, [this](std::int32_t index) {
        SetActiveSelectedCharacter(index);
        if (player) player->RemoveCharacterInactive();
    });
    manager->OnQuestionsReady.Add(this, [this] { SetZoomCamera(true); });
    manager->OnRaceStart.Add(this, [this] { SetStartGame(); });
    manager->OnScored.Add(this, [this](std::int32_t points, std::int32_t, std::int32_t) { ShowScore(points); });
}

void MovementController::SetActiveSelectedCharacter(std::int32_t index) {
    if (!player) return;
    player->SetActiveCharacter(index);
    // The relay on the chosen mascot needs this pointer to reach the controller, so it is set
    // again for each newly chosen one.
    if (player->selectionCharacter)
        if (auto* relay = player->selectionCharacter->GetComponent<AnimationEvent>()) relay->mc = this;
    if (auto* sound = SoundManager::Instance()) sound->PlaySound("Select");
}

void MovementController::SetZoomCamera(bool zoomIn) { StartCoroutine(Zoom(zoomIn)); }

engine::IEnumerator MovementController::Zoom(bool zoomIn) {
    if (!ZoomingCamera) co_return;
    if (zoomIn) {
        if (player) player->ResetRotation();
        ZoomingCamera->gameObject()->SetActive(true);
    }
    // The start pose is kept fixed, so the blend below runs from one constant point and not from
    // the camera's already moved position.
    const engine::Vector3 fromPosition = ZoomingCamera->transform()->position();
    const engine::Quaternion fromRotation = ZoomingCamera->transform()->rotation();
    for (float passed = 0.0f;; passed += engine::Time::deltaTime()) {
        // Clamped to 1 so that the last pass lands exactly on the end values. The test for the end
        // comes after the pose is applied, so that final pass is not lost.
        const float t = std::min(passed / ZoomingTime, 1.0f);
        if (zoomIn) {
            // Goes from 60 at t = 0 to 25 at t = 1, fast at first and slow towards the end.
            ZoomingCamera->fieldOfView(kWideView - (kWideView - kCloseView) * Quor::QuorEasing::Quartic::Out(t));
        } else {
            // Starts at 25 and ends at 35. The Back easing dips below zero first, so the view
            // narrows slightly before it widens.
            ZoomingCamera->fieldOfView(kCloseView + 10.0f * Quor::QuorEasing::Back::In(t));
            if (MainCamera) {
                // The main camera's pose is read on each pass, so the blend still meets it if it
                // moves during the zoom.
                ZoomingCamera->transform()->position(
                    engine::Vector3::Lerp(fromPosition, MainCamera->transform()->position(), t));
                ZoomingCamera->transform()->rotation(
                    engine::Quaternion::Slerp(fromRotation, MainCamera->transform()->rotation(), t));
            }
        }
        if (t >= 1.0f) break;
        co_await engine::NextFrame{};
    }
    if (zoomIn) {
        if (player) player->AnimationStart();
    } else {
        // Switched off only after the blend has reached the main camera's pose, which keeps the
        // change of camera from jumping.
        ZoomingCamera->gameObject()->SetActive(false);
    }
}

void MovementController::SetStartGame() {
    PlaceReplay();
    SetZoomCamera(false);
    RequestNextQuestion();
}

void MovementController::RequestNextQuestion() {
    if (!manager) return;
    manager->RequestQuestion(
        [this](bool hasNext, const QuestionsData* question) { CallbackRequestQuestion(hasNext, question); });
}

void MovementController::CallbackRequestQuestion(bool hasNext, const QuestionsData* question) {
    currectQuestions = question;
    // At the end of the race nothing below may run, as the question is used without a null check
    // from here on. The leftover monster goes and the camera is attached to the player.
    if (!hasNext) {
        if (audioPlayer) audioPlayer->PlaySFX(WW_SFX::EndGame);
        DestroyOldMonster();
        AttachCameraToPlayer();
        return;
    }
    CloneMonster();
    const std::size_t cards = question->answers.size();
    answerOrder.assign(cards, 0);
    answerType = question->answer_type;
    IsCanDrag = answerType == AnswerType::order;
    engine::Debug::Log("Question : (" + engine::EnumName(question->question_type) + "; " +
                       engine::EnumName(question->answer_type) + ") " + question->question);
    SetQuestion(*question);
    // Starting the run needs IsReached cleared as well: Update would otherwise see the old arrival
    // and set isRun back to false at once. Clearing IsDecelerating restores the full pace.
    isRun = true;
    if (player) {
        player->AnimationRun(true);
        player->IsReached = false;
    }
    IsDecelerating = false;
    for (std::size_t i = 0; i < cards; ++i) {
        const QuestionsData::Answers& answer = question->answers[i];
        // The order in the data counts from 1 and slots from 0, so order 3 becomes slot 2. Answers
        // without an image keep slot 0.
        if (!answer.img_uri.empty()) answerOrder[i] = answer.order - 1;
        engine::Debug::Log("Choice#" + std::to_string(i) + " " + answer.answer + " " +
                           (answer.is_correct ? "true" : "false") + " " + std::to_string(answer.order));
    }
    CloneCard(question->answers);
}

void MovementController::SetTargetToNextPosition(engine::Transform& trigger, std::size_t digit) {
    // Adds to the stored target and not to the trigger's present position, so hops build on each
    // other: from 2 with a step of 4.55, the trigger goes to 6.55 and then to 11.1.
    targetPosX[digit] += NextPositionStep(FieldDistance(), trigger);
    const engine::Vector3 at = trigger.localPosition();
    trigger.localPosition({targetPosX[digit], at.y, at.z});
}

void MovementController::AttachCameraToPlayer() {
    if (MainCamera && player) MainCamera->transform()->SetParent(player->transform(), true);
}

void MovementController::ReleaseMainCameraFromPlayer() {
    // Moving the camera up to the player's own parent leaves it standing while the player moves
    // on.
    if (MainCamera && player) MainCamera->transform()->SetParent(player->transform()->parent(), true);
}

void MovementController::OnTrigger(const std::string& name) {
    engine::Transform* hit = nullptr;
    if (TriggerObject)
        for (int i = 0; i < TriggerObject->childCount(); ++i)
            if (TriggerObject->GetChild(i)->gameObject()->name() == name) hit = TriggerObject->GetChild(i);
    if (!hit || !player) return;
    // The opening trigger works once: it starts the camera following and is then deactivated, with
    // no hop ahead.
    if (HasDigit(name, 0)) {
        AttachCameraToPlayer();
        hit->gameObject()->SetActive(false);
    }
    // Shortly before the stop, the running animation ends, Update halves the pace and the
    // character is detached from the player.
    if (HasDigit(name, 1)) {
        player->AnimationRun(false);
        IsDecelerating = true;
        SetTargetToNextPosition(*hit, 1);
        player->ReleaseCharacterFromPlayer();
    }
    // The stop itself. IsReached ends the run in the next Update, and the zero speed stays until
    // SetSpeedToMax or another write raises it.
    if (HasDigit(name, 2)) {
        SetActivateCards(true);
        player->IsReached = true;
        movementSpeed = 0.0f;
        SetTargetToNextPosition(*hit, 2);
        // Tested before the count goes up, so a new field piece is made at the even counts 0, 2, 4
        // and is skipped at 1, 3, 5.
        if (player->reachCount % 2 == 0 && fieldHandle) fieldHandle->CloneField();
        player->AttachCharacterToPlayer();
        ReleaseMainCameraFromPlayer();
        ++player->reachCount;
    }
    // During the next run the camera follows again. The new monster already exists by then, so the
    // oldest living one is removed.
    if (HasDigit(name, 3)) {
        SetTargetToNextPosition(*hit, 3);
        AttachCameraToPlayer();
        DestroyOldMonster();
    }
}

void MovementController::Update() {
    CountHold();
    // Handled ahead of the race checks, because cards are dragged while the run is stopped and the
    // returns below would cut this off.
    if (IsCanDrag) {
        SetRayCastHitToSwap();
        if (engine::Input::GetMouseButtonUp(0) && !isBlocking) StartCoroutine(CheckOrdering());
    }
    if (!manager || !manager->IsGameStart || !player) return;
    // At a speed of 1 and a frame of 0.02 seconds the step is 0.02, or 0.01 while decelerating.
    acceleration = IsDecelerating ? 0.5f : 1.0f;
    if (!isRun) return;
    if (player->IsReached) {
        isRun = false;
        return;
    }
    // Never more than one unit a step, however long the frame.
    const float step = std::min(movementSpeed * acceleration * engine::Time::deltaTime(), 1.0f);
    player->transform()->position(player->transform()->position() + engine::Vector3{step, 0.0f, 0.0f});
}

void MovementController::LateUpdate() {
    // Reset after Update, so code running there in the frame of the release still sees how long
    // the button was held.
    if (!engine::Input::GetMouseButton(0)) HoldMouseTime = 0.0f;
    MoveClouds();
}

void MovementController::MoveClouds() {
    const float distance = FieldDistance();
    const float group = static_cast<float>(cloudGroup);
    cloudPosition = engine::Vector3{-1.0f, 0.0f, 0.0f} * engine::Time::deltaTime() * CloudSpeed;
    auto move = [&](engine::Transform* holder, std::vector<engine::Ref<engine::Transform>>& clouds, float factor,
                    float limit, float jump) {
        for (std::size_t i = 0; i < clouds.size(); ++i) {
            // Fetched anew each frame, so a cloud that has been removed leaves a null entry here
            // and not a stale one.
            clouds[i] =
                holder && static_cast<int>(i) < holder->childCount() ? holder->GetChild(static_cast<int>(i)) : nullptr;
            if (!clouds[i]) continue;
            engine::Vector3 at = clouds[i]->localPosition() + cloudPosition * factor;
            if (at.x < limit) at.x += jump;
            clouds[i]->localPosition(at);
        }
    };
    // With a distance of 10 and a group of 2, a back cloud passing -10 jumps by 20, so -10.1
    // becomes 9.9. Front clouds move twice as fast for depth, and jump by 30 after passing -20.
    move(BackCloudTransform.get(), back, 1.0f, -distance, distance * group);
    move(FrontCloudTransfrom.get(), front, 2.0f, -distance * group, distance * (group + 1.0f));
}

} // namespace WordWalk
