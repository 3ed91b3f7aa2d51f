/*
 * Picks what a need bubble offers and carries out the tap on it. Init draws a want into ActiveData
 * and wires the buttons; OnTap and OnRun later read that want to choose between a walk with a
 * spoken line, a game opened over the room and a change of scene. The draws come from static bags
 * shared by the bubbles, so one bubble's draw affects what the next can offer. OnTap also stores
 * the selected character, which OnRun needs for the intro of a scene game.
 */
#include "playroom/room/BubbleQuestItem.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/SceneName.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/utility/QuorTweenEctensions.h"
#include "learning/CoinService.h"
#include "learning/WaitExtention.h"
#include "playroom/characters/CharacterNames.h"
#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/Environment3D.h"
#include "playroom/room/GameController.h"
#include "playroom/room/MessageResources.h"
#include "playroom/room/PlayRoomSoundManager.h"
#include "playroom/room/PlayroomMiniGame.h"
#include "playroom/world/GameControllerSeam.h"
#include "playroom/world/InterfaceControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/text/EnumNames.h"

namespace Zerezore3V {
namespace {

// A random entry of the bag, taken out of it; an empty bag is filled first with the table's
// enabled entries in table order. Nothing when there are none.
template <typename T>
std::optional<T> DrawFromBag(std::vector<T>& bag, const std::vector<T>& table) {
    // The table is read only when the bag has run out, so a changed table or disable flag counts
    // from the next refill.
    if (bag.empty())
        for (const T& entry : table)
            if (!entry.disable) bag.push_back(entry);
    if (bag.empty()) return std::nullopt;
    // The index must stay below the bag's size, so the draw relies on Range leaving out its upper
    // bound.
    const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(bag.size())));
    // Copied before the erase, which removes the entry from the bag.
    T drawn = bag[index];
    bag.erase(bag.begin() + static_cast<std::ptrdiff_t>(index));
    return drawn;
}

// The glow pops in 1.2 s, shrinks away 2 s later in 0.2 s and turns once in 3 s; the icon
// pulses between full and 0.8 of its size, a second each way.
constexpr float kGlowIn = 1.2f;
// Passed as the delay of the shrinking tween, which starts when the pop ends: the glow grows until
// 1.2 s, holds until 3.2 s and is gone at about 3.4 s, after its turn has finished at 3 s.
constexpr float kGlowHold = 2.0f;
constexpr float kGlowOut = 0.2f;
constexpr float kGlowTurn = 3.0f;
constexpr float kPulseSeconds = 1.0f;
constexpr float kPulseScale = 0.8f;

void ScaleOf(const engine::Ref<engine::Image>& image, float value) {
    if (image) image->transform()->localScale({value, value, 1.0f});
}

} // namespace

// Although const, the draw takes an entry out of the shared bag. An unset funGameDatas counts as
// an empty table, yet a game still in the bag can be drawn.
std::optional<BubbleQuestItem::GameData> BubbleQuestItem::GetAvailableGame() const {
    return DrawFromBag(availableGames, funGameDatas ? *funGameDatas : std::vector<GameData>{});
}

std::optional<BubbleQuestItem::ToyData> BubbleQuestItem::GetAvailableToy() const {
    return DrawFromBag(availableToys, toyDatas);
}

std::optional<BubbleQuestItem::FoodData> BubbleQuestItem::GetAvailaleFood() const {
    return DrawFromBag(availableFoods, foodDatas);
}

void BubbleQuestItem::Show(CharacterBehaviour* character) {
    CharacterBubble::Show(character);
    if (auto* sound = SoundManager::Instance()) sound->PlaySound("CoinUp");
    const engine::Ref<engine::Image> glow = imageEffect;
    QuorTweenEctensions::CoroutineTween(
        this, EasingType::EaseOutQuart, 0.0f, 1.0f, kGlowIn, 0.0f, false, [glow](float v) { ScaleOf(glow, v); },
        engine::BindTo(this, [this, glow] {
            QuorTweenEctensions::CoroutineTween(this, EasingType::EaseOutQuart, 1.0f, 0.0f, kGlowOut, kGlowHold, false,
                                                [glow](float v) { ScaleOf(glow, v); }, {});
        }));
    QuorTweenEctensions::CoroutineTween(this, EasingType::Linear, 0.0f, 360.0f, kGlowTurn, 0.0f, false,
                                        [glow](float degrees) {
                                            if (glow) glow->transform()->localEulerAngles({0.0f, 0.0f, degrees});
                                        },
                                        {});
    StartCoroutine(AnimateIcon());
}

