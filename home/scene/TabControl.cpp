/*
 * Decides at start which bottom bar buttons show and what a click on them does. Visibility comes
 * from the configuration's list of tab keys, with a few rules for the school edition on top, and
 * Bind wraps the click actions that end in a scene load. The two static hooks are set from outside
 * and may be empty, so the playroom entry tests its hook before calling it.
 */
#include "home/scene/TabControl.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/startup/GameConfig.h"
#include "backend/storage/LocalDataPlayer.h"
#include "playroom/world/QuestDataManager.h"
#include "foundation/ui/UiSound.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "learning/ActivityDataManager.h"
#include "learning/HomeDataCenter.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/core/PerEngine.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

void Load(SceneName scene) {
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->LoadScene(scene);
}

void Show(engine::GameObject* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

void Show(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// Every button plays its sound and leaves home mode before its action.
void Bind(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (!button) return;
    // The listener takes the action over, since the parameter itself ends with this call.
    button->onClick().AddListener([action = std::move(action)] {
        QuorUI::PlayNamedSound("SFX_ClickOk");
        HomeDataCenter::Instance()->IsActive(false);
        action();
    });
}

} // namespace

void TabControl::Start() {
    // The home page starts the quest tracker, so that it is alive to keep its save at sign-out.
    if (Zerezore3V::QuestDataManager* quests = Zerezore3V::QuestDataManager::Instance()) quests->Init();
    const GameConfigData& config = GameConfig::Instance()->Config();
    const std::vector<std::string>& keys = config.tab_menu;
    auto listed = [&keys](const char* key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); };
    // Either condition alone selects the school rules; the pronunciation tab then follows its own
    // configuration flag, and `tab_menu` has no say in it.
    const bool school = LocalDataPlayer::ActiveWexa() || LocalDataPlayer::ChangeMode();

    Show(homePageBtn.get(), listed("home_page"));
    // The later calls that hide the playground and chat room buttons override what is shown here,
    // so their order matters: moved up, they would let `tab_menu` bring both buttons back.
    if (!LocalDataPlayer::ActiveWexa()) Show(playgroundBtn.get(), listed("playground"));
    Show(chatRoomBtn, listed("chat_room"));
    Show(minichatBtn.get(), listed("mini_chat"));
    Show(liveClassBtn, listed("live_class"));
    Show(pronunciationBtn, school ? config.wexa_speechLab_open : listed("pronunciation"));
    // The playground and the playroom are reached from the home page's cells instead.
    Show(playgroundBtn.get(), false);
    Show(chatRoomBtn, false);
    Show(NewliveClassBtn, listed("live_streaming"));

    Bind(NewliveClassBtn, [] { Load(SceneName::VorlexNewLiveClass); });
    Bind(liveClassBtn, [] { Load(SceneName::VorlexLiveClass); });
    Bind(pronunciationBtn, [] {
        // The assignment is cleared before the scene load is asked for, so the speech lab does not
        // start with the old selection.
        if (LocalDataPlayer::ActiveWexa()) QuorSafetyAction::SafeInvoke(clearAssignment);
        Load(SceneName::SpeechLab);
    });
    Bind(chatRoomBtn, &TabControl::OpenChatRoom);
    Bind(shortStoryBtn, [] { Load(SceneName::ShortStoryGames); });
}

void TabControl::OpenChatRoom() {
    ActivityDataManager::Instance()->StoryType(ActivityDataManager::PlaygroundStoryType::GAME);
    // A missing key is written as "false", which makes the tour due. It stays due on later visits
    // until "true" is stored, so leaving the tour early brings it up again.
    if (!engine::PlayerPrefs::HasKey(kPlayroomTutorialKey)) engine::PlayerPrefs::SetString(kPlayroomTutorialKey, "false");
    if (engine::PlayerPrefs::GetString(kPlayroomTutorialKey) == "false") {
        Load(SceneName::Zerezore3VTutorial);
        return;
    }
    Load(savedPlayroomScene ? savedPlayroomScene() : SceneName::ZereZore3V);
}

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics tabControlStatics(TabControl::savedPlayroomScene,
                                                                  TabControl::clearAssignment);

} // namespace
