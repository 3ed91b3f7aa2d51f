/*
 * Connects the dressing room's spinner, tabs and buttons to the costume managers and builds the
 * catalogue cells. A character change reads that character's clothing file, sorts the usable
 * catalogue entries by category, and LoadCategory turns one category into cells. A tapped cell
 * comes back through OnSelection to be worn or through PayCostume to be bought. Outfit edits stay
 * in the shown CostumeManage until OnSave, or a yes in OnBack, has them saved.
 */
#include "playroom/room/closet/ClosetRoomPanel.h"

#include "playroom/room/closet/CharacterAnimationClosetRoom.h"
#include "playroom/room/closet/ChildCostumes.h"
#include "playroom/room/closet/CostumeItem.h"
#include "playroom/room/closet/CostumeManage.h"
#include "playroom/characters/CharacterNames.h"
#include "backend/localization/StringExtension.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/SceneName.h"
#include "backend/startup/GameConfig.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/InputSpinner.h"
#include "foundation/ui/MouseDragBehaviour.h"
#include "foundation/ui/TabGroup.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/VorlexDialog.h"
#include "learning/Wallet.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Assets::ClosetRoom {

namespace {

void PlaySound(const std::string& key) {
    if (auto* sound = SoundManager::Instance()) sound->PlaySound(key);
}

void LoadPlayroom() {
    if (auto* scenes = LoadingSceneManager::Instance()) scenes->LoadScene(SceneName::ZereZore3V);
}

void AskYesNo(const std::string& text, std::function<void()> yes, std::function<void()> no) {
    VorlexDialog::Show(VorlexDialog::Type::NoneTitle, text, VorlexDialog::ButtonType::OKCancel, std::move(yes),
                       std::move(no));
}

} // namespace

void ClosetRoomPanel::Awake() { instance = this; }

// The pointer is cleared only while it still names this panel, so a newer panel that registered in
// Awake is not lost when an older one goes.
void ClosetRoomPanel::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void ClosetRoomPanel::Start() {
    if (auto* scenes = LoadingSceneManager::Instance()) scenes->Hide();
    PlaySound("Enter_Dressing_room");
    if (auto* back = UniversalBack::Instance()) back->ShowButton(engine::BindTo(this, [this] { OnBack(); }));
    if (tabGroup)
        tabGroup->onSelectedIndex.AddListener(engine::BindTo(this, [this](int i) {
            // The tab's index doubles as the CostumeCategory number: tab 2 lists the Shirt
            // costumes.
            PlaySound("Click");
            LoadCategory(i);
        }));
    if (spinner) spinner->onValueChanged.AddListener(engine::BindTo(this, [this](int i) { OnCharacterChanged(i); }));
    if (resetBtn) resetBtn->onClick().AddListener(engine::BindTo(this, [this] { OnReset(); }));
    if (saveBtn) saveBtn->onClick().AddListener(engine::BindTo(this, [this] { OnSave(); }));
    // The first tab is chosen before the first character is shown, so that the catalogue is
    // laid out once and a "new" badge is not spent on cells that are replaced at once.
    if (tabGroup) tabGroup->SetSelectIndex(0);
    // Without a spinner no change event can arrive, so the first character is shown by a direct
    // call.
    if (spinner) spinner->Value(0);
    else OnCharacterChanged(0);
    RefreshGemText();
}

// Without a spinner the first character counts as shown. An index outside the list, or an unset
// entry, gives null, so callers test the result.
CostumeManage* ClosetRoomPanel::costumeManage() const {
    const int index = spinner ? spinner->Value() : 0;
    return index >= 0 && static_cast<std::size_t>(index) < costumeManages.size() ? costumeManages[index].get()
                                                                                 : nullptr;
}

CharacterAnimationClosetRoom* ClosetRoomPanel::CharacterAnimation() const {
    const int index = spinner ? spinner->Value() : 0;
    return index >= 0 && static_cast<std::size_t>(index) < characterAnimationClosetRooms.size()
               ? characterAnimationClosetRooms[index].get()
               : nullptr;
}

