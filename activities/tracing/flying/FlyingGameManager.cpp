/*
 * Runs the flying game's spawning, input, scoring and ending. Initiate prepares the set and starts
 * the loading; while _isStart holds and the game is not paused, Update advances gameTimer and
 * releases waves. Items move between itemQueue, the idle ones, and itemPool, those in use. A catch
 * goes through doScore to the target's counter, which calls doPopOutCollectedItem when complete;
 * once collectItem is empty, EndSequence plays the farewell and invokes OnGameFinish.
 */
#include "activities/tracing/flying/FlyingGameManager.h"
#include "activities/tracing/flying/FlyingGameItemScore.h"
#include "activities/tracing/flying/Item.h"
#include "activities/tracing/flying/Player.h"
#include "activities/tracing/flying/ShaderController.h"

#include "activities/frame/ActivityFrame.h"

#include "learning/CharacterSoundManager.h"
#include "learning/characters/ChineseGreeting.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalPause.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/text/NumberParse.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace FlyingGame {

namespace {

constexpr const char* kTargetLabel = "SpaceShooter/CollecableItem/Word";
constexpr const char* kObstacleLabel = "SpaceShooter/CollecableItem/Obstacle";
constexpr std::int32_t kGapDraws = 101;
constexpr float kShortGap = 1.0f;
constexpr float kMiddleGap = 1.5f;
constexpr float kLongGap = 1.75f;
constexpr std::int32_t kLargestWave = 3;
constexpr std::int32_t kSpawnChanceReset = 3;
// The second lane from the top, where the character returns before flying off along the same lane.
constexpr std::size_t kStartLane = 1;
constexpr float kBurstAfter = 1.0f;
constexpr float kReturnAfter = 3.0f;
constexpr float kReturnSpeed = 1.0f;
constexpr float kFarewellSeconds = 1.5f;
constexpr float kFlyOffSpeed = 2.0f;

template <typename T>
const T& Draw(const std::vector<T>& list) {
    // The upper bound is exclusive, so the index stays within the list. The list must not be
    // empty: Update checks collectItem before a wave, and SpawnWave picks obstacles only when
    // there are some.
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

} // namespace

float FlyingGameManager::ParseGameSpeed(const std::string& text) {
    const std::optional<float> speed = engine::TryParseFloat(text);
    // "0.5" gives 0.5, while "0", "-2" and "abc" give 1. An infinite speed is refused too, as
    // gameTimer grows by it each frame.
    return speed && std::isfinite(*speed) && *speed > 0.0f ? *speed : 1.0f;
}

bool FlyingGameManager::Chinese() { return ChineseGreeting::Applies(); }

void FlyingGameManager::Initiate(FlyingGameData data) {
    if (UniversalPause* pause = UniversalPause::Instance()) {
        pause->SetEvent(engine::BindTo(this, [this] { doBackToLearningPath(); }),
                        engine::BindTo(this, [this] { isPause = true; }),
                        engine::BindTo(this, [this] { isPause = false; }));
        pause->Hide();
    }
    flyingGameData = std::move(data);
    _gameSpeed = ParseGameSpeed(flyingGameData.game_speed);
    // Only the targets have counters, numbered in list order; the other entries count on none.
    std::int32_t next = 0;
    // A target, an obstacle and a target get 0, -1 and 1, replacing any index from the content;
    // doScore ignores the -1.
    for (ItemData& entry : flyingGameData.item) entry.index = entry.type == CollectType::Item ? next++ : -1;
    if (scoreItemPlace)
        for (int child = scoreItemPlace->childCount() - 1; child >= 0; --child)
            engine::Object::Destroy(scoreItemPlace->GetChild(child)->gameObject());
    LoadPhaseOne();
}

FlyingGameManager::Clip FlyingGameManager::SearchSfx(SFXKey key) const {
    return sfxCSM ? sfxCSM->SearchSound(engine::EnumName(key)) : nullptr;
}

void FlyingGameManager::PlaySfx(SFXKey key) {
    if (const Clip clip = SearchSfx(key)) SoundManager::Instance()->PlaySound(clip);
}

std::string FlyingGameManager::GetCharacter() const {
    const CharacterType character = flyingGameData.player_data.character;
    // A number outside the enum, which content could carry, falls back to Pira.
    const bool known = character >= CharacterType::Pira && character <= CharacterType::Dovo_Plane;
    return engine::EnumName(known ? character : CharacterType::Pira);
}

CollectType FlyingGameManager::FindByTag(const std::string& label) {
    // The last part of the label names the kind: "SpaceShooter/CollecableItem/Obstacle" gives
    // Obstacle. The targets' label ends in "Word", so a target reads as Word here, not Item; an
    // unknown name gives Player.
    const std::size_t slash = label.rfind('/');
    const std::string last = slash == std::string::npos ? label : label.substr(slash + 1);
    return engine::EnumTryParse<CollectType>(last).value_or(CollectType::Player);
}

void FlyingGameManager::Delay(float seconds, Action action) {
    StartCoroutine(ActivityFrame::After(seconds, std::move(action)));
}

void FlyingGameManager::OnDragStart(engine::Vector2 pointer) {
    if (_isStart) dragStart = pointer;
}

void FlyingGameManager::OnDragEnd(engine::Vector2 pointer) {
    if (!_isStart || !player) return;
    player->DragAnalyse(dragStart, pointer);
}

void FlyingGameManager::LanePress(engine::Transform* anchor) {
    if (!_isStart || !player) return;
    player->MoveCalculateNew(anchor);
    // A drag that ends after this press then reaches DragAnalyse without a start point.
    dragStart.reset();
}

void FlyingGameManager::doScore(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= flyingGameItemScoreList.size()) return;
    if (FlyingGameItemScore* counter = flyingGameItemScoreList[static_cast<std::size_t>(index)].get()) counter->Score();
}

