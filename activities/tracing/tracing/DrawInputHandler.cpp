/*
 * Lays out a letter's dots, waits for its picture and question sound, then turns a held pointer
 * into progress from dot to dot. Init leads to LoadLocalResources and, once both ready flags are
 * set, to BeginTracing, MappingAlphabet and CreateNewLine. FixedUpdate then takes the first dot by
 * touch and Update moves distanceRatio along each further segment, with CheckDotStep and
 * RemoveLastestPosition stepping DotIndex up and down. DotIndex is the dot aimed at; lineRenderer
 * holds the points already reached, and MLineRenderer is a two-point band from the last reached
 * dot to the tip.
 */
#include "activities/tracing/tracing/DrawInputHandler.h"
#include "activities/tracing/tracing/TraciingRTExtendsion.h"
#include "activities/tracing/tracing/TracingToolsSetting.h"

#include "activities/frame/ActivityFrame.h"

#include "learning/Effect2DManager.h"
#include "learning/rewards/HomeButton.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/storage/DownloadFuntion.h"

#include "foundation/files/Services.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UiBuild.h"

#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Mathf.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/LineRenderer.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace {

// Media of a letter are fetched with many tries: the letter waits for them.
constexpr int kMediaTries = 60;
constexpr int kMediaTimeOut = 15;
// "Zero" and "equal" positions: squared distances below this.
constexpr double kSamePoint = 1e-10;
// Shares of the segment between two dots. A dot counts as reached above 0.9.
constexpr double kReached = 0.9;
// The next segment starts a little above 0, so a slight backward move does not undo the dot just
// reached: with dots 200 pixels apart the pointer must go back more than 10.
constexpr double kAfterReach = 0.05;
// Below kReached, so a dot just given up is not taken again at once: over 200 pixels it takes more
// than 20 forward to get from 0.8 past 0.9.
constexpr double kAfterStepBack = 0.8;

float Distance(engine::Vector2 a, engine::Vector2 b) { return (a - b).magnitude(); }
bool IsZero(engine::Vector2 v) { return static_cast<double>(v.sqrMagnitude()) < kSamePoint; }

void LoadClip(const std::string& address, std::function<void(std::shared_ptr<engine::AudioClip>)> done) {
    Quor::Services::LoadAudioClipParseTypeAsync(address, kMediaTries, kMediaTimeOut, std::move(done));
}

void PlayNamed(const std::string& key) {
    if (auto* sounds = SoundManager::Instance()) sounds->PlaySound(key);
}

void PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
    if (auto* sounds = SoundManager::Instance(); sounds && clip) sounds->PlaySound(clip);
}

// Null both when no object has the name and when the object lacks the component.
template <typename T>
T* FoundByName(const char* name) {
    engine::GameObject* found = engine::GameObject::Find(name);
    return found ? found->GetComponent<T>() : nullptr;
}

} // namespace

// Takes the letters of a game and starts loading the first one. An empty list returns before
// anything is changed.
void DrawInputHandler::Init(std::vector<TracingGameData> letters) {
    if (letters.empty()) return;
    GameData = std::move(letters);
    alphabetIndex = 0;
    finishParticle = FoundByName<engine::ParticleSystem>("FinishParticle");
    finishImg = FoundByName<engine::SpriteRenderer>("FinishImage");
    if (!Letter().SimpleImage.empty()) GuideImage = FoundByName<engine::SpriteRenderer>("ImgHolder");
    // The node sound and the music are the first letter's for the whole game.
    if (!Letter().node_sound_uri.empty())
        LoadClip(Letter().node_sound_uri, engine::BindTo(this, [this](std::shared_ptr<engine::AudioClip> clip) {
                     nodeSound = std::move(clip);
                 }));
    if (!Letter().bgm_uri.empty())
        LoadClip(Letter().bgm_uri, engine::BindTo(this, [](std::shared_ptr<engine::AudioClip> clip) {
                     if (clip && SoundManager::Instance()) SoundManager::Instance()->PlayMusic(clip, 1.0f, true);
                 }));
    lineTemp.clear();
    LoadLocalResources();
    // CheckDotStep puts DotIndex back to 0 before it raises this event, so the guide index
    // restarts at the new stroke's first dot.
    OnLineFinish.Add(this, [this] { GuideDotIndex = DotIndex; });
    const auto width = static_cast<float>(engine::Screen::width());
    // The settings are percentages of the screen width: a setting of 5 on a screen 1920 pixels
    // wide gives 96 pixels.
    closeValue = closeValueSetting * width / 100.0f;
    fingerValue = fingerValueSetting * width / 100.0f;
}

