#pragma once
#include "foundation/sound/SFXData.h"

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/json/OrderedMap.h"
#include "engine/media/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

class CharacterEvent;

// A character's (or a game's) own table of named sound effects, looked up by
// exact key or, failing that, by any key that contains the name, so that one
// name reaches all the numbered variants of a sound.
class CharacterSoundManager : public engine::MonoBehaviour {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    const std::shared_ptr<SFXData>& sounds() const { return _sounds; }
    const engine::OrderedMap<std::string, Clip>& soundDict() const { return _soundDict; }

    // Copies the table's rows into the key map in order; the first row of a
    // key wins.
    void Initiate();
    // The clip of the exact key, else a random one of the rows whose key
    // contains the name (case-sensitive), else empty with "Audio not found : ".
    Clip SearchSound(const std::string& audioName);
    // The exact key's clip alone, else every row containing the name, by key.
    std::vector<Clip> SearchSoundList(const std::string& audioName) const;

    std::shared_ptr<SFXData> _sounds;  // set in the scene
    engine::OrderedMap<std::string, Clip> _soundDict;
    bool isAutoAddListener = true;

protected:
    // Plays, at volume 0.25, the clip of each event key of the character's
    // animation clips; a key the table lacks plays nothing.
    void Start() override;

private:
    std::vector<const SFXData::Data*> RowsContaining(const std::string& audioName) const;
};
