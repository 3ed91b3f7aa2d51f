#pragma once
#include "speech/tts/TTSConfig.h"

#include <functional>

// The school edition and a simplified-Chinese interface hear the mascots in
// Chinese: one fixed sentence in the voice configured for Dovo replaces the
// recorded greeting clips.
namespace ChineseGreeting {

inline constexpr const char* kSentence = "讓我們玩更多遊戲";

// The school edition or its play mode is on, or the interface language is simplified Chinese.
bool Applies();

using Speaker = std::function<void(const char* message, TTSConfig::VoiceName voice, int pitch)>;
// Hands the sentence with Dovo's configured voice and pitch to `speak`.
void Speak(const Speaker& speak);

} // namespace ChineseGreeting