// The list is parsed afresh on every call. An unreadable entry is logged and left out while the
// rest are kept, and a configuration without costumes gives an empty list.
std::vector<CostumeData> ClosetRoomPanel::costumes() {
    std::vector<CostumeData> list;
    const auto& received = GameConfig::Instance()->Config().costumes;
    if (!received) return list;
    for (const engine::JsonValue& entry : *received) {
        auto parsed = engine::JsonUtility::FromJsonValue<CostumeData>(entry);
        if (parsed) list.push_back(std::move(*parsed));
        else engine::Debug::LogWarning("[ClosetRoomPanel] unreadable costume: " + parsed.error());
    }
    return list;
}

// A negative tab index, like a missing tab group, falls back to category 0.
int ClosetRoomPanel::CurrentTab() const { return tabGroup && tabGroup->TabIndex() >= 0 ? tabGroup->TabIndex() : 0; }

void ClosetRoomPanel::OnCharacterChanged(int index) {
    PlaySound("Switch");
    for (std::size_t i = 0; i < costumeManages.size(); ++i)
        if (costumeManages[i]) costumeManages[i]->gameObject()->SetActive(static_cast<int>(i) == index);
    CostumeManage* shown = costumeManage();
    if (rotatePanel && shown) rotatePanel->target = shown->transform();
    // This is the same clothing file the manager reads in its Init, read here on its own so that
    // the catalogue does not depend on the manager having loaded. If it can't be read, the map is
    // empty and no costume passes the filter below.
    characterClothing = CostumeManage::ReadJson<decltype(characterClothing)>(
                            Zerezore3V::CharacterName(static_cast<CharacterType>(index)) + "_CostumeConfigs",
                            CostumeManage::CONFIG_PATH())
                            .value_or(decltype(characterClothing){});
    // Cleared first, or the previous character's costumes would stay in the lists. A costume must
    // be enabled and have parts listed for this character to get a cell.
    costumeListWithTab.clear();
    for (const CostumeData& entry : costumes())
        if (entry.enable && characterClothing.contains(entry.id)) costumeListWithTab[entry.category].push_back(entry);
    // The open tab is kept, so changing character on tab 3 shows the new character's Pants.
    LoadCategory(CurrentTab());
}

// The old cells go before any early return, so a category without costumes leaves an empty list
// and not the previous tab's cells.
void ClosetRoomPanel::LoadCategory(int category) {
    for (const auto& [id, cell] : activeList)
        if (cell) engine::Object::Destroy(cell->gameObject());
    activeList.clear();
    if (!tempItem) return;
    const auto list = costumeListWithTab.find(static_cast<CostumeCategory>(category));
    if (list == costumeListWithTab.end()) return;
    for (const CostumeData& entry : list->second) {
        engine::GameObject* copy = engine::Object::Instantiate(tempItem, itemParent.get());
        // Named after its costume, so that each cell can be told apart in the list.
        copy->name(entry.id);
        auto* cell = copy->GetComponent<CostumeItem>();
        cell->Setup(entry, engine::BindTo(this, [this](std::string id) { OnSelection(id); }));
        // OnSelection and UpdateUI find cells through this map; it covers just the category on
        // screen.
        activeList[entry.id] = cell;
    }
}

// Being worn is tested before ownership, so a worn costume reads Selected even if it is not in the
// owned list. CostumeItem afterwards turns Lock into None for a free costume.
Stage ClosetRoomPanel::GetStage(const std::string& id) const {
    CostumeManage* shown = costumeManage();
    if (shown && shown->IsSelected(id)) return Stage::Selected;
    return ChildCostumes::Owns(id) ? Stage::None : Stage::Lock;
}