// Null when no stroke is open or the index is outside it. Callers lean on this: DotIndex may be
// passed without a range check as long as the result is tested.
engine::GameObject* DrawInputHandler::DotAt(int index) const {
    if (!StrokeOpen() || index < 0 || index >= DotCount()) return nullptr;
    return Stroke().DotPosition[static_cast<std::size_t>(index)].get();
}

// A missing dot gives (0, 0), which looks like a real position, so test DotAt first where the
// difference matters.
engine::Vector2 DrawInputHandler::DotScreen(int index) const {
    engine::GameObject* dot = DotAt(index);
    return dot ? TraciingRTExtendsion::ScreenPosition(*dot->transform()) : engine::Vector2{};
}

engine::Vector2 DrawInputHandler::BandTipScreen() const {
    return MLineRenderer ? TraciingRTExtendsion::WorldToScreen(MLineRenderer->GetPosition(1)) : engine::Vector2{};
}

// Touches take precedence over the mouse. A first touch that has ended or been cancelled counts as
// released at once, without the mouse button being asked.
std::optional<engine::Vector2> DrawInputHandler::HeldPointer() {
    if (engine::Input::touchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled)
            return std::nullopt;
        return touch.position;
    }
    if (!engine::Input::GetMouseButton(0)) return std::nullopt;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    return engine::Vector2{mouse.x, mouse.y};
}

void DrawInputHandler::LoadLocalResources() {
    const TracingGameData& letter = Letter();
    question_ac = nullptr;
    finishAudio = nullptr;
    // Both flags and the old clips are cleared before any load starts, since a load with an empty
    // address sets its flag right away and a later reset would leave the letter waiting.
    isQuestionReady = false;
    isImageReady = false;
    // Dots that cannot be parsed become an empty set of strokes, so the letter object is still
    // made but has no children.
    CreateByWorldPosition(TracingContent::ParseLineDot(letter.lineDot).value_or(TracingContent::Strokes{}));
    // The kind of letter decides what is waited for: "image" has no question sound and "sound" has
    // no picture, so the flag of the unused part is set up front. Any other type waits for both.
    if (letter.type == "image") {
        isQuestionReady = true;
        LoadImage(letter.SimpleImage, letter.finish_image_uri);
    } else if (letter.type == "sound") {
        isImageReady = true;
        LoadSound(letter.question_uri);
    } else {
        LoadImage(letter.SimpleImage, letter.finish_image_uri);
        LoadSound(letter.question_uri);
    }
    isShowFinishContent = letter.is_popup;
    // The finish sound is not part of the wait: tracing can begin before it arrives, and a failed
    // load leaves finishAudio null.
    if (letter.finish_audio_uri.find("http") != std::string::npos)
        LoadClip(letter.finish_audio_uri, engine::BindTo(this, [this](std::shared_ptr<engine::AudioClip> clip) {
                     if (clip) finishAudio = std::move(clip);
                 }));
    StartCoroutine(ActivityFrame::When(engine::BindTo(this, [this] { return isQuestionReady && isImageReady; }),
                                       engine::BindTo(this, [this] { BeginTracing(); })));
}

// Builds one parent object per stroke with its dots as children, the tree that MappingAlphabet
// later reads. Without tools or a target nothing is built and letterObject keeps its value.
void DrawInputHandler::CreateByWorldPosition(const TracingContent::Strokes& strokes) {
    if (!tools || !tools->CreateTarget) return;
    engine::RectTransform* letter = QuorUI::MakeRect(tools->TracingName, tools->CreateTarget.get(), QuorUI::Fill());
    letter->localScale({1.0f, 1.0f, 1.0f});
    letter->anchoredPosition({0.0f, 0.0f});
    letterObject = letter->gameObject();
    for (const auto& dots : strokes) {
        engine::GameObject* stroke = engine::Object::Instantiate(tools->dotParentPrefab, letter);
        if (!stroke) continue;
        for (const TracingContent::Dot& at : dots) {
            engine::GameObject* dot = engine::Object::Instantiate(tools->dotPrefab, stroke->transform());
            if (!dot) continue;
            // The content gives world positions, but the dots are placed in screen pixels, the
            // same space as the pointer they are compared with.
            const engine::Vector2 screen = TraciingRTExtendsion::WorldToScreen({at.x, at.y, 0.0f});
            dot->transform()->position({screen.x, screen.y, 0.0f});
            dot->transform()->rotation(engine::Quaternion::identity());
        }
    }
}

