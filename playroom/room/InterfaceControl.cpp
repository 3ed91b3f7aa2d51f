/*
 * Runs the playroom's on-screen controls. A start-up coroutine prepares them for the edition in
 * use, waits for data and for a selected character, and then wires the buttons and events. After
 * that the handlers slide panels in and out, switch the GameController's cameras, open other
 * scenes and show cards, needs, quests and rewards. Features kept elsewhere are reached through
 * the callbacks in parts, most of them optional. The flags isBottomShow, isZoomOut and
 * clickZoomOut tie the panels to the zoom button, so the order in which they change matters.
 */
#include "playroom/room/InterfaceControl.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/startup/GameConfig.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/ui/CameraOverMove.h"
#include "foundation/ui/FreeFlowDropDown.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/utility/HelperExtension.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "learning/ActivityDataManager.h"
#include "learning/Wallet.h"
#include "learning/WaitExtention.h"
#include "learning/rewards/ResultParticleManage.h"
#include "playroom/room/BubbleThink.h"
#include "playroom/room/CardCanvasManager.h"
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/DeleteItemButton.h"
#include "playroom/room/Environment3D.h"
#include "playroom/room/MessageResources.h"
#include "playroom/room/PlayRoomDataBase.h"
#include "playroom/room/PlayRoomSoundManager.h"
#include "playroom/world/QuestDataManager.h"
#include "seams/school/WexaAnalytics.h"
#include "speechscreens/lab/SpLManager.h"

#include "engine/app/Screen.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Zerezore3V {
namespace {

// The time of each movement made through Slide; the delete button has its own shorter one below.
constexpr float kSlideSeconds = 1.0f;
constexpr float kDeleteSlideSeconds = 0.5f;
// How long a tap on the zoom button keeps the controller's isDelay set, a little longer than the
// panels take to slide.
constexpr float kZoomDelay = 1.25f;
// Where the quest buttons, the zoom button and the item buttons stand shown and hidden.
constexpr float kQuestShownX = 100.0f;
constexpr float kQuestHiddenX = -200.0f;
constexpr float kQuickQuestShownX = 50.0f;
constexpr float kQuickQuestHiddenX = -500.0f;
constexpr float kZoomShownX = -72.0f;
constexpr float kZoomHiddenX = 72.0f;
constexpr float kItemButtonsShownY = -80.0f;
constexpr float kItemButtonsHiddenY = 80.0f;
// Added to the panel's width, and also the x at which the hidden suggestion panel rests.
constexpr float kSuggestionMargin = 10.0f;

struct GameCode {
    const char* code;
    SceneName scene;
};
// Codes are compared exactly, including case. The array size must equal the number of rows: a
// larger one would leave an entry with a null code, which GameScene cannot compare with a string.
constexpr std::array<GameCode, 10> kGameCodes{{
    {"TRAMPOLINE", SceneName::Trampoline},
    {"CLAW_MACHINE", SceneName::ClawMachineGame},
    {"REPEAT_GAME", SceneName::RepeatGame},
    {"WRACKAMOLE", SceneName::WrackAMoleCard},
    {"LUCKY_WHEEL", SceneName::LuckyWheel},
    {"FLASH_CARD", SceneName::FlashCardGame},
    {"EATINGGAME", SceneName::EatingGame},
    {"SOCCER_GAME", SceneName::SoccerGame},
    {"BASKETBALL", SceneName::Basketball},
    {"SNAKE_LADDER", SceneName::SnakeLadder},
}};

// The narrower test decides on coins, jewels, the item buttons and the exit scene. The wider one
// below also covers play mode, and decides on the quest buttons and the suggestion panel.
bool ClientEdition() { return LocalDataPlayer::ActiveWexa(); }
bool ClientEditionOrPlayMode() { return LocalDataPlayer::ActiveWexa() || LocalDataPlayer::ChangeMode(); }

// A missing configuration, or one without a playroom section, counts as chat being off.
bool AiChatEnabled() {
    if (!GameConfig::IsLive()) return false;
    const auto& playroom = GameConfig::Instance()->Config().playroom;
    return playroom && playroom->enable_ai_chat;
}

void LoadScene(SceneName scene) {
    if (auto* scenes = LoadingSceneManager::Instance()) scenes->LoadScene(scene);
}

// Every image of the object and its hierarchy on or off.
void EnableImages(engine::GameObject* object, bool enabled) {
    for (engine::Image* image : object->GetComponentsInChildren<engine::Image>(true)) image->enabled(enabled);
}

// Asks IsLive first, so that looking for the controller outside a running room gives null and does
// not create one. Callers must test the result.
GameController* Controller() { return GameController::IsLive() ? GameController::Instance() : nullptr; }

} // namespace

