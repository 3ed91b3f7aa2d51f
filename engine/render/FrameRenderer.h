#pragma once
#include "engine/core/FunctionRef.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/KeptLayer.h"
#include "engine/render/WorldPainter.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Light;
class ParticleSystem;
class Transform;

// Draws one frame of the loaded scenes, as they stand, into a frame buffer of the
// screen's size, without a GPU and in the engine's drawing order: the cameras by
// depth, each clearing its view and drawing its meshes (depth-tested), then its
// sprites, lines, particles and the camera and world-space canvases it shows, by
// sorting layer and order; then the overlay canvases by their sorting. The same
// scene gives the same pixels on every run.
//
// The scene is gone over once a frame, by a recording pass that notes each draw's pixels,
// what it draws them from and how (DrawList); the frame is then drawn from that list. A
// frame after the first is drawn again only where it changed: only the areas of the draws
// that are new, changed or gone (where they were and where they are) are cleared and
// drawn, each from the steps of the list that reach it, clipped to it. A frame where
// nothing changed draws nothing, and one where nothing the scenes draw from changed is not
// gone over at all: the renderers, canvases and cameras tell of their changes (ChangeStamp),
// the rest moves versions (Texture::LastChange, LookVersion::LastChange for the meshes and
// materials, ParticleSystem::particlesVersion). What a canvas or a particle system drew in the last
// pass is taken from that pass's list (DrawList::Take) while nothing it draws from changed:
// its projection, the textures,
// the tree and the settings, and for a canvas the change stamps of its objects and those
// above them (Transform::changedBelow, changedHere), for particles their version. So is
// what a camera's clear and meshes drew, and each run of sprites and lines between them and
// the canvases, while their renderers' stamps and those above them stand (and the clear's
// settings, the light's placement, the meshes' and materials' versions). Where a
// later draw paints an upright rectangle over whole with opaque colours, the draws below
// it leave those pixels alone (Occlusion). Where only draws above the frame's first changed one
// changed an area, the pixels of the draws below are copied there from the last time they
// were drawn (KeptLayer) and only the draws above are drawn over them.
class FrameRenderer {
public:
    FrameRenderer() : world_(frame_), canvases_(frame_) {}
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    const FrameBuffer& Render();
    const FrameBuffer& frame() const { return frame_; }
    // The areas the last Render drew: none when nothing changed, the whole frame at first.
    const std::vector<ClipArea>& Redrawn() const { return redrawn_; }
    // How many times Render has gone over the scenes.
    uint64_t Passes() const { return passes_; }
    // How many sections the last pass drew anew, not taken as they were: canvases, particle
    // systems, cameras' clears with their meshes, and runs of sprites and lines.
    std::size_t Repainted() const { return repainted_; }
    // Makes the next Render draw the whole frame.
    void RedrawAll() { drawnBefore_ = false; }
    // The areas of the last Render drawn over the kept pixels of the draws below them (KeptLayer).
    const std::vector<ClipArea>& RedrawnOverKept() const { return kept_.fromKept(); }

private:
    // What the scenes hold that a camera may draw besides canvases, in the order the scenes
    // are gone over, their lights and their cameras (Camera::allCameras): looked for again only
    // once the object tree changed (ChangeStamp::Hierarchy: objects made, destroyed, activated
    // or components switched).
    struct SceneItems {
        enum class Kind : std::uint8_t { Mesh, Renderer, Particles };
        uint64_t stamp = 0;
        std::vector<std::pair<Kind, Component*>> items;
        std::vector<const ParticleSystem*> particles;
        std::vector<const Light*> lights;
        std::vector<Camera*> cameras;
    };
    const SceneItems& Items();
    // A key of the scenes' particle systems' versions (ParticlesKey).
    uint64_t AllParticlesKey();
    // What the scenes' stamps, the textures', meshes' and materials' changes and the particles
    // stood at when a frame was last drawn.
    struct Changes {
        uint64_t scene = 0;
        uint64_t textures = 0;
        uint64_t looks = 0;
        uint64_t particles = 0;
        bool operator==(const Changes&) const = default;
    };
    void DrawScene();
    // Draws a section of the frame from `source` with `draw`, or takes what it drew the last
    // time while the key stands.
    void DrawSection(const void* source, uint64_t key, FunctionRef<void()> draw);
    // Paints the canvas, or takes what it painted the last time while nothing it draws from changed.
    void PaintCanvas(const Canvas& canvas, const ScreenProjection& projection);
    void DrawParticles(const ParticleSystem& particles, const ScreenProjection& projection, const ClipArea& view);
    // A key of what a drawing stands on (see above), with `more`: with the change stamps of the
    // object's subtree, given one.
    uint64_t SectionKey(const Transform* top, const ScreenProjection& projection, uint64_t more) const;
    void DrawCamera(const Camera& camera, const std::vector<const Canvas*>& canvases);

    FrameBuffer frame_;
    DrawList list_;
    // The list of the frame before.
    DrawList last_;
    std::vector<ClipArea> redrawn_;
    Occlusion occlusion_;
    SceneItems items_;
    Changes changes_;
    uint64_t passes_ = 0;
    std::size_t repainted_ = 0;
    KeptLayer kept_;
    bool drawnBefore_ = false;
    WorldPainter world_;
    CanvasPainter canvases_;
};

} // namespace engine