void FlyingGameManager::doPopOutCollectedItem(const ItemData& entry) {
    const auto open = std::find_if(collectItem.begin(), collectItem.end(),
                                   [&](const ItemData& target) { return target.index == entry.index; });
    // An entry that was already moved is not found again, so a repeated report leaves both lists
    // alone.
    if (open != collectItem.end()) {
        collectedtItem.push_back(*open);
        collectItem.erase(open);
    }
    // EndSequence clears _isStart, which keeps a late pulse from starting the ending a second
    // time.
    if (_isStart && collectItem.empty()) StartCoroutine(EndSequence());
}

Item* FlyingGameManager::GetFromPool() {
    while (!itemQueue.empty()) {
        engine::Ref<Item> idle = itemQueue.front();
        itemQueue.pop_front();
        // Idle items that no longer exist are dropped on the way; a new one is made only when the
        // queue runs out.
        if (idle) return idle.get();
    }
    engine::Transform* parent = spawnPositionItem.empty() ? transform() : spawnPositionItem.front().get();
    engine::GameObject* made = engine::Object::Instantiate(itemTemplate, parent);
    Item* item = made ? made->GetComponent<Item>() : nullptr;
    if (item) item->flyingGameManager = this;
    return item;
}

void FlyingGameManager::SetToPool(Item* item) {
    // An item is held once at most, so a single FreeFromPool takes it out completely.
    if (std::find(itemPool.begin(), itemPool.end(), engine::Ref<Item>(item)) == itemPool.end())
        itemPool.emplace_back(item);
}

void FlyingGameManager::FreeFromPool(Item* item) {
    const auto used = std::find(itemPool.begin(), itemPool.end(), engine::Ref<Item>(item));
    // An item not in use is ignored, so freeing it twice cannot queue it twice.
    if (used == itemPool.end()) return;
    itemPool.erase(used);
    itemQueue.emplace_back(item);
}

void FlyingGameManager::Update() {
    // Stands before the return below because the countdown runs while _isStart is still false. The
    // turn is 2 degrees a frame.
    if (countdownBackground && countdownBackground->gameObject()->activeSelf())
        countdownBackground->localRotation(countdownBackground->localRotation() *
                                           engine::Quaternion::Euler(0.0f, 0.0f, -2.0f));
    if (!_isStart || isPause) return;
    // Spawn times are in game time: at speed 2 a gap of 1.5 passes in 0.75 s.
    gameTimer += engine::Time::deltaTime() * _gameSpeed;
    if (gameTimer >= gameTimeStartSpawn && gameTimer >= gameTimeSpawn && !collectItem.empty()) SpawnWave();
}

float FlyingGameManager::WaveGap(std::int32_t draw) const {
    // With the preset chances, draws 0 to 10 give 1, 11 to 50 give 1.5 and 51 to 100 give 1.75.
    return draw <= Chance1 ? kShortGap : draw <= Chance2 ? kMiddleGap : kLongGap;
}