// Empty for an unknown code, which lets the caller tell a missing game from a scene.
std::optional<SceneName> InterfaceControl::GameScene(const std::string& code) {
    for (const GameCode& entry : kGameCodes)
        if (code == entry.code) return entry.scene;
    return std::nullopt;
}

void InterfaceControl::Start() { StartCoroutine(StartUp()); }

// The steps run in a fixed order: edition set-up, subscriptions, data, buttons, and last the parts
// that need a selected character. Each co_await hands control back to the engine, so other objects
// run in between.
engine::IEnumerator InterfaceControl::StartUp() {
    const bool client = ClientEdition();
    const bool aiChat = AiChatEnabled();
    if (ClientEditionOrPlayMode()) {
        // Only the images of the button's children are switched off; the button object itself
        // stays active.
        if (deleteBtn)
            for (engine::Transform* child : deleteBtn->transform()->children())
                if (auto* image = child->GetComponent<engine::Image>()) image->enabled(false);
        if (speechLabBtn)
            speechLabBtn->gameObject()->SetActive(GameConfig::IsLive() &&
                                                  GameConfig::Instance()->Config().wexa_speechLab_open);
        SetupQuestButton(false);
    } else {
        // Outside the client edition and play mode, the quest buttons appear only together with AI
        // chat.
        SetupQuestButton(aiChat);
    }
    if (freeFlowDropDown) freeFlowDropDown->gameObject()->SetActive(aiChat);
    if (PlayRoom::PlayRoomDataBase::IsLive()) {
        PlayRoom::PlayRoomDataBase* database = PlayRoom::PlayRoomDataBase::Instance();
        database->callbackUpdate.Add(this, [this] { RefreshGemText(); });
        // This must be registered before roomShown below, which raises itemUpdate for the first
        // fill. Loading the item positions is passed to initInventory as its callback, because
        // positions make sense only for items that are there.
        database->itemUpdate.Add(this, [this] {
            if (parts.initInventory)
                parts.initInventory(
                    engine::BindTo(this, [this] { QuorSafetyAction::SafeInvoke(parts.loadItemPositions); }));
        });
    }
    QuorSafetyAction::SafeInvoke(WEXA::WexaAnalytics::TrackEndAllGames);
    if (deleteBtn) {
        // The resting place is noted before anything slides the button; TweenButtonTop derives
        // both of its ends from it.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(deleteBtn->transform()))
            oriDeleteBtn = rect->anchoredPosition();
    }
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->TrackOpenPlayRoom();
    if (engine::Canvas* canvas = GetComponentInParent<engine::Canvas>()) {
        if (engine::Camera* main = engine::Camera::main()) canvas->worldCamera(main);
    }
    // Once the room shows, the inventory fills and the saved item positions come back.
    const auto roomShown = [] {
        if (auto* scenes = LoadingSceneManager::Instance()) scenes->Hide();
        if (PlayRoom::PlayRoomDataBase::IsLive()) PlayRoom::PlayRoomDataBase::Instance()->itemUpdate.Invoke();
    };
    // The client edition does not wait for activity data or for the background.
    if (client) {
        roomShown();
    } else {
        // Without the activity data service there is nothing to prepare.
        bool loaded = true;
        if (ActivityDataManager::IsLive()) {
            engine::Task<bool> init = ActivityDataManager::Instance()->Init(false, false);
            // The condition refers to the task in this frame: a task copied into the awaited
            // temporary was released twice by this compiler, freeing its state early.
            co_await engine::WaitUntil([&init] { return init.IsCompleted(); });
            loaded = init.Result();
        }
        // If the data service reports failure, roomShown is skipped, but the buttons below are
        // still wired.
        if (loaded) {
            // An empty backgroundReady counts as ready; waiting on it otherwise would never end.
            co_await engine::WaitUntil([this] { return !parts.backgroundReady || parts.backgroundReady(); });
            roomShown();
        }
    }
    RefreshGemText();
    if (UniversalPause* pause = UniversalPause::Instance()) {
        // Only the first action is used, and it leaves the room; the other two are left empty.
        pause->SetEvent(engine::BindTo(this, [this] { OnExit(); }), {}, {});
        pause->Show();
    }
    if (bgRoomBtn) bgRoomBtn->onClick().AddListener(engine::BindTo(this, [this] { OnRoomButton(); }));
    if (speechLabBtn) speechLabBtn->onClick().AddListener(engine::BindTo(this, [this] { OnSpeechLabButton(); }));
    if (zoomOut) zoomOut->onClick().AddListener(engine::BindTo(this, [this] { OnZoomButton(); }));
    if (tutorialButton) tutorialButton->onClick().AddListener(engine::BindTo(this, [this] { OnTutorialButton(); }));
    if (shopBtn) shopBtn->onClick().AddListener(engine::BindTo(this, [this] { OnDressingRoomButton(); }));
    // Subscribed before the wait below, so a selection made during that wait already updates the
    // icon.
    if (GameController* controller = Controller())
        controller->OnSelectedCharacterChanged.Add(this,
                                                   [this](CharacterType type) { OnSelectedCharacterChanged(type); });
    if (Environment3D::IsLive())
        Environment3D::Instance()->OnPlaygroundZoneEnter.Add(this, [this](bool entered) { OnPlaygroundZone(entered); });
    // The code from here on needs a character: the icon, the camera and the UI state are taken
    // from the selected one.
    co_await engine::WaitUntil([] { return GameController::LiveSelected() != nullptr; });
    // The icon starts as the character the room selected before the handler was there.
    OnSelectedCharacterChanged(GameControllerSeam::SelectedCharacterType);
    // The word is empty and the UI is being shown, so no card appears and the camera argument is
    // not used: PanFollow becomes live unless the character is being controlled or the room is
    // zoomed out.
    ShowHideUIOrStatus(true, {}, nullptr, VirtualCamType::ZoomRight);
    if (QuestDataManager::IsLive()) {
        auto& progression = QuestDataManager::Instance()->OnQuestProgression;
        // The earlier listener goes first, so that running this again does not play the completion
        // sound twice.
        progression.Remove(questListener_);
        questListener_ = progression.Add(this, [this](const std::string& questId, std::int32_t count, bool completed) {
            OnQuestCompleted(questId, count, completed);
        });
    }
    QuorSafetyAction::SafeInvoke(parts.checkDailyComplete);
    // Set last, so it is true only after every step above has run.
    started_ = true;
    engine::Debug::Log("[InterfaceControl] shown");
}

