/*
 * Follows the finger along the sampled lines and reports progress through events. Init sets the
 * lines and resets the state; OnBeginDrag opens a traced line or resumes one, OnDrag projects the
 * touch on the current segment, and OnEndDrag marks an unfinished line for resuming. _lineIndex
 * and _pointIndex name the start of the current segment, and both Line and PointAt rely on them
 * being in range. Finished segments are stored in _activeLine, while _lineRenderer shows just the
 * one in progress.
 */
#include "activities/tracing/tracing/BezierHandDraw.h"
#include "activities/tracing/tracing/BezierDrawer.h"
#include "activities/tracing/tracing/BezierTutorial.h"
#include "activities/tracing/tracing/TraciingRTExtendsion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/media/components/LineRenderer.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILineRenderer.h"

#include <cmath>
#include <limits>

namespace {

// A drag step: summed squared distances of this much, within float rounding.
constexpr float kDragStep = 0.05f;
constexpr float kDragStepRounding = 1e-6f;

engine::Vector2 Flat(engine::Vector3 point) { return {point.x, point.y}; }

} // namespace

void BezierHandDraw::Awake() {
    if (!_lineRenderer) _lineRenderer = GetComponent<engine::LineRenderer>();
    if (_lineRenderer) _lineRenderer->enabled(false);
}

void BezierHandDraw::Init(std::vector<std::vector<engine::Vector3>> lines) {
    _lines = std::move(lines);
    _lineIndex = 0;
    _pointIndex = 0;
    _isDragable = true;
    _isFinishDraw = false;
    _isContinueDrawLine = false;
    _dragingSquare = 0.0f;
    _activeLine = nullptr;
    // Line() indexes _lines, so the outer list must be tested first. When the first line is empty
    // the handle is hidden and no tutorial starts.
    const bool shown = !_lines.empty() && !Line().empty();
    if (_uiDrag) _uiDrag->gameObject()->SetActive(shown);
    if (!shown) return;
    MoveHandle(PointAt(0));
    _lastDragPosition = PointAt(0);
    RotateArrowToNextPoint();
    StartTutorial();
}

void BezierHandDraw::StartTutorial() {
    if (_tutorial) _tutorial->Init(Line());
}

void BezierHandDraw::MoveHandle(engine::Vector3 world) {
    if (!_uiDrag) return;
    const engine::Vector2 screen = TraciingRTExtendsion::WorldToScreen(world);
    _uiDrag->position({screen.x, screen.y, 0.0f});
}

void BezierHandDraw::RotateArrowToNextPoint() {
    if (!_uiDrag || _lines.empty() || _pointIndex + 1 >= static_cast<int>(Line().size())) return;
    const engine::Vector3 from = PointAt(_pointIndex);
    const engine::Vector3 to = PointAt(_pointIndex + 1);
    // The arrow points up at rotation 0, hence the 90 taken off: a next point straight above gives
    // 90 - 90 = 0, one to the right gives 0 - 90 = -90, a clockwise quarter turn.
    const float degrees = std::atan2(to.y - from.y, to.x - from.x) * engine::Mathf::Rad2Deg - 90.0f;
    _uiDrag->rotation(engine::Quaternion::Euler(0.0f, 0.0f, degrees));
}

void BezierHandDraw::OnBeginDrag(engine::PointerEventData&) {
    if (_isFinishDraw || _lines.empty()) return;
    // Allows dragging again after checkEndDraw switched it off, so each new line needs a new
    // press.
    _isDragable = true;
    if (_tutorial) _tutorial->Stop();
    StartDrawLine(_lineIndex);
    RotateArrowToNextPoint();
}

void BezierHandDraw::StartDrawLine(int line) {
    _lineIndex = line;
    // A resumed line keeps its points and indexes; without this return, lifting the finger would
    // restart the trace from the first point.
    if (_isContinueDrawLine || Line().empty()) return;
    _pointIndex = 0;
    const engine::Vector3 first = PointAt(0);
    _activeLine = CreateDrawLine();
    if (_activeLine) _activeLine->Points({Flat(first)});
    _lastDragPosition = first;
    if (_lineRenderer) {
        _lineRenderer->enabled(true);
        if (_activeLine) {
            // Width and colour are taken from the traced line, so the segment in progress looks
            // like its continuation.
            _lineRenderer->startWidth(_activeLine->LineThickness());
            _lineRenderer->endWidth(_activeLine->LineThickness());
            _lineRenderer->startColor(_activeLine->color());
            _lineRenderer->endColor(_activeLine->color());
        }
        // Both ends start on the first point, giving no visible length until OnDrag moves the
        // second.
        _lineRenderer->positionCount(2);
        _lineRenderer->SetPosition(0, first);
        _lineRenderer->SetPosition(1, first);
    }
    MoveHandle(first);
    RotateArrowToNextPoint();
}

