#include "app/PlayroomScene.h"

#include "account/parentsettings/PopupDeletePanel.h"
#include "activities/tracing/hideandseek/HideAndSeekManager.h"
#include "activities/tracing/hideandseek/HideAndSeekParts.h"
#include "games/maze/claw_machine/ClawMachineCoin.h"
#include "backend/localization/UILocalization.h"
#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/SceneName.h"
#include "backend/storage/LocalDataPlayer.h"
#include "foundation/sound/SFXData.h"
#include "foundation/ui/CentredLabel.h"
#include "foundation/ui/UiBuild.h"
#include "foundation/ui/UniversalBack.h"
#include "home/scene/TabControl.h"
#include "playroom/world/Environment3DSeam.h"
#include "playroom/world/GameControllerSeam.h"
#include "playroom/world/MeshShape.h"
#include "playroom/world/QuestDataManager.h"
#include "learning/rewards/ResultParticleManage.h"
#include "playroom/games/flashcard/FlashCardGameManager.h"
#include "playroom/room/BubbleQuestItem.h"
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/ChattingManager.h"
#include "playroom/room/InterfaceControl.h"
#include "playroom/world/InterfaceControl.h"
#include "playroom/room/PlayRoomSoundManager.h"
#include "playroom/room/NavMeshController.h"
#include "playroom/room/PlayroomRoom.h"
#include "playroom/room/RandomCoinTemplate.h"
#include "playroom/room/SavedPlayroom.h"
#include "playroom/room/backgrounds/PlayRoomSavePostion.h"
#include "playroom/room/VacumTemplate.h"
#include "playroom/room/ZoomInOut.h"
#include "playroom/room/shop/ShopInterface.h"
#include "playroom/room/aichat/ChatAiBuild.h"
#include "playroom/room/backgrounds/RoomBackgrounds.h"
#include "playroom/room/aichat/ChatAiController.h"
#include "playroom/room/aichat/ChatAiInterface.h"
#include "playroom/room/quests/QuestPanels.h"
#include "playroom/room/totals/TotalRewardChecker.h"
#include "playroom/room/totals/UIDisplayTotalReward.h"
#include "playroom/room/instantchat/InstantChatBuild.h"
#include "playroom/room/instantchat/PlayroomInstantChat.h"
#include "playroom/room/helper/SuggestionBuild.h"
#include "backend/localization/StringExtension.h"

