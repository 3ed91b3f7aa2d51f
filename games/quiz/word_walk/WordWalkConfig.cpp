/*
 * Fills the room panel from a GameSetting and lets a pop-up write new values into that same
 * object. Show wires the buttons on its first call, then refreshes the texts and the field theme
 * and stores the callback. Opening the pop-up builds its choices once and then turns on those that
 * match the setting; the toggles keep the current picks in selectAmount and selectTime, and Save
 * copies them into the shared setting. The panel's own texts change only on the next
 * DisplayUIUpdate.
 */
#include "games/quiz/word_walk/WordWalkConfig.h"
#include "games/quiz/word_walk/FieldHandle.h"
#include "games/quiz/word_walk/ToggleConfigItem.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/ui/RectTransform.h"

#include <sstream>

namespace WordWalk {
namespace {

void PlaySelect() {
    if (auto* sound = SoundManager::Instance()) sound->PlaySound("Select");
}

void SetShown(engine::Button* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// An object whose transform is not a RectTransform has no anchored position and stays where it is.
void AtOrigin(engine::GameObject& object) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(object.transform())) rect->anchoredPosition({0.0f, 0.0f});
}

} // namespace

void WordWalkConfig::ConfigDisplay::SetupHost(bool isHost) {
    if (amountSelectable) amountSelectable->interactable(isHost);
    if (timeSelectable) timeSelectable->interactable(isHost);
}

void WordWalkConfig::ConfigDisplay::UpdateUI(const std::string& pin, const GameSetting& setting) {
    if (amountQuestionText) amountQuestionText->text(std::to_string(setting.amount) + " Question");
    if (timeText)
        timeText->text(setting.game_time >= ToggleConfigItem::kNoLimit ? "\xE2\x88\x9E"
                                                                       : std::to_string(setting.game_time));
    if (roomPinText) roomPinText->text(pin);
    // Splitting "Animals,Food" gives two names: with four slots the first two show them and the
    // other two are hidden. An empty list hides all slots, and names beyond the last slot are
    // dropped.
    std::vector<std::string> names;
    std::istringstream list(setting.category_list);
    for (std::string name; std::getline(list, name, ',');) names.push_back(name);
    for (std::size_t i = 0; i < categoryItem.size(); ++i) {
        engine::Text* slot = categoryItem[i].get();
        if (!slot) continue;
        const bool shown = i < names.size();
        slot->gameObject()->SetActive(shown);
        if (shown) {
            slot->text(names[i]);
        } else {
            engine::Debug::Log("disble " + slot->gameObject()->name());
        }
    }
}

void WordWalkConfig::Popup::Open(const engine::MonoBehaviour& owner, const Config& config,
                                 std::shared_ptr<GameSetting> edited) {
    setting = std::move(edited);
    if (main) {
        AtOrigin(*main);
        main->SetActive(true);
    }
    // Setup comes before SelectforSetting, which looks its toggles up in the tables Setup fills.
    if (!isInit) Setup(owner, config);
    if (setting) SelectforSetting(*setting);
}

// Runs once, so the choices come from the config of the first opening. The listeners hold this
// pop-up by pointer, so it must stay in place inside its owner.
void WordWalkConfig::Popup::Setup(const engine::MonoBehaviour& owner, const Config& config) {
    isInit = true;
    CloneItem(owner, "Amount", tempAmountItem, amountRow.get(), config.amount, amountItems);
    CloneItem(owner, "Time", tempTimeItem, timeRow.get(), config.time, timeItems);
    if (spriteSpinner) spriteSpinner->onValueChanged.AddListener(&owner, [](std::int32_t) { PlaySelect(); });
    if (closeBtn) closeBtn->onClick().AddListener(&owner, [this] { ClosePopup(); });
    if (saveBtn) saveBtn->onClick().AddListener(&owner, [this] { Save(); });
    if (!amountItems.empty() && amountItems.begin()->second && amountItems.begin()->second->Toggle)
        amountItems.begin()->second->Toggle->isOn(true);
}

