/*
 * Decides whether the fixed sentence replaces the clips and hands it to the caller's function,
 * which does the talking.
 */
#include "learning/characters/ChineseGreeting.h"

#include "playroom/characters/ChatAiController.h"
#include "speech/tts/TTSUtility.h"

#include "backend/localization/LocalizationService.h"
#include "backend/storage/LocalDataPlayer.h"

namespace ChineseGreeting {

bool Applies() {
    return LocalDataPlayer::ActiveWexa() || LocalDataPlayer::ChangeMode() ||
           Localization::LocalizationService::Localization() == "ChineseSimplified";
}

void Speak(const Speaker& speak) {
    // Looked up on every call; `speak` has finished when this returns.
    const CharacterVoiceConfig voice = ChatAiController::GetCharacterTtsConfig(CharacterType::Dovo);
    speak(kSentence, TTSUtility::ParseVoiceName(voice.voice_name), voice.pitch);
}

} // namespace ChineseGreeting
