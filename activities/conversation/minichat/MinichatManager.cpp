/*
 * Carries a mini-chat script from its checks to its end. Init picks the script, refuses one it
 * cannot play and starts three fetches; OnScriptMediaReady waits for the last of them and for the
 * first node's media before StartScript sets the scene and calls PlayNode. Dispatch hands the
 * current node to its step while the media of the nodes that may follow are already being fetched.
 * NextNode moves nextNode into currentNode and plays it once the names in nextload are in loaded,
 * or goes on to the next script. run_ ties callbacks to the script that started them.
 */
#include "activities/conversation/minichat/MinichatManager.h"

#include "activities/frame/ActivityFrame.h"

#include "learning/AnimationController.h"
#include "learning/CharacterSoundManager.h"
#include "learning/rewards/HomeButton.h"
#include "speechscreens/buttons/SttButton.h"

#include "backend/scenes/LoadingPanel.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UIPanelBehaviour.h"
#include "foundation/ui/UniversalPause.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/TextColor.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/json/JsonUtility.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <exception>

using MinichatContentData::Node;
using MinichatContentData::NodeType;

namespace {

constexpr float kFinishDelay = 1.0f;
// Added to kFinishDelay, this brings the pause control back 16 seconds (1 + 15) of game time after
// the finish event.
constexpr float kPauseButtonBack = 15.0f;
constexpr float kDefaultFade = 1.0f;
constexpr engine::Color kClearVideo{0.0f, 0.0f, 0.0f, 0.0f};

std::string NodeJson(const std::optional<Node>& node) {
    return node ? engine::JsonUtility::ToJson(*node) : std::string("null");
}

std::string NodeName(const std::optional<Node>& node) { return node ? node->node_name : std::string("null"); }

} // namespace

void MinichatManager::Awake() { Running(this); }

// The cast gives null when no lesson runs and also when the running one is of another kind.
MinichatManager* MinichatManager::Live() { return dynamic_cast<MinichatManager*>(MinichatLesson::Running()); }

void MinichatManager::PlayLessonSound(const std::string& name, float volume) const {
    if (!sfxCSM) return;
    if (Clip clip = sfxCSM->SearchSound(name))
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clip, volume);
}

void MinichatManager::Init(std::optional<MinichatContentData::MiniChatData> data) {
    // Callbacks that captured the old number see that it differs and return: music asked for in
    // run 1 that arrives in run 2 is dropped.
    ++run_;
    if (questionRepeatObj) questionRepeatObj->SetActive(false);
    BGM.reset();
    // These hold node names, which another script may use again; a name left here would make the
    // new node count as fetched. ImageDict, sheetDict and soundDict go by address and stay filled.
    loaded.clear();
    nextload.clear();
    fetching_.clear();
    for (NodeTable* table : {&QuestionNode, &AnswerNode, &AnimationNode, &VideoNode, &ImageNode, &InteractNode,
                             &ItemNode, &CorrectCard, &SoundNode})
        table->clear();

    if (data) minichatData = std::move(*data);
    if (currentGameIndex < 0 || currentGameIndex >= static_cast<std::int32_t>(minichatData.minichats.size())) {
        // Nothing to play: leave the game rather than read past the scripts.
        engine::Debug::LogError("[MinichatManager] no script " + std::to_string(currentGameIndex));
        ErrorForceBack();
        return;
    }
    currentMinichatGameSetting = minichatData.minichats[static_cast<std::size_t>(currentGameIndex)];
    // Init runs again for the next script, and a second listener on the mic would handle one
    // spoken answer twice.
    if (!attached_) {
        attached_ = true;
        OnGameFinish.Add(this, [this] { GameFinish(); });
        if (mic) mic->OnSpeakFinisedArray.Add(this, [this](std::vector<std::string> texts) { OnSpeakFinish(texts); });
    }
    if (videoObj) videoObj->color(kClearVideo);
    if (minichatMicManager) minichatMicManager->Hide(true, nullptr);

    // A script that cannot be played is refused before anything of it is fetched.
    IndexScript();
    const std::vector<Node>& nodes = currentMinichatGameSetting.node_list;
    const std::string& start = currentMinichatGameSetting.start_node;
    // An empty start name means the first node of the list. An empty list or a name the script
    // lacks leaves startNode null and ends in the dialog below.
    const Node* startNode = start.empty() ? (nodes.empty() ? nullptr : &nodes.front()) : FindInScript(start);
    if (!startNode) {
        currentNode.reset();
        return ShowFaultyScript(start.empty() ? "No node" : "No start node " + start);
    }
    InitNodeList(*startNode);
    // The filed record: an Answer node's words are already cleaned there.
    const Node* filed = SearchNodeByName(startNode->node_name, false);
    if (const Node* endless = filed ? EndlessFrom(*filed) : nullptr) {
        currentNode.reset();
        return ShowFaultyScript("No way to an end after node " + endless->node_name);
    }
    // If no table holds the start node, currentNode stays empty: nothing is fetched for it and
    // PlayCurrentNode shows the dialog later.
    currentNode = filed ? std::optional<Node>(*filed) : std::nullopt;

    // Cleared before the loaders run, because a loader with nothing to fetch reports back from
    // inside its own call. With no talk sounds, background or music, LoadMusic sets the third flag
    // and OnScriptMediaReady goes on before Init returns.
    scriptMedia_ = {};
    const std::uint64_t run = run_;
    LoadTalkSounds(run);
    LoadBackground(run);
    LoadMusic(run);
}

