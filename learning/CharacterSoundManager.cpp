/*
 * Finds clips by name in two places: the key map that Initiate fills serves exact matches, and the
 * table itself serves partial ones. Until the map is filled, a full key is treated like a partial
 * name, and the listener that Start adds finds no clip.
 */
#include "learning/CharacterSoundManager.h"

#include "learning/CharacterEvent.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"

#include <algorithm>

namespace {
constexpr float kEventVolume = 0.25f;
}

void CharacterSoundManager::Initiate() {
    if (!_sounds) return;
    // A later row with a repeated key stays out of the map but still takes part in partial
    // lookups, which read the table.
    for (const SFXData::Data& row : _sounds->data)
        if (!_soundDict.contains(row.key)) _soundDict.insert_or_assign(row.key, row.clip);
}

std::vector<const SFXData::Data*> CharacterSoundManager::RowsContaining(const std::string& audioName) const {
    std::vector<const SFXData::Data*> rows;
    if (!_sounds) return rows;
    for (const SFXData::Data& row : _sounds->data)
        if (row.key.find(audioName) != std::string::npos) rows.push_back(&row);
    return rows;
}

CharacterSoundManager::Clip CharacterSoundManager::SearchSound(const std::string& audioName) {
    // An exact key whose clip is empty ends the search here, with no fallback and no log.
    if (auto it = _soundDict.find(audioName); it != _soundDict.end()) return it->second;
    const std::vector<const SFXData::Data*> rows = RowsContaining(audioName);
    if (!rows.empty()) return rows[engine::Random::Range(0, static_cast<int>(rows.size()))]->clip;
    engine::Debug::Log("Audio not found : " + audioName);
    return nullptr;
}

std::vector<CharacterSoundManager::Clip> CharacterSoundManager::SearchSoundList(const std::string& audioName) const {
    if (auto it = _soundDict.find(audioName); it != _soundDict.end()) return {it->second};
    std::vector<const SFXData::Data*> rows = RowsContaining(audioName);
    // Keys compare as text, so "hit10" comes before "hit2"; rows with equal keys keep their table
    // order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const SFXData::Data* a, const SFXData::Data* b) { return a->key < b->key; });
    std::vector<Clip> clips;
    for (const SFXData::Data* row : rows) clips.push_back(row->clip);
    return clips;
}

void CharacterSoundManager::Start() {
    if (!isAutoAddListener) return;
    CharacterEvent* relay = gameObject()->GetComponentInChildren<CharacterEvent>(true);
    if (!relay) return;
    relay->OnEvent.Add(this, [this](const std::string& key) {
        // The map is read when the event arrives, so it may be filled after Start. Only exact keys
        // count here.
        auto it = _soundDict.find(key);
        if (it == _soundDict.end() || !it->second) return;
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(it->second, kEventVolume);
    });
}