// Switches images and not objects. ShowHideQuestPanel tests whether the quick quest object is
// active, and so keeps sliding these buttons even while they are invisible.
void InterfaceControl::SetupQuestButton(bool isShow) {
    if (questUI) {
        if (auto* image = questUI->GetComponent<engine::Image>()) image->enabled(isShow);
        if (auto* inner = questUI->GetComponentInChildren<engine::Image>(true)) inner->enabled(isShow);
    }
    if (quickQuestUI) EnableImages(quickQuestUI->gameObject(), isShow);
}

void InterfaceControl::PlaySound(const std::string& key) {
    if (auto* sound = PlayRoom::PlayRoomSoundManager::Instance()) sound->PlaySound(key, 1.0f, false);
}

// Starts from where the rectangle is now, so a slide begun in the middle of another does not jump.
// The rectangle must not be null; callers check it. An empty done is allowed.
void InterfaceControl::Slide(engine::RectTransform* rect, engine::Vector2 to, std::function<void()> done) {
    QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::AnchoredPosition, EasingType::EaseOutQuart,
                                        rect->anchoredPosition(), to, kSlideSeconds, 0.0f, std::move(done));
}

void InterfaceControl::OnExit() {
    if (MessageResources::IsLive()) MessageResources::Instance()->Reset();
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->TrackExitPlayRoom();
    // Positions are saved before the load begins, while the room and its items still exist.
    QuorSafetyAction::SafeInvoke(parts.saveItemPositions);
    LoadScene(ClientEdition() ? SceneName::WexaHome : SceneName::newLearningPath);
}

