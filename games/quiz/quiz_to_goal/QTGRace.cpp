// The race of QTGGameManager: the racers, their steps, the step-back and the final dash.
#include "games/quiz/quiz_to_goal/Delayed.h"
#include "games/quiz/quiz_to_goal/QTGGameManager.h"
#include "games/quiz/quiz_to_goal/QTGPlayerManager.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/ui/CZParallax.h"
#include "foundation/ui/ScrollRectSnapLoop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Renderer.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"

namespace {

constexpr const char* kPlayerTag = "Player";
constexpr const char* kMonsterTag = "Monster";
constexpr const char* kJetPackTag = "JetPack";
// These are whole instance names, so TurnIf matches the running figures made by BuildRunner. A
// car's root is called Pira_RacingCar, for example, and is left alone.
constexpr const char* kPira = "Pira_RunningGame_Variant(Clone)";
constexpr const char* kDovo = "Dovo_RunningGame_Variant(Clone)";
// Depths given at spawn. With the scene's camera at z -20, the bottom rival at -15 starts nearest
// to it, then the player at -10, then the top rival at -5.
constexpr float kPlayerDepth = -10.0f;
constexpr float kRival1Depth = -5.0f;
constexpr float kRival2Depth = -15.0f;
// Added to the drawing order of a rival's car body and wheels: the top car drops 5 and the bottom
// car gains 5, while the player's car keeps its order.
constexpr std::int32_t kRival1Layer = -5;
constexpr std::int32_t kRival2Layer = 5;
constexpr float kArrowSeconds = 20.0f;
constexpr float kPlayerEndBehindFinish = 2.0f;
// With the scene's start at x -8 and finish at 6, the player stops at 4 and a rival at 0. The
// catch values below bring a rival 1 that leads the player to 4, and a rival 2 that does so to 3.
constexpr float kRivalEndAhead = 8.0f;
constexpr float kStepBack = 16.0f;
constexpr float kRival1Catch = 4.0f;
constexpr float kRival2Catch = 3.0f;
constexpr float kDashSpeed = 1.5f;
constexpr float kRunDelay = 0.55f;
constexpr float kWheelSpeed = 4.0f;
constexpr float kIdleAfterVictory = 2.0f;
constexpr float kGameOverDelay = 2.0f;

engine::Vector3 Along(engine::Vector3 point, float dx) { return {point.x + dx, point.y, point.z}; }

// An unset marker counts as the world origin, so a missing reference shows up as something placed
// around x 0.
engine::Vector3 PositionOf(const engine::Ref<engine::Transform>& point) {
    return point ? point->position() : engine::Vector3{};
}

// Gives null for a missing racer or one without an animator, which turns SetRun, PlayState and
// Trigger into no-ops.
engine::Animator* AnimatorOf(engine::GameObject* racer) {
    return racer ? racer->GetComponentInChildren<engine::Animator>(true) : nullptr;
}

void SetRun(engine::GameObject* racer, bool running) {
    if (engine::Animator* anim = AnimatorOf(racer)) anim->SetBool("IsRun", running);
}

// Jumps to the named state past the controller's transitions. The end poses need this, because no
// transition leads to Victory, Bye, Win or Lose.
void PlayState(engine::GameObject* racer, const char* state) {
    if (engine::Animator* anim = AnimatorOf(racer)) anim->Play(state);
}

void Trigger(engine::GameObject* racer, const char* trigger) {
    if (engine::Animator* anim = AnimatorOf(racer)) anim->SetTrigger(trigger);
}

// The racer's wheels turn at `speed` (their drawing order raised by `layer`), and its smoke stops.
void SetupWheels(engine::GameObject* racer, float speed, std::int32_t layer, bool raiseCar) {
    if (!racer) return;
    engine::Transform* own = racer->transform();
    // Looks only at direct children and goes by their names, so the parts must hang right under
    // the racer's root.
    for (int i = 0; i < own->childCount(); ++i) {
        engine::GameObject* child = own->GetChild(i)->gameObject();
        const std::string& name = child->name();
        auto* renderer = child->GetComponent<engine::Renderer>();
        // The layer is added to the order, not set, which keeps the offsets between the parts of
        // one car. A second call with raiseCar would shift them again, so EndPose passes false.
        if (name == "Car" && raiseCar && renderer) renderer->sortingOrder(renderer->sortingOrder() + layer);
        if (name == "Wheel") {
            if (auto* rotate = child->GetComponent<Quor::Core::Component::Rotate>()) rotate->speed = speed;
            if (raiseCar && renderer) renderer->sortingOrder(renderer->sortingOrder() + layer);
        }
        if (name == "SmokeWhite")
            if (auto* smoke = child->GetComponent<engine::ParticleSystem>()) smoke->Stop();
    }
}

// Starts the car: its wheels turn and its smoke plays.
void StartCar(engine::GameObject* racer) {
    if (!racer) return;
    engine::Transform* own = racer->transform();
    for (int i = 0; i < own->childCount(); ++i) {
        engine::GameObject* child = own->GetChild(i)->gameObject();
        if (child->name() == "Wheel")
            if (auto* rotate = child->GetComponent<Quor::Core::Component::Rotate>()) rotate->speed = kWheelSpeed;
        if (child->name() == "SmokeWhite")
            if (auto* smoke = child->GetComponent<engine::ParticleSystem>()) smoke->Play();
    }
}

// The move ends exactly on the target once it is within one step, so a long frame cannot overshoot
// and On can test for equality.
void MoveTowards(engine::GameObject* racer, engine::Vector3 target, float step) {
    if (!racer) return;
    engine::Transform* own = racer->transform();
    own->position(engine::Vector3::MoveTowards(own->position(), target, step));
}

// A missing racer counts as being there; otherwise Stage3 would wait for it forever.
bool On(const engine::GameObject* racer, engine::Vector3 target) {
    return !racer || racer->transform()->position() == target;
}

void TurnIf(engine::GameObject* racer, const char* name, engine::Vector3 euler) {
    if (racer && racer->name() == name) racer->transform()->rotation(engine::Quaternion::Euler(euler));
}

} // namespace