// Has no end of its own: it yields once a frame and goes on pulsing for as long as the coroutine
// is kept running.
engine::IEnumerator BubbleQuestItem::AnimateIcon() {
    while (true) {
        for (const auto& [from, to] : {std::pair{1.0f, kPulseScale}, std::pair{kPulseScale, 1.0f}})
            for (float t = 0.0f; t < kPulseSeconds;) {
                // Capping the time makes the last step land exactly on the target: 0.99 s plus a
                // 0.02 s frame counts as 1 s and gives 0.8, not a little less.
                t = std::min(t + engine::Time::deltaTime(), kPulseSeconds);
                ScaleOf(imageIcon, engine::Mathf::Lerp(from, to, t / kPulseSeconds));
                co_await engine::NextFrame{};
            }
    }
}

void BubbleQuestItem::Init(const CharacterDailyLife::NeedData& data) {
    // The need's own icon goes in first and remains when no want is drawn below.
    if (imageIcon && needIcon) imageIcon->sprite(needIcon(data.type));
    // Cleared first, so a want from an earlier Init can't be acted on when this one draws nothing.
    ActiveData.reset();
    const auto shows = [this](const Data& want) {
        if (!imageIcon) return;
        imageIcon->sprite(want.sprite);
        imageIcon->color(engine::Color::white());
    };
    if (data.type == CharacterDailyLife::NeedType::Hunger) {
        if (auto food = GetAvailaleFood()) {
            // Shown before the move, which would take the sprite out of the drawn food.
            shows(*food);
            ActiveData = std::move(*food);
        }
    } else if (data.type == CharacterDailyLife::NeedType::Fun) {
        std::optional<Want> drawn;
        // An even choice between toy and game, with no second try: if toys are chosen and none is
        // enabled, no game is drawn instead and ActiveData stays empty.
        if (engine::Random::Range(0, 100) < 50) {
            if (auto toy = GetAvailableToy()) drawn = std::move(*toy);
        } else if (auto game = GetAvailableGame()) {
            drawn = std::move(*game);
        }
        if (drawn) {
            if (imageIcon)
                if (auto* rect = dynamic_cast<engine::RectTransform*>(imageIcon->transform()))
                    rect->sizeDelta(rect->sizeDelta() * kIconGrowth);
            // Each kind of want derives from Data, so one handler taking the base serves whichever
            // the variant holds.
            std::visit(shows, *drawn);
            ActiveData = std::move(drawn);
        }
    }
    const CharacterDailyLife::NeedType need = data.type;
    if (auto* button = GetComponent<engine::Button>()) {
        // The old handlers go first, so that a repeated Init leaves one handler for a click and it
        // uses the new need.
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener(this, [this, need] { OnTap(need); });
    }
    if (gameRunButton) {
        gameRunButton->onClick().RemoveAllListeners();
        gameRunButton->onClick().AddListener(this, [this] { OnRun(); });
    }
}

// The result tells the caller whether a line was raised; OnTap uses false to start a game that has
// no line to introduce it.
bool BubbleQuestItem::CallCharacterSpeak(const std::string& keyword) {
    if (!MessageResources::Instance()->Available(keyword, GameControllerSeam::SelectedCharacterType)) return false;
    OnBubbleSpeakOut.Invoke(keyword);
    return true;
}

