#pragma once
#include "engine/graphics/TextGenerator.h"
#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
}

// Anchor presets, pivot changes and edge positions of UI rectangles. Changing
// the anchors or the pivot through these keeps the rectangle where it is.
struct SetRectFeature {
    static constexpr float upper = 1.0f;
    static constexpr float middle = 0.5f;
    static constexpr float lower = 0.0f;
    static constexpr float right = 1.0f;
    static constexpr float center = 0.5f;
    static constexpr float left = 0.0f;

    // The point of a nine-way preset in the unit square; std::logic_error
    // "Didn't account for <value>" for anything else.
    static engine::Vector2 ToViewportCoords(engine::TextAnchor textAnchor);
    static void ApplyAnchorPreset(engine::RectTransform* rectTransform, engine::TextAnchor presetToApply,
                                  bool alsoSetPivot, bool alsoSetPosition);
    // Sets both anchors and keeps the size.
    static void SetAnchors(engine::RectTransform* rectTransform, engine::Vector2 anchorMin,
                           engine::Vector2 anchorMax);
    // Moves the pivot without moving the rectangle.
    static void SetPivot(engine::RectTransform* rectTransform, engine::Vector2 newPivot);
    static void SetPivot(engine::RectTransform* rectTransform, engine::TextAnchor preset);
    // Puts the rectangle's point anchorPos on the parent's point anchorPos;
    // std::runtime_error when it has no parent rectangle.
    static void PositionRelativeToParent(engine::RectTransform* rectTransform, engine::Vector2 anchorPos);
    static void PositionRelativeToParent(engine::RectTransform* rectTransform, engine::TextAnchor preset);
    static engine::Vector2 GetPositionOnRect(const engine::RectTransform* rectTransform, engine::Vector2 anchorPos,
                                             bool inWorldCoordinates);
    static engine::Vector2 LowerLeftCorner(const engine::RectTransform* rectTransform, bool inWorldCoordinates);
    static float LeftEdgeX(const engine::RectTransform* rectTransform, bool inWorldCoordinates);
    static float RightEdgeX(const engine::RectTransform* rectTransform, bool inWorldCoordinates);
    static float LowerEdgeY(const engine::RectTransform* rectTransform, bool inWorldCoordinates);
    static float UpperEdgeY(const engine::RectTransform* rectTransform, bool inWorldCoordinates);
    static float Width(const engine::RectTransform* rectTransform);
    static float Height(const engine::RectTransform* rectTransform);
};
