#pragma once
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <functional>
#include <memory>

namespace engine {

class Texture2D;

// Stand-in of the device's image cropper: one crop at a time over a picture. The run or a test
// plays the user: Confirm cuts a selection (narrowed to the allowed aspect ratios) and scales
// it to the size the resize policy gives; Cancel gives nothing. It starts closed with each engine.
class ImageCropper {
public:
    struct Settings {
        bool autoZoomEnabled = true;
        bool ovalSelection = false;
        Color imageBackground{0.0f, 0.0f, 0.0f, 0.0f};
        float selectionMinAspectRatio = 0.0f; // 0: no bound
        float selectionMaxAspectRatio = 0.0f;
        // The cropped picture's size for the selection's size; unset keeps the selection's.
        std::function<Vector2(Vector2 size)> resizePolicy;
    };
    // result true with the cropped picture (readable, of its own); false and null when cancelled.
    using Callback =
        std::function<void(bool result, std::shared_ptr<Texture2D> original, std::shared_ptr<Texture2D> cropped)>;

    static bool IsCropperActive();
    // Opens the cropper; ignored while one is open.
    static void Show(std::shared_ptr<Texture2D> image, Callback onCrop, Settings settings);

    // The user's side. The selection is in the picture's pixels, bottom-up.
    static void Confirm(Rect selection);
    static void Cancel();
};

} // namespace engine
