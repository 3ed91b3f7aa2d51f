#pragma once
#include "home/scene/SideMenuBehaviour.h"

#include "engine/core/Coroutine.h"
#include "engine/core/ObjectTemplate.h"

#include <functional>
#include <memory>

namespace engine {
class Texture2D;
}

namespace WEXA::Home {

// The school home's side menu: the school user's name and photo (a tap picks a new photo from
// the gallery, cropped square), joining an assignment by code, the switch to play mode behind
// the parent gate, the settings and the school sign-out.
class SideMenuWexa : public SideMenuBehaviour {
public:
    static constexpr const char* kTeacherTemplate = "Prefabs/SideMenuWexaTeacher";
    static constexpr const char* kStudentTemplate = "Prefabs/SideMenuWexa";
    static constexpr int kPhotoMaxSize = 512;
    static constexpr int kAvatarSize = 256;
    // How many steps the flow check takes before an answer that makes no progress ends it.
    static constexpr int kFlowRounds = 4;

    // Set on the template; the join and mode buttons may be absent.
    engine::Ref<engine::Button> joinAssignmentCodeBtn;
    engine::Ref<engine::Button> changeModeBtn;
    engine::Ref<engine::Button> pickPhotoGallery;

    // The two menus' templates (registered on first use).
    static engine::ObjectTemplate TeacherTemplate();
    static engine::ObjectTemplate StudentTemplate();

    void AddEventButton() override;
    void OnLogout() override;

    static void JoinAssignmentWithCode();
    // The parent gate, then the flow check, then the ordinary app in play mode.
    static void SwitchMode();
    // Makes the main-app sign-in of the school user (account, child, child token) as far as it
    // is missing, then runs callback. A request's failure goes to the default error path; an
    // answer that makes no progress ends, after kFlowRounds steps, in the failure dialog.
    static void CheckFlow(std::function<void()> callback);

    void ChoosePhoto();
    void PickImage(int maxSize);
    void TakePicture(int maxSize) { (void)maxSize; }
    engine::IEnumerator Preview(std::shared_ptr<engine::Texture2D> texture);
    // A readable copy of the picture, drawn through a temporary render target.
    static std::shared_ptr<engine::Texture2D> DuplicateTexture(const engine::Texture2D& source);

protected:
    void Start() override;
    // The menu's own buttons after the base wiring; the newer home's variant keeps them.
    void WireOwnButtons();
    // Builds a menu: the header, then the rows.
    template <typename Menu>
    static engine::GameObject* Build(const char* name, bool joinCode, bool changeMode);
};

// The school user's side menu on the newer home page, in play mode: the photo, the settings, the
// sign-out and the way back into school mode.
class SideMenuWexaNewHomePage : public SideMenuWexa {
public:
    static constexpr const char* kTemplate = "Prefabs/SideMenuWexaNewHomePage";

    // Set on the template.
    engine::Ref<engine::Button> schoolModeBtn;

    // Registered on first use; the newer home finds it by name, so the app registers it at start.
    static engine::ObjectTemplate Template();

    void AddEventButton() override;
};

} // namespace WEXA::Home