#include "engine/app/BuildSettings.h"
#include "engine/bundles/ResourceAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/graphics/Sprite.h"
#include "engine/media/AudioClip.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vorlex::PlayroomScene {
namespace {

// Six hiding spots around the room's centre, where the character starts.
const std::vector<engine::Vector3> kSpots{{-4.0f, 0.0f, 3.0f},  {0.0f, 0.0f, 4.0f},  {4.0f, 0.0f, 3.0f},
                                          {-4.0f, 0.0f, -3.0f}, {0.0f, 0.0f, -4.0f}, {4.0f, 0.0f, -3.0f}};

// The room's default music, one of the built-in tunes, when the remote configuration names none.
const std::vector<std::string> kMusic{"Sounds/BGM/bgm_play", "Sounds/BGM/bgm_quiz", "Sounds/BGM/bgm_run"};
// The room's effects by key, each a built-in sound.
const std::vector<std::pair<std::string, std::string>> kRoomSounds{{"myroom_select", "Sounds/SFX/select"},
                                                                   {"inventory_drop", "Sounds/SFX/pop"},
                                                                   {"inventory_drop_empty", "Sounds/SFX/cancel"},
                                                                   {"inventory_full", "Sounds/SFX/fail"},
                                                                   {"inventory_full_comfirm", "Sounds/SFX/ok"},
                                                                   {"SFX_ClickSelect", "Sounds/SFX/click"},
                                                                   {"SFX_SlideIn", "Sounds/SFX/slide"},
                                                                   {"SFX_SlideOut", "Sounds/SFX/slide"},
                                                                   {"Choose_left_right", "Sounds/SFX/click"},
                                                                   {"Switch", "Sounds/SFX/select"},
                                                                   {"Cancel", "Sounds/SFX/cancel"},
                                                                   {"Explode", "Sounds/SFX/celebrate"}};

// The canvas: the walk buttons at the bottom left, the quest entries at the top right.
constexpr engine::Vector2 kWalkSize{90.0f, 90.0f};
constexpr engine::Vector2 kWalkCentre{-500.0f, -240.0f};
constexpr float kWalkGap = 100.0f;
constexpr engine::Vector2 kQuestSize{240.0f, 80.0f};
// Clear of the pause button in the top right corner.
constexpr engine::Vector2 kFirstQuest{390.0f, 300.0f};
constexpr float kQuestGap = 100.0f;
// The speaking quest's entry stands left of the first, clear of the zoom button below them.
constexpr engine::Vector2 kSpeakQuestAt{140.0f, 300.0f};
constexpr int kLabelFont = 28;
// The quest entries' colour: a warm orange that white labels stand out on.
constexpr engine::Color kQuestColour{0.85f, 0.42f, 0.1f, 1.0f};

// The quest that the speaking entry plays.
constexpr const char* kSpeakQuest = "daily_speak";
// The daily chat quest, opened through the display like a quest of the quest list; its entry
// stands left of the speaking quest's.
constexpr const char* kChatQuest = "daily_chat";
constexpr engine::Vector2 kChatQuestAt{-110.0f, 300.0f};

// The claw machine stands in the back right corner, between the toy box and the bed; its coin
// waits at the bottom of the canvas, left of the word hunt's button, and the picture that follows the finger lies on a
// canvas of its own above the room's.
constexpr engine::Vector3 kClawMachineAt{3.6f, 0.75f, 4.55f};
constexpr engine::Vector3 kClawMachineSize{0.8f, 1.5f, 0.7f};
constexpr engine::Color kClawMachineColour{0.95f, 0.75f, 0.2f, 1.0f};
constexpr QuorUI::RectLayout kCoin = QuorUI::At({300.0f, -270.0f}, {90.0f, 90.0f});
constexpr QuorUI::RectLayout kCoinFollowing = QuorUI::At({0.0f, 0.0f}, {90.0f, 90.0f});
constexpr int kCoinCanvasOrder = 2;

// A walk button shows its direction's arrow.
void WalkButton(engine::Transform* canvas, const std::string& name, std::shared_ptr<engine::Sprite> arrow,
                engine::Vector2 offset, engine::Vector3 step) {
    engine::Button* button = QuorUI::MakeButton(name, canvas, kWalkSize, kWalkCentre + offset);
    static_cast<engine::Image*>(button->targetGraphic())->sprite(std::move(arrow));
    button->onClick().AddListener([step] {
        const auto& character = Zerezore3V::GameControllerSeam::selectedCharacter;
        if (!character) return;
        // A step goes where the button says, furniture or not: the navigation agent lets go
        // until the character's next walk.
        if (auto* agent = character->GetComponent<Zerezore3V::NavMeshController>()) agent->Enable(false);
        character->transform()->position(character->transform()->position() + step);
    });
}

// The daily quests of the lucky wheel, the flash cards and the board game among the built-in quests.
constexpr const char* kWheelQuest = "daily_wheel";
constexpr const char* kFlashCardQuest = "daily_flash_card";
constexpr const char* kBoardGameQuest = "daily_snake_ladder";
// The daily quests of the trampoline and of the soccer game; their entries stand under the
// speaking quest's and the chat quest's, clear of the room's middle where the characters stand.
constexpr const char* kTrampolineQuest = "daily_trampoline";
constexpr const char* kSoccerQuest = "daily_soccer";
// The daily quest of the basketball game; its entry stands under the soccer quest's.
constexpr const char* kBasketballQuest = "daily_basketball";
// The daily item quest, which opens the eating game; its entry stands at the foot of the room left
// of basketball's, below the floor the child drags across to pan the room.
constexpr const char* kEatingQuest = "daily_eating";

// A quest entry is a rounded button in the quest colour; its label, the game's name in the
// child's language, is the localised text its caller names.
Localization::UILocalization* QuestEntry(engine::Transform* canvas, const std::string& name, engine::Vector2 at,
                                         std::function<void()> start) {
    engine::Button* button = QuorUI::MakeButton(name, canvas, kQuestSize, at);
    auto* image = static_cast<engine::Image*>(button->targetGraphic());
    image->sprite(engine::Resources::Load<engine::Sprite>("UI/Button"));
    image->color(kQuestColour);
    engine::Text* label = QuorUI::MakeCentredLabel("Text", button->transform(), QuorUI::Fill(), kLabelFont, {});
    label->color(engine::Color::white());
    button->onClick().AddListener(std::move(start));
    return label->gameObject()->AddComponent<Localization::UILocalization>();
}

// Opens the game a daily quest names, as the quest list's go button does.
std::function<void()> GoQuest(const char* questId) {
    return [questId] {
        if (auto* hud = Zerezore3V::InterfaceControl::Instance()) hud->GoQuestById(questId);
    };
}

// Loads the scene of a game a quest entry starts.
std::function<void()> OpenScene(SceneName scene) {
    return [scene] {
        if (auto* scenes = LoadingSceneManager::Instance()) scenes->LoadScene(scene);
    };
}

// Once the room runs the back button leads home; the display hides the loading screen. Leaving by
// it keeps the placed things where the child left them, as leaving through the pause menu does.
class PlayroomEntrance : public engine::MonoBehaviour {
protected:
    void Start() override {
        if (auto* back = UniversalBack::Instance())
            back->ShowButton([] {
                if (auto* saver = PlayRoom::PlayRoomSavePostion::Instance()) saver->SaveItemPosition();
                if (auto* scenes = LoadingSceneManager::Instance()) scenes->LoadScene(SceneName::newLearningPath);
            });
    }
};

// Hands the finger on the coin to the claw machine's coin.
class CoinPointer : public engine::MonoBehaviour,
                    public engine::IPointerDownHandler,
                    public engine::IDragHandler,
                    public engine::IPointerUpHandler {
public:
    engine::Ref<ClawMachine::ClawMachineCoin> coin;

    void OnPointerDown(engine::PointerEventData& eventData) override {
        if (coin) coin->OnPress(eventData.position());
    }
    void OnDrag(engine::PointerEventData& eventData) override {
        if (coin) coin->OnDrag(eventData.position());
    }
    void OnPointerUp(engine::PointerEventData& eventData) override {
        if (coin) coin->OnRelease(eventData.position());
    }
};

// The claw machine among the room's items and its coin on the canvas.
void BuildClawMachine(engine::Transform* canvas) {
    engine::GameObject* machine = Zerezore3V::MeshShape{Zerezore3V::MeshShape::UnitBox(), kClawMachineColour}.Make(
        ClawMachine::ClawMachineCoin::kMachine, nullptr, kClawMachineAt, kClawMachineSize);
    machine->layer(Zerezore3V::Environment3DSeam::ItemLayerIndex());
    machine->AddComponent<engine::BoxCollider>();
    engine::Canvas* following = QuorUI::MakeScreenCanvas(ClawMachine::ClawMachineCoin::kBaseCanvas, kCoinCanvasOrder);
    engine::Image* shown =
        QuorUI::MakeImage(ClawMachine::ClawMachineCoin::kShowImage, following->transform(), kCoinFollowing);
    shown->raycastTarget(false);
    shown->color({1.0f, 1.0f, 1.0f, 0.0f});
    auto sprite = engine::Resources::Load<engine::Sprite>("UI/Icons/coin");
    engine::Image* area = QuorUI::MakeImage("ClawCoin", canvas, kCoin);
    area->color({1.0f, 1.0f, 1.0f, 0.0f});
    engine::Image* picture = QuorUI::MakeImage("CoinPicture", area->transform(), QuorUI::Fill());
    picture->sprite(sprite);
    picture->raycastTarget(false);
    auto* coin = area->gameObject()->AddComponent<ClawMachine::ClawMachineCoin>();
    coin->coinSprite = sprite;
    coin->coinObj = picture->gameObject();
    coin->coinSfx = engine::Resources::Load<engine::AudioClip>("Sounds/SFX/coin");
    area->gameObject()->AddComponent<CoinPointer>()->coin = coin;
}

// The talking topics of the display's list, two of ours; their pictures lie in the content
// host's folder of topic pictures.
std::vector<AiChat::SuggestionData> Topics() {
    const std::string pictures = engine::BuildSettings::GetString("playroom_topic_pictures");
    return {{.image = pictures + "bird.png",
             .label = StringExtension::Translate("topic_bird_label"),
             .first_sentence = StringExtension::Translate("topic_bird_first_sentence"),
             .expected_word = "bird",
             .repeats = StringExtension::Translate("topic_bird_repeats"),
             .say_when_incorrect = StringExtension::Translate("topic_bird_incorrect"),
             .say_when_correct = StringExtension::Translate("topic_bird_correct"),
             .tell_ai_explained_about_topic = "Tell me about birds."},
            {.image = pictures + "star.png",
             .label = StringExtension::Translate("topic_star_label"),
             .first_sentence = StringExtension::Translate("topic_star_first_sentence"),
             .expected_word = "star",
             .repeats = StringExtension::Translate("topic_star_repeats"),
             .say_when_incorrect = StringExtension::Translate("topic_star_incorrect"),
             .say_when_correct = StringExtension::Translate("topic_star_correct"),
             .tell_ai_explained_about_topic = "Tell me about stars."}};
}

} // namespace

