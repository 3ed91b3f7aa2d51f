#pragma once
#include "games/quiz/word_walk/GameSetting.h"
#include "games/quiz/word_walk/QuestionsData.h"

#include "foundation/ui/SpriteSpinner.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace WordWalk {

class FieldHandle;
class ToggleConfigItem;

// The buttons of the room settings panel, as its callback is told them.
enum class BtnType { start = 0, leave = 1, setting = 2, content = 3 };

// The settings panel of a word-walk room: the room's code, question count, time
// limit and categories, the host's pop-up that edits a setting, and the four
// buttons whose clicks go to one callback. No room delivers its setting here:
// a code-0 message reaches only DisplayUIUpdate.
class WordWalkConfig : public engine::MonoBehaviour {
public:
    using ActionCallback = std::function<void(BtnType)>;

    // The choices the pop-up offers.
    struct Config {
        std::vector<std::int32_t> amount{3, 5, 10, 15}; // questions
        std::vector<std::int32_t> time{1, 3, 5, 3000};  // minutes; 3000: no limit
        GameCategory categorys;
    };

    // What the panel shows of a setting.
    struct ConfigDisplay {
        engine::Ref<engine::Text> roomPinText;
        engine::Ref<engine::Text> amountQuestionText;
        engine::Ref<engine::Text> timeText;
        engine::Ref<engine::Selectable> amountSelectable;
        engine::Ref<engine::Selectable> timeSelectable;
        std::vector<engine::Ref<engine::Text>> categoryItem; // the category slots, in order

        // The count and time controls take input only for the host.
        void SetupHost(bool isHost);
        void UpdateUI(const std::string& pin, const GameSetting& setting);
    };

    // The pop-up in which the host edits a setting.
    struct Popup {
        engine::Ref<engine::GameObject> main;
        engine::ObjectTemplate tempAmountItem; // a choice: a ToggleConfigItem
        engine::ObjectTemplate tempTimeItem;
        engine::Ref<engine::Transform> amountRow; // the rows the choices are made in
        engine::Ref<engine::Transform> timeRow;
        engine::Ref<SpriteSpinner> spriteSpinner; // the field theme
        engine::Ref<engine::Button> closeBtn;
        engine::Ref<engine::Button> saveBtn;
        engine::OrderedMap<std::string, engine::Ref<ToggleConfigItem>> amountItems; // by the value's text
        engine::OrderedMap<std::string, engine::Ref<ToggleConfigItem>> timeItems;
        std::int32_t selectAmount = 0;
        std::int32_t selectTime = 0;
        bool isInit = false;
        std::shared_ptr<GameSetting> setting; // the one being edited

        // Shows the pop-up at its origin with `edited`'s values; the choices are made on the first opening.
        void Open(const engine::MonoBehaviour& owner, const Config& config, std::shared_ptr<GameSetting> edited);
        void Setup(const engine::MonoBehaviour& owner, const Config& config);
        void SelectforSetting(const GameSetting& edited);
        // One choice a value in `row`, made from `templateItem`.
        void CloneItem(const engine::MonoBehaviour& owner, const std::string& kind,
                       const engine::ObjectTemplate& templateItem, engine::Transform* row,
                       const std::vector<std::int32_t>& values,
                       engine::OrderedMap<std::string, engine::Ref<ToggleConfigItem>>& table);
        void SetValueType(const std::string& kind, std::int32_t value);
        // The edited setting takes the choices and the spinner's theme; nothing is sent.
        void Save();
        void ClosePopup();
    };

    Config info;
    Popup popup;
    ConfigDisplay display;
    engine::Ref<engine::Button> playBtn;
    engine::Ref<engine::Button> settingBtn;
    engine::Ref<engine::Button> categoryBtn;
    engine::Ref<engine::Button> leaveRoomBtn;
    engine::Ref<FieldHandle> fieldHandle; // set in the scene: the track whose theme a setting names
    std::string roomPin;
    bool isInit = false;
    ActionCallback onActionButton;

    void Show(bool isHost, const std::string& pin, const GameSetting& setting, ActionCallback callback);
    void Close();
    void PopupEditConfig(std::shared_ptr<GameSetting> setting);
    // Shows the setting and switches the track to its field theme.
    void DisplayUIUpdate(const GameSetting& setting);

private:
    void Init();
};

} // namespace WordWalk