// Loads the guide picture and the finish picture. With no finish address the start picture serves
// as both; with no start address the guide is made transparent and neither is loaded.
void DrawInputHandler::LoadImage(const std::string& start, const std::string& finish) {
    if (start.empty()) {
        if (GuideImage) GuideImage->color({0.0f, 0.0f, 0.0f, 0.0f});
        isImageReady = true;
        return;
    }
    const bool finishReusesStart = finish.empty();
    DownloadFuntion::Instance()->LoadSprite(
        start, engine::BindTo(this, [this, finishReusesStart](std::shared_ptr<engine::Sprite> sprite) {
            if (sprite && GuideImage) {
                GuideImage->sprite(sprite);
                GuideImage->color(engine::Color::white());
            }
            if (sprite && finishReusesStart && finishImg) {
                finishImg->sprite(sprite);
                finishImg->color(engine::Color::white());
            }
            // Set even when the download gave no picture, so a failed load cannot hold the letter
            // back. The finish picture does not touch this flag.
            isImageReady = true;
        }));
    if (finishReusesStart) return;
    DownloadFuntion::Instance()->LoadSprite(finish,
                                            engine::BindTo(this, [this](std::shared_ptr<engine::Sprite> sprite) {
                                                if (!sprite || !finishImg) return;
                                                finishImg->sprite(sprite);
                                                finishImg->color(engine::Color::white());
                                            }));
}

// An empty address or a failed load still marks the question as ready; question_ac then stays null
// and BeginTracing allows dragging at once.
void DrawInputHandler::LoadSound(const std::string& address) {
    if (address.empty()) {
        isQuestionReady = true;
        return;
    }
    LoadClip(address, engine::BindTo(this, [this](std::shared_ptr<engine::AudioClip> clip) {
                 if (clip) question_ac = std::move(clip);
                 isQuestionReady = true;
             }));
}

void DrawInputHandler::BeginTracing() {
    if (question_ac) {
        PlayClip(question_ac);
        // Dragging waits for the question to be heard out: a clip of 3.2 seconds keeps Update and
        // FixedUpdate from reacting for that long.
        StartCoroutine(ActivityFrame::After(question_ac->length(), engine::BindTo(this, [this] { isCanDrag = true; })));
    } else {
        isCanDrag = true;
    }
    // These are the drawn strokes of the previous letter, collected by CreateNewLine.
    for (const auto& line : lineTemp)
        if (line) engine::Object::Destroy(line.get());
    lineTemp.clear();
    // Has to come before CreateNewLine, which opens a stroke from the LineList filled here.
    if (letterObject) MappingAlphabet(*letterObject);
    CreateNewLine();
    if (auto* loading = LoadingSceneManager::Instance()) loading->Hide();
    if (auto* home = engine::Object::FindObjectOfType<HomeButton>()) home->Show();
}

// Rebuilds LineList from the object tree. Tagged children are counted first and then that many are
// taken from the front, so the stroke parents must be the leading children of the letter.
void DrawInputHandler::MappingAlphabet(engine::GameObject& letter) {
    LineList.clear();
    engine::Transform* root = letter.transform();
    int strokes = 0;
    for (engine::Transform* child : root->children()) strokes += child->gameObject()->CompareTag("ParentDot");
    for (int i = 0; i < strokes && i < root->childCount(); ++i) {
        engine::Transform* stroke = root->GetChild(i);
        LinePoints line;
        line.Parent = stroke->gameObject();
        for (engine::Transform* dot : stroke->children()) {
            line.DotPosition.emplace_back(dot->gameObject());
            if (auto* image = dot->gameObject()->GetComponent<engine::Image>()) image->enabled(false);
            // The size is 1 just after the first dot was added, so that dot starts active and the
            // rest are off until CheckDotStep reaches for them. Their images are disabled either
            // way.
            dot->gameObject()->SetActive(line.DotPosition.size() == 1);
        }
        stroke->gameObject()->SetActive(i == 0);
        LineList.push_back(std::move(line));
    }
}

