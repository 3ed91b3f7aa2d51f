#pragma once
#include "speech/recognition/ISpeechVerificationManager.h"
#include "speech/recognition/Networking.h"

#include "engine/json/JsonMapping.h"

#include <memory>
#include <optional>

namespace TarnDevelopment::Plugins::AZSpeechRecognition {

// The pronunciation-assessment client. Each answer becomes one event: an
// assessment (VerificationSuccessEvent), a plain recognition
// (RecognitionSuccessEvent), or a failure (NetworkRequestFailedEvent) for no
// answer within the time-out, a failed transfer, an error status, a body that
// does not read, or a recognition status other than "Success".
class AZSpeechVerificationManager final : public ISpeechVerificationManager {
public:
    // The records of the service's answer; keys they do not name are skipped.
    struct AZScore {
        double AccuracyScore = 0.0;
    };
    struct AZSyllable : AZScore {
        std::string Syllable;
    };
    struct AZPhoneme : AZScore {
        std::string Phoneme;
    };
    struct AZWords : AZScore {
        std::string Word;
        std::optional<std::string> ErrorType;
        std::optional<std::vector<AZSyllable>> Syllables;
        std::optional<std::vector<AZPhoneme>> Phonemes;
    };
    struct AZNBest : AZScore {
        std::string Lexical;
        std::string ITN;
        std::string MaskedITN;
        std::string Display;
        double FluencyScore = 0.0;
        double CompletenessScore = 0.0;
        double PronScore = 0.0;
        std::optional<std::vector<AZWords>> Words;
    };
    struct AZSpeechResponse {
        std::string RecognitionStatus;
        std::optional<std::vector<AZNBest>> NBest;
        std::string DisplayText;
    };

    void Init() override;
    void Update() override;
    void Dispose() override;

    void Verification(std::vector<std::uint8_t> bytes, const std::vector<std::string>& refTexts,
                      const std::string& server, const std::string& language) override;
    void Recognition(std::vector<std::uint8_t> bytes, const std::string& server, const std::string& language) override;
    void Authentication(const std::string&) {}

    // The assessment of an answer that holds NBest.
    static VerificationResponse ToVerificationResponse(const AZSpeechResponse& answer, const std::string& body);

private:
    void NetworkResponseEventHandler(const NetworkResponse& response);

    std::unique_ptr<Networking> _networking;
    engine::ListenerId listener_ = 0;
};

ENGINE_JSON(AZSpeechVerificationManager::AZScore, AccuracyScore)
ENGINE_JSON_DERIVED(AZSpeechVerificationManager::AZSyllable, AZSpeechVerificationManager::AZScore, Syllable)
ENGINE_JSON_DERIVED(AZSpeechVerificationManager::AZPhoneme, AZSpeechVerificationManager::AZScore, Phoneme)
ENGINE_JSON_DERIVED(AZSpeechVerificationManager::AZWords, AZSpeechVerificationManager::AZScore, Word, ErrorType,
                    Syllables, Phonemes)
ENGINE_JSON_DERIVED(AZSpeechVerificationManager::AZNBest, AZSpeechVerificationManager::AZScore, Lexical, ITN, MaskedITN,
                    Display, FluencyScore, CompletenessScore, PronScore, Words)
ENGINE_JSON(AZSpeechVerificationManager::AZSpeechResponse, RecognitionStatus, NBest, DisplayText)

} // namespace TarnDevelopment::Plugins::AZSpeechRecognition
