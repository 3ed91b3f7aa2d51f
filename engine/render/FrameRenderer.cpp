/*
 * Draws the scenes into a frame while repeating as little work as it can. Render compares a few
 * change stamps and, when they are all the same, hands on the last list with nothing to redraw.
 * Otherwise DrawScene runs with the frame recording: cameras by depth, then overlay canvases,
 * split into sections that are taken from the last list when their key is unchanged and painted
 * anew when not. The parts of both lists then give the areas to draw again, and the new list
 * becomes the last. A key must hold whatever its section draws from, or a change would not show.
 */
#include "engine/render/FrameRenderer.h"

#include "engine/app/Screen.h"
#include "engine/core/ChangeStamp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/LookVersion.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/media/Mesh.h"
#include "engine/media/components/Light.h"
#include "engine/media/components/LineRenderer.h"
#include "engine/media/components/MeshRenderer.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"

#include <algorithm>

namespace engine {
namespace {

// What a camera draws after its meshes, in sorting order.
struct Drawn {
    int32_t layer = 0;
    int32_t order = 0;
    // Exactly one of item and canvas is set; the painting loop tests canvas first.
    const Component* item = nullptr;
    const Canvas* canvas = nullptr;
};

// The camera a sorting canvas is drawn by; null for one drawn over everything.
const Camera* CameraOf(const Canvas& canvas) {
    // A nested canvas follows its root's mode; one without a root counts as its own.
    const Canvas* root = canvas.rootCanvas();
    if (!root) root = &canvas;
    switch (root->renderMode()) {
    case RenderMode::ScreenSpaceOverlay: return nullptr;
    // Null when no camera is set, which puts the canvas among the overlays.
    case RenderMode::ScreenSpaceCamera: return root->worldCamera();
    case RenderMode::WorldSpace: return root->worldCamera() ? root->worldCamera() : Camera::main();
    }
    return nullptr;
}

// A layer picks one of the mask's 32 bits: layer 3 tests the bit of value 8. The & 31 keeps the
// shift in range.
bool Sees(const Camera& camera, const Component& component) {
    const GameObject* go = component.gameObject();
    return go->activeInHierarchy() && (camera.cullingMask() & (1 << (go->layer() & 31))) != 0;
}

// Decides whether the black fill can be left out: the Depth and Nothing flags leave old colours
// standing, and a view of half the frame leaves the other half.
bool ClearsWholeFrame(const Camera& camera, const FrameBuffer& frame) {
    const CameraClearFlags flags = camera.clearFlags();
    const ClipArea view = WorldPainter::ViewOf(camera);
    return flags != CameraClearFlags::Depth && flags != CameraClearFlags::Nothing && view.x0 <= 0 && view.y0 <= 0 &&
           view.x1 >= frame.width() && view.y1 >= frame.height();
}

// What a particle system draws besides its placement: its particles' version and its sheet's
// first sprite, the one drawn, since the sheet's sprites are set without telling.
uint64_t ParticlesKey(const ParticleSystem& system) {
    const auto& sheet = system.textureSheetAnimation();
    return PartKey()
        .Of(system.particlesVersion())
        .Of(sheet.enabled)
        .Of(sheet.sprites.empty() ? nullptr : sheet.sprites[0].get())
        .value();
}

// What a mesh renderer draws from besides its own settings: its mesh and material, which may
// be shared and change without telling it.
uint64_t MeshKey(const MeshBoundsRenderer& renderer) {
    // A missing mesh or material adds a null and version 0, so setting one later changes the key.
    // Only the first material counts.
    const Mesh* mesh = renderer.mesh();
    const auto& materials = renderer.sharedMaterials();
    const Material* material = materials.empty() ? nullptr : materials.front().get();
    return PartKey()
        .Of(mesh)
        .Of(mesh ? mesh->version() : 0)
        .Of(material)
        .Of(material ? material->version() : 0)
        .value();
}

// Where an object's drawing last moved: its own changes (its placement and the looks its
// components told of) and the placements of the objects above it.
uint64_t PlacementKey(const Transform* transform) {
    // The stamps are mixed in from the object up to its root, so moving a grandparent alters the
    // key though the object itself noted no change.
    PartKey key;
    for (const Transform* t = transform; t; t = t->parent()) key.Of(t->changedHere());
    return key.value();
}

} // namespace

const FrameBuffer& FrameRenderer::Render() {
    if (frame_.width() != Screen::width() || frame_.height() != Screen::height()) {
        frame_.Resize(Screen::width(), Screen::height());
        // The last list was made for another size, so the whole frame is drawn again and no
        // leading part is kept.
        drawnBefore_ = false;
    }
    // Nothing the scenes draw from changed since the last frame: it stands as drawn, without
    // a pass over the scenes.
    const Changes changes{ChangeStamp::Any(), Texture::LastChange(), LookVersion::LastChange(), AllParticlesKey()};
    const bool unchanged = drawnBefore_ && changes == changes_;
    changes_ = changes;
    if (unchanged) {
        redrawn_.clear();
        // Every part is passed as unchanged, with no area to redraw; repainted_ keeps the count of
        // the last pass.
        kept_.Draw(frame_, last_, last_.parts().size(), {}, occlusion_);
        return frame_;
    }
    ++passes_;
    repainted_ = 0;
    const ClipArea whole{0, 0, frame_.width(), frame_.height()};
    list_.Clear();
    frame_.Record(&list_);
    DrawScene();
    // Recording must end before the list is drawn, or the drawing would note steps instead of
    // changing pixels, and Hidden would give nothing.
    frame_.Record(nullptr);
    const std::vector<DrawnPart>& parts = list_.parts();
    const std::vector<DrawnPart>& lastParts = last_.parts();
    redrawn_ = drawnBefore_ ? ChangedAreas(lastParts, parts, whole) : std::vector<ClipArea>{whole};
    if (!redrawn_.empty()) occlusion_.Build(parts);
    frame_.Occlude(&occlusion_);
    kept_.Draw(frame_, list_, drawnBefore_ ? SameLeadingParts(lastParts, parts) : 0, redrawn_, occlusion_);
    frame_.Occlude(nullptr);
    frame_.pictureRuns().EndFrame();
    // The sections just recorded become those the next pass can take from, and the older list is
    // cleared and reused then. The references parts and lastParts name each other's contents from
    // here on.
    std::swap(list_, last_);
    drawnBefore_ = true;
    return frame_;
}

void FrameRenderer::DrawScene() {
    frame_.BeginPass();
    std::vector<Camera*> cameras = Items().cameras;
    std::erase_if(cameras, [](const Camera* camera) { return camera->targetTexture() != nullptr; });
    // A higher depth is drawn later, over the lower; cameras of equal depth keep their order.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    // Black where nothing is drawn, unless the first camera's clear covers the whole frame anyway.
    if (cameras.empty() || !ClearsWholeFrame(*cameras.front(), frame_))
        frame_.Fill(0, 0, frame_.width(), frame_.height(), Color32(0, 0, 0, 255));
    frame_.ClearDepth();

    std::vector<const Canvas*> overlay;
    std::vector<const Canvas*> shown;
    for (const Canvas* canvas : CanvasRegistry::SortingCanvasesInDrawOrder())
        (CameraOf(*canvas) ? shown : overlay).push_back(canvas);
    // Each camera gets all canvases that have a camera and picks its own, so a canvas whose camera
    // was dropped above is not painted.
    for (const Camera* camera : cameras) DrawCamera(*camera, shown);

    for (const Canvas* canvas : overlay) {
        ScreenProjection projection;
        if (CanvasPainter::ProjectionOf(*canvas, projection)) PaintCanvas(*canvas, projection);
    }
}

const FrameRenderer::SceneItems& FrameRenderer::Items() {
    // The lists are refilled in place only when the hierarchy stamp moves. Whether a component is
    // enabled is not noted here, so DrawCamera asks at each pass.
    if (items_.stamp == ChangeStamp::Hierarchy()) return items_;
    items_.stamp = ChangeStamp::Hierarchy();
    items_.items.clear();
    items_.particles.clear();
    Object::VisitSceneComponents(false, [&](Component* component) {
        // Tested before Renderer, so that a component which is both counts as a mesh. The kind
        // noted here is what makes the static_casts in DrawCamera valid.
        if (dynamic_cast<MeshBoundsRenderer*>(component)) {
            items_.items.emplace_back(SceneItems::Kind::Mesh, component);
        } else if (dynamic_cast<Renderer*>(component)) {
            items_.items.emplace_back(SceneItems::Kind::Renderer, component);
        } else if (auto* particles = dynamic_cast<ParticleSystem*>(component)) {
            items_.items.emplace_back(SceneItems::Kind::Particles, component);
            items_.particles.push_back(particles);
        }
        return false;
    });
    const std::vector<Light*> lights = Object::FindObjectsOfType<Light>();
    items_.lights.assign(lights.begin(), lights.end());
    items_.cameras = Camera::allCameras();
    return items_;
}

uint64_t FrameRenderer::AllParticlesKey() {
    PartKey key;
    for (const ParticleSystem* particles : Items().particles) key.Of(ParticlesKey(*particles));
    return key.value();
}

void FrameRenderer::DrawCamera(const Camera& camera, const std::vector<const Canvas*>& canvases) {
    const ScreenProjection projection(camera);
    const SceneItems& scene = Items();
    // The first enabled light of the scene lights the meshes.
    const Light* light = nullptr;
    for (const Light* candidate : scene.lights)
        if (candidate->enabled()) {
            light = candidate;
            break;
        }
    const ClipArea view = WorldPainter::ViewOf(camera);
    // The camera's clear and its meshes make one section, keyed by the clear, the light's
    // placement and each mesh's inputs and placement.
    std::vector<const MeshBoundsRenderer*> meshes;
    std::vector<Drawn> drawn;
    for (const auto& [kind, component] : scene.items) {
        switch (kind) {
        case SceneItems::Kind::Mesh: {
            auto* mesh = static_cast<MeshBoundsRenderer*>(component);
            if (mesh->enabled() && Sees(camera, *mesh)) meshes.push_back(mesh);
            break;
        }
        case SceneItems::Kind::Renderer: {
            auto* renderer = static_cast<Renderer*>(component);
            // Other kinds of renderer are left out, because the run below takes whatever is not a
            // sprite for a line.
            if (renderer->enabled() && Sees(camera, *renderer) &&
                (dynamic_cast<const SpriteRenderer*>(renderer) || dynamic_cast<const LineRenderer*>(renderer)))
                drawn.push_back({renderer->sortingLayerID(), renderer->sortingOrder(), renderer, nullptr});
            break;
        }
        case SceneItems::Kind::Particles: {
            auto* particles = static_cast<ParticleSystem*>(component);
            // Particles sort as layer 0, order 0: in that layer a sprite of order -1 lies below
            // them and one of order 1 above.
            if (particles->enabled() && Sees(camera, *particles)) drawn.push_back({0, 0, particles, nullptr});
            break;
        }
        }
    }
    PartKey ground;
    // The light's address is added even when null, so switching off the only light changes the
    // key.
    ground.Of(camera.clearFlags()).Of(camera.backgroundColor()).Of(view).Of(light);
    if (light) ground.Of(PlacementKey(light->transform()));
    for (const MeshBoundsRenderer* mesh : meshes)
        ground.Of(mesh).Of(MeshKey(*mesh)).Of(PlacementKey(mesh->transform()));
    DrawSection(&camera, SectionKey(nullptr, projection, ground.value()), [&] {
        world_.Clear(camera);
        for (const MeshBoundsRenderer* mesh : meshes) world_.DrawMesh(*mesh, camera, projection, light);
    });
    for (const Canvas* canvas : canvases)
        if (CameraOf(*canvas) == &camera && Sees(camera, *canvas))
            drawn.push_back({canvas->sortingLayerID(), canvas->sortingOrder(), nullptr, canvas});
    // The layer decides first: layer 0, order 5 comes before layer 1, order 0. Equal pairs keep
    // the order they were added in, so a canvas lies over renderers and particles of its own layer
    // and order.
    std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    for (std::size_t i = 0; i < drawn.size();) {
        if (drawn[i].canvas) {
            PaintCanvas(*drawn[i].canvas, projection);
            ++i;
        } else if (auto* particles = dynamic_cast<const ParticleSystem*>(drawn[i].item)) {
            DrawParticles(*particles, projection, view);
            ++i;
        } else {
            // A run of sprites and lines between canvases and particles is one section, keyed
            // by its renderers and their placements (their setters note changes there).
            std::size_t end = i;
            PartKey run;
            run.Of(view);
            // The item at i always passes, so end moves beyond it and the outer loop goes on.
            // Sprite A, line B, canvas C and sprite D make the runs A to B and D, with C painted
            // between.
            for (; end < drawn.size() && !drawn[end].canvas && !dynamic_cast<const ParticleSystem*>(drawn[end].item);
                 ++end)
                run.Of(drawn[end].item).Of(PlacementKey(drawn[end].item->transform()));
            DrawSection(drawn[i].item, SectionKey(nullptr, projection, run.value()), [&] {
                for (std::size_t k = i; k < end; ++k) {
                    if (auto* sprite = dynamic_cast<const SpriteRenderer*>(drawn[k].item))
                        world_.DrawSprite(*sprite, projection, view);
                    else world_.DrawLine(*static_cast<const LineRenderer*>(drawn[k].item), projection, view);
                }
            });
            i = end;
        }
    }
}

// The hierarchy, settings and texture stamps are in every key, so a change to one of them repaints
// all sections. With a top transform, changes below it and placements above it count too; without
// one, the caller puts the placements it needs into more.
uint64_t FrameRenderer::SectionKey(const Transform* top, const ScreenProjection& projection, uint64_t more) const {
    PartKey key;
    key.Of(ChangeStamp::Hierarchy()).Of(ChangeStamp::Settings()).Of(Texture::LastChange());
    key.Of(projection.Key()).Of(frame_.width()).Of(frame_.height()).Of(more);
    if (!top) return key.value();
    key.Of(top->changedBelow());
    for (const Transform* above = top->parent(); above; above = above->parent()) key.Of(above->changedHere());
    return key.value();
}

void FrameRenderer::DrawSection(const void* source, uint64_t key, FunctionRef<void()> draw) {
    // On a match of source and key, draw is not called at all. Otherwise it runs within this call,
    // so it may refer to the caller's locals, and what it draws lands in list_ because the frame
    // is recording there.
    if (list_.Take(last_, source, key, frame_)) return;
    ++repainted_;
    list_.Open(source, key, frame_);
    draw();
    list_.Close(frame_);
}

void FrameRenderer::PaintCanvas(const Canvas& canvas, const ScreenProjection& projection) {
    // The canvas's own transform is the top, so a change noted anywhere below it repaints the
    // whole canvas.
    DrawSection(&canvas, SectionKey(canvas.transform(), projection, 0), [&] { canvases_.Paint(canvas, projection); });
}

void FrameRenderer::DrawParticles(const ParticleSystem& particles, const ScreenProjection& projection,
                                  const ClipArea& view) {
    // Particles are drawn where they are in the world, whatever their object's placement.
    DrawSection(&particles, SectionKey(nullptr, projection, PartKey().Of(ParticlesKey(particles)).Of(view).value()),
                [&] { world_.DrawParticles(particles, projection, view); });
}

} // namespace engine
