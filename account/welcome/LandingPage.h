#pragma once
#include "account/welcome/PageBehaviour.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <optional>
#include <vector>

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace newUI::Welcome {

// The welcome scene's first page: login (or, for a signed-in parent,
// sign-out), registration and the promotion picture of the language.
class LandingPage : public PageBehaviour {
public:
    void TweenShow(bool direction) override;
    void OnWhenPlayVideo(bool isPlay) override;
    // The login label for the stored sign-in, then the promotion picture of
    // the current language, or the old promotion when the bundle has none.
    void TextUpdate();
    // Asks first; on OK signs the parent out, keeping the interface
    // language, and opens the welcome scene again.
    void Logout();

    engine::Ref<engine::Text> loginText;
    engine::Ref<engine::Button> loginBtn;
    engine::Ref<engine::Button> registerBtn;
    engine::Ref<engine::Button> languagBtn;
    engine::Ref<engine::GameObject> coverVideo;
    engine::Ref<engine::Image> landingPromoImg;
    std::vector<engine::Ref<engine::GameObject>> oldPromoObj;
    engine::Ref<engine::Animator> anim;

protected:
    void Start() override;

private:
    void ShowPromotion(std::shared_ptr<engine::Sprite> sprite);
};

} // namespace newUI::Welcome