void MinichatManager::OnScriptMediaReady(std::uint64_t run) {
    if (run != run_ || !scriptMedia_.talk || !scriptMedia_.background || !scriptMedia_.music) return;
    scriptMedia_ = {}; // once per script
    // Init emptied nextload, so this puts the first node's name there and the wait that follows is
    // for its media; behind an Answer the nodes after it are listed too.
    DownloadNextNode(currentNode ? &*currentNode : nullptr);
    OnGameReady(nextload, false, engine::BindTo(this, [this, run] {
                    if (run != run_) return;
                    if (LoadingSceneManager* loading = LoadingSceneManager::Instance())
                        loading->Hide(engine::BindTo(this, [this, run] {
                            if (run == run_) StartScript();
                        }));
                    else StartScript();
                }));
}

void MinichatManager::StartScript() {
    HomeButton::Instance()->Show();
    // Invoked again for each further script of the game, since Init leads here every time a
    // script's media are ready.
    OnGameStart.Invoke();
    if (AnimController) {
        AnimController->SelectCharacter(currentMinichatGameSetting.main_character);
        AnimController->SetCharacterSize(currentMinichatGameSetting.size);
        AnimController->SetCharacterPosition(currentMinichatGameSetting.position);
    }
    // The pause and resume set the time scale even when the manager is gone by then: the manager is
    // checked for its own part.
    engine::Ref<MinichatManager> self(this);
    UniversalPause::Instance()->SetEvent(
        engine::BindTo(this, [this] { ErrorForceBack(); }),
        [self] {
            // At scale 0 game time stands still, so pending delays and running fades hold where
            // they are until the resume sets it back to 1.
            engine::Time::timeScale(0.0f);
            if (self && self->AnimController) self->AnimController->PauseSound();
        },
        [self] {
            engine::Time::timeScale(1.0f);
            if (self && self->AnimController) self->AnimController->ResumeSound();
        });
    // The script's own music comes first, then a random default. The indexing relies on Range
    // leaving its upper bound out: with 3 clips it must give 0, 1 or 2.
    Clip music = BGM;
    if (!music && !soundDefault.empty())
        music = soundDefault[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(soundDefault.size())))];
    if (SoundManager* sound = SoundManager::Instance(); sound && music) sound->PlayMusic(music, musicVolumeNormal);
    PlayNode();
}

void MinichatManager::PlayNode() {
    // A step that ends at once hands over to the next node from inside this call: that node is
    // played here once the step has returned, not one call deeper for every node of the chain.
    if (playing_) {
        playAgain_ = true;
        return;
    }
    // If node A's step hands over at once, the inner PlayNode call sees playing_, sets playAgain_
    // and returns, and the loop plays node B. playAgain_ has to be cleared before the step, or the
    // request made during it would be lost. PlayCurrentNode catches standard exceptions, so a step
    // failing that way does not leave playing_ set.
    playing_ = true;
    do {
        playAgain_ = false;
        PlayCurrentNode();
    } while (playAgain_);
    playing_ = false;
}