engine::UILineRenderer* BezierHandDraw::CreateDrawLine() {
    engine::GameObject* created =
        engine::Object::Instantiate(_drawLineTemp, _drawer ? _drawer->transform() : transform());
    if (!created) return nullptr;
    created->name(BezierDrawer::FRONT_LINE);
    created->SetActive(true);
    auto* line = created->GetComponent<engine::UILineRenderer>();
    if (line && _drawer) BezierDrawer::Style(*line, _drawer->frontLook, _drawer->color);
    return line;
}

void BezierHandDraw::OnDrag(engine::PointerEventData& eventData) {
    if (!_isDragable || _isFinishDraw || _lines.empty() || Line().empty()) return;
    // The event that reaches the last point only advances the index; the line is closed by the
    // next drag event.
    if (_pointIndex + 1 >= static_cast<int>(Line().size())) {
        if (checkEndDraw()) SetFinishedDraw();
        return;
    }
    const engine::Vector3 p = PointAt(_pointIndex);
    const engine::Vector3 n = PointAt(_pointIndex + 1);
    engine::Vector3 touch = TraciingRTExtendsion::ScreenToWorld(eventData.position());
    touch.z = 0.0f;
    const engine::Vector3 d = n - p;
    const engine::Vector3 toTouch = touch - p;
    const float length = d.sqrMagnitude();
    // Projects the touch on the segment: from (0, 0) to (2, 0) with a touch at (1, 3), the dot
    // product 2 over the squared length 4 gives (1, 0). Two equal points would divide by zero;
    // they give a zero projection instead, which passes the length test below and moves on to the
    // next point.
    engine::Vector3 proj = length < std::numeric_limits<float>::min() ? engine::Vector3{}
                                                                      : d * (engine::Vector3::Dot(toTouch, d) / length);
    // A touch behind the segment's start is ignored, so points already reached are not undone;
    // within the segment the handle can still move back.
    if (engine::Vector3::Dot(d, proj) < 0.0f) return;
    if (proj.sqrMagnitude() >= length) {
        if (_activeLine) {
            std::vector<engine::Vector2> points = _activeLine->Points();
            points.push_back(Flat(n));
            _activeLine->Points(std::move(points));
        }
        ++_pointIndex;
        OnNextPoint.Invoke();
        RotateArrowToNextPoint();
        _lastDragPosition = n;
        // Limits the handle to the point reached, however far ahead the finger is. p is still the
        // old start, so the progress line covers the whole segment until the next event.
        proj = d;
    }
    const engine::Vector3 reached = p + proj;
    if (_lineRenderer) {
        _lineRenderer->SetPosition(0, p);
        _lineRenderer->SetPosition(1, reached);
    }
    MoveHandle(reached);
    CheckDragingStep(reached);
}

bool BezierHandDraw::checkEndDraw() {
    if (_lineRenderer) _lineRenderer->enabled(false);
    if (_lineIndex + 1 >= static_cast<int>(_lines.size())) return true;
    // Raised before the index moves, so listeners still see the finished line as current.
    OnEndLine.Invoke();
    _isDragable = false;
    // Makes the next OnBeginDrag open a new traced line instead of adding to the finished one.
    _isContinueDrawLine = false;
    ++_lineIndex;
    _pointIndex = 0;
    if (!Line().empty()) MoveHandle(PointAt(0));
    StartTutorial();
    RotateArrowToNextPoint();
    return false;
}

void BezierHandDraw::SetFinishedDraw() {
    _isDragable = false;
    _isFinishDraw = true;
    if (_uiDrag) _uiDrag->gameObject()->SetActive(false);
    // Raised last, so a listener that calls Init does not have its fresh state overwritten here.
    OnFinish.Invoke();
}

void BezierHandDraw::OnEndDrag(engine::PointerEventData&) {
    // After a line was completed in this drag _isDragable is false, so the flag stays off and the
    // next line begins at its first point.
    if (_isDragable) _isContinueDrawLine = true;
}

void BezierHandDraw::CheckDragingStep(engine::Vector3 point) {
    _dragingSquare += (point - _lastDragPosition).sqrMagnitude();
    _lastDragPosition = point;
    if (_dragingSquare + kDragStepRounding < kDragStep) return;
    // The excess is carried over: two moves of 0.2 add 0.04 each, the sum 0.08 raises one step and
    // 0.03 remains. At most one step is raised per call.
    _dragingSquare -= kDragStep;
    OnDragingStep.Invoke();
}

void BezierHandDraw::Update() {
    if (_activeLine) _activeLine->SetVerticesDirty();
}