// Must run before the stages move anyone. Correct and Step later push the three CurrentPos
// targets, so another call puts those back at the start and also drops the catch that Stage4 adds
// to the rivals' endpoints.
void QTGGameManager::SetPosition() {
    playerCurrentPos = PositionOf(startPos);
    toplaneCurrentPos = PositionOf(topStartPos);
    botlaneCurrentPos = PositionOf(bottomStartPos);
    playerEndpoint = Along(PositionOf(finishLinePos), -kPlayerEndBehindFinish);
    toplaneEndpoint = Along(PositionOf(topStartPos), kRivalEndAhead);
    botlaneEndpoint = Along(PositionOf(bottomStartPos), kRivalEndAhead);
    laneNumberExitpointPos = PositionOf(laneNumberPos);
}

void QTGGameManager::SetupCharacter(const std::vector<engine::ObjectTemplate>& templates) {
    // A negative characterIndex becomes a huge value here, so the size test below refuses it
    // together with an index past the end.
    const auto index = static_cast<std::size_t>(characterIndex);
    if (!qtgPlayerManager || index >= templates.size()) return;
    engine::Transform* parent = qtgPlayerManager->transform();
    engine::GameObject* player = engine::Object::Instantiate(templates[index], parent, false);
    player->SetActive(true);
    player->tag(kPlayerTag);
    const engine::Vector3 at = player->transform()->position();
    player->transform()->position({at.x, at.y, kPlayerDepth});
    cloneCharacter = player;
    qtgPlayerManager->SetupCharacter(player);
    // Parenting with false keeps the local offset, so the box and the arrow travel with the player
    // from here on.
    if (boxCollider2DPlayer) boxCollider2DPlayer->transform()->SetParent(player->transform(), false);
    if (characterArrow) {
        characterArrow->SetActive(true);
        characterArrow->transform()->SetParent(player->transform(), false);
        StartCoroutine(QuizToGoal::Delayed(kArrowSeconds, [this] {
            if (characterArrow) characterArrow->SetActive(false);
        }));
    }
    qtgPlayerManager->VictoryPose();
    CloneRival(templates);
    // Comes after CloneRival so that the tag search finds the rivals' jet packs as well as the
    // player's.
    for (engine::GameObject* jetPack : engine::GameObject::FindGameObjectsWithTag(kJetPackTag))
        jetPack->SetActive(false);
    if (RacingTheme()) SetupWheels(player, 0.0f, 0, false);
    IntroVoice();
}