// Moves on to the next stroke and gives it a fresh line, hints and arrow. LineIndex is raised
// before the check, so on entry it must stand one before the stroke to open.
void DrawInputHandler::CreateNewLine() {
    ++LineIndex;
    if (!StrokeOpen()) return;
    if (engine::GameObject* line = engine::Object::Instantiate(LineRendererTemp, transform())) {
        lineRenderer = line->GetComponent<engine::LineRenderer>();
        if (lineRenderer) lineRenderer->positionCount(0);
        lineTemp.emplace_back(line);
    }
    Effect2DManager* effect = effects ? effects.get() : Effect2DManager::Instance();
    engine::Transform* hintParent = tools && tools->CreateTarget ? tools->CreateTarget.get() : transform();
    if (effect && effect->Effect2D.contains(EffectKey::DotHighLight)) {
        // The highlight and the finger are made anew for each stroke, so the old ones are
        // destroyed first or they would pile up.
        if (guideTrans) engine::Object::Destroy(guideTrans.get());
        guideTrans = engine::Object::Instantiate(effect->GetEffect2D(EffectKey::DotHighLight), hintParent);
        if (guideTrans && DotAt(DotIndex)) guideTrans->transform()->position(DotAt(DotIndex)->transform()->position());
    }
    if (effect && effect->Effect2D.contains(EffectKey::FingerHint)) {
        if (HintObj) engine::Object::Destroy(HintObj.get());
        HintObj = engine::Object::Instantiate(effect->GetEffect2D(EffectKey::FingerHint), hintParent);
        HintRect = HintObj ? HintObj->GetComponent<engine::RectTransform>() : nullptr;
        HintAnim = HintObj ? HintObj->GetComponent<engine::Animator>() : nullptr;
        // A normalized time of 1 puts the state at its end, so the finger does not play its motion
        // when it is created.
        if (HintAnim) HintAnim->Play("PuffFinger 0", 0, 1.0f);
    }
    // Unlike the stroke's own line, the band is created once and reused; Tracing moves its two
    // ends to the new stroke.
    if (!MLineRenderer) {
        if (engine::GameObject* band = engine::Object::Instantiate(LineRendererTemp, transform())) {
            MLineRenderer = band->GetComponent<engine::LineRenderer>();
            if (MLineRenderer) MLineRenderer->positionCount(2);
        }
    }
    isAlphabetRdy = true;
    Tracing();
    ScheduleGuide();
    if (guideArrow) {
        // Read after Tracing has placed the band, because the arrow starts at the band's tip.
        const engine::Vector2 tip = BandTipScreen();
        guideArrow->position({tip.x, tip.y, 0.0f});
        guideArrow->gameObject()->SetActive(true);
        TurnArrowTo(DotScreen(1));
    }
}

// Lays the band from the last reached dot to the held pointer, or to the same dot when nothing is
// dragged, which gives it no length. With DotIndex 3 it starts at dot 2; with DotIndex 0 it starts
// at dot 0.
void DrawInputHandler::Tracing() {
    if (!StrokeOpen() || !MLineRenderer) return;
    const engine::Vector2 start = DotScreen(DotIndex >= 1 ? DotIndex - 1 : DotIndex);
    const std::optional<engine::Vector2> held = HeldPointer();
    const engine::Vector2 end = isMouseDown && held ? *held : start;
    MLineRenderer->SetPosition(0, TraciingRTExtendsion::ScreenToWorld(start));
    MLineRenderer->SetPosition(1, TraciingRTExtendsion::ScreenToWorld(end));
}

void DrawInputHandler::TurnArrowTo(engine::Vector2 target) {
    if (!guideArrow) return;
    const engine::Vector3 arrow = guideArrow->position();
    // The angle is measured from the positive x axis: a target 100 to the right and 100 above
    // gives 45 degrees, so an unturned arrow points right.
    const float degrees = std::atan2(target.y - arrow.y, target.x - arrow.x) * engine::Mathf::Rad2Deg;
    guideArrow->rotation(engine::Quaternion::Euler(0.0f, 0.0f, degrees));
}

