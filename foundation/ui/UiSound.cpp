#include "foundation/ui/UiSound.h"

#include "foundation/sound/SoundManager.h"

namespace QuorUI {

void PlayNamedSound(const std::string& key) {
    if (SoundManager* manager = SoundManager::Instance()) manager->PlaySound(key);
}

} // namespace QuorUI
