#pragma once
#include "activities/conversation/minichat/MinichatContentData.h"
#include "learning/MinichatLesson.h"

#include "foundation/core/Singleton.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CharacterSoundManager;
class MiniChatActivity;
class MinichatImageManager;
class MinichatItemManager;
class SttButton;
class UIPanelBehaviour;

namespace CharacterAnimation {
class AnimationController;
}

namespace engine {
class AudioClip;
class Canvas;
class GameObject;
class Graphic;
class Image;
class Sprite;
} // namespace engine

// Plays the scripts of a mini-chat game: files the nodes of the current
// script by kind, fetches the media of the nodes that may come next while
// the current one plays, dispatches each node to the step of its kind and
// walks from node to node, from script to script and to the end of the game.
class MinichatManager : public Singleton<MinichatManager>, public MinichatLesson {
public:
    using Node = MinichatContentData::Node;
    using NodeTable = engine::OrderedMap<std::string, Node>;
    using Sprite = std::shared_ptr<engine::Sprite>;
    using Clip = std::shared_ptr<engine::AudioClip>;
    using Callback = std::function<void()>;

    // Starts the script at currentGameIndex; without data it goes on with
    // the content it already holds (the next script).
    void Init(std::optional<MinichatContentData::MiniChatData> data);
    // Plays currentNode, and each node that follows it at once, one after the other.
    void PlayNode();
    // Chooses nextNode after `node`; a script that ends here marks the game
    // finished when it is the last one.
    void PrepareNextNode(const Node& node);
    void NextNode(bool isPlayCurrentAnim);
    // Indexes the nodes of currentMinichatGameSetting by name, the first node
    // of a name standing for it; Init does it for every script.
    void IndexScript();
    // Files the node and, through its goto names, every node of the indexed
    // script reachable from it, walking a work list: a script of any length
    // takes no stack depth.
    void InitNodeList(const Node& node);
    // The first node filed under one of the node's goto names, Answer nodes
    // left out: where the chat goes after it. Null where the script ends.
    const Node* NextOf(const Node& node) const;
    // A node the chat can reach from `start` that has no way to an end of the
    // script, which would have the chat go on for ever; null when every one has.
    const Node* EndlessFrom(const Node& start) const;
    // Fetches the node's media; its name joins `loaded` once they have arrived.
    void DownloadNextNode(const Node* node);
    // Calls back once every name of the list is in `loaded`, showing the
    // loading overlay while something is missing when asked.
    void OnGameReady(std::vector<std::string> checkList, bool isShowLoad, Callback callback);
    void ErrorForceBack();
    void GameFinish();

    // Runs the callback after max(seconds, 0) seconds of game time.
    void Delay(float seconds, Callback callback) override;
    // Moves the game-music volume linearly to `volume` (0 s means 1 s).
    void FadeVolume(float volume, float duration);
    // Moves the graphic's colour linearly to `colour` (0 s means 1 s), then calls back.
    void FadeImage(engine::Graphic* image, engine::Color colour, float duration, Callback callback);

    // The filed node of that name, in table order (Answer nodes left out when asked).
    const Node* SearchNodeByName(const std::string& name, bool skipAnswer) const;
    // The node's delay in seconds: 0 when empty, -1 without a node.
    static float getDelay(const Node* node);
    static bool CheckNodeHasWord(const Node& node);
    static bool IsNullOrEmptyStringArray(const std::vector<std::string>* array);
    // Whether the mascot goes on talking, or a video follows, within the next
    // nodes that follow without a pause.
    bool isContinueTalk(const Node& node) const;
    bool isContinueVideo(const Node& node) const;

    // The node steps.
    void doAnimationNode(const Node& node);
    void doQuestionNode(const Node& node);
    void doImageNode(const Node& node);
    void doVideoNode(const Node& node);
    void doSoundNode(const Node& node);
    void doInteractNode(const Node& node);
    void doItemNode(const Node& node);
    void doCorrectCardNode(const Node& node);
    // Scores the spoken answer against the current question's answers.
    void OnSpeakFinish(const std::vector<std::string>& texts);
    // The video on screen has ended, or a video step hands over.
    void OnVideoFinish();
    void OnSoundFinish();
    void OnCorrectCardFinish();
    void OnItemFinish();
    void OnInteractFinish();
    // A finger drags from one screen point to the other, again and again, until an item is given.
    void ShowFingerDragHint(engine::Vector3 start, engine::Vector3 end);
    // The replay panel's buttons.
    void doReplayLastQuestion();
    void doNotReplayLastQuestion();
    // The answers of the question's Answer nodes, each text once.
    std::vector<std::string> AnswerSet(const Node& question) const;

    // The player of the running scene, or null (never made on demand).
    static MinichatManager* Live();
    // Plays the lesson's named sound (from sfxCSM) at the volume.
    void PlayLessonSound(const std::string& name, float volume) const;

    bool IsGameFinish() const override { return isGameFinish; }
    CharacterSoundManager* LessonSounds() const override { return sfxCSM.get(); }

    // The first node is about to play; the last script is done; the game is
    // to be left without result.
    engine::Event<> OnGameStart, OnGameFinish, OnGameExit;