void Build(engine::Scene) {
    engine::Transform* canvas = QuorUI::MakeScreenCanvas("PlayroomCanvas", 0)->transform();
    // The characters' need bubbles follow them on the canvas's first layer, under the display's
    // buttons and panels: an open panel is never covered by a bubble of the room behind it.
    engine::RectTransform* bubbles = QuorUI::MakeRect("NeedBubbles", canvas, QuorUI::Fill());
    WalkButton(canvas, "WalkLeft", engine::Resources::Load<engine::Sprite>("UI/Icons/left"), {-kWalkGap, 0.0f},
               {-kStep, 0.0f, 0.0f});
    WalkButton(canvas, "WalkRight", engine::Resources::Load<engine::Sprite>("UI/Icons/right"), {kWalkGap, 0.0f},
               {kStep, 0.0f, 0.0f});
    WalkButton(canvas, "WalkUp", engine::Resources::Load<engine::Sprite>("UI/Icons/up"), {0.0f, kWalkGap / 2.0f},
               {0.0f, 0.0f, kStep});
    WalkButton(canvas, "WalkDown", engine::Resources::Load<engine::Sprite>("UI/Icons/down"), {0.0f, -kWalkGap / 2.0f},
               {0.0f, 0.0f, -kStep});
    QuestEntry(canvas, "RepeatGameQuest", kFirstQuest, OpenScene(SceneName::RepeatGame))->Key = "RepeatGame";
    QuestEntry(canvas, "WrackAMoleQuest", kFirstQuest - engine::Vector2{0.0f, kQuestGap},
               OpenScene(SceneName::WrackAMoleCard))
        ->Key = "WrackAMoleCard";
    // The daily quest of the lucky wheel opens the game its quest names.
    QuestEntry(canvas, "LuckyWheelQuest", kFirstQuest - engine::Vector2{0.0f, 2.0f * kQuestGap}, GoQuest(kWheelQuest))
        ->Key = "LuckyWheel";
    QuestEntry(canvas, "FlashCardQuest", kFirstQuest - engine::Vector2{0.0f, 3.0f * kQuestGap},
               GoQuest(kFlashCardQuest))
        ->Key = "FlashCardGame";
    QuestEntry(canvas, "SnakeLadderQuest", kFirstQuest - engine::Vector2{0.0f, 4.0f * kQuestGap},
               GoQuest(kBoardGameQuest))
        ->Key = "SnakeLadder";
    QuestEntry(canvas, "TrampolineQuest", kSpeakQuestAt - engine::Vector2{0.0f, kQuestGap}, GoQuest(kTrampolineQuest))
        ->Key = "Trampoline";
    QuestEntry(canvas, "SoccerQuest", kChatQuestAt - engine::Vector2{0.0f, kQuestGap}, GoQuest(kSoccerQuest))->Key =
        "SoccerGame";
    // Basketball's entry ends the first column, clear of the room's floor and fixtures.
    QuestEntry(canvas, "BasketballQuest", kFirstQuest - engine::Vector2{0.0f, 5.0f * kQuestGap},
               GoQuest(kBasketballQuest))
        ->Key = "Basketball";
    QuestEntry(canvas, "EatingQuest", kSpeakQuestAt - engine::Vector2{0.0f, 5.5f * kQuestGap}, GoQuest(kEatingQuest))
        ->Key = "EatingGame";
    BuildClawMachine(canvas);
    VacumTemplate::Build();
    ShopInterface::Build(canvas);
    AiChat::ChatAiController* chat = AiChat::BuildChatAi(canvas);
    PlayRoom::BuildInstantChat(canvas, *chat);
    // The daily speaking quest is played as a talking topic with the selected character; its
    // entry, as the quest list shows it, has its save record.
    QuestEntry(canvas, "SpeakQuest", kSpeakQuestAt, [chat = engine::Ref<AiChat::ChatAiController>(chat)] {
        if (!chat || !Zerezore3V::QuestDataManager::IsLive()) return;
        Zerezore3V::QuestSaveData* save = nullptr;
        Zerezore3V::QuestDataManager::Instance()->TryGetQuestSaveData(kSpeakQuest, save);
        chat->GoQuest(kSpeakQuest);
    })->Key = "SpeakQuest";
    HideAndSeek::HideAndSeekManager* hunt = HideAndSeek::BuildHideAndSeek(canvas, kSpots);
    // The zoom control stretches the word hunt's hint panel while it hides its button.
    if (Zerezore3V::ZoomInOut::IsLive()) Zerezore3V::ZoomInOut::Instance()->hideAndSeekManager = hunt;
    // The chat quest's entry, like the speaking quest's, has the quest's save record as the quest list shows it;
    // it stands below the display's panels, which are built after it.
    QuestEntry(canvas, "ChatQuest", kChatQuestAt, [] {
        auto* display = Zerezore3V::InterfaceControl::Instance();
        if (!display || !Zerezore3V::QuestDataManager::IsLive()) return;
        Zerezore3V::QuestSaveData* save = nullptr;
        Zerezore3V::QuestDataManager::Instance()->TryGetQuestSaveData(kChatQuest, save);
        display->GoQuestById(kChatQuest);
    })->Key = "ChatQuest";
    engine::GameObject::Create("Playroom")->AddComponent<PlayroomEntrance>();
    Zerezore3V::InterfaceControl* hud = Zerezore3V::InterfaceControl::Build(canvas);
    Zerezore3V::QuestPanels::Build(canvas, *hud);
    // The room's background and its panel, and the placed things kept between visits.
    PlayRoom::RoomBackgrounds::Build(*hud);
    Zerezore3V::BuildSuggestions(*hud, Topics());
    // The AI chats hide the display for a conversation and bring it back through it.
    const engine::Ref<Zerezore3V::InterfaceControl> display(hud);
    AiChat::ChatAiInterface::showHideUIOrStatus = [display](bool show, const AiChat::SuggestionData* topic,
                                                            std::shared_ptr<engine::Sprite> picture, int camera) {
        if (display)
            display->ShowHideUIOrStatus(show, topic ? topic->expected_word : std::string(), std::move(picture),
                                        static_cast<Zerezore3V::VirtualCamType>(camera));
    };
    AiChat::ChatAiInterface::showHideCardCanvas = [display](bool show) {
        if (display) display->ShowHideCardCanvas(show, "", nullptr);
    };
    AiChat::ChatAiInterface::showHideButtonPanel = [display](bool show) {
        if (display) display->ShowHideButtonPanel(show);
    };
    // The total track's reached steps come on their card, which grants them.
    UIDisplayTotalReward::Register();
    engine::GameObject::Create("TotalRewardChecker")->AddComponent<TotalRewardChecker>();
    // The display's chat quests are talked through with the selected character.
    hud->parts.goChatQuest = [chat = engine::Ref<AiChat::ChatAiController>(chat)](const std::string& questId) {
        return chat && chat->GoQuest(questId);
    };
    // The coins picked up in the room count on the jewel counter.
    RandomCoinTemplate::Build(hud ? hud->gemText.get() : nullptr);
    engine::GameObject::Create("ChattingManager")->AddComponent<Zerezore3V::ChattingManager>();
    // The characters' need bubbles stand on their layer; their game is the flash cards.
    Zerezore3V::BubbleQuestItem::Template();
    FlashCardGame::GameManager::Template();
    Zerezore3V::BubbleQuestItem::interfaceParent = bubbles;
    engine::GameObject* sound = engine::GameObject::Create("PlayRoomSoundManager");
    auto* music = sound->AddComponent<PlayRoom::PlayRoomSoundManager>();
    for (const std::string& name : kMusic)
        if (auto clip = engine::Resources::Load<engine::AudioClip>(name)) music->Bgm_Clips.push_back(std::move(clip));
    music->SFX = std::make_shared<SFXData>();
    for (const auto& [key, clip] : kRoomSounds)
        music->SFX->data.push_back({key, engine::Resources::Load<engine::AudioClip>(clip)});
}

void Connect() {
    // A zoom zone sends the selected character back by a slow walk.
    Zerezore3V::ZoomInOut::walkTo = [](Zerezore3V::CharacterBehaviour& character, engine::Vector3 destination) {
        character.WalkTo(destination);
    };
    // The games and panels below the room pay their coins the way the room's display does.
    PlayRoom::InterfaceControl::createReward = &Zerezore3V::InterfaceControl::CreateReward;
    // The child's chat history and its recordings go with the account.
    PopupDeletePanel::accountDeleted = [] {
        const auto child = LocalDataPlayer::ChildrenProfile();
        PlayRoom::PlayroomInstantChat::DeleteHistory(child ? child->_id : std::string());
    };
    // The home's playroom entry opens the room the selected character was left in.
    TabControl::savedPlayroomScene = [] {
        return Zerezore3V::SavedPlayroom::Scene(Zerezore3V::GameControllerSeam::SelectedCharacterType);
    };
}

} // namespace vorlex::PlayroomScene
