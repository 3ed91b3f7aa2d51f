#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Texture2D;

// Stand-in of the device's photo gallery: one pick at a time. A pick is answered with the path
// the run or a test chose beforehand (ChooseNext), at once; without one it stays open, the
// picker busy, until Finish answers it. The permission reported is the one set (granted by
// default). It starts idle with each engine.
class GalleryPicker {
public:
    enum class Permission { Denied = 0, Granted = 1, ShouldAsk = 2 };
    using PathCallback = std::function<void(const std::string& path)>;

    static bool IsMediaPickerBusy();
    // Asks for one image; the callback gets its path, or an empty one when none was picked.
    // Denied permission answers nothing and opens nothing.
    static Permission GetImageFromGallery(PathCallback callback, const std::string& title, const std::string& mime);
    // The picture of the file scaled down so that neither side exceeds maxSize (aspect kept);
    // null when the file cannot be read as a picture.
    static std::shared_ptr<Texture2D> LoadImageAtPath(const std::string& path, int maxSize, bool markNonReadable,
                                                      bool generateMipmaps);

    // What the run or a test does on the device's side.
    static void ChooseNext(std::optional<std::string> path);
    static void Finish(const std::string& path);
    static void SetPermission(Permission permission);
};

} // namespace engine