void DrawInputHandler::Update() {
    if (!isCanDrag || isGameFinish || !StrokeOpen() || !MLineRenderer) return;
    const std::optional<engine::Vector2> held = HeldPointer();
    if (!held) return;
    const float fromTip = Distance(*held, BandTipScreen());
    // Two limits keep the grip steady. With closeValue 96 and fingerValue 192, a pointer 80 pixels
    // from the tip takes hold, one at 150 changes nothing and one at 200 lets go.
    if (fromTip < closeValue) {
        isMouseDown = true;
        if (guideTrans) guideTrans->SetActive(false);
    } else if (fromTip > fingerValue) {
        isMouseDown = false;
    }
    CancelGuide();
    // No point yet means the first dot has not been touched; FixedUpdate has to take it before
    // movement counts.
    if (!lineRenderer || lineRenderer->positionCount() == 0) return;
    pos1 = *held;
    CalculatingDirection();
    ProceedLine();
    // Stored last, as the previous position for the next frame's step length.
    pos2 = *held;
}

// Finds dots under the pointer by their colliders. Touch takes just the first dot of a stroke;
// from DotIndex 1 on, dots are reached through distanceRatio, so passing over a later dot does not
// skip ahead.
void DrawInputHandler::FixedUpdate() {
    if (!isCanDrag || isGameFinish || !StrokeOpen()) return;
    const std::optional<engine::Vector2> held = HeldPointer();
    if (!held) return;
    for (engine::Collider2D* collider : engine::Physics2D::OverlapPointAll(*held)) {
        engine::GameObject* hit = collider->gameObject();
        if (!hit->CompareTag("LineDot")) continue;
        if (DotIndex < 1) {
            if (nodeSound) PlayClip(nodeSound);
            else PlayNamed("TouchingDot");
            CheckDotStep(hit);
        }
        GuideDotIndex = DotIndex;
        return;
    }
}

// Compares the pointer's distance to the target dot with that of the last frame: nearer adds
// progress, farther takes it away, equal leaves it.
void DrawInputHandler::CalculatingDirection() {
    if (!isMouseDown) return;
    const float distance = Distance(pos1, DotScreen(DotIndex));
    if (distance < mouseDistanceprev) CalculatingDistanceRatio(1);
    else if (distance > mouseDistanceprev) CalculatingDistanceRatio(-1);
    AdvanceStep();
    // Measured again because AdvanceStep may have changed DotIndex; otherwise the next frame would
    // compare distances to two different dots.
    mouseDistnce = Distance(pos1, DotScreen(DotIndex));
    mouseDistanceprev = mouseDistnce;
}

// Turns the pointer's step into a share of the segment: with dots 200 pixels apart, a move of 20
// changes distanceRatio by 0.1. A zero pos1 or pos2 means no position is known yet, so no step is
// counted.
void DrawInputHandler::CalculatingDistanceRatio(int sign) {
    if (DotIndex < 1 || IsZero(pos1) || IsZero(pos2) || IsZero(pos1 - pos2)) return;
    // A value below 0 lasts for one AdvanceStep. Resetting it here keeps backward moves on the
    // first segment from building up a debt to be worked off.
    if (distanceRatio < 0.0) distanceRatio = 0.0;
    pointDistance = Distance(DotScreen(DotIndex - 1), DotScreen(DotIndex));
    // Two dots on one spot: any move toward the second reaches it.
    mouseRatio = pointDistance > 0.0f ? Distance(pos1, pos2) / pointDistance : 1.0f;
    distanceRatio += sign * static_cast<double>(mouseRatio);
}

// Steps back below 0 and forward above kReached. At DotIndex 1 there is no step back, so the first
// dot stays reached. Stepping back sets the ratio to 0.8, so the forward test cannot pass in the
// same call.
void DrawInputHandler::AdvanceStep() {
    if (distanceRatio < 0.0 && DotIndex >= 2) RemoveLastestPosition();
    if (distanceRatio > kReached) CheckDotStep(DotAt(DotIndex));
    if (DotAt(DotIndex)) TurnArrowTo(DotScreen(DotIndex));
}

// Puts the tip on the straight segment between the dots, not under the pointer: from (100, 0) to
// (300, 0) a ratio of 0.25 gives (150, 0). The ratio is clamped so the tip cannot leave the
// segment.
void DrawInputHandler::ProceedLine() {
    if (DotIndex < 1 || !DotAt(DotIndex) || !MLineRenderer) return;
    const auto t = static_cast<float>(std::clamp(distanceRatio, 0.0, 1.0));
    const engine::Vector2 from = DotScreen(DotIndex - 1);
    const engine::Vector2 tip = from + (DotScreen(DotIndex) - from) * t;
    MLineRenderer->SetPosition(1, TraciingRTExtendsion::ScreenToWorld(tip));
    if (guideArrow) guideArrow->position({tip.x, tip.y, 0.0f});
}

