/*
 * Keeps at most one open pick per engine and answers it through Finish, whether the path was
 * chosen beforehand or comes later. Loading a picture is independent of that state.
 */
#include "engine/platform/GalleryPicker.h"

#include "engine/core/PerEngine.h"
#include "engine/graphics/Texture2D.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {
namespace {

struct GalleryState {
    GalleryPicker::PathCallback pending;
    bool busy = false;
    std::optional<std::string> next;
    GalleryPicker::Permission permission = GalleryPicker::Permission::Granted;
};

GalleryState& Gallery() { return PerEngineState<GalleryState>(); }

} // namespace

bool GalleryPicker::IsMediaPickerBusy() { return Gallery().busy; }

GalleryPicker::Permission GalleryPicker::GetImageFromGallery(PathCallback callback, const std::string&,
                                                             const std::string&) {
    GalleryState& state = Gallery();
    // While a pick is open, a second request still returns Granted, but its callback is dropped
    // and never called.
    if (state.permission != Permission::Granted || state.busy) return state.permission;
    state.busy = true;
    state.pending = std::move(callback);
    // The prepared answer is taken out first, so it serves a single pick. The callback then runs
    // inside this call, before the permission is returned.
    if (state.next) Finish(*std::exchange(state.next, std::nullopt));
    return Permission::Granted;
}

void GalleryPicker::Finish(const std::string& path) {
    GalleryState& state = Gallery();
    if (!state.busy) return;
    // The state is cleared before the callback runs, so the callback may itself start the next
    // pick.
    state.busy = false;
    if (auto callback = std::exchange(state.pending, nullptr)) callback(path);
}

void GalleryPicker::ChooseNext(std::optional<std::string> path) { Gallery().next = std::move(path); }

void GalleryPicker::SetPermission(Permission permission) { Gallery().permission = permission; }

std::shared_ptr<Texture2D> GalleryPicker::LoadImageAtPath(const std::string& path, int maxSize, bool markNonReadable,
                                                          bool generateMipmaps) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto texture = std::make_shared<Texture2D>(2, 2, TextureFormat::RGBA32, generateMipmaps);
    if (!texture->LoadImage(bytes)) return nullptr;
    const int largest = std::max(texture->width(), texture->height());
    if (maxSize > 0 && largest > maxSize) {
        // One factor for both sides keeps the aspect: 4000 by 1000 with maxSize 1000 gives 0.25
        // and so 1000 by 250. The minimum of 1 keeps a very thin picture from losing a side. A
        // maxSize of 0 or less means no limit.
        const double scale = static_cast<double>(maxSize) / largest;
        texture->Resize(std::max(1, static_cast<int>(texture->width() * scale)),
                        std::max(1, static_cast<int>(texture->height() * scale)));
    }
    texture->Apply(generateMipmaps, markNonReadable);
    return texture;
}

} // namespace engine
