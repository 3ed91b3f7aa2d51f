#include "engine/render/FrameRenderer.h"

#include "engine/app/Screen.h"
#include "engine/core/ChangeStamp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture.h"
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
    const Component* item = nullptr;
    const Canvas* canvas = nullptr;
};

// The camera a sorting canvas is drawn by; null for one drawn over everything.
const Camera* CameraOf(const Canvas& canvas) {
    const Canvas* root = canvas.rootCanvas();
    if (!root) root = &canvas;
    switch (root->renderMode()) {
    case RenderMode::ScreenSpaceOverlay: return nullptr;
    case RenderMode::ScreenSpaceCamera: return root->worldCamera();
    case RenderMode::WorldSpace: return root->worldCamera() ? root->worldCamera() : Camera::main();
    }
    return nullptr;
}

bool Sees(const Camera& camera, const Component& component) {
    const GameObject* go = component.gameObject();
    return go->activeInHierarchy() && (camera.cullingMask() & (1 << (go->layer() & 31))) != 0;
}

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

} // namespace

const FrameBuffer& FrameRenderer::Render() {
    if (frame_.width() != Screen::width() || frame_.height() != Screen::height()) {
        frame_.Resize(Screen::width(), Screen::height());
        drawnBefore_ = false;
    }
    // Nothing a canvas, camera or particle system draws from changed since the last frame: it
    // stands as drawn, without a pass over the scenes. The scenes' other drawn things (sprites,
    // lines, meshes) change without telling, so a frame that has any is always gone over.
    Changes changes{ChangeStamp::Any(), Texture::LastChange()};
    changes.worldStill = OnlyParticles(changes.particles);
    const bool unchanged = drawnBefore_ && changes == changes_ && changes.worldStill;
    changes_ = changes;
    if (unchanged) {
        redrawn_.clear();
        kept_.Draw(frame_, last_, last_.parts().size(), {}, occlusion_);
        return frame_;
    }
    ++passes_;
    repainted_ = 0;
    const ClipArea whole{0, 0, frame_.width(), frame_.height()};
    list_.Clear();
    frame_.Record(&list_);
    DrawScene();
    frame_.Record(nullptr);
    const std::vector<DrawnPart>& parts = list_.parts();
    const std::vector<DrawnPart>& lastParts = last_.parts();
    redrawn_ = drawnBefore_ ? ChangedAreas(lastParts, parts, whole) : std::vector<ClipArea>{whole};
    if (!redrawn_.empty()) occlusion_.Build(parts);
    frame_.Occlude(&occlusion_);
    kept_.Draw(frame_, list_, drawnBefore_ ? SameLeadingParts(lastParts, parts) : 0, redrawn_, occlusion_);
    frame_.Occlude(nullptr);
    frame_.pictureRuns().EndFrame();
    std::swap(list_, last_);
    drawnBefore_ = true;
    return frame_;
}

void FrameRenderer::DrawScene() {
    frame_.BeginPass();
    std::vector<Camera*> cameras = Items().cameras;
    std::erase_if(cameras, [](const Camera* camera) { return camera->targetTexture() != nullptr; });
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    // Black where nothing is drawn, unless the first camera's clear covers the whole frame anyway.
    if (cameras.empty() || !ClearsWholeFrame(*cameras.front(), frame_))
        frame_.Fill(0, 0, frame_.width(), frame_.height(), Color32(0, 0, 0, 255));
    frame_.ClearDepth();

    std::vector<const Canvas*> overlay;
    std::vector<const Canvas*> shown;
    for (const Canvas* canvas : CanvasRegistry::SortingCanvasesInDrawOrder())
        (CameraOf(*canvas) ? shown : overlay).push_back(canvas);
    for (const Camera* camera : cameras) DrawCamera(*camera, shown);

    for (const Canvas* canvas : overlay) {
        ScreenProjection projection;
        if (CanvasPainter::ProjectionOf(*canvas, projection)) PaintCanvas(*canvas, projection);
    }
}

const FrameRenderer::SceneItems& FrameRenderer::Items() {
    if (items_.stamp == ChangeStamp::Hierarchy()) return items_;
    items_.stamp = ChangeStamp::Hierarchy();
    items_.items.clear();
    Object::VisitSceneComponents(false, [&](Component* component) {
        if (dynamic_cast<MeshBoundsRenderer*>(component)) items_.items.emplace_back(SceneItems::Kind::Mesh, component);
        else if (dynamic_cast<Renderer*>(component)) items_.items.emplace_back(SceneItems::Kind::Renderer, component);
        else if (dynamic_cast<ParticleSystem*>(component))
            items_.items.emplace_back(SceneItems::Kind::Particles, component);
        return false;
    });
    const std::vector<Light*> lights = Object::FindObjectsOfType<Light>();
    items_.lights.assign(lights.begin(), lights.end());
    items_.cameras = Camera::allCameras();
    return items_;
}