// Makes the target dot a fixed point of the line and moves on to the next dot, stroke or the
// letter's end. A null dot or one that is not the current target is ignored, so callers may pass
// whatever they hit.
void DrawInputHandler::CheckDotStep(engine::GameObject* dot) {
    if (!dot || dot != DotAt(DotIndex) || !lineRenderer) return;
    const engine::Vector3 world = TraciingRTExtendsion::ConvertToWordPosition(*dot->transform());
    const int points = lineRenderer->positionCount();
    // The line grows up to one point more than the stroke has dots; beyond that the last point is
    // overwritten.
    if (points <= DotCount()) lineRenderer->positionCount(points + 1);
    lineRenderer->SetPosition(lineRenderer->positionCount() - 1, world);
    ++DotIndex;
    dot->SetActive(false);
    PlayClip(nodeSound);
    if (DotIndex < DotCount()) {
        DotAt(DotIndex)->SetActive(true);
        if (MLineRenderer) MLineRenderer->SetPosition(0, world);
    } else {
        isMouseDown = false;
        if (Stroke().Parent) Stroke().Parent->SetActive(false);
        // Reset before OnLineFinish and CreateNewLine, which both read it as the new stroke's
        // first dot.
        DotIndex = 0;
        // With three strokes, LineIndex 1 still opens the last one, while LineIndex 2 gives 3 < 3
        // and ends the letter.
        if (LineIndex + 1 < static_cast<int>(LineList.size())) {
            OnLineFinish.Invoke();
            CreateNewLine();
            // Stroke() is now the new stroke, because CreateNewLine raised LineIndex;
            // MappingAlphabet had left its parent inactive.
            if (Stroke().Parent) Stroke().Parent->SetActive(true);
            PlayNamed("TouchingDot");
        } else {
            OnFinishDrag();
            PlayNamed("ChangeAlphabet");
            isAlphabetRdy = false;
            GuideDotIndex = 0;
        }
        Tracing();
    }
    mouseDistanceprev = 0.0f;
    mouseDistnce = 0.0f;
    distanceRatio = kAfterReach;
}

// Gives up the last reached dot. It needs DotIndex of at least 2, which AdvanceStep checks: from
// 3, the point of dot 2 is dropped, dot 2 becomes the target again and the band starts at dot 1.
void DrawInputHandler::RemoveLastestPosition() {
    if (lineRenderer && lineRenderer->positionCount() > 0)
        lineRenderer->positionCount(lineRenderer->positionCount() - 1);
    --DotIndex;
    if (engine::GameObject* target = DotAt(DotIndex)) target->SetActive(true);
    if (MLineRenderer) MLineRenderer->SetPosition(0, TraciingRTExtendsion::ScreenToWorld(DotScreen(DotIndex - 1)));
    distanceRatio = kAfterStepBack;
}

// Forgets the last positions so that the jump from the previous touch is not counted as movement.
// It does not set isMouseDown; Update does that once the pointer is near the tip.
void DrawInputHandler::MouseDown() {
    pos1 = {};
    pos2 = {};
    mouseDistnce = 0.0f;
    mouseDistanceprev = 0.0f;
    HideGuide();
}

void DrawInputHandler::MouseUp() {
    isMouseDown = false;
    pos1 = {};
    pos2 = {};
    mouseDistnce = 0.0f;
    mouseDistanceprev = 0.0f;
    // isAlphabetRdy goes false after the last stroke, so no hint is scheduled for a finished
    // letter.
    if (!isGameFinish && isAlphabetRdy) ScheduleGuide();
}

// Empties the line and aims at the first dot again. Dots are switched on from the front up to the
// first one that was already active: with dots 0 and 1 reached and dot 2 as target, the loop turns
// on 0 and 1 and stops at 2, leaving later dots as they are.
void DrawInputHandler::ResetLine() {
    if (lineRenderer) lineRenderer->positionCount(0);
    DotIndex = 0;
    if (!StrokeOpen()) return;
    for (const auto& dot : Stroke().DotPosition) {
        if (!dot) continue;
        // Read before SetActive, which would otherwise make every dot look active and end the loop
        // at the first.
        const bool shown = dot->activeSelf();
        dot->SetActive(true);
        if (shown) break;
    }
}
