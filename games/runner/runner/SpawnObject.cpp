/*
 * Fills pools of hidden obstacles, word items and traps once, then shows one pooled object at a
 * time as the run goes on. StartGenerateObstacles must run before a release can find anything;
 * FixedUpdate then times the releases, GenerateObject rolls the kind and PickItem chooses the
 * word. Objects are hidden again rather than destroyed, and a hidden object counts as free for the
 * next release. The Remove methods destroy the pools themselves, after which the course has to be
 * filled anew.
 */
#include "games/runner/runner/SpawnObject.h"
#include "games/runner/runner/GameManagerV1.h"
#include "games/runner/runner/ItemHandle.h"
#include "games/runner/runner/Moveleft.h"
#include "games/runner/runner/Platform.h"
#include "games/runner/runner/PlayerManagerV1.h"

#include "foundation/utility/QuorShuffleListExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace RunningGameV1 {
namespace {

constexpr int kCollidingChildren = 3; // the pictures switched off with the trap's collider
constexpr int kShownChildren = 2;     // the pictures switched on again at its rest

using Pool = std::vector<engine::Ref<engine::GameObject>>;

// Hidden means free. Null entries are passed over, and null comes back when the whole pool is in
// use, in which case the release shows nothing.
engine::GameObject* FirstHidden(const Pool& pool) {
    for (const auto& object : pool)
        if (object && !object->activeSelf()) return object.get();
    return nullptr;
}

// The renderers of the object's first children.
void ShowChildren(engine::GameObject* object, int children, bool shown) {
    engine::Transform* own = object->transform();
    // The childCount bound lets an object with fewer pictures than asked for pass without an
    // out-of-range child.
    for (int i = 0; i < children && i < own->childCount(); ++i)
        if (auto* renderer = own->GetChild(i)->GetComponent<engine::SpriteRenderer>()) renderer->enabled(shown);
}

void Collides(engine::GameObject* object, bool on) {
    if (auto* box = object->GetComponent<engine::BoxCollider2D>()) box->enabled(on);
}

// Plays the end state and hides it.
void Retire(engine::GameObject* object) {
    if (!object || !object->activeSelf()) return;
    // The end state is played while the object is still active, so this comes before
    // SetActive(false).
    if (auto* animator = object->GetComponentInChildren<engine::Animator>())
        animator->Play(SpawnObject::kInactiveState);
    object->SetActive(false);
}

void DestroyAll(Pool& pool) {
    for (const auto& object : pool)
        if (object) engine::Object::Destroy(object.get());
    pool.clear();
}

// Where the object returns to once it has scrolled off: where it stands now.
void ScrollsFromHere(engine::GameObject* object) {
    // Reads the current position, so the caller must place the copy first; a later move does not
    // change the return point.
    if (auto* scroll = object->GetComponent<Moveleft>())
        scroll->start = {object->transform()->position().x, object->transform()->position().y};
}

} // namespace

void SpawnObject::FixedUpdate() {
    if (!manager || !manager->dataIsReady || !manager->gameStart) return;
    // A stun stops the timer without resetting it: stunned at 2 s, the runner still has 1 s to the
    // next release afterwards.
    if (playerManager && playerManager->isStun) return;
    timer += engine::Time::fixedDeltaTime();
    if (timer < maxTime) return;
    GenerateObject();
    // The scene's maxTime only sets the wait before the first release; from here on the interval
    // is kInterval.
    maxTime = kInterval;
    timer = 0.0f;
}

