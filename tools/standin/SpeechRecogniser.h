#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace standin {

// Speech-to-text for the stand-in of the cloud speech service, on pocketsphinx with Debian's
// US English model. It recognises words of a vocabulary (the content's spoken words and the
// reference words), so a child's word of the lessons is heard as itself; and it scores each
// reference word by how well the recording fits it: the acoustic score of the recording
// aligned to the reference against that of the best recognition, and, phoneme by phoneme,
// whether the recognised words' pronunciation holds the reference word's phonemes in order.
// Safe from any thread (one decoder, used by one request at a time).
class SpeechRecogniser {
public:
    struct Phoneme {
        std::string phoneme; // lower case ("ae")
        double score = 0.0;  // 0 to 100
    };
    struct ReferenceWord {
        std::string word;
        double score = 0.0;
        bool heard = false; // false: the recording cannot be aligned to it at all
        std::vector<Phoneme> phonemes;
    };
    struct Result {
        std::vector<std::string> words; // recognised; empty when nothing was said
        double confidence = 0.0;        // 0 to 1: how well the recording fits the reference
        std::vector<ReferenceWord> reference;
    };

    SpeechRecogniser(std::string modelFolder, std::vector<std::string> vocabulary);
    ~SpeechRecogniser();
    SpeechRecogniser(const SpeechRecogniser&) = delete;
    SpeechRecogniser& operator=(const SpeechRecogniser&) = delete;

    // 16 kHz mono samples; `reference` is lower-case words (none: recognition only).
    Result Recognise(std::span<const std::int16_t> samples, const std::vector<std::string>& reference);

private:
    struct Decoder;
    std::mutex mutex_;
    std::unique_ptr<Decoder> decoder_;
    std::string modelFolder_;
    std::vector<std::string> vocabulary_;
};

} // namespace standin