// Gives the two rival lanes to the first two characters the player did not choose. With three
// characters and characterIndex 1, template 0 becomes rival 1 on the top lane and template 2
// becomes rival 2 on the bottom lane.
void QTGGameManager::CloneRival(const std::vector<engine::ObjectTemplate>& templates) {
    engine::Transform* parent = qtgPlayerManager->transform();
    int made = 0;
    for (std::size_t i = 0; i < characters.size() && i < templates.size() && made < 2; ++i) {
        if (static_cast<std::int32_t>(i) == characterIndex) continue;
        const bool first = made++ == 0;
        engine::GameObject* rival = engine::Object::Instantiate(templates[i], parent, false);
        rival->SetActive(true);
        rival->tag(kMonsterTag);
        if (boxCollider2DRival) boxCollider2DRival->transform()->SetParent(rival->transform(), false);
        if (RacingTheme()) SetupWheels(rival, 0.0f, first ? kRival1Layer : kRival2Layer, true);
        const engine::Vector3 lane = PositionOf(first ? topLane : bottomLane);
        rival->transform()->position({lane.x, lane.y, first ? kRival1Depth : kRival2Depth});
        SetRun(rival, false);
        (first ? cloneRival_1 : cloneRival_2) = rival;
    }
}

// The flags are tested in this order, so Stage3 begins in the frame of the handover and Stage4 in
// the frame in which Stage3 ends.
void QTGGameManager::Update() {
    if (moveStage) Stage1();
    // Clearing cloneStage makes the handover happen once, and clearing moveStage stops Stage1 from
    // moving the same racers alongside Stage3.
    if (cloneStage && endGame) {
        moveStage = false;
        cloneStage = false;
        playParticle = true;
        setPosStage3 = true;
        finishedQuestionsStage = true;
    }
    if (finishedQuestionsStage) Stage3();
    if (finalStage) Stage4();
}

// Racers chase targets: Correct and Step push a target on, and the steps here close the gap at
// moveSpeed units per second whatever the frame rate.
void QTGGameManager::Stage1() {
    const float step = moveSpeed * engine::Time::deltaTime();
    MoveTowards(cloneCharacter.get(), playerCurrentPos, step);
    MoveTowards(cloneRival_1.get(), toplaneCurrentPos, step);
    MoveTowards(cloneRival_2.get(), botlaneCurrentPos, step);
    if (ranTheme == 0 && laneNumber && !IsExitOnScreen) {
        MoveTowards(laneNumber.get(), laneNumberExitpointPos, step);
        if (laneNumber->transform()->position().x <= laneNumberExitpointPos.x) {
            laneNumber->SetActive(false);
            IsExitOnScreen = true;
        }
    }
    RunStart();
    // After a correct answer the target lies ahead by distance, so a question waits until the
    // player has caught up. Clearing startQuestion keeps DisplayQuestion from running again on the
    // next frame.
    if (cloneCharacter && cloneCharacter->transform()->position().x >= playerCurrentPos.x && startQuestion) {
        startQuestion = false;
        DisplayQuestion();
    }
}

// Stage1 calls this on each frame; runStarted_ lets the body run once, after IsRunStage is set.
void QTGGameManager::RunStart() {
    if (!IsRunStage || runStarted_) return;
    runStarted_ = true;
    if (!RacingTheme()) {
        StartCoroutine(QuizToGoal::Delayed(kRunDelay, [this] {
            if (qtgPlayerManager) qtgPlayerManager->Run();
            SetRun(cloneRival_1.get(), true);
            SetRun(cloneRival_2.get(), true);
        }));
        return;
    }
    for (const auto& racer : {cloneCharacter, cloneRival_1, cloneRival_2}) StartCar(racer.get());
    StartCoroutine(QuizToGoal::Delayed(kRunDelay, [this] {
        if (qtgPlayerManager) qtgPlayerManager->Idle();
        PlayState(cloneRival_1.get(), "Idle");
        PlayState(cloneRival_2.get(), "Idle");
    }));
}