void InterfaceControl::OnRoomButton() {
    // Stops the camera from being dragged behind the room panel.
    if (CameraOverMove::IsLive()) CameraOverMove::Instance()->isCameraMoveAble = false;
    PlaySound("myroom_select");
    QuorSafetyAction::SafeInvoke(parts.openRoomPanel);
}

// Opens the speech lab over the room and puts the rest of the interface aside. Each change made
// here has its counterpart in OnSpeechLabClosed, so a new one needs an entry in both.
void InterfaceControl::OnSpeechLabButton() {
    CharacterBehaviour* character = GameController::LiveSelected();
    // A busy or chatting character must not be switched to Communicate, since closing the lab puts
    // it in Normal mode regardless of what it was doing before.
    if (!character || character->IsBusy() || character->IsChatting()) return;
    PlaySound("SFX_ClickSelect");
    SpeechLabAddOn::SpLManager* lab = SpeechLabAddOn::SpLManager::Live();
    if (!lab) {
        // A lab that is already live is used again; otherwise one is created under this display
        // and takes BottomPanel's place among the siblings, which governs what is drawn over it.
        lab = SpeechLabAddOn::SpLManager::Create(transform());
        if (!lab) return;
        if (engine::Transform* bottom = transform()->Find("BottomPanel"))
            lab->transform()->SetSiblingIndex(bottom->GetSiblingIndex());
    }
    if (GameController* controller = Controller()) controller->SwitchCamera(VirtualCamType::ZoomRight);
    character->Mode(CharacterBehaviour::ActivityMode::Communicate);
    if (UniversalPause* pause = UniversalPause::Instance()) pause->Hide();
    if (UniversalBack* back = UniversalBack::Instance()) {
        // The lab is looked up when the button is pressed, not held from here, so a press after it
        // has gone does nothing.
        back->ShowButton([] {
            if (SpeechLabAddOn::SpLManager* open = SpeechLabAddOn::SpLManager::Live()) open->Close();
        });
        if (engine::GameObject* second = back->SecondButton()) second->SetActive(true);
    }
    TweenButtonTop(false);
    if (auto* sound = PlayRoom::PlayRoomSoundManager::Instance()) sound->BGMLowerVolume();
    ShowHideSuggestion(false);
    lab->InitGame();
    lab->OnCloseGame.Add(this, [this] { OnSpeechLabClosed(); });
}

// Undoes OnSpeechLabButton. The character is looked up again because the selection may be empty by
// now.
void InterfaceControl::OnSpeechLabClosed() {
    PlaySound("SFX_SlideIn");
    if (GameController* controller = Controller()) controller->SwitchCamera(VirtualCamType::PanFollow);
    if (CharacterBehaviour* character = GameController::LiveSelected())
        character->Mode(CharacterBehaviour::ActivityMode::Normal);
    if (UniversalPause* pause = UniversalPause::Instance()) pause->Show();
    if (UniversalBack* back = UniversalBack::Instance()) {
        back->HideButton();
        if (engine::GameObject* second = back->SecondButton()) second->SetActive(false);
    }
    TweenButtonTop(true);
    if (auto* sound = PlayRoom::PlayRoomSoundManager::Instance()) sound->BGMNormalVolume();
    ShowHideSuggestion(true);
}