void WordWalkConfig::Popup::CloneItem(const engine::MonoBehaviour& owner, const std::string& kind,
                                      const engine::ObjectTemplate& templateItem, engine::Transform* row,
                                      const std::vector<std::int32_t>& values,
                                      engine::OrderedMap<std::string, engine::Ref<ToggleConfigItem>>& table) {
    if (!templateItem || !row) return;
    for (std::int32_t value : values) {
        auto* item = engine::Object::Instantiate(templateItem, row)->GetComponent<ToggleConfigItem>();
        if (!item) continue;
        // Only a toggle turning on records its value; one turning off must not, or it could
        // overwrite the new pick.
        item->SetUp(kind, value, engine::BindTo(&owner, [this, kind, value](bool isOn) {
                        if (isOn) SetValueType(kind, value);
                    }));
        // A value listed twice makes two items, but the table keeps the later one.
        table.insert_or_assign(std::to_string(value), item);
    }
}

// The kind must be spelled exactly as Setup passes it; any other text changes nothing.
void WordWalkConfig::Popup::SetValueType(const std::string& kind, std::int32_t value) {
    if (kind == "Amount") selectAmount = value;
    if (kind == "Time") selectTime = value;
}

void WordWalkConfig::Popup::SelectforSetting(const GameSetting& edited) {
    // The lookup uses the same decimal text that CloneItem stored as the key. An amount of 7 among
    // 3, 5, 10 and 15 finds no toggle, and the earlier choice stays.
    for (const auto& [table, value] : {std::pair{&amountItems, edited.amount}, std::pair{&timeItems, edited.game_time}})
        if (auto found = table->find(std::to_string(value));
            found != table->end() && found->second && found->second->Toggle)
            found->second->Toggle->isOn(true);
    // A theme the spinner does not offer leaves it where it is.
    const std::int32_t theme = edited.GetCustomSetting<WWSettingExtension>().fieldId;
    if (spriteSpinner && theme >= 0 && theme < static_cast<std::int32_t>(spriteSpinner->list.size()))
        spriteSpinner->Value(theme);
}

void WordWalkConfig::Popup::Save() {
    PlaySelect();
    // Writes through the shared pointer, so whoever passed the setting to Open sees the new
    // values. With no setting the pop-up just closes.
    if (setting) {
        setting->amount = selectAmount;
        setting->game_time = selectTime;
        WWSettingExtension extension;
        extension.fieldId = spriteSpinner ? spriteSpinner->Value() : 0;
        setting->SetCustomSetting(extension);
    }
    if (main) main->SetActive(false);
}

void WordWalkConfig::Popup::ClosePopup() {
    PlaySelect();
    if (main) main->SetActive(false);
}

void WordWalkConfig::Init() {
    isInit = true;
    const std::pair<engine::Button*, BtnType> buttons[] = {{playBtn.get(), BtnType::start},
                                                           {leaveRoomBtn.get(), BtnType::leave},
                                                           {settingBtn.get(), BtnType::setting},
                                                           {categoryBtn.get(), BtnType::content}};
    for (const auto& [button, type] : buttons)
        if (button)
            button->onClick().AddListener(this,
                                          [this, kind = type] { QuorSafetyAction::SafeInvoke(onActionButton, kind); });
}

void WordWalkConfig::Show(bool isHost, const std::string& pin, const GameSetting& setting, ActionCallback callback) {
    if (!isInit) Init();
    gameObject()->SetActive(true);
    // Must be set before DisplayUIUpdate, which takes the pin text from it.
    roomPin = pin;
    display.SetupHost(isHost);
    DisplayUIUpdate(setting);
    onActionButton = std::move(callback);
    // The leave button is not in this list, so guests keep it.
    for (engine::Button* button : {playBtn.get(), settingBtn.get(), categoryBtn.get()}) SetShown(button, isHost);
}

void WordWalkConfig::Close() { gameObject()->SetActive(false); }

void WordWalkConfig::PopupEditConfig(std::shared_ptr<GameSetting> setting) {
    popup.Open(*this, info, std::move(setting));
}

// Can be called alone for a changed setting; the pin shown is then the one from the last Show.
void WordWalkConfig::DisplayUIUpdate(const GameSetting& setting) {
    display.UpdateUI(roomPin, setting);
    const WWSettingExtension extension = setting.GetCustomSetting<WWSettingExtension>();
    engine::Debug::Log("///" + std::to_string(extension.fieldId));
    if (fieldHandle) fieldHandle->SetField(extension.fieldId);
}

} // namespace WordWalk
