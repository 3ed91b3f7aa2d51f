/*
 * While the manager's startGame holds, Update adds up frame time and runs Step whenever timer has
 * passed maxTimer. Step alternates walls and gaps and decides what a gap holds, with count
 * measuring the steps since the last word against round. The word and wall makers place a template
 * at the spawner or near it, hand the manager to its handle and schedule its destruction.
 */
#include "games/runner/jetpack/Spanwer.h"
#include "games/runner/jetpack/JetPackGameManager.h"
#include "games/runner/jetpack/JetpackMovers.h"
#include "games/runner/jetpack/JetpackObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

namespace JetPack {

void Spanwer::Start() { round = DrawRound(); }

int Spanwer::DrawRound() {
    // The refill comes first, so Range gets an upper bound of at least 1 and the index exists.
    CheckList();
    const auto at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(roundItemList.size())));
    const int drawn = roundItemList[at];
    roundItemList.erase(roundItemList.begin() + static_cast<std::ptrdiff_t>(at));
    return drawn;
}

void Spanwer::CheckList() {
    if (roundItemList.empty()) roundItemList = {4, 6, 8};
}

void Spanwer::Update() {
    if (!gameManager || !gameManager->startGame) return;
    // The reset to zero drops the overshoot, so steps come slightly more than maxTimer apart.
    if (timer > maxTimer) {
        Step();
        timer = 0.0f;
    }
    timer += engine::Time::deltaTime();
    gameManager->CheckItemCount();
}

void Spanwer::Step() {
    ++count;
    CheckList();
    if (!isSpawnOb) {
        SpawnObstacle(obstacle, obstacleHeight);
        isSpawnOb = true;
        return;
    }
    // From a fresh start gaps fall on even counts, so round must be even to be met. With round 4,
    // steps 1 and 3 send walls, step 2 may hold a pickup and step 4 brings the word.
    if (count == round) {
        SpawnItem(item);
        count = 0;
        itemSpawned = true;
        round = DrawRound();
    }
    // itemSpawned keeps a pickup out of the gap that has just received a word.
    if (!itemSpawned && engine::Random::Range(0, kPickupOdds) == 0) SpawnSpecial(specialItem);
    isSpawnOb = false;
    itemSpawned = false;
}

engine::GameObject* Spanwer::SpawnObstacle(const engine::ObjectTemplate& wall, float height) {
    engine::Vector3 at = transform()->position();
    at.y += engine::Random::Range(-height, height);
    engine::GameObject* made = engine::Object::Instantiate(wall, at, {}, nullptr);
    if (auto* handle = made->GetComponent<ObstacleHandle>(); handle && gameManager) handle->SetupObstacle(*gameManager);
    engine::Object::Destroy(made, kLifeSeconds);
    return made;
}

engine::GameObject* Spanwer::SpawnItem(const engine::ObjectTemplate& word) {
    engine::GameObject* made = MakeWord(word, transform()->position());
    // The word's picture bobs inside it as it flies.
    if (made->transform()->childCount() > 0) made->transform()->GetChild(0)->gameObject()->AddComponent<MoveUpDown>();
    return made;
}

engine::GameObject* Spanwer::RandomItem(engine::Vector3 at) { return MakeWord(item, at); }

engine::GameObject* Spanwer::MakeWord(const engine::ObjectTemplate& word, engine::Vector3 at) {
    engine::GameObject* made = engine::Object::Instantiate(word, at, {}, nullptr);
    if (made->transform()->childCount() > 0)
        if (auto* handle = made->transform()->GetChild(0)->GetComponent<ItemHandle>(); handle && gameManager) {
            // The handle sits on the first child, and its objName, read after Setup, names both
            // child and root.
            handle->Setup(*gameManager, handle->Info);
            handle->gameObject()->name(handle->objName);
            made->name(handle->objName);
        }
    engine::Object::Destroy(made, kLifeSeconds);
    return made;
}

engine::GameObject* Spanwer::SpawnSpecial(const engine::ObjectTemplate& pickup) {
    engine::GameObject* made = engine::Object::Instantiate(pickup, transform()->position(), {}, nullptr);
    engine::Object::Destroy(made, kLifeSeconds);
    return made;
}

} // namespace JetPack
