/*
 * Turns a radio's playing state into notes, quieter room music and dancing neighbours. Update
 * compares the state with isSetDance and with the notes to find the moments of starting and
 * stopping. setDance collects the dancers among the objects under the same parent, and the Dance
 * coroutine passes the order on after a delay. Radios of the same name share the effect: while
 * another one plays, neither the dancing nor the music volume is changed back. A flower makes the
 * same search from its own side when it is initialised.
 */
#include "playroom/room/flat/PlayRoomItemRadio.h"

#include "playroom/room/PlayRoomSoundManager.h"
#include "playroom/room/flat/PlayRoomCharacter.h"
#include "playroom/room/flat/PlayRoomCharacterSpawnManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/components/ParticleSystem.h"

#include <algorithm>

namespace PlayRoom {
namespace {

// The objects beside the item: the other children of its parent.
std::vector<engine::GameObject*> Siblings(const engine::Component& item) {
    std::vector<engine::GameObject*> out;
    const engine::Transform* parent = item.transform()->parent();
    if (!parent) return out;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* other = parent->GetChild(i)->gameObject();
        if (other != item.gameObject()) out.push_back(other);
    }
    return out;
}

// A missing particle system counts as not playing.
bool Plays(const engine::ParticleSystem* notes) { return notes && notes->isPlaying(); }

} // namespace

void PlayRoomItemRadio::Init() {
    dancePrefabsName.clear();
    for (const engine::ObjectTemplate& dancer : dancePrefabs) {
        const std::string& path = dancer.name();
        // Keeps what follows the last slash: "Items/Flower" gives "Flower". Without a slash, rfind
        // returns npos, and adding 1 wraps to 0, so the whole name is kept.
        dancePrefabsName.push_back(path.substr(path.rfind('/') + 1));
    }
    ItemController::Init();
}

bool PlayRoomItemRadio::OtherRadioPlays() const {
    for (engine::GameObject* other : Siblings(*this)) {
        // The names are compared as they stand, without WithoutClone, so only radios named exactly
        // alike count.
        if (other->name() != gameObject()->name()) continue;
        if (const auto* radio = other->GetComponent<PlayRoomItemRadio>(); radio && radio->isPlaying()) return true;
    }
    return false;
}

void PlayRoomItemRadio::Update() {
    ItemController::Update();
    if (isPlaying()) {
        if (!isSetDance) {
            isSetDance = true;
            setDance(true);
        }
        // Notes already playing on both sides mean that the start has been dealt with, so the
        // music is not lowered again.
        if (Plays(m_MusicalNotesLeft.get()) && Plays(m_MusicalNotesRight.get())) return;
        if (m_MusicalNotesLeft) m_MusicalNotesLeft->Play();
        if (m_MusicalNotesRight) m_MusicalNotesRight->Play();
        if (PlayRoomSoundManager* music = PlayRoomSoundManager::Instance()) music->BGMLowerVolume();
        return;
    }
    if (isSetDance) {
        isSetDance = false;
        setDance(false);
    }
    // Notes still playing show that the stop has yet to be dealt with; afterwards a silent radio
    // leaves here and does not touch the music volume.
    if (!Plays(m_MusicalNotesLeft.get()) && !Plays(m_MusicalNotesRight.get())) return;
    if (m_MusicalNotesLeft) m_MusicalNotesLeft->Stop();
    if (m_MusicalNotesRight) m_MusicalNotesRight->Stop();
    // This radio's notes stop in any case, but the music stays low for the other one.
    if (OtherRadioPlays()) return;
    if (PlayRoomSoundManager* music = PlayRoomSoundManager::Instance()) music->BGMNormalVolume();
}

void PlayRoomItemRadio::setDance(bool isDance) {
    // While another radio plays, the dancers are its concern too: a second radio need not start
    // them, and the first to stop must not halt them.
    if (OtherRadioPlays()) return;
    std::vector<engine::Ref<ItemController>> dancers;
    for (engine::GameObject* other : Siblings(*this)) {
        const std::string name = WithoutClone(other->name());
        if (std::find(dancePrefabsName.begin(), dancePrefabsName.end(), name) == dancePrefabsName.end()) continue;
        if (auto* item = other->GetComponent<ItemController>()) dancers.emplace_back(item);
    }
    StartCoroutine(Dance(std::move(dancers), isDance));
}

// The list is taken by value so that the coroutine owns it across the wait. Its references are
// tested afterwards, as a dancer may be destroyed in that half second.
engine::IEnumerator PlayRoomItemRadio::Dance(std::vector<engine::Ref<ItemController>> dancers, bool isDance) {
    co_await engine::WaitForSeconds{kDanceDelay};
    if (PlayRoomCharacterSpawnManager* spawner = PlayRoomCharacterSpawnManager::Instance()) {
        // The character is looked up after the wait, so one spawned in the meantime gets the
        // order.
        if (PlayRoomCharacter* character = spawner->currentCharacter()) character->doDance(isDance);
    }
    for (const auto& dancer : dancers)
        if (dancer) dancer->doDance(isDance);
}

void PlayRoomItemFlower::Init() {
    ItemController::Init();
    // A radio gives its order only when it starts or stops, so a flower added later would miss it
    // and has to look for itself.
    const std::vector<engine::GameObject*> beside = Siblings(*this);
    doDance(std::any_of(beside.begin(), beside.end(), [](const engine::GameObject* other) {
        const auto* radio = other->GetComponent<PlayRoomItemRadio>();
        return other->name().find("RADIO") != std::string::npos && radio && radio->isPlaying();
    }));
}

} // namespace PlayRoom