bool FrameRenderer::OnlyParticles(uint64_t& particles) {
    PartKey key;
    for (const auto& [kind, component] : Items().items) {
        if (kind != SceneItems::Kind::Particles) return false;
        key.Of(ParticlesKey(*static_cast<const ParticleSystem*>(component)));
    }
    particles = key.value();
    return true;
}

void FrameRenderer::DrawCamera(const Camera& camera, const std::vector<const Canvas*>& canvases) {
    world_.Clear(camera);
    const ScreenProjection projection(camera);
    const SceneItems& scene = Items();
    // The first enabled light of the scene lights the meshes.
    const Light* light = nullptr;
    for (const Light* candidate : scene.lights)
        if (candidate->enabled()) {
            light = candidate;
            break;
        }
    std::vector<Drawn> drawn;
    for (const auto& [kind, component] : scene.items) {
        switch (kind) {
        case SceneItems::Kind::Mesh: {
            auto* mesh = static_cast<MeshBoundsRenderer*>(component);
            if (mesh->enabled() && Sees(camera, *mesh)) world_.DrawMesh(*mesh, camera, projection, light);
            break;
        }
        case SceneItems::Kind::Renderer: {
            auto* renderer = static_cast<Renderer*>(component);
            if (renderer->enabled() && Sees(camera, *renderer))
                drawn.push_back({renderer->sortingLayerID(), renderer->sortingOrder(), renderer, nullptr});
            break;
        }
        case SceneItems::Kind::Particles: {
            auto* particles = static_cast<ParticleSystem*>(component);
            if (particles->enabled() && Sees(camera, *particles)) drawn.push_back({0, 0, particles, nullptr});
            break;
        }
        }
    }
    for (const Canvas* canvas : canvases)
        if (CameraOf(*canvas) == &camera && Sees(camera, *canvas))
            drawn.push_back({canvas->sortingLayerID(), canvas->sortingOrder(), nullptr, canvas});
    std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    const ClipArea view = WorldPainter::ViewOf(camera);
    for (const Drawn& d : drawn) {
        if (d.canvas) {
            PaintCanvas(*d.canvas, projection);
        } else if (auto* sprite = dynamic_cast<const SpriteRenderer*>(d.item)) {
            world_.DrawSprite(*sprite, projection, view);
        } else if (auto* line = dynamic_cast<const LineRenderer*>(d.item)) {
            world_.DrawLine(*line, projection, view);
        } else if (auto* particles = dynamic_cast<const ParticleSystem*>(d.item)) {
            DrawParticles(*particles, projection, view);
        }
    }
}

uint64_t FrameRenderer::SectionKey(const Transform* top, const ScreenProjection& projection, uint64_t more) const {
    PartKey key;
    key.Of(ChangeStamp::Hierarchy()).Of(ChangeStamp::Settings()).Of(Texture::LastChange());
    key.Of(projection.Key()).Of(frame_.width()).Of(frame_.height()).Of(more);
    if (!top) return key.value();
    key.Of(top->changedBelow());
    for (const Transform* above = top->parent(); above; above = above->parent()) key.Of(above->changedHere());
    return key.value();
}

void FrameRenderer::PaintCanvas(const Canvas& canvas, const ScreenProjection& projection) {
    const uint64_t key = SectionKey(canvas.transform(), projection, 0);
    if (list_.Take(last_, &canvas, key, frame_)) return;
    ++repainted_;
    list_.Open(&canvas, key, frame_);
    canvases_.Paint(canvas, projection);
    list_.Close(frame_);
}

void FrameRenderer::DrawParticles(const ParticleSystem& particles, const ScreenProjection& projection,
                                  const ClipArea& view) {
    // Particles are drawn where they are in the world, whatever their object's placement.
    const uint64_t key = SectionKey(nullptr, projection, PartKey().Of(ParticlesKey(particles)).Of(view).value());
    if (list_.Take(last_, &particles, key, frame_)) return;
    ++repainted_;
    list_.Open(&particles, key, frame_);
    world_.DrawParticles(particles, projection, view);
    list_.Close(frame_);
}

} // namespace engine
