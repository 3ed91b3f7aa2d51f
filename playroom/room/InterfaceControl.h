#pragma once
#include "backend/scenes/SceneName.h"
#include "foundation/core/Singleton.h"
#include "playroom/room/GameController.h"
#include "playroom/world/RewardData.h"
#include "seams/playroom/CharacterType.h"
#include "playroom/characters/CharacterDailyLife.h"
#include "playroom/characters/NeedResources.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FreeFlowDropDown;

namespace Zerezore3V {

class BubbleThink;
class CardCanvasManager;
class Character_Helper;
class SuggestionScrollView;
class DeleteItemButton;

// The heads-up display of a 3D playroom: the bottom function panel and its status strip, the
// quest buttons, the zoom toggle, the jewel counter, the coin bursts, the word card and the
// buttons that leave the room. Its start-up decides what the edition shows, hides the loading
// screen once the room is ready, wires the buttons and shows the display once a character is
// selected. It also opens a quest's destination and pays coin rewards.
class InterfaceControl : public Singleton<InterfaceControl> {
public:
    using Callback = std::function<void()>;

    // The display under the canvas, its values set.
    static InterfaceControl* Build(engine::Transform* canvas);
    // The display of the loaded scenes; null without one (none is made on demand).
    static InterfaceControl* Live() {
        return IsLive() || engine::Object::FindObjectOfType<InterfaceControl>() ? Instance() : nullptr;
    }

    // Game codes of play-a-game quests and the scene each opens; an unknown code has none.
    static std::optional<SceneName> GameScene(const std::string& code);

    // The scene's values; every one may be missing.
    engine::Ref<DeleteItemButton> deleteBtn;
    engine::Ref<engine::Button> bgRoomBtn;
    engine::Ref<engine::Button> speechLabBtn;
    engine::Ref<engine::Button> shopBtn;
    // Its children 1 and 2 are the icons of the two views.
    engine::Ref<engine::Button> zoomOut;
    engine::Ref<engine::Button> tutorialButton;
    engine::Ref<engine::Text> gemText;
    // The coin panel's template: a ResultParticleManage in its hierarchy.
    engine::Ref<engine::GameObject> coinResultObj;
    engine::Ref<Zerezore3V::BubbleThink> bubbleThink;
    engine::Ref<FreeFlowDropDown> freeFlowDropDown;
    // The parent rectangle of the suggested chat topics.
    engine::Ref<engine::RectTransform> suggestionParent;
    engine::Ref<SuggestionScrollView> suggesionScroll;
    engine::Ref<CardCanvasManager> cardCanvas;
    // The character strip with the need gauges and the character card.
    engine::Ref<Character_Helper> characterNeedPanel;
    engine::Ref<engine::RectTransform> functionPanel;
    // A text and its images.
    engine::Ref<engine::RectTransform> statusPanel;
    engine::Ref<engine::Text> statusText;
    // Where coin bursts at the character play: a ResultParticleManage in its hierarchy.
    engine::Ref<engine::RectTransform> coinCanvas;
    engine::Ref<engine::Image> characterImage;
    // One icon per character type.
    std::vector<std::shared_ptr<engine::Sprite>> characterSprites;
    // The tap effect's template.
    engine::ObjectTemplate tapFX;
    // The icon of each need.
    std::vector<Zerezore3V::NeedResources> needResources;
    engine::Ref<engine::RectTransform> inventoryRect;
    engine::Ref<engine::RectTransform> removeItemRect;
    engine::Ref<engine::RectTransform> questUI;
    engine::Ref<engine::RectTransform> dailyUI;
    engine::Ref<engine::RectTransform> quickQuestUI;

    // What later parts of the room hand the display; each is skipped while unset.
    struct Parts {
        // Fills the inventory and then calls back.
        std::function<void(Callback done)> initInventory;
        // Puts the saved item positions back, and saves them.
        Callback loadItemPositions;
        Callback saveItemPositions;
        // Whether the room's background is ready; unset counts as ready.
        std::function<bool()> backgroundReady;
        // Opens the room panel.
        Callback openRoomPanel;
        // Opens the coin shop on its food page.
        Callback openFoodShop;
        // Slides the shop and inventory tabs.
        std::function<void(bool isShow)> showHideInventoryBottom;
        // The character strip: its icon, and the need gauges opened on one need or closed.
        std::function<void(bool isShow)> showHideCharacterIcon;
        std::function<void(float duration, CharacterDailyLife::NeedType needType)> showNeed;
        Callback hideNeed;
        // Starts a chat quest: false when refused.
        std::function<bool(const std::string& questId)> goChatQuest;
        // Checks the daily panel's completion.
        Callback checkDailyComplete;
    } parts;

    bool isBottomShow = true;
    bool clickZoomOut = false;
    engine::Vector2 oriDeleteBtn;

    bool IsZoomOut() const { return isZoomOut; }
    void IsZoomOut(bool value) { isZoomOut = value; }
    engine::GameObject* CoinResultObj() const { return coinResultObj.get(); }
    Zerezore3V::BubbleThink* BubbleThink() const { return bubbleThink.get(); }
    const std::vector<Zerezore3V::NeedResources>& NeedResources() const { return needResources; }

    void ShowHideButtonPanel(bool isShow);
    void ShowHideQuestPanel(bool isShow);
    void ShowHideRightPanel(bool isShow);
    // Switches between the free display (true) and a focused conversation with its word card.
    void ShowHideUIOrStatus(bool isShow, const std::string& expectedWord, std::shared_ptr<engine::Sprite> sprite,
                            VirtualCamType defaultCamera);
    void ShowHideCardCanvas(bool isShow, const std::string& word, std::shared_ptr<engine::Sprite> sprite);
    void ShowHideSuggestion(bool isShow, Callback callback = {});
    // A negative duration keeps the strip open.
    void ShowHideNeedPanel(bool isShow, CharacterDailyLife::NeedType needType, float duration);
    void SetupStatus(const std::string& message);
    void CheckStatusPanel();
    // A coin burst at the selected character (the panel's middle without one) that credits the
    // coins as jewels; nothing in the client organisation's edition. It needs no display, so
    // the games played away from the room pay through it too.
    static void CreateReward(int coins);
    // Pays the coin part of claimed rewards on a copy of the coin panel above the display.
    void ClaimRewards(const std::vector<RewardData>& rewards);
    // Opens the quest's destination: false for an unavailable quest or a refused chat quest.
    bool GoQuestById(const std::string& questId);
    void RefreshGemText();
    void TweenButtonTop(bool isShow);
    void CloneTapParticle(engine::Vector3 worldPosition);
    void OnQuestCompleted(const std::string& questId, std::int32_t count, bool completed);

    // The handlers the start-up wires.
    void OnExit();
    void OnRoomButton();
    void OnSpeechLabButton();
    void OnZoomButton();
    void OnTutorialButton();
    void OnDressingRoomButton();
    void OnSelectedCharacterChanged(CharacterType type);
    void OnPlaygroundZone(bool entered);

    // Set once the start-up has shown the display.
    bool IsStarted() const { return started_; }

protected:
    void Start() override;

private:
    engine::IEnumerator StartUp();
    void SetupQuestButton(bool isShow);
    void OnSpeechLabClosed();
    static void PlaySound(const std::string& key);
    static void Slide(engine::RectTransform* rect, engine::Vector2 to, std::function<void()> done = {});

    bool isZoomOut = false;
    bool started_ = false;
    engine::ListenerId questListener_ = 0;
};

} // namespace Zerezore3V