void SpawnObject::StartGenerateObstacles() {
    // Both row positions are read before FillItems uses them below; an unset marker leaves the row
    // at its stored value.
    if (spawnTop) topPos = {spawnTop->position().x, spawnTop->position().y};
    if (spanwTop3f) top3fPos = {spanwTop3f->position().x, spanwTop3f->position().y};
    for (int i = 0; i < obstacleAmountToPool && obstacle; ++i) {
        engine::GameObject* copy = engine::Object::Instantiate(obstacle);
        copy->SetActive(false);
        if (auto* handle = copy->GetComponent<ObstacleHandle>(); handle && handle->obstacleSprite && manager)
            handle->obstacleSprite->sprite(manager->GetObstacleSprite());
        ScrollsFromHere(copy);
        poolObjects_obstacle.emplace_back(copy);
    }
    // The first row passes no position and keeps the one the item template has.
    FillItems(poolObjects_item1, itemAmountToPool, nullptr);
    FillItems(poolObjects_item2, itemsTopAmountToPool, &topPos);
    FillItems(poolObjects_item3, itemsTop3fAmountToPool, &top3fPos);
    theme = manager ? manager->GetCurrentTheme() : std::string();
    // Just one trap pool is filled, by the theme's exact text; another theme, or no manager,
    // leaves it empty and trap releases then show nothing.
    if (theme == "CITY") FillTraps(trap, trapAmount, "Trap");
    else if (theme == "JUNGLE") FillTraps(flower, flowerAmount, "Flower");
    else if (theme == "SPACE") FillTraps(slime, slimeAmount, "Slime");
}

void SpawnObject::FillItems(Pool& pool, int amount, const engine::Vector2* at) {
    for (int i = 0; i < amount && item && manager; ++i) {
        engine::GameObject* copy = engine::Object::Instantiate(item);
        // Only x and y are moved; the depth stays the template's. This has to precede
        // ScrollsFromHere, which records the position as the return point.
        if (at) copy->transform()->position({at->x, at->y, copy->transform()->position().z});
        copy->SetActive(false);
        if (const ItemInfo* info = manager->RandomItemInfo()) {
            if (auto* handle = copy->GetComponent<ItemHandle>())
                handle->Setup(*info, manager->GetSprite(info->image_uri));
            // The object's name carries its word, and PickItem compares these names to avoid
            // repeats. Renaming an item elsewhere would break that rule.
            copy->name(info->word);
        }
        ScrollsFromHere(copy);
        pool.emplace_back(copy);
    }
}

void SpawnObject::FillTraps(const engine::ObjectTemplate& look, int amount, const char* name) {
    for (int i = 0; i < amount && look; ++i) {
        engine::GameObject* copy = engine::Object::Instantiate(look);
        copy->name(name);
        copy->SetActive(false);
        ScrollsFromHere(copy);
        poolObjects_trap.emplace_back(copy);
    }
}

// The upper bound of the integer roll is exclusive. Rolls 1 to 29 give a hazard and 30 to 100 an
// item, so about 29 in 100 releases are hazards, split evenly between obstacles and traps. A
// release whose pool has nothing free is lost until the next interval.
void SpawnObject::GenerateObject() {
    chooseOBJ = engine::Random::Range(1, 101);
    if (chooseOBJ < kHazardBelow) {
        if (engine::Random::Range(1, 3) == 1) {
            if (engine::GameObject* shown = FirstHidden(poolObjects_obstacle)) shown->SetActive(true);
            return;
        }
        if (engine::GameObject* shown = FirstHidden(poolObjects_trap)) {
            shown->SetActive(true);
            activeTrap.emplace_back(shown);
        }
        return;
    }
    // The three rows are equally likely, and they share PickItem's count and shown words: a word
    // shown in one row is also avoided in the others.
    Pool* rows[] = {&poolObjects_item1, &poolObjects_item2, &poolObjects_item3};
    if (engine::GameObject* shown = PickItem(*rows[engine::Random::Range(0, 3)])) {
        shown->SetActive(true);
        activeItem.emplace_back(shown);
    }
}