// Toggles between the normal and the zoomed-out view. The button's children 1 and 2 are its two
// icons, of which one shows at a time, and the icon visible after the flip tells which view to
// enter.
void InterfaceControl::OnZoomButton() {
    if (!zoomOut) return;
    // While this is set, ShowHideRightPanel leaves the zoom button where it is, so that the child
    // can still tap it to come back.
    clickZoomOut = true;
    engine::Transform* icons = zoomOut->transform();
    for (int index : {1, 2})
        if (engine::Transform* icon = icons->GetChild(index))
            icon->gameObject()->SetActive(!icon->gameObject()->activeSelf());
    GameController* controller = Controller();
    engine::Transform* normalIcon = icons->GetChild(1);
    if (normalIcon && normalIcon->gameObject()->activeSelf()) {
        // Both flags must be cleared before ShowHideButtonPanel(true): a set isZoomOut makes it
        // return at once, and a set clickZoomOut would keep the zoom button from sliding to its
        // shown place.
        clickZoomOut = false;
        if (controller) controller->SetFollowZoomOutCamera();
        isZoomOut = false;
        ShowHideButtonPanel(true);
        if (controller) {
            controller->isDelay = true;
            controller->SwitchCamera(VirtualCamType::PanFollow);
        }
    } else {
        SetupStatus("Zoom Out....");
        // Called before isZoomOut is set, for the same reason: afterwards the panel would refuse
        // to move.
        ShowHideButtonPanel(false);
        isZoomOut = true;
        if (controller) {
            controller->isDelay = true;
            // The target is set before the switch, so the camera goes live already following the
            // right object.
            controller->SetFollowZoomOutCamera();
            controller->SwitchCamera(VirtualCamType::ZoomOut);
        }
    }
    // Until then, a press does not change what the live camera follows. The controller is looked
    // up again because the room may have closed during the wait.
    WaitExtention::Wait(this, kZoomDelay, [] {
        if (GameController* live = Controller()) live->isDelay = false;
    });
    engine::Debug::Log(std::string("[InterfaceControl] zoom ") + (isZoomOut ? "out" : "back"));
}

void InterfaceControl::OnTutorialButton() {
    PlaySound("SFX_ClickSelect");
    if (auto* scenes = LoadingSceneManager::Instance()) scenes->LoadSceneSkipTransition(SceneName::Zerezore3VTutorial);
}

void InterfaceControl::OnDressingRoomButton() {
    PlaySound("SFX_ClickSelect");
    LoadScene(SceneName::DressingRoom3D);
}

void InterfaceControl::OnSelectedCharacterChanged(CharacterType type) {
    // The robot has no icon here, so the previous character's picture stays. A type beyond the
    // sprite list leaves it unchanged too.
    if (type == CharacterType::Robot || !characterImage) return;
    const auto index = static_cast<std::size_t>(type);
    if (index < characterSprites.size()) characterImage->sprite(characterSprites[index]);
}

void InterfaceControl::OnPlaygroundZone(bool entered) {
    auto* sound = PlayRoom::PlayRoomSoundManager::Instance();
    if (!sound) return;
    if (entered) sound->PlayMusicGarden();
    else sound->PlayDefaultBGM();
}

// Takes the child to where a quest can be done. False means that the quest is not available or the
// chat refused it; true means handled, even when there is nothing to open.
bool InterfaceControl::GoQuestById(const std::string& questId) {
    QuestData quest;
    if (!QuestDataManager::IsLive() || !QuestDataManager::Instance()->TryGetAvailableQuestById(questId, quest))
        return false;
    const AchieveCondition& achieve = quest.achieve_condition;
    switch (achieve.type) {
    case AchieveCondition::Type::CorrectChat:
    case AchieveCondition::Type::SpeakScore: {
        // Without a chat handler the quest counts as refused and the cancel sound plays.
        const bool accepted = parts.goChatQuest && parts.goChatQuest(questId);
        if (!accepted) PlaySound("Cancel");
        return accepted;
    }
    case AchieveCondition::Type::PlayGame: {
        const auto game = ReadData<AchieveCondition::PlayGame>(achieve.data);
        // An empty list (or none) names no game to open.
        if (!game || !game->game_ids || game->game_ids->empty()) return true;
        const auto& codes = *game->game_ids;
        const std::string& code =
            codes[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(codes.size())))];
        // A code missing from kGameCodes is only logged. The quest still counts as handled, so the
        // caller does not treat it as refused.
        if (const auto scene = GameScene(code)) LoadScene(*scene);
        else engine::Debug::LogWarning("[InterfaceControl] no game for the code " + code);
        return true;
    }
    case AchieveCondition::Type::BuyItem: QuorSafetyAction::SafeInvoke(parts.openFoodShop); return true;
    case AchieveCondition::Type::ConsumeItem: {
        const auto exchange = ReadData<AchieveCondition::ItemExchange>(achieve.data);
        // Missing data or an amount below 1 asks for nothing to be eaten, so no scene opens.
        if (!exchange || exchange->amount < 1) return true;
        CharacterBehaviour* character = GameController::LiveSelected();
        // The comparison relies on the order of the enum: Robot and every type placed after it are
        // turned away with the cancel sound, and the eating game is not opened.
        if (GameControllerSeam::SelectedCharacterType >= CharacterType::Robot) {
            PlaySound("Cancel");
            if (character) character->OnConversationEnd(ChatAiActivityType::Incorrect);
            return true;
        }
        LoadScene(SceneName::EatingGame);
        return true;
    }
    case AchieveCondition::Type::NeedActivity:
    // These two have no single place to go to, so nothing opens.
    case AchieveCondition::Type::ContinueLogin: return true;
    }
    return true;
}