    // The node tables of the current script.
    NodeTable QuestionNode, AnswerNode, AnimationNode, VideoNode, ImageNode, InteractNode, ItemNode, CorrectCard,
        SoundNode;
    // Media kept for every script of the game, by address; card faces by node name, one per picture.
    engine::OrderedMap<std::string, Sprite> ImageDict;
    engine::OrderedMap<std::string, std::vector<Sprite>> sheetDict;
    engine::OrderedMap<std::string, Clip> soundDict;
    engine::OrderedMap<std::string, std::vector<Sprite>> BackCardList, FrontCardList;
    Clip BGM;
    // Names of the nodes whose media are all present, and of those the next step waits for.
    std::unordered_set<std::string> loaded;
    std::vector<std::string> nextload;

    MinichatContentData::MiniChatData minichatData;
    std::int32_t currentGameIndex = 0;
    MinichatContentData::GameSetting currentMinichatGameSetting;
    std::optional<Node> previousNode, currentNode, nextNode;
    bool isGameFinish = false;
    // Set by the item manager while an item pick is handled; set while the star panel is up.
    bool IsGameClickImage = false;
    bool isSkipStopSound = false;
    std::optional<Node> currentQuestionNode, currentVideo;
    // The hide flag of the last Question node; true before any.
    bool currentHideStarState = true;
    bool isShowDragFinger = false;
    engine::Ref<engine::GameObject> currentFinger, fingerHint;
    engine::Vector3 hintStartPos{}, hintEndPos{};

    float musicVolumeNormal = 0.4f;
    float musicVolumeQuestion = 0.15f;
    float musicVolumeVideo = 0.4f; // set in the scene
    float fadeDelay = 1.0f;
    float noDelay = 0.0f;
    std::string uriKeyword{MinichatContentData::kUriKeyword};
    std::string starPath = "Popups/RewardStar";
    engine::Color transparentWhite{1.0f, 1.0f, 1.0f, 0.0f};

    // Set in the scene.
    engine::Ref<UIPanelBehaviour> minichatMicManager;
    engine::Ref<CharacterSoundManager> sfxCSM;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Image> Background;
    engine::Ref<engine::Graphic> videoObj;
    engine::Ref<engine::GameObject> questionRepeatObj;
    engine::Ref<MinichatImageManager> minichatImageManager;
    engine::Ref<MinichatItemManager> minichatItemManager;
    engine::Ref<SttButton> mic;
    // The lesson activity that holds the playlist the video nodes play.
    engine::Ref<MiniChatActivity> minichatActivity;
    Sprite defaultCardBack, defaultCardFront;
    std::vector<Clip> soundDefault;
    engine::Ref<CharacterAnimation::AnimationController> AnimController;

protected:
    void Awake() override;

private:
    // The first node of the current script that bears the name (IndexScript).
    const Node* FindInScript(const std::string& name) const;
    // The faulty-content dialog about the script, whose OK leads home.
    void ShowFaultyScript(const std::string& what) const;
    NodeTable* TableOf(MinichatContentData::NodeType type);
    bool AllLoaded(const std::vector<std::string>& names) const;
    // Fetches the media of the nodes in order, and of the nodes after each Answer among them.
    void DownloadNextNodes(std::vector<const Node*> nodes);
    void FetchNodeMedia(const Node& node);
    // Talk sounds, background and music of the script; `run` tells a
    // script's callbacks from a later one's.
    void LoadTalkSounds(std::uint64_t run);
    void LoadBackground(std::uint64_t run);
    void LoadMusic(std::uint64_t run);
    void OnScriptMediaReady(std::uint64_t run);
    void StartScript();
    void PlayCurrentNode();
    void ShowBackground(const std::string& uri);
    void Dispatch(const Node& node);
    // Says the node's clip or one of its sentences; `said(ok)` follows.
    void Talk(const Node& node, std::function<void(bool)> said);
    void Listen(const Node& node);
    void CloseQuestion(float wait, float d);
    void ShowStarPanel(float best, float d);
    void AfterVideo(const Node& video, Callback next);
    void MusicBack();
    void ShowFinger();
    void RemoveFinger();
    void SetTapArea(bool enabled);
    engine::IEnumerator TapWindow(float seconds);
    engine::IEnumerator TapReset();
    engine::IEnumerator DragHintCycle();
    static bool InLiveClass();
    // Fetches one picture into ImageDict (or, cut into frames, sheetDict);
    // `done` runs once it is there or has failed.
    void LoadPicture(const std::string& uri, std::optional<TapSpriteSheet> sheet, Callback done);
    // Card face `index` of the node: the fetched one, else the scene's default.
    void LoadCardFace(const std::string& uri, bool back, const std::string& name, std::size_t index, Callback done);
    void LoadItemSound(const std::string& uri, Callback done);
    bool Look(const Node& from, const std::function<std::optional<bool>(const Node&)>& rule) const;

    engine::IEnumerator DelayRoutine(float seconds, Callback callback);
    engine::IEnumerator WaitReady(std::vector<std::string> checkList, Callback callback);
    engine::IEnumerator FadeVolumeRoutine(float volume, float duration);
    engine::IEnumerator FadeImageRoutine(engine::Ref<engine::Graphic> image, engine::Color colour, float duration,
                                         Callback callback);

    struct ScriptMedia {
        bool talk = false, background = false, music = false;
    };
    ScriptMedia scriptMedia_;
    std::uint64_t run_ = 0;
    bool attached_ = false;
    // Set while PlayNode plays; set again by a step that handed over meanwhile.
    bool playing_ = false, playAgain_ = false;
    int tapCount_ = 0;
    bool tapAnimationEnded_ = true;
    std::optional<engine::Coroutine> tapReset_;
    std::unordered_set<std::string> fetching_;
    // Where each name of the current script is first found in its node list.
    std::unordered_map<std::string, std::size_t> scriptIndex_;
};