// Works in rounds of three releases. With hidden items cat, cat, dog, sun in pool order, the first
// release takes cat, the second skips the other cat and takes dog, the third takes sun. The third
// then clears the round and shuffles the pool it came from, so the next round meets a new order
// there.
engine::GameObject* SpawnObject::PickItem(Pool& pool) {
    ++count;
    auto first = [&pool](auto suits) -> engine::GameObject* {
        // Only hidden items are offered, since one still on the course cannot be released twice.
        for (const auto& object : pool)
            if (object && !object->activeSelf() && suits(object->name())) return object.get();
        return nullptr;
    };
    if (count == 1) {
        engine::GameObject* found = first([](const std::string&) { return true; });
        if (found) showed1 = found->name();
        return found;
    }
    if (count == 2) {
        engine::GameObject* found = first([this](const std::string& word) { return word != showed1; });
        if (found) showed2 = found->name();
        return found;
    }
    if (count == 3) {
        engine::GameObject* found =
            first([this](const std::string& word) { return word != showed1 && word != showed2; });
        if (!found) return nullptr;
        count = 0;
        showed1.clear();
        showed2.clear();
        // The chosen object is held by pointer, so reordering the pool does not affect what is
        // returned.
        QuorShuffleListExtensions::Shuffle(pool);
        return found;
    }
    return FirstHidden(pool);
}

engine::IEnumerator SpawnObject::SetActiveTraps(engine::Ref<engine::GameObject> trap, engine::ObjectTemplate particle,
                                                float delay) {
    if (!trap) co_return;
    if (particle) engine::Object::Instantiate(particle, trap->transform());
    co_await engine::WaitForSeconds(delay);
    // The trap can be destroyed during a wait, for instance by RemoveTrapALL, so it is tested
    // again after each one.
    if (!trap) co_return;
    Collides(trap.get(), false);
    ShowChildren(trap.get(), kCollidingChildren, false);
    co_await engine::WaitForSeconds(kTrapHides);
    if (!trap) co_return;
    // The trap is hidden before its collider and pictures come back on, so they are ready for the
    // next release without showing or hitting now.
    trap->SetActive(false);
    Collides(trap.get(), true);
    // Two pictures come back where three went off: the third child's renderer stays off.
    ShowChildren(trap.get(), kShownChildren, true);
    trap->transform()->position(kTrapRest);
}

void SpawnObject::SetActiveItems(engine::GameObject* word) {
    // Removes each entry for this word, since activeItem gains one with every release. The word
    // must not be null.
    std::erase_if(activeItem, [word](const engine::Ref<engine::GameObject>& shown) { return shown.get() == word; });
    word->SetActive(false);
    const float x = spawner ? spawner->position().x : word->transform()->position().x;
    // The x comes from the return point, or stays as it is when none is set; the height is this
    // object's own and the depth the word's.
    word->transform()->position({x, transform()->position().y, word->transform()->position().z});
}

void SpawnObject::SetInActiveTrap() {
    for (const auto& shown : poolObjects_trap) Retire(shown.get());
}

void SpawnObject::SetInActiveItems() {
    for (std::size_t i = 0; i < poolObjects_item1.size(); ++i)
        for (Pool* row : {&poolObjects_item1, &poolObjects_item2, &poolObjects_item3})
            if (i < row->size()) Retire((*row)[i].get());
}

void SpawnObject::SetInActiveObstacle() {
    for (const auto& shown : poolObjects_obstacle) Retire(shown.get());
}

void SpawnObject::RemoveObstacleALL() { DestroyAll(poolObjects_obstacle); }

void SpawnObject::RemoveItemALL() {
    DestroyAll(poolObjects_item1);
    DestroyAll(poolObjects_item2);
    DestroyAll(poolObjects_item3);
    // The active list refers to the objects just destroyed, so it is emptied along with the pools.
    activeItem.clear();
}

void SpawnObject::RemoveTrapALL() {
    DestroyAll(poolObjects_trap);
    activeTrap.clear();
}

void SpawnObject::DestroyPlatForm() {
    // The platforms are the scene's own objects rather than copies made here.
    DestroyAll(OneWayPlatform);
    if (progressbar) engine::Object::Destroy(progressbar.get());
}

} // namespace RunningGameV1
