/*
 * Hands the clip to the current SoundManager at volume 1.
 */
#include "foundation/ui/PhonicCorrectSound.h"

#include "foundation/sound/SoundManager.h"

void PhonicCorrectSound::PlaySoundCorrect() { SoundManager::Current().PlaySound(sfx_correct, 1.0f, false, false); }