void BubbleQuestItem::OnTap(CharacterDailyLife::NeedType need) {
    characterBehaviour = GameController::LiveSelected();
    if (need != CharacterDailyLife::NeedType::Fun)
        if (auto* sound = SoundManager::Instance()) sound->PlaySound("Click_Bubble_Quest");
    if (need != CharacterDailyLife::NeedType::Fun) {
        CharacterBehaviour* character = characterBehaviour.get();
        Environment3D* room = Environment3D::Live();
        // Without a spot or a selected character the walk is skipped, but the line below still
        // follows after its delay.
        if (engine::GameObject* spot = room ? room->GetNeedWaitingLocation(need) : nullptr; spot && character) {
            character->MoveToTarget(spot->transform()->position(), {}, CharacterBehaviour::MoveMode::Mix);
            character->Mode(CharacterBehaviour::ActivityMode::Talking);
        }
        const auto* food = ActiveData ? std::get_if<FoodData>(&*ActiveData) : nullptr;
        // Only hunger with a drawn food names the item: for item_id "apple" the key ends in
        // "_Buy_apple". Hunger without a food, like the other needs here, uses the "_React" line.
        const std::string key = need == CharacterDailyLife::NeedType::Hunger && food
                                    ? NeedName(need) + "_Buy_" + food->item_id
                                    : NeedName(need) + "_React";
        // The key is captured by value because the callback runs after this method has returned.
        WaitExtention::Wait(this, kSpeakDelay, [this, key] {
            if (GameController::IsLive()) GameController::Instance()->SetBecomeFollow(true);
            CallCharacterSpeak(key);
        });
        return;
    }
    if (!funGameDatas || !ActiveData) return;
    // A toy is found in the inventory or bought in the shop, which the room does not have yet.
    if (const auto* game = std::get_if<GameData>(&*ActiveData)) {
        if (gameRunButton) {
            gameRunButton->gameObject()->SetActive(true);
            StartCoroutine(HideRunButton());
        }
        const std::string location = game->location;
        // After the delay a game without a line starts directly; with a line, the start is left to
        // the run button.
        WaitExtention::Wait(this, kSpeakDelay, [this, location] {
            if (!CallCharacterSpeak(location)) OnRun();
        });
    }
}

engine::IEnumerator BubbleQuestItem::HideRunButton() {
    co_await engine::WaitForSeconds(kRunButtonSeconds);
    if (gameRunButton) gameRunButton->gameObject()->SetActive(false);
}

void BubbleQuestItem::OnRun() {
    if (auto* sound = SoundManager::Instance()) sound->PlaySound("Open_Game");
    // Points into ActiveData, so it holds only while the want is unchanged; the delayed load below
    // takes a copy of the location instead.
    const auto* game = ActiveData ? std::get_if<GameData>(&*ActiveData) : nullptr;
    if (!game) return;
    if (game->type == GameType::Prefab) {
        const engine::Ref<CharacterBehaviour> selected = GameController::LiveSelected();
        if (selected) selected->Mode(CharacterBehaviour::ActivityMode::Communicate);
        if (auto* music = PlayRoom::PlayRoomSoundManager::Instance()) music->BGMLowerVolume();
        engine::GameObject* canvas = engine::Object::Instantiate(engine::ObjectTemplate::Find(kFlashCardTemplate));
        auto* manager = canvas ? canvas->GetComponentInChildren<PlayroomMiniGame>(true) : nullptr;
        if (!manager) return;
        // Both are held as references and tested again at the end, since the canvas or the
        // character may be gone by the time the game finishes.
        const engine::Ref<engine::GameObject> shown(canvas);
        // The game pays out after the bubble may have gone (its need filled meanwhile), so the
        // end is bound to nothing of the bubble's.
        manager->Init([shown, selected](std::int32_t score) {
            if (shown) engine::Object::Destroy(shown.get());
            if (selected) selected->Mode(CharacterBehaviour::ActivityMode::Normal);
            if (auto* music = PlayRoom::PlayRoomSoundManager::Instance()) music->BGMNormalVolume();
            // The score is turned into coins by CoinService, and the reward shows that amount, not
            // the score itself.
            PlayRoom::InterfaceControl::CreateReward(
                CoinService::Instance()->GetCoinFromScore(score, 1, "FlashCardGame"));
        });
        return;
    }
    // An Item game goes no further than the sound.
    if (game->type != GameType::Scene) return;
    CharacterBehaviour* owner = characterBehaviour.get();
    // Only the first entry for the character's type is used; with no such entry, the scene still
    // loads without the intro change.
    for (const IntroAnimationData& entry : startAnimators) {
        if (!owner || entry.type != owner->CharType()) continue;
        owner->enabled(false);
        owner->Mode(CharacterBehaviour::ActivityMode::Waiting);
        if (CharacterBehaviour* selected = GameController::LiveSelected())
            selected->SwapRuntimeAnimatorController(entry.animator);
        break;
    }
    // The load comes a second later; without its handlers, the bubble's own button can't begin
    // another tap action in that time.
    if (auto* button = GetComponent<engine::Button>()) button->onClick().RemoveAllListeners();
    const std::string location = game->location;
    WaitExtention::Wait(this, kSpeakDelay, [location] {
        // The location must be the name of a SceneName value; a text that doesn't parse loads
        // nothing.
        const auto scene = engine::EnumTryParse<SceneName>(location);
        if (scene && LoadingSceneManager::Instance()) LoadingSceneManager::Instance()->LoadScene(*scene);
    });
}

} // namespace Zerezore3V
