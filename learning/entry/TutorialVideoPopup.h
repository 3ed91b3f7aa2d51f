#pragma once
#include "learning/video/VideoDisplay.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/media/components/MediaPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <functional>
#include <string>

namespace engine {
class Transform;
}

// The app's tutorial video over the home scene. It lives from Create until
// Hide, which destroys it; without an address it is made but stays hidden.
class TutorialVideoPopup : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "Prefabs/TutorialVideoPopup";

    // Set on the object template.
    engine::Ref<engine::MediaPlayer> mediaPlayer;
    engine::Ref<VideoDisplay> display;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Image> fadeImg;  // covers the video until its first frame

    std::function<void()> OnCloseTutorial;

    static engine::ObjectTemplate Template();
    // A hidden popup made from the template under parent.
    static TutorialVideoPopup* Create(engine::Transform* parent);

    virtual void Show();
    virtual void Hide();
    void OnClickToggleVideoPlay();
    // The configuration's address for the current language, else for English,
    // else its one tutorial address.
    static std::string GetVideoURL();

protected:
    void Start() override;

private:
    void OnMediaPlayerEvent(engine::MediaPlayer* player, engine::MediaPlayerEvent::EventType event,
                            engine::MediaPlayerEvent::ErrorCode error);
};
