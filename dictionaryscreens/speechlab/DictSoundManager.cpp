#include "dictionaryscreens/speechlab/DictSoundManager.h"

#include "foundation/sound/SoundManager.h"

namespace DicSpeaking {

void DictSoundManager::PlayRandomMusic() {
    SoundManager* sound = SoundManager::Instance();
    if (sound && bgmSound) sound->PlayMusic(bgmSound, musicVolume);
}

// The result screen keeps the same music.
void DictSoundManager::PlayRandomMusicResult() { PlayRandomMusic(); }

} // namespace DicSpeaking
