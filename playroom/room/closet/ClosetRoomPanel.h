#pragma once
#include "playroom/room/closet/CostumeData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <string>
#include <vector>

class InputSpinner;
class DragRotation;

namespace Quor::TabSystem {
class TabGroup;
}

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace Assets::ClosetRoom {

class CharacterAnimationClosetRoom;
class CostumeItem;
class CostumeManage;

// The dressing room: a spinner picks the character shown, tabs pick a costume category, a
// cell of an owned costume puts it on or takes it off, one of a locked costume offers it for
// jewels; the outfit is saved with the save button or on leaving.
class ClosetRoomPanel : public engine::MonoBehaviour {
public:
    // One per character, in CharacterType order.
    std::vector<engine::Ref<CostumeManage>> costumeManages;                               // set in the scene
    std::vector<engine::Ref<CharacterAnimationClosetRoom>> characterAnimationClosetRooms; // set in the scene
    engine::OrderedMap<std::string, std::vector<CostumeConfig>> characterClothing;
    engine::OrderedMap<CostumeCategory, std::vector<CostumeData>> costumeListWithTab;
    engine::Ref<Quor::TabSystem::TabGroup> tabGroup; // set in the scene
    // The catalogue cell each entry is made from, and the list the cells go in.
    engine::ObjectTemplate tempItem;           // set in the scene
    engine::Ref<engine::Transform> itemParent; // set in the scene
    engine::OrderedMap<std::string, engine::Ref<CostumeItem>> activeList;
    engine::Ref<InputSpinner> spinner;     // set in the scene
    engine::Ref<DragRotation> rotatePanel; // set in the scene
    engine::Ref<engine::Button> resetBtn;  // set in the scene
    engine::Ref<engine::Button> saveBtn;   // set in the scene
    engine::Ref<engine::Text> gemText;     // set in the scene
    bool isEdit = false;
    // Costumes rewards unlocked whose cells have not shown their badge yet.
    static inline std::vector<std::string> notiUnlock;

    static ClosetRoomPanel* Instance() { return instance.get(); }

    std::uint32_t JewelAmount() const { return jewelAmount; }
    void JewelAmount(std::uint32_t value) { jewelAmount = value; }
    CostumeManage* costumeManage() const;
    CharacterAnimationClosetRoom* CharacterAnimation() const;
    // The remote configuration's catalogue.
    static std::vector<CostumeData> costumes();

    void LoadCategory(int category);
    void OnSelectedTabIndex(int i) { LoadCategory(i); }
    void OnSelection(const std::string& id);
    Stage GetStage(const std::string& id) const;
    void PayCostume(const CostumeData& info);
    void RefreshGemText();
    void UpdateUI();
    // A reward's costume: owned from now on, and badged "new" the next time its cell shows.
    static void UnlockCostume(const std::string& costumeId);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnCharacterChanged(int index);
    void OnBack();
    void OnReset();
    void OnSave();
    int CurrentTab() const;

    std::uint32_t jewelAmount = 0;
    static inline engine::Ref<ClosetRoomPanel> instance;
};

} // namespace Assets::ClosetRoom
