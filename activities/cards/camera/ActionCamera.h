#pragma once
#include "seams/liveclass/LiveActionRecords.h"

#include "engine/json/JsonMapping.h"

#include <optional>
#include <vector>

// Where a picture of the face camera goes: on the face (0-9, following it)
// or at a fixed place of the screen (10-18).
enum class ArPosition {
    LeftEye = 0,
    RightEye = 1,
    Nose = 2,
    Mouth = 3,
    LeftCheek = 4,
    RightCheek = 5,
    LeftEar = 6,
    RightEar = 7,
    Forehead = 8,
    Head = 9,
    TopLeft = 10,
    TopCenter = 11,
    TopRight = 12,
    MidLeft = 13,
    MidCenter = 14,
    MidRight = 15,
    BottomLeft = 16,
    BottomCenter = 17,
    BottomRight = 18,
    Count = 19,
};

struct LiveConfig {
    static constexpr int AR_IMAGE_AMOUNT = 5;
};

// One picture of a camera action: what it shows, what it shows once tapped,
// whether it can be tapped, and where it goes.
struct ArImgData {
    ActionAnimate point_image;
    ActionAnimate clicked_image;
    bool is_interactive = false;
    ArPosition ar_position = ArPosition::LeftEye;
};
ENGINE_JSON(ArImgData, point_image, clicked_image, is_interactive, ar_position)

// A live action's camera settings; empty picture entries have no picture.
struct ActionCamera {
    bool is_active = false;
    bool is_fit_in_parent = false;
    std::vector<std::optional<ArImgData>> image_datas =
        std::vector<std::optional<ArImgData>>(LiveConfig::AR_IMAGE_AMOUNT);
    bool is_mouth_detect = false;
};
ENGINE_JSON(ActionCamera, is_active, is_fit_in_parent, image_datas, is_mouth_detect)