void ClosetRoomPanel::OnSelection(const std::string& id) {
    CostumeManage* shown = costumeManage();
    if (!shown) return;
    isEdit = true;
    const std::string joint = shown->GetJointPositionWithCostumeId(id);
    // Must be read before ChangeCostume, which overwrites the joint's entry. If the joint holds
    // hat A and hat B is tapped, this keeps A, so that A's cell can drop its worn look; B's cell
    // refreshes itself after this callback returns. A previous costume of another tab has no cell
    // here and is skipped.
    const std::string previous = shown->GetCostumeIDSelectedWithJoint(joint);
    shown->ChangeCostume(id);
    if (!previous.empty())
        if (const auto cell = activeList.find(previous); cell != activeList.end() && cell->second)
            cell->second->UpdateStage();
    if (auto* animation = CharacterAnimation()) animation->AnimationLookJoint(joint);
}

void ClosetRoomPanel::PayCostume(const CostumeData& info) {
    // The price is compared with the last amount the wallet reported, which starts at 0, so a
    // priced costume is refused until an amount arrives. Exactly enough passes: price 50 with 50
    // jewels goes on to the question. Testing for a positive price first keeps a negative one from
    // becoming a huge unsigned number.
    if (info.price > 0 && jewelAmount < static_cast<std::uint32_t>(info.price)) {
        PlaySound("Wrong");
        return;
    }
    // The costume is captured by value because the reference passed in belongs to a cell, and a
    // tab change may destroy that cell before the answer comes.
    AskYesNo(StringExtension::Translate("pay_costume"),
             engine::BindTo(this,
                            [this, info] {
                                const auto price = static_cast<std::uint32_t>(std::max(info.price, 0));
                                Wallet::Instance()->DecreaseJewel(price,
                                                                  engine::BindTo(this, [this, info](std::string) {
                                                                      // Ownership is recorded in the wallet's callback,
                                                                      // not at the yes. Own returns false for a costume
                                                                      // already owned, which saves an upload; the jewels
                                                                      // and the cells are refreshed either way.
                                                                      if (ChildCostumes::Own(info.id))
                                                                          ChildCostumes::Upload();
                                                                      RefreshGemText();
                                                                      UpdateUI();
                                                                  }));
                            }),
             {});
}

// The text shows 0 until the wallet answers; the answer also updates the amount PayCostume
// compares with.
void ClosetRoomPanel::RefreshGemText() {
    if (gemText) gemText->text("0");
    Wallet::Instance()->Jewel(engine::BindTo(this, [this](std::uint32_t jewels) {
        jewelAmount = jewels;
        if (gemText) gemText->text(std::to_string(jewels));
    }));
}

void ClosetRoomPanel::UpdateUI() {
    for (const auto& [id, cell] : activeList)
        if (cell) cell->UpdateStage();
}

// Being static, this works with no closet open: the id waits in notiUnlock until a cell for that
// costume updates its stage.
void ClosetRoomPanel::UnlockCostume(const std::string& costumeId) {
    if (costumeId.empty()) return;
    if (ChildCostumes::Own(costumeId)) ChildCostumes::Upload();
    notiUnlock.push_back(costumeId);
}

void ClosetRoomPanel::OnBack() {
    if (!isEdit) return LoadPlayroom();
    // Yes saves the shown character's outfit before leaving. No just leaves, and the stored outfit
    // stays as it was because edits touch the manager's own copy.
    AskYesNo(StringExtension::Translate("save_costume"),
             engine::BindTo(this,
                            [this] {
                                if (CostumeManage* shown = costumeManage()) shown->SaveCostume();
                                LoadPlayroom();
                            }),
             [] { LoadPlayroom(); });
}

void ClosetRoomPanel::OnReset() {
    PlaySound("Cancel");
    isEdit = false;
    if (CostumeManage* shown = costumeManage()) {
        // Undressing must come first: it takes its list from the edited outfit, which LoadCostume
        // then replaces with the saved one.
        shown->UndressAll();
        shown->LoadCostume();
    }
    UpdateUI();
}

void ClosetRoomPanel::OnSave() {
    PlaySound("Ok");
    // With the flag cleared, leaving right after a save asks no question.
    isEdit = false;
    if (CostumeManage* shown = costumeManage()) shown->SaveCostume();
    if (auto* animation = CharacterAnimation()) animation->AnimationSelect();
}

} // namespace Assets::ClosetRoom