void QTGGameManager::PlayMoveForward() {
    if (moveForward) SoundManager::Current().PlaySound(moveForward);
}

// Moves the player's target, not the player. Clearing both flags lets each rival take one more
// step.
void QTGGameManager::Correct() {
    ++scorePlayer;
    playerCurrentPos.x += distance;
    PlayMoveForward();
    rival1Correct = false;
    rival2Correct = false;
}

// The references point at the rival's own flag and target, so one body serves both lanes. A draw
// of 1 only adds a gesture; the step is taken either way.
void QTGGameManager::Step(engine::GameObject* rival, bool& stepped, engine::Vector3& target) {
    if (engine::Random::Range(1, 3) == 1) {
        if (!RacingTheme()) Trigger(rival, "IsAction");
        else {
            PlayState(rival, "Victory");
            // Victory has no transition out, so Idle has to be played by name once the two seconds
            // are over.
            StartCoroutine(
                QuizToGoal::Delayed(kIdleAfterVictory, [this, racer = engine::Ref<engine::GameObject>(rival)] {
                    PlayState(racer.get(), "Idle");
                }));
        }
    }
    PlayMoveForward();
    stepped = true;
    target.x += distance;
}

void QTGGameManager::MoveRival1() {
    if (rival1Correct || curQuestionIndex >= GetMaxQuestion()) return;
    Step(cloneRival_1.get(), rival1Correct, toplaneCurrentPos);
}

// Stops one question earlier than MoveRival1: with 5 questions this rival can step at indexes 0 to
// 3, the other at 0 to 4. It also needs a draw of 1, and the draw is made even when no step can
// follow.
void QTGGameManager::MoveRival2() {
    randomAnswerR2 = engine::Random::Range(1, 4);
    if (rival2Correct || curQuestionIndex >= GetMaxQuestion() - 1 || randomAnswerR2 != 1) return;
    Step(cloneRival_2.get(), rival2Correct, botlaneCurrentPos);
    ++scoreRival2;
}

void QTGGameManager::Stage3() {
    // Done once, or the targets would run away frame by frame. The same shift for all three keeps
    // the gaps between them; a racer still at x -8 heads for -24, far outside the view.
    if (setPosStage3) {
        setPosStage3 = false;
        playerCurrentPos.x -= kStepBack;
        toplaneCurrentPos.x -= kStepBack;
        botlaneCurrentPos.x -= kStepBack;
    }
    const float step = moveSpeed * engine::Time::deltaTime();
    MoveTowards(cloneCharacter.get(), playerCurrentPos, step);
    MoveTowards(cloneRival_1.get(), toplaneCurrentPos, step);
    MoveTowards(cloneRival_2.get(), botlaneCurrentPos, step);
    if (!On(cloneCharacter.get(), playerCurrentPos) || !On(cloneRival_1.get(), toplaneCurrentPos) ||
        !On(cloneRival_2.get(), botlaneCurrentPos))
        return;
    if (finishLine) finishLine->SetActive(true);
    SetupGoy();
    finishedQuestionsStage = false;
    finalStage = true;
    // Tells Stage4 to adjust the rivals' endpoints on its first frame.
    calculate = true;
}

// Names and goals pair up by index, so this order must follow the scene's theme list. A theme name
// that matches none shows no goal.
void QTGGameManager::SetupGoy() {
    const std::string& name = data.theme_name;
    for (std::size_t i = 0; i < goy.size(); ++i) {
        static constexpr const char* kNames[] = {kRaceTrack, kWater, kSand, kRacingTrack};
        if (name == kNames[i] && goy[i]) goy[i]->SetActive(true);
    }
}

