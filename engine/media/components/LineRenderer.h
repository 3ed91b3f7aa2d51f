#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/graphics/Renderer.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// A polyline of points with a width and colour running from its start to its end, as data.
// The points are world positions, or positions in the object's own space when useWorldSpace
// is off. Every setter tells that the line's look changed.
class LineRenderer : public Renderer {
public:
    int32_t positionCount() const { return static_cast<int32_t>(positions_.size()); }
    // Growing adds points at the origin; shrinking drops the last ones.
    void positionCount(int32_t value);
    // Out-of-range indexes are ignored (GetPosition gives zero).
    void SetPosition(int32_t index, Vector3 position);
    Vector3 GetPosition(int32_t index) const;
    // Sets the points and their count.
    void SetPositions(std::span<const Vector3> positions);
    const std::vector<Vector3>& GetPositions() const { return positions_; }

    // The box around the points, grown on every side by half the widest width, in the
    // points' space (a local box is then transformed to the world). Without points, the
    // plain renderer's point.
    Bounds bounds() const override;

    float startWidth() const { return startWidth_; }
    void startWidth(float value) { Announce(startWidth_, value); }
    float endWidth() const { return endWidth_; }
    void endWidth(float value) { Announce(endWidth_, value); }
    float widthMultiplier() const { return widthMultiplier_; }
    void widthMultiplier(float value) { Announce(widthMultiplier_, value); }
    Color startColor() const { return startColor_; }
    void startColor(Color value) { Announce(startColor_, value); }
    Color endColor() const { return endColor_; }
    void endColor(Color value) { Announce(endColor_, value); }
    bool useWorldSpace() const { return useWorldSpace_; }
    void useWorldSpace(bool value) { Announce(useWorldSpace_, value); }
    bool loop() const { return loop_; }
    void loop(bool value) { Announce(loop_, value); }

private:
    std::vector<Vector3> positions_;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    float widthMultiplier_ = 1.0f;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
    bool useWorldSpace_ = true;
    bool loop_ = false;
};

} // namespace engine
