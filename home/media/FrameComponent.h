#pragma once
#include "home/media/MediaInfo.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>

// One video of the library's grid: its cover and title, a play button and a
// button that opens the description bubble under its row.
class FrameComponent : public engine::MonoBehaviour {
public:
    // Set on the object template.
    engine::Ref<engine::Image> coverImg;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> descriptionBtn;
    engine::Ref<engine::GameObject> loadingObj;

    MediaInfo info;
    std::shared_ptr<engine::Sprite> cover;

    // Shows the video: "Loading" until its cover has arrived.
    void SetUp(MediaInfo info);

protected:
    void Start() override;

private:
    void OnClickDescription();
};
