/*
 * Keeps the active target and a pool of released targets in one shared state. GetTemporary takes a
 * match out of the pool or makes a new target, and ReleaseTemporary puts it back. Both places hold
 * shared pointers, so a target there stays alive.
 */
#include "engine/graphics/RenderTexture.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

int32_t DepthBits(int32_t depth) {
    if (depth <= 0) return 0;
    if (depth <= 16) return 16;
    return depth <= 24 ? 24 : 32;
}

struct TargetState {
    std::shared_ptr<RenderTexture> active;
    std::vector<std::shared_ptr<RenderTexture>> pool;
};

TargetState& SharedTargets() {
    static TargetState state;
    return state;
}

} // namespace

RenderTexture::RenderTexture(int32_t width, int32_t height, int32_t depth, RenderTextureFormat format)
    : Texture(width, height), depth_(DepthBits(depth)), format_(format) {}

bool RenderTexture::Create() {
    created_ = true;
    return true;
}

void RenderTexture::Release() { created_ = false; }

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int32_t width, int32_t height, int32_t depth,
                                                           RenderTextureFormat format) {
    auto& pool = SharedTargets().pool;
    auto found = std::find_if(pool.begin(), pool.end(), [&](const auto& t) {
        // A target stores its depth already rounded, so the request is rounded too: asking for 10
        // finds a target of 16.
        return t->width() == width && t->height() == height && t->depth() == DepthBits(depth) && t->format() == format;
    });
    if (found == pool.end()) {
        auto created = std::make_shared<RenderTexture>(width, height, depth, format);
        created->Create();
        return created;
    }
    // The pointer is copied before erase destroys its pool entry. The reused target keeps the
    // pixels of its last use.
    auto reused = *found;
    pool.erase(found);
    return reused;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    auto& pool = SharedTargets().pool;
    // A second release of the same target is ignored; two entries would hand one target to two
    // callers.
    if (texture && std::find(pool.begin(), pool.end(), texture) == pool.end()) pool.push_back(texture);
}

std::shared_ptr<RenderTexture> RenderTexture::active() { return SharedTargets().active; }

void RenderTexture::active(std::shared_ptr<RenderTexture> target) { SharedTargets().active = std::move(target); }

} // namespace engine
