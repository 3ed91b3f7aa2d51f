#pragma once
#include "backend/startup/GameConfig.h"
#include "backend/startup/GameConfigData.h"
#include "seams/playroom/CharacterType.h"

#include "engine/core/PerEngine.h"

#include <functional>

class ChatAiController {
public:
    // A question that follows up the child's last answer is waiting to be asked.
    static inline bool IsConsequenceQuestion = false;
    // Asks the child the next question of the AI chat; filled by the chat, unset while there is none.
    static inline std::function<void()> requesQuestion;
    static void RequesQuestion() {
        if (requesQuestion) requesQuestion();
    }

    // The voice and pitch configured for a character; an empty voice (the
    // speech service's default) and pitch 0 when the configuration has none.
    static CharacterVoiceConfig GetCharacterTtsConfig(CharacterType type) {
        if (!GameConfig::IsLive()) return {};
        const GameConfigData& config = GameConfig::Instance()->Config();
        const std::optional<CharacterVoiceConfig>* voice = nullptr;
        switch (type) {
        case CharacterType::Pira: voice = &config.pira_voice; break;
        case CharacterType::Dovo: voice = &config.dovo_voice; break;
        case CharacterType::Frillo: voice = &config.frillo_voice; break;
        case CharacterType::Ombly: voice = &config.ombly_voice; break;
        case CharacterType::Robot: return config.robot_voice;
        case CharacterType::Zebra: return config.zebra_voice;
        case CharacterType::Quibb: break;
        }
        return voice && *voice ? **voice : CharacterVoiceConfig{};
    }
};

// A new engine starts with no question waiting and no chat.
inline const engine::PerEngineStatics chatAiControllerStatics(ChatAiController::IsConsequenceQuestion,
                                                              ChatAiController::requesQuestion);