void MinichatManager::PlayCurrentNode() {
    engine::Debug::Log("PlayNode : " + NodeJson(currentNode));
    try {
        if (!currentNode) {
            // No node to play: the faulty-content dialog, as for any other failure here.
            ShowFaultyScript("No node to play");
            return;
        }
        // A copy, because a step that hands over at once lets NextNode overwrite currentNode while
        // this node is still in use.
        const Node node = *currentNode;
        if (MinichatContentData::IsRemote(node.background_uri)) ShowBackground(node.background_uri);
        if (!node.goto_node.empty()) {
            // The names left from the node before must go first, as DownloadNextNodes adds to
            // nextload. A node without goto names leaves the list as it was.
            nextload.clear();
            std::vector<const Node*> next;
            next.reserve(node.goto_node.size());
            for (const std::string& name : node.goto_node) next.push_back(FindInScript(name));
            DownloadNextNodes(std::move(next));
        }
        if (LoadingPanel* panel = LoadingPanel::Instance()) panel->Hide();
        if (isGameFinish) return;
        Dispatch(node);
    } catch (const std::exception& failure) {
        engine::Debug::LogError(std::string("PlayNode : ") + failure.what());
        ShowFaultyScript("Node " + NodeName(currentNode) + " cannot be played");
    }
}

void MinichatManager::ShowFaultyScript(const std::string& what) const {
    ActivityFrame::ShowFaultyContent(what + " in script " + currentMinichatGameSetting._id);
}

void MinichatManager::Dispatch(const Node& node) {
    const float d = getDelay(&node);
    // The node is copied into the callback, which runs after Dispatch has returned and its
    // reference may be gone. Even a delay of 0 goes through the coroutine.
    const auto afterDelay = [&](void (MinichatManager::*step)(const Node&)) {
        Delay(d, engine::BindTo(this, [this, node, step] { (this->*step)(node); }));
    };
    switch (node.type) {
    case NodeType::Animation: doAnimationNode(node); return;
    case NodeType::InteractNode: doInteractNode(node); return;
    case NodeType::ItemNode: doItemNode(node); return;
    case NodeType::Question:
    case NodeType::QuestionPopup: afterDelay(&MinichatManager::doQuestionNode); return;
    // The names cross here: an ImageNode is played by doAnimationNode, and doImageNode plays the
    // ImagePopup.
    case NodeType::ImageNode: afterDelay(&MinichatManager::doAnimationNode); return;
    case NodeType::VideoNode: afterDelay(&MinichatManager::doVideoNode); return;
    case NodeType::ImagePopup: afterDelay(&MinichatManager::doImageNode); return;
    case NodeType::CorrectCardNode: afterDelay(&MinichatManager::doCorrectCardNode); return;
    case NodeType::SoundNode: afterDelay(&MinichatManager::doSoundNode); return;
    // An Answer has no step of its own; if one becomes the current node, the game is left without
    // a result.
    case NodeType::Answer: break;
    }
    engine::Debug::LogWarning(TextColor::AlertColorLog(engine::EnumName(node.type)) + " : no case handler");
    ErrorForceBack();
}

// The order of the checks decides: a finished game raises its event even if nextNode is set, and a
// following node goes before the next script. nextNode is not cleared here, so it must be chosen
// anew before the next call or the same node plays again.
void MinichatManager::NextNode(bool isPlayCurrentAnim) {
    if (isGameFinish) {
        OnGameFinish.Invoke();
        return;
    }
    if (nextNode) {
        if (!currentMinichatGameSetting.skip_legacy_process && !isPlayCurrentAnim && AnimController)
            AnimController->ResetAnimState();
        previousNode = currentNode;
        currentNode = nextNode;
        // The wait covers the nodes listed when the current one began, so it may be for branches
        // that were not chosen.
        OnGameReady(nextload, true, engine::BindTo(this, [this] { PlayNode(); }));
        return;
    }
    // With 3 scripts, index 1 moves on to 2, while at index 2 the sum 3 reaches the size and the
    // game is left.
    if (currentGameIndex + 1 >= static_cast<std::int32_t>(minichatData.minichats.size())) {
        ErrorForceBack();
        return;
    }
    ++currentGameIndex;
    Init(std::nullopt);
}