// One wave: the gap to the next one, then one to three items on distinct lanes.
void FlyingGameManager::SpawnWave() {
    // The gap is added to the planned time, not to gameTimer, so a late frame does not shift the
    // waves after it.
    gameTimeSpawn += WaveGap(engine::Random::Range(0, kGapDraws));
    std::int32_t size = engine::Random::Range(1, kLargestWave + 1);
    // Only a drawn 0 allows a wave of three. The range shrinks from 3 to 2 to 1, where 0 is
    // certain, so at least one wave in three may be full size, and the range never reaches 0.
    if (engine::Random::Range(0, itemSpawnChance) == 0) {
        itemSpawnChance = kSpawnChanceReset;
    } else {
        --itemSpawnChance;
        size = std::min(size, kLargestWave - 1);
    }
    std::vector<engine::Ref<engine::Transform>> lanes = spawnPositionItem;
    std::size_t targets = 0;
    std::size_t obstacles = 0;
    for (std::int32_t place = 0; place < size && !lanes.empty(); ++place) {
        const auto lane = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(lanes.size())));
        // A set without obstacles flies its targets only.
        const bool target = engine::Random::Range(0, currentItemRate) == 0 || obstacleItem.empty();
        // One kind may not fill every lane: with three lanes, a third target or third obstacle in
        // a wave is skipped and not redrawn, leaving a way through or a smaller wave.
        if (++(target ? targets : obstacles) == spawnPositionItem.size()) continue;
        Item* item = GetFromPool();
        if (!item || !lanes[lane]) continue;
        // Each obstacle raises the chance of a target next. From a base of 5 the odds go 1 in 5, 1
        // in 4 and so on to certain, so at most four obstacles come between targets.
        currentItemRate = target ? baseItemRate : currentItemRate - 1;
        item->transform()->SetParent(lanes[lane].get(), false);
        item->transform()->localPosition({0.0f, 0.0f, 0.0f});
        item->ResetItem();
        // A used lane leaves the local list, which keeps the wave's items on distinct lanes.
        lanes.erase(lanes.begin() + static_cast<std::ptrdiff_t>(lane));
        item->itemData = Draw(target ? collectItem : obstacleItem);
        const auto picture = imageDict.find(item->itemData.image_uri);
        item->setSprite(picture != imageDict.end() ? picture->second : nullptr);
        item->setTag(target ? kTargetLabel : kObstacleLabel);
        item->Initiate();
        // From here the item counts as in use, and EndSequence will burst it if it is still held
        // then.
        SetToPool(item);
    }
}

engine::IEnumerator FlyingGameManager::EndSequence() {
    if (player) player->AnimationVictory();
    // Stops new waves, drags and lane presses for the whole ending.
    _isStart = false;
    co_await engine::WaitForSeconds(kBurstAfter);
    if (UniversalPause* pause = UniversalPause::Instance()) pause->Hide();
    // Walks a copy, so an item freed during its burst cannot upset the loop by changing itemPool.
    for (const engine::Ref<Item>& item : std::vector<engine::Ref<Item>>(itemPool))
        if (item) item->Bomb(false);
    co_await engine::WaitForSeconds(kReturnAfter);
    const auto glide = [this](engine::Transform* anchor, float speed) -> std::shared_ptr<bool> {
        // The flag is shared with the arrival callback. Without a player or an anchor it starts
        // true, so the wait ends at once instead of lasting forever.
        auto arrived = std::make_shared<bool>(!player || !anchor);
        if (!*arrived) player->MoveStart(anchor, speed, [arrived] { *arrived = true; });
        return arrived;
    };
    engine::Transform* lane = _playerPosition.size() > kStartLane ? _playerPosition[kStartLane].get() : nullptr;
    // The sound is left out when the character is already at the lane and has no way to go.
    if (player && lane && player->transform()->position() != lane->position()) PlaySfx(SFXKey::SlowDown);
    const std::shared_ptr<bool> back = glide(lane, kReturnSpeed);
    // Named first: a capturing lambda made inside the awaited expression is destroyed twice by GCC 12.
    auto returned = [back] { return *back; };
    co_await engine::WaitUntil(returned);
    if (player) player->doEndSound();
    co_await engine::WaitForSeconds(kFarewellSeconds);
    if (player) player->doBeforeEndGame();
    const std::shared_ptr<bool> away =
        glide(spawnPositionItem.size() > kStartLane ? spawnPositionItem[kStartLane].get() : nullptr, kFlyOffSpeed);
    auto gone = [away] { return *away; };
    co_await engine::WaitUntil(gone);
    // Silence comes before the finish is announced, so sounds started by the listeners are not cut
    // off.
    SoundManager::Instance()->StopAllSound();
    if (player) player->doEndGame();
    OnGameFinish.Invoke();
}

void FlyingGameManager::doBackToLearningPath() {
    SoundManager* sounds = SoundManager::Instance();
    sounds->PlaySound(std::string("Click"));
    sounds->GameMusicVolum(1.0f);
    // The backdrop is emptied before the scene change is asked for; a missing shader or loading
    // manager is passed over.
    if (shader) shader->Clear();
    if (LoadingSceneManager* loading = LoadingSceneManager::Instance()) loading->LoadScene(SceneName::newLearningPath);
}

} // namespace FlyingGame
