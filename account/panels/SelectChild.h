#pragma once
#include "backend/storage/ChildrenProfile.h"

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Tutorial;

namespace engine {
class AudioClip;
class Button;
class Font;
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace newUI {
class ProfilePanel;
}

namespace Account {

class SelectChild;

// One slot of the child picker: a child's picture and name, or an empty slot
// that adds a child; in edit mode a filled slot offers deletion, otherwise
// editing of the profile.
class ChildHandle : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> childName;
    engine::Ref<engine::Image> profileImg;
    // The picture of an empty slot.
    engine::Ref<engine::GameObject> defaultImage;
    engine::Ref<engine::Button> myButton;
    engine::Ref<engine::Button> settingBtn;
    engine::Ref<engine::Button> removeBtn;
    engine::Ref<Account::SelectChild> SelectChild;
    std::shared_ptr<engine::Font> defFont;

    // The slot's child; none for an empty slot.
    std::shared_ptr<ChildrenProfile> info;
    // Raised by a tap on a filled slot with the child's profile as JSON.
    engine::Event<const std::string&> OnClick;

    void Setup(std::shared_ptr<ChildrenProfile> childInfo);
    // The child's full name, or the translated "Student" for an empty slot.
    void SetText();
    void ChangeEditMode(bool isEditMode);
    bool isDefault() const { return !info; }

protected:
    void Start() override;

private:
    void ConfirmDelete();
};

// The screen on which a parent chooses which child plays, adds a child,
// edits a child's profile or deletes a child. Choosing a child makes it the
// active one and calls the opener back; the picker stays open.
class SelectChild : public engine::MonoBehaviour {
public:
    // The number of slots of the built-in template.
    static constexpr int kSlots = 4;

    // The template "Prefabs/SelectChild".
    static engine::ObjectTemplate Template();
    // Creates the picker from its template.
    static SelectChild* Create();

    // Opens the picker; callback runs once a child has been chosen and made active.
    void Show(std::function<void()> callback);
    // Reloads the children from the server into the slots.
    void GetChildren();
    void ToggleMode(bool isEditMode);
    // Makes the child of that JSON profile the active one.
    void OnConfirmChild(const std::string& jsonChild);
    static std::shared_ptr<engine::Sprite> GetSprite(int32_t avatarIndex);
    // The profile panel on that child, or on a new child for none.
    void ShowProfile(std::shared_ptr<ChildrenProfile> profile);

    engine::Ref<newUI::ProfilePanel> profilePanel;
    std::vector<engine::Ref<ChildHandle>> childHandles;
    // The edit-mode button's label; the button sits on the same object.
    engine::Ref<engine::Text> modeText;
    engine::Ref<engine::Image> modeSymbol;
    std::shared_ptr<engine::Sprite> binSpr;
    std::shared_ptr<engine::Sprite> closeSpr;
    std::shared_ptr<engine::AudioClip> soundSelectPlayer;
    engine::Ref<Tutorial> tutorialCreateChild;

    bool isEditMode = false;
    std::function<void()> onSuccess;

protected:
    void Start() override;
};

} // namespace Account