// Shows the coins above the selected character. The character's world position is turned into an x
// within the coin's parent rectangle; without a character, a room or that rectangle, x stays 0.
void InterfaceControl::CreateReward(int coins) {
    if (ClientEdition()) return;
    engine::GameObject* popup = engine::Object::Instantiate(ResultParticleManage::Template());
    auto* panel = popup->GetComponentInChildren<ResultParticleManage>(true);
    panel->gameType = ResultParticleManage::GameType::Zerezore3V;
    float x = 0.0f;
    CharacterBehaviour* character = GameController::LiveSelected();
    auto* area =
        panel->coinObject ? dynamic_cast<engine::RectTransform*>(panel->coinObject->transform()->parent()) : nullptr;
    if (character && area && Environment3D::IsLive())
        x = HelperExtension::WorldToAnchorPosition(character->transform()->position(),
                                                   Environment3D::Instance()->Camera(), area)
                .x;
    // The popup may be destroyed with its scene before the animation ends. The reference turns
    // empty then, and the callback does nothing.
    const engine::Ref<engine::GameObject> shown(popup);
    panel->ShowCoin(
        x, 0.0f, coins, false, false,
        [shown] {
            if (shown) engine::Object::Destroy(shown.get());
        },
        true);
}

// Adds all rewards into one popup: values of 5, 10 and 0 show 15 coins once. A sum of 0 shows
// nothing.
void InterfaceControl::ClaimRewards(const std::vector<RewardData>& rewards) {
    std::int32_t sum = 0;
    for (const RewardData& reward : rewards) sum += reward.CoinValue();
    if (sum == 0) return;
    engine::GameObject* copy = engine::Object::Instantiate(ResultParticleManage::Template());
    if (auto* canvas = copy->GetComponent<engine::Canvas>()) {
        canvas->overrideSorting(true);
        const engine::Canvas* own = GetComponentInParent<engine::Canvas>();
        // One above the interface's own canvas, so the coins are not covered: an order of 3 gives
        // 4, and no canvas gives 1.
        canvas->sortingOrder((own ? own->sortingOrder() : 0) + 1);
    }
    auto* panel = copy->GetComponentInChildren<ResultParticleManage>(true);
    panel->gameType = ResultParticleManage::GameType::Zerezore3V;
    const engine::Ref<engine::GameObject> shown(copy);
    panel->ShowCoin(
        0.0f, 0.0f, sum, false, false,
        [shown] {
            if (shown) engine::Object::Destroy(shown.get());
        },
        true);
}

void InterfaceControl::ShowHideButtonPanel(bool isShow) {
    GameController* controller = Controller();
    // A repeated request is ignored, and so is every request while zoomed out. Callers that leave
    // the zoom must clear the flag first.
    if (isShow == isBottomShow || isZoomOut || (controller && controller->isZoomOut)) return;
    if (freeFlowDropDown) freeFlowDropDown->ResetButton();
    ShowHideQuestPanel(isShow);
    ShowHideRightPanel(isShow);
    isBottomShow = isShow;
    if (functionPanel) {
        const float h = functionPanel->sizeDelta().y;
        const engine::Vector2 at = functionPanel->anchoredPosition();
        // With a height of 200 the panel rests at 0 when shown and at -200 when hidden. The clamp
        // keeps those ends when a slide is interrupted: showing from -80 gives 120, cut to 0, and
        // hiding from -80 gives -280, cut to -200.
        const float target = engine::Mathf::Clamp(at.y + (isShow ? h : -h), -h, 0.0f);
        Slide(functionPanel.get(), {at.x, target});
        // The status panel moves the opposite way, so one of the two is in view: the function
        // panel going to 0 sends it to -200, and the reverse.
        if (statusPanel) Slide(statusPanel.get(), {at.x, target == 0.0f ? -h : 0.0f});
    }
    CheckStatusPanel();
    if (!ClientEdition()) {
        const float y = isShow ? kItemButtonsShownY : kItemButtonsHiddenY;
        for (engine::RectTransform* rect : {inventoryRect.get(), removeItemRect.get()})
            if (rect) Slide(rect, {rect->anchoredPosition().x, y});
    }
    // The need type and the duration are ignored when hiding, so these values carry no meaning.
    if (!isShow) ShowHideNeedPanel(false, CharacterDailyLife::NeedType::Bladder, -1.0f);
}