// Tests x alone, unlike On, and counts a missing racer as arrived so that the race can still end.
bool QTGGameManager::Arrived(const engine::GameObject* racer, engine::Vector3 endpoint) const {
    return !racer || racer->transform()->position().x >= endpoint.x;
}

// Stage4 calls this on each frame after arrival; struck belongs to one racer and lets its pose
// start once.
void QTGGameManager::EndPose(engine::GameObject* racer, bool lost, bool& struck) {
    if (struck || !racer) return;
    struck = true;
    const bool player = racer == cloneCharacter.get();
    if (!RacingTheme()) {
        TurnIf(racer, kPira, {0.0f, 270.0f, 0.0f});
        if (player) lost ? qtgPlayerManager->Sad() : qtgPlayerManager->VictoryPose();
        else if (lost) Trigger(racer, "IsSad");
        else SetRun(racer, false);
    } else if (player) lost ? qtgPlayerManager->Cry() : qtgPlayerManager->Smile();
    else PlayState(racer, lost ? "Lose" : "Win");
    SetupWheels(racer, 0.0f, 0, false);
}

void QTGGameManager::Stage4() {
    if (calculate) {
        calculate = false;
        // Only a rival strictly ahead of the player is moved up. With scores of 2 for the player,
        // 1 for rival 1 and 3 for rival 2, rival 1 still ends at 0 and rival 2 at 3.
        if (scorePlayer < scoreRival1) toplaneEndpoint.x += kRival1Catch;
        if (scorePlayer < scoreRival2) botlaneEndpoint.x += kRival2Catch;
    }
    const float step = moveSpeed * engine::Time::deltaTime();
    MoveTowards(cloneCharacter.get(), playerEndpoint, step);
    MoveTowards(cloneRival_1.get(), toplaneEndpoint, step);
    MoveTowards(cloneRival_2.get(), botlaneEndpoint, step);
    if (!playerfinish) {
        CZParallax::GlobalSpeed = kDashSpeed;
        // The player or the top rival coming in ends the dash: the scrolling stops and the cheer
        // plays once, while the others keep moving to their ends.
        if (!Arrived(cloneCharacter.get(), playerEndpoint) && !Arrived(cloneRival_1.get(), toplaneEndpoint)) return;
        playerfinish = true;
        CZParallax::GlobalSpeed = 0.0f;
        if (cheer) SoundManager::Current().PlaySound(cheer);
    }
    const bool playerIn = Arrived(cloneCharacter.get(), playerEndpoint);
    const bool rival1In = Arrived(cloneRival_1.get(), toplaneEndpoint);
    const bool rival2In = Arrived(cloneRival_2.get(), botlaneEndpoint);
    // A tie is no loss: with scores 3, 3 and 1, the first two get the winning pose and the third
    // the losing one.
    if (playerIn) EndPose(cloneCharacter.get(), scorePlayer < scoreRival1 || scorePlayer < scoreRival2, playerPosed_);
    if (rival1In) EndPose(cloneRival_1.get(), scoreRival1 < scorePlayer || scoreRival1 < scoreRival2, rival1);
    if (rival2In) EndPose(cloneRival_2.get(), scoreRival2 < scorePlayer || scoreRival2 < scoreRival1, rival2);
    if (!playerIn || !rival1In || !rival2In) return;
    // Cleared before the delay starts, so Update does not enter Stage4 again and GameOver is
    // scheduled once.
    finalStage = false;
    StartCoroutine(QuizToGoal::Delayed(kGameOverDelay, [this] {
        FixAnimationRotate();
        for (const auto& rival : {cloneRival_1, cloneRival_2}) {
            SetRun(rival.get(), false);
            PlayState(rival.get(), "Bye");
        }
        if (qtgPlayerManager) {
            qtgPlayerManager->Run();
            qtgPlayerManager->VictoryPose();
        }
        GameOver();
    }));
}

void QTGGameManager::FixAnimationRotate() {
    for (const auto& racer : {cloneCharacter, cloneRival_1, cloneRival_2}) {
        TurnIf(racer.get(), kDovo, {0.0f, 180.0f, 0.0f});
        TurnIf(racer.get(), kPira, {0.0f, 270.0f, 0.0f});
    }
}
