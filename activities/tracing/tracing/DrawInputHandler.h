#pragma once
#include "activities/tracing/tracing/LinePoints.h"
#include "activities/tracing/tracing/TracingGameData.h"

#include "foundation/utility/EasingType.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Animator;
class AudioClip;
class LineRenderer;
class ParticleSystem;
class RectTransform;
class SpriteRenderer;
} // namespace engine
class Effect2DManager;
class TracingToolsSetting;

// Shows the letters of the dot tracing game one after another, judges the
// finger from dot to dot along each stroke (all positions in screen pixels),
// draws the reached dots as a polyline with a rubber band and an arrow toward
// the next dot, gives timed finger hints and pops the finish picture up.
class DrawInputHandler : public engine::MonoBehaviour {
public:
    // Scene values.
    float closeValueSetting = 3.0f;  // grab radius, percent of the screen width
    float fingerValueSetting = 5.0f; // release radius, percent of the screen width
    float hintTime = 2.0f;
    float finishResizeTime = 1.0f;
    EasingType finishEasing = EasingType::EaseOutCubic;
    engine::Ref<engine::RectTransform> guideArrow;
    engine::ObjectTemplate LineRendererTemp;
    engine::Ref<TracingToolsSetting> tools;
    engine::Ref<Effect2DManager> effects; // the scene's effects when not set

    // State.
    std::vector<TracingGameData> GameData;
    int alphabetIndex = 0;
    int LineIndex = -1;
    int DotIndex = 0;
    double distanceRatio = 0.0;
    float closeValue = 0.0f;
    float fingerValue = 0.0f;
    bool isMouseDown = false;
    bool isCanDrag = false;
    bool isAlphabetRdy = false;
    bool isGameFinish = false;
    bool isQuestionReady = false;
    bool isImageReady = false;
    bool isShowFinishContent = false;
    int GuideDotIndex = 0;
    float hintPerDot = 0.0f;
    std::vector<LinePoints> LineList;
    engine::Ref<engine::GameObject> letterObject;
    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<engine::Ref<engine::GameObject>> lineTemp;
    engine::Ref<engine::LineRenderer> MLineRenderer;
    engine::Ref<engine::GameObject> guideTrans;
    engine::Ref<engine::GameObject> HintObj;
    engine::Ref<engine::RectTransform> HintRect;
    engine::Ref<engine::Animator> HintAnim;
    std::shared_ptr<engine::AudioClip> nodeSound, question_ac, finishAudio;
    engine::Ref<engine::SpriteRenderer> finishImg;
    engine::Ref<engine::ParticleSystem> finishParticle;
    engine::Ref<engine::SpriteRenderer> GuideImage;
    engine::Vector2 pos1, pos2;
    float mouseDistnce = 0.0f;
    float mouseDistanceprev = 0.0f;
    float pointDistance = 0.0f;
    float mouseRatio = 0.0f;

    engine::Event<> OnLineFinish;
    engine::Event<> OnAlphabetFinish;
    engine::Event<> OnGameFinish;

    void Init(std::vector<TracingGameData> letters);
    void MouseDown();
    void MouseUp();
    void ResetLine();
    void ShowHightLight();
    void HideGuide();

    // The current stroke (a stroke is open) and its dot at the index (null outside it).
    const LinePoints& Stroke() const { return LineList[static_cast<std::size_t>(LineIndex)]; }
    engine::GameObject* DotAt(int index) const;

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    const TracingGameData& Letter() const { return GameData[static_cast<std::size_t>(alphabetIndex)]; }
    bool StrokeOpen() const { return LineIndex >= 0 && LineIndex < static_cast<int>(LineList.size()); }
    int DotCount() const { return StrokeOpen() ? static_cast<int>(Stroke().DotPosition.size()) : 0; }
    engine::Vector2 DotScreen(int index) const;
    engine::Vector2 BandTipScreen() const;
    static std::optional<engine::Vector2> HeldPointer();

    void LoadLocalResources();
    void CreateByWorldPosition(const TracingContent::Strokes& strokes);
    void LoadImage(const std::string& start, const std::string& finish);
    void LoadSound(const std::string& address);
    void BeginTracing();
    void MappingAlphabet(engine::GameObject& letter);
    void CreateNewLine();
    void Tracing();
    void TurnArrowTo(engine::Vector2 target);
    void CalculatingDirection();
    void CalculatingDistanceRatio(int sign);
    void AdvanceStep();
    void ProceedLine();
    void CheckDotStep(engine::GameObject* dot);
    void RemoveLastestPosition();
    void ScheduleGuide();
    void CancelGuide();
    void Guide();
    engine::IEnumerator HidingGuide();
    void OnFinishDrag();
    void OnFinishDrawShowImage();

    engine::Coroutine scheduledGuide;
};