void InterfaceControl::ShowHideQuestPanel(bool isShow) {
    const bool quickActive = quickQuestUI && quickQuestUI->gameObject()->activeSelf();
    // The quest button moves only while the quick quest object is active; the daily button moves
    // regardless.
    if (questUI && quickActive)
        Slide(questUI.get(), {isShow ? kQuestShownX : kQuestHiddenX, questUI->anchoredPosition().y});
    if (dailyUI) Slide(dailyUI.get(), {isShow ? kQuestShownX : kQuestHiddenX, dailyUI->anchoredPosition().y});
    if (quickActive)
        Slide(quickQuestUI.get(),
              {isShow ? kQuickQuestShownX : kQuickQuestHiddenX, quickQuestUI->anchoredPosition().y});
}

void InterfaceControl::ShowHideRightPanel(bool isShow) {
    // Comes before the test for the zoom button, so the inventory part follows every call.
    if (parts.showHideInventoryBottom) parts.showHideInventoryBottom(isShow);
    if (clickZoomOut || !zoomOut) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(zoomOut->transform());
    if (!rect) return;
    const engine::Vector2 to{isShow ? kZoomShownX : kZoomHiddenX, rect->anchoredPosition().y};
    const engine::Ref<engine::RectTransform> held(rect);
    // Sets the exact end position once the slide is over, provided the button still exists.
    Slide(rect, to, [held, to] {
        if (held) held->anchoredPosition(to);
    });
}

void InterfaceControl::ShowHideSuggestion(bool isShow, Callback callback) {
    // When suggestions are off, the panel is deactivated and the callback runs at once, so a
    // caller waiting for it can still go on.
    if (ClientEditionOrPlayMode() || !AiChatEnabled() || !suggestionParent) {
        if (suggestionParent) suggestionParent->gameObject()->SetActive(false);
        QuorSafetyAction::SafeInvoke(callback);
        return;
    }
    const float w = suggestionParent->sizeDelta().x + kSuggestionMargin;
    const engine::Vector2 at = suggestionParent->anchoredPosition();
    // For a width of 200, w is 210 and the panel rests at 10 when hidden and at -210 when shown.
    // Showing from 10 gives -220, cut to -210; hiding from -210 gives 420, cut to 10.
    const float target = engine::Mathf::Clamp(isShow ? -(at.x + w) : -(at.x - w), -w, kSuggestionMargin);
    Slide(suggestionParent.get(), {target, at.y},
          [callback = std::move(callback)] { QuorSafetyAction::SafeInvoke(callback); });
}

// Switches between the normal interface and a word card: isShow false hides the controls, disables
// the character and shows the card.
void InterfaceControl::ShowHideUIOrStatus(bool isShow, const std::string& expectedWord,
                                          std::shared_ptr<engine::Sprite> sprite, VirtualCamType defaultCamera) {
    ShowHideCardCanvas(!isShow, expectedWord, std::move(sprite));
    if (parts.showHideCharacterIcon) parts.showHideCharacterIcon(isShow);
    ShowHideSuggestion(isShow);
    CharacterBehaviour* character = GameController::LiveSelected();
    if (character) character->Enable(isShow);
    GameController* controller = Controller();
    // The camera is left alone while the child is controlling the character or the room is zoomed
    // out; the steps above have been done by then.
    if ((character && character->IsControlling()) || !controller || controller->isZoomOut) return;
    if (isShow) controller->SwitchCamera(VirtualCamType::PanFollow);
    else {
        const engine::ScreenOrientation orientation = engine::Screen::orientation();
        const bool portrait = orientation == engine::ScreenOrientation::Portrait ||
                              orientation == engine::ScreenOrientation::PortraitUpsideDown;
        // Portrait takes the Zoom camera whatever the caller asked for. While that camera has the
        // focus priority, the controller refuses to select another character.
        controller->SwitchCamera(portrait ? VirtualCamType::Zoom : defaultCamera);
    }
}

