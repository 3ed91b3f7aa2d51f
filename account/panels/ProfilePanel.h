#pragma once
#include "backend/storage/ChildrenProfile.h"
#include "foundation/ui/UIPanelBehaviour.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Button;
class Image;
class InputField;
class Text;
class Toggle;
class Transform;
} // namespace engine

namespace Onboarding {
class DatePickerPanel;
}

namespace newUI {

// The panel on which a parent edits a child's profile or adds a new child:
// name, guide character, birth month and year, avatar. It also shows the
// account's invitation code with a copy button and holds the button that
// starts the account deletion.
class ProfilePanel : public UIPanelBehaviour {
public:
    enum class Mode { Create = 0, Update = 1 };

    // The panel's layout under parent (inactive), for the templates and
    // scenes that hold a profile panel. Sizes suit a landscape phone screen.
    static ProfilePanel* Build(engine::Transform* parent);

    // Opens the birth-date picker; the picker calls back with the chosen date.
    // Set by the subsystem that owns the date picker; unset, nothing opens.
    static inline std::function<void(std::function<void(engine::DateTime)>)> showDatePicker;
    // Makes the scene's month-and-year picker the one the panel opens; each
    // opening reports its date to its own caller only.
    static void UseDatePicker(Onboarding::DatePickerPanel* picker);
    // Opens the avatar picker on every avatar's picture with the given avatar
    // selected; the picker calls back with the chosen number. Set by the
    // subsystem that owns the picture picker; unset, nothing opens.
    static inline std::function<void(int32_t, std::function<void(int32_t)>)> showAvatarPicker;
    // Starts the account deletion on the scene's deletion panel. Set by the
    // subsystem that owns that panel; unset, nothing happens.
    static inline std::function<void()> deletionAccount;

    // Edits this record in place when saved (Update mode); none adds a new
    // child (Create mode). Must come before Show.
    void Setup(std::shared_ptr<ChildrenProfile> profile);
    // Slides in, then loads the record into the controls.
    void Show() override;

    // The chosen birth date; the default value (zero ticks) means none.
    engine::DateTime BirthDate() const { return birthDate_; }
    void BirthDate(engine::DateTime value) { birthDate_ = value; }
    // Keeps the date and shows its month and year, or the prompt for none.
    void OnSubmitDate(engine::DateTime date);
    void OnSelectedAvatar(int32_t index);
    // The English month name of the date, "January" to "December".
    static std::string GetMonth(engine::DateTime date);

    engine::Ref<engine::Image> profile_Image;
    engine::Ref<engine::Button> selectAvatarBtn;
    engine::Ref<engine::Button> confirmEditBtn;
    engine::Ref<engine::Button> cancelProfileEditBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> editAgeBtn;
    engine::Ref<engine::Button> copyCode;
    engine::Ref<engine::Button> deleteAccount;
    engine::Ref<engine::InputField> nameInput;
    // One toggle group: Pira is guide 0, Dovo guide 1.
    engine::Ref<engine::Toggle> piraToggle;
    engine::Ref<engine::Toggle> dovoToggle;
    engine::Ref<engine::Text> ageText;
    engine::Ref<engine::Text> copyInput;

    // Raised after an add or an update has succeeded.
    engine::Event<> OnUpdateData;

    std::shared_ptr<ChildrenProfile> info;
    Mode mode = Mode::Create;
    int32_t avatarIndex = 0;

protected:
    void Start() override;

private:
    void LoadData();
    void Save();
    // Whole seconds since 1970-01-01 UTC of the local date; 0 for none.
    int32_t BirthDateSeconds() const;

    engine::DateTime birthDate_{};
};

} // namespace newUI