bool MinichatManager::AllLoaded(const std::vector<std::string>& names) const {
    return std::ranges::all_of(names, [this](const std::string& name) { return loaded.contains(name); });
}

// With nothing missing, which includes an empty list, the callback runs inside this call, so the
// caller's state must be ready beforehand. The list is a copy, so later changes to nextload do not
// alter what is waited for.
void MinichatManager::OnGameReady(std::vector<std::string> checkList, bool isShowLoad, Callback callback) {
    if (AllLoaded(checkList)) {
        QuorSafetyAction::SafeInvoke(callback);
        return;
    }
    if (isShowLoad)
        if (LoadingPanel* panel = LoadingPanel::Instance()) panel->Show(false, LoadingPanel::Mode::Normal);
    StartCoroutine(WaitReady(std::move(checkList), std::move(callback)));
}

engine::IEnumerator MinichatManager::WaitReady(std::vector<std::string> checkList, Callback callback) {
    // Named before the await: the list stays in the routine's frame.
    const auto ready = [this, &checkList] { return AllLoaded(checkList); };
    co_await engine::WaitUntil(ready);
    QuorSafetyAction::SafeInvoke(callback);
}

void MinichatManager::ErrorForceBack() {
    if (SoundManager* sound = SoundManager::Instance()) sound->GameMusicVolum(1.0f);
    OnGameExit.Invoke();
}

void MinichatManager::GameFinish() {
    Delay(kFinishDelay, engine::BindTo(this, [this] {
              if (AnimController) AnimController->ResetAnimState();
              if (videoObj) videoObj->color(kClearVideo);
              if (minichatMicManager) minichatMicManager->Hide(true, nullptr);
              UniversalPause::Instance()->Hide();
              Delay(kPauseButtonBack, [] { UniversalPause::Instance()->Show(); });
          }));
}

void MinichatManager::Delay(float seconds, Callback callback) {
    // The -1 that getDelay gives without a node becomes 0 here.
    StartCoroutine(DelayRoutine(std::max(seconds, 0.0f), std::move(callback)));
}

engine::IEnumerator MinichatManager::DelayRoutine(float seconds, Callback callback) {
    co_await engine::WaitForSeconds(seconds);
    QuorSafetyAction::SafeInvoke(callback);
}

void MinichatManager::FadeVolume(float volume, float duration) {
    StartCoroutine(FadeVolumeRoutine(volume, duration > 0.0f ? duration : kDefaultFade));
}

engine::IEnumerator MinichatManager::FadeVolumeRoutine(float volume, float duration) {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) co_return;
    const float from = sound->GameMusicVolum();
    // Going from 0.4 to 0.15 in 1 second, the volume is 0.275 at half time. The sound manager is
    // looked up again in each round, since it may have gone while the routine was suspended.
    for (float passed = engine::Time::deltaTime(); passed < duration; passed += engine::Time::deltaTime()) {
        if (!(sound = SoundManager::Instance())) co_return;
        sound->GameMusicVolum(engine::Mathf::Lerp(from, volume, passed / duration));
        co_await engine::NextFrame{};
    }
    // The loop stops before the share reaches 1, so the exact target is set here.
    if ((sound = SoundManager::Instance())) sound->GameMusicVolum(volume);
}

void MinichatManager::FadeImage(engine::Graphic* image, engine::Color colour, float duration, Callback callback) {
    StartCoroutine(FadeImageRoutine(image, colour, duration > 0.0f ? duration : kDefaultFade, std::move(callback)));
}

// The graphic is held as a Ref and tested in each round because it may be destroyed between
// frames. The fade then ends early, but the callback still runs, so whatever waits for it goes on;
// the same holds for a null graphic.
engine::IEnumerator MinichatManager::FadeImageRoutine(engine::Ref<engine::Graphic> image, engine::Color colour,
                                                      float duration, Callback callback) {
    const engine::Color from = image ? image->color() : colour;
    for (float passed = engine::Time::deltaTime(); passed < duration && image; passed += engine::Time::deltaTime()) {
        image->color(engine::Color::Lerp(from, colour, passed / duration));
        co_await engine::NextFrame{};
    }
    if (image) image->color(colour);
    QuorSafetyAction::SafeInvoke(callback);
}
