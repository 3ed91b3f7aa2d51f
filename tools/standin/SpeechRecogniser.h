#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

struct ps_decoder_s; // pocketsphinx's decoder
struct fe_s;         // sphinxbase's front end

namespace standin {

// Speech-to-text for the stand-in of the cloud speech service, on pocketsphinx: Debian's US
// English pronouncing dictionary with its words' British forms, Debian's acoustic model adapted to
// espeak-ng's voices and a language model of every word of Debian's, weighted toward the
// content's words (speech_model.cmake). A voice pitched higher than a man's is heard with its
// frequencies scaled down (VoiceWarp), as its shorter vocal tract puts its formants higher than
// those of the voices the model knows best; stretches far quieter than the recording's speech, as an
// echo's tail, are heard as silence (Gated); every search of a recording hears the same features.
//
// What it reports as heard comes from a free search over that whole language model: the
// reference words play no part in it. Each reference word is scored on its own: the recording is
// aligned to the reference's phonemes (each word may be left out) and to those of what was heard,
// and the word's acoustic score in the first is set against that of the second over the same
// frames (the goodness of its pronunciation); the phonemes where the two alignments hold
// different ones take the shortfall. A phoneme said as another one scores low, and so does the
// word that holds it; a word the alignment leaves out is omitted, and a word heard beside the
// reference's that none of them stands for is an insertion.
// Safe from any thread: one request at a time, whose free search runs on a decoder of its own
// and whose alignments run side by side on three more.
class SpeechRecogniser {
public:
    struct Phoneme {
        std::string phoneme; // lower case ("ae")
        double score = 0.0;  // 0 to 100
    };
    struct ReferenceWord {
        std::string word;
        double score = 0.0;
        bool heard = false; // false: left out of the recording (or unknown to the dictionary)
        std::vector<Phoneme> phonemes;
    };
    struct Insertion {
        std::string word;
        std::size_t before = 0; // the reference word it was said before (the reference's size: after all)
    };
    struct Result {
        std::vector<std::string> words; // recognised; empty when nothing was said
        double confidence = 0.0;        // 0 to 1: how well the recording fits the reference
        double fluency = 0.0;           // 0 to 100: the share of the reference's span spent in its words
        std::vector<ReferenceWord> reference;
        std::vector<Insertion> insertions; // in the order said
    };

    // `dictionaryFolder` holds the pronouncing dictionary, `acousticModel` is the acoustic model's
    // folder and `languageModel` the free search's language model.
    SpeechRecogniser(std::string dictionaryFolder, std::string acousticModel, std::string languageModel);
    ~SpeechRecogniser();
    SpeechRecogniser(const SpeechRecogniser&) = delete;
    SpeechRecogniser& operator=(const SpeechRecogniser&) = delete;

    // 16 kHz mono samples; `reference` is lower-case words (none: recognition only).
    Result Recognise(std::span<const std::int16_t> samples, const std::vector<std::string>& reference);

private:
    struct Decoder;
    // The decoders: the free search's, and those of the alignments to the reference, to the
    // phonemes heard and to the words heard.
    static constexpr std::size_t kFreeSearch = 0, kReferenceAligner = 1, kHeardAligner = 2, kHeardWordsAligner = 3;
    // The decoder, made on first use.
    ::ps_decoder_s* Made(std::size_t which);
    // The front end that hears the recording's frequencies divided by `warp` (VoiceWarp): the free
    // search's own for 1, another made on first use for each other.
    ::fe_s* FrontEnd(::ps_decoder_s* ps, double warp);
    struct WarpedFrontEnd;
    std::map<double, std::unique_ptr<WarpedFrontEnd>> warped_;
    std::mutex mutex_;
    std::unique_ptr<Decoder> decoders_[4];
    std::string dictionaryFolder_;
    std::string acousticModel_;
    std::string languageModel_;
};

} // namespace standin
