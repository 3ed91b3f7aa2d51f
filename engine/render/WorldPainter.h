#pragma once
#include "engine/render/Rasterizer.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Camera;
class FrameBuffer;
class Light;
class LineRenderer;
class MeshBoundsRenderer;
class ParticleSystem;
class ScreenProjection;
class SpriteRenderer;

// Draws what a camera sees of the world: meshes as flat-shaded triangles with a depth
// buffer (a renderer without a mesh as the box of its bounds), lit by the scene's
// directional light when it has one, then sprite renderers
// (flipped and tinted), line renderers and particles (their texture sheet's first
// sprite, else white quads) in the order the caller sorts them.
class WorldPainter {
public:
    explicit WorldPainter(FrameBuffer& target) : target_(target), rasterizer_(target) {}

    // The camera's clear: its background colour (solid colour and skybox), the depth
    // only, or nothing; within its pixel rectangle.
    void Clear(const Camera& camera);
    void DrawMesh(const MeshBoundsRenderer& renderer, const Camera& camera, const ScreenProjection& projection,
                  const Light* light);
    void DrawSprite(const SpriteRenderer& sprite, const ScreenProjection& projection, const ClipArea& clip);
    void DrawLine(const LineRenderer& line, const ScreenProjection& projection, const ClipArea& clip);
    void DrawParticles(const ParticleSystem& system, const ScreenProjection& projection, const ClipArea& clip);

    // The camera's pixel rectangle as a clip area.
    static ClipArea ViewOf(const Camera& camera);

private:
    // A particle system's quads on the screen as a draw made them, with a key of what they
    // were made from (the particles' version, the projection and the sheet's picture).
    struct Quads {
        uint64_t inputs = 0;
        uint64_t draw = 0;
        std::vector<RenderVertex> triangles;
        uint64_t trianglesKey = 0;
    };

    FrameBuffer& target_;
    Rasterizer rasterizer_;
    std::vector<RenderVertex> triangles_;
    // The particle systems' quads, made again only once their key moves; those of a system
    // not drawn for a while are let go.
    std::unordered_map<const ParticleSystem*, Quads> quads_;
    uint64_t particleDraws_ = 0;
};

} // namespace engine
