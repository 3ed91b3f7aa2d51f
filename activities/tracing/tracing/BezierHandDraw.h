#pragma once
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventInterfaces.h"

#include <vector>

namespace engine {
class LineRenderer;
class RectTransform;
class UILineRenderer;
} // namespace engine
class BezierDrawer;
class BezierTutorial;

// Judges the drag of the curve tracing game: the finger's advance along the
// current segment of the sampled lines (its distance from the path does not
// count) moves the handle and the progress line, passing at most one point
// per drag event, line by line; the traced line grows by the points reached.
class BezierHandDraw : public engine::MonoBehaviour,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    engine::Ref<engine::RectTransform> _uiDrag; // the handle, its arrow pointing up
    engine::ObjectTemplate _drawLineTemp;       // a traced line: a thick line
    engine::Ref<BezierDrawer> _drawer;          // parent and look of the traced lines
    engine::Ref<BezierTutorial> _tutorial;
    engine::Ref<engine::LineRenderer> _lineRenderer; // the own object's when not set

    engine::Event<> OnNextPoint;
    engine::Event<> OnEndLine;
    engine::Event<> OnFinish;
    engine::Event<> OnDragingStep;

    std::vector<std::vector<engine::Vector3>> _lines;
    int _lineIndex = 0;
    int _pointIndex = 0;
    engine::Ref<engine::UILineRenderer> _activeLine;
    bool _isDragable = true;
    bool _isFinishDraw = false;
    bool _isContinueDrawLine = false;
    engine::Vector3 _lastDragPosition;
    float _dragingSquare = 0.0f;

    void Init(std::vector<std::vector<engine::Vector3>> lines);
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;

    void StartDrawLine(int line);
    // Ends the current line; true when it was the last one.
    bool checkEndDraw();
    void SetFinishedDraw();
    void CheckDragingStep(engine::Vector3 point);
    void RotateArrowToNextPoint();
    engine::UILineRenderer* CreateDrawLine();

protected:
    void Awake() override;
    void Update() override;

private:
    const std::vector<engine::Vector3>& Line() const { return _lines[static_cast<std::size_t>(_lineIndex)]; }
    engine::Vector3 PointAt(int index) const { return Line()[static_cast<std::size_t>(index)]; }
    void MoveHandle(engine::Vector3 world);
    void StartTutorial();
};