void InterfaceControl::ShowHideCardCanvas(bool isShow, const std::string& word,
                                          std::shared_ptr<engine::Sprite> sprite) {
    // The old card is hidden even when no new one follows, so two cards from here never stand
    // together.
    if (cardCanvas) {
        cardCanvas->Hide();
        cardCanvas = nullptr;
    }
    if (!isShow || word.empty()) return;
    engine::GameObject* card = engine::Object::Instantiate(CardCanvasManager::Template());
    cardCanvas = card->GetComponent<CardCanvasManager>();
    if (cardCanvas) cardCanvas->Show(word, std::move(sprite));
}

// A duration of 0 or more closes the panel by itself, for example 2 after two seconds; a negative
// one leaves it open until a call with isShow false. Closing also brings the character icon back.
void InterfaceControl::ShowHideNeedPanel(bool isShow, CharacterDailyLife::NeedType needType, float duration) {
    const auto close = [this] {
        QuorSafetyAction::SafeInvoke(parts.hideNeed);
        if (parts.showHideCharacterIcon) parts.showHideCharacterIcon(true);
    };
    if (!isShow) {
        close();
        return;
    }
    if (parts.showNeed) parts.showNeed(duration, needType);
    if (duration >= 0.0f) WaitExtention::Wait(this, duration, engine::BindTo(this, close));
}

void InterfaceControl::SetupStatus(const std::string& message) {
    if (statusText) statusText->text(message);
    CheckStatusPanel();
}

// An empty message hides the panel by its images only, so the object stays active and can still
// slide.
void InterfaceControl::CheckStatusPanel() {
    if (!statusPanel) return;
    const bool shown = statusText && !statusText->text().empty();
    EnableImages(statusPanel->gameObject(), shown);
}

void InterfaceControl::RefreshGemText() {
    if (ClientEdition() || !gemText) return;
    // Zero stands there until the wallet answers, and stays if there is no wallet.
    gemText->text("0");
    if (!Wallet::IsLive()) return;
    // The answer may come after the display has closed, so the callback holds its own reference to
    // the text and tests it.
    const engine::Ref<engine::Text> text = gemText;
    Wallet::Instance()->Jewel([text](std::uint32_t jewels) {
        if (!text) return;
        text->text(std::to_string(jewels));
        engine::Debug::Log("[InterfaceControl] jewels " + std::to_string(jewels));
    });
}

void InterfaceControl::TweenButtonTop(bool isShow) {
    if (!deleteBtn) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(deleteBtn->transform());
    if (!rect) return;
    // Hiding mirrors the resting height: a button resting at y -60 goes to 60, while its x is
    // unchanged. Showing returns to the position noted at start-up.
    const engine::Vector2 to = isShow ? oriDeleteBtn : engine::Vector2{rect->anchoredPosition().x, -oriDeleteBtn.y};
    QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::AnchoredPosition, EasingType::EaseInSine,
                                        rect->anchoredPosition(), to, kDeleteSlideSeconds, 0.0f, {});
}

void InterfaceControl::CloneTapParticle(engine::Vector3 worldPosition) {
    if (!tapFX) return;
    engine::GameObject* effect = engine::Object::Instantiate(tapFX);
    // The copy is placed before it is made active, so the effect does not start at the template's
    // position.
    effect->transform()->position(worldPosition);
    effect->SetActive(true);
}

// Progress short of completion is silent.
void InterfaceControl::OnQuestCompleted(const std::string& /*questId*/, std::int32_t /*count*/, bool completed) {
    if (completed) PlaySound("Explode");
}

} // namespace Zerezore3V
