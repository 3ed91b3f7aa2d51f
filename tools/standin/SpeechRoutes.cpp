// The speech-to-text route of the stand-in of the cloud speech service.
#include "tools/standin/Reply.h"
#include "tools/standin/Server.h"
#include "tools/standin/SpeechKey.h"
#include "tools/standin/SpeechTokens.h"
#include "tools/standin/SpeechRecogniser.h"
#include "tools/standin/SpokenWords.h"

#include "engine/json/JsonUtility.h"

#include <httplib.h>
#include <openssl/evp.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <numeric>

namespace standin {
namespace {

// The one rate ReadWav accepts, and the divisor that turns a count of samples into a duration.
constexpr std::int32_t kSampleRate = 16000;
// A recording whose loudness (root mean square, of 32768) stays below this holds no speech.
constexpr double kSilence = 0.01 * 32768.0;

// Puts four bytes together with the lowest first, as WAV files store numbers: 80 3E 00 00 (hex)
// gives 0x3E80, that is 16000. The caller makes sure that all four bytes lie inside the string.
std::uint32_t U32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    // The cast to unsigned char keeps a byte above 0x7F from being widened as a negative number,
    // which would set all the higher bits.
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}
std::uint16_t U16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                                  << 8);
}

// The first channel of a 16-bit PCM WAV file at 16 kHz; nothing, with `error` set, for any other body.
std::optional<std::vector<std::int16_t>> ReadWav(const std::string& body, std::string& error) {
    // The size is checked first, as compare throws when its start lies past the end of the string.
    if (body.size() < 12 || body.compare(0, 4, "RIFF") != 0 || body.compare(8, 4, "WAVE") != 0) {
        error = "the body is no WAV file";
        return std::nullopt;
    }
    // Zero until a "fmt " chunk is read, so a "data" chunk that comes before it is refused by the
    // format check.
    std::uint16_t channels = 0, bits = 0, format = 0;
    std::uint32_t rate = 0;
    // Walks the chunks after the 12-byte header, each an id of four bytes, a size of four and its
    // content. Chunks of other kinds are stepped over.
    for (std::size_t at = 12; at + 8 <= body.size();) {
        const std::string id = body.substr(at, 4);
        const std::uint32_t size = U32(body, at + 4);
        const std::size_t start = at + 8;
        // The loop condition keeps start within the body, so the subtraction cannot wrap. A chunk
        // that claims more bytes than are left ends the walk, and the body is reported as having
        // no audio data.
        if (size > body.size() - start) break;
        if (id == "fmt " && size >= 16) {
            format = U16(body, start);
            channels = U16(body, start + 2);
            rate = U32(body, start + 4);
            bits = U16(body, start + 14);
        } else if (id == "data") {
            if (format != 1 || bits != 16 || channels == 0 || rate != kSampleRate) {
                error = "the audio is not 16-bit PCM at 16000 Hz";
                return std::nullopt;
            }
            // The division drops an incomplete last frame: 10 bytes of stereo at 4 bytes a frame
            // give 2 frames. The check above has ruled out zero channels.
            const std::size_t frames = size / (2u * channels);
            std::vector<std::int16_t> samples(frames);
            // Steps over whole frames and takes the first sample of each: in stereo, frame 3 is
            // read at start + 12.
            for (std::size_t i = 0; i < frames; ++i)
                samples[i] = static_cast<std::int16_t>(U16(body, start + i * 2u * channels));
            return samples;
        }
        // Chunks begin at even offsets, so one of odd size is followed by a padding byte: after 5
        // bytes the next starts at start + 6.
        at = start + size + (size & 1u);
    }
    error = "the WAV file has no audio data";
    return std::nullopt;
}

// Each four characters decode to three bytes, so the buffer is sized for that before the call, and
// nothing comes back for text that is empty or no multiple of four long.
std::optional<std::string> DecodeBase64(const std::string& text) {
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    std::string out(text.size() / 4 * 3, '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length < 0) return std::nullopt;
    // EVP_DecodeBlock counts the padding as decoded zero bytes, so they are cut off here: "YQ=="
    // decodes to 3 bytes, of which 1 ("a") is kept.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;
    out.resize(static_cast<std::size_t>(length) - padding);
    return out;
}

std::string Join(const std::vector<std::string>& words) {
    return std::accumulate(words.begin(), words.end(), std::string(), [](std::string text, const std::string& word) {
        return text.empty() ? word : text + " " + word;
    });
}

// "Apple pie." for the words "apple pie".
std::string Display(const std::vector<std::string>& words) {
    std::string text = Join(words);
    // Without words there is no first letter to raise, and no full stop is added either.
    if (text.empty()) return text;
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text + ".";
}

// Rounds to a whole number, so 100, 50 and 50 give 67. No values give 0 rather than a division by
// zero.
double Mean(const std::vector<double>& values) {
    return values.empty() ? 0.0 : std::round(std::accumulate(values.begin(), values.end(), 0.0) / values.size());
}

// The first letter decides: "ae" and "er" are vowels, "ng", "w" and "y" are not. An empty phoneme
// counts as a consonant.
bool IsVowel(const std::string& phoneme) { return std::string("aeiou").find(phoneme[0]) != std::string::npos; }

// One reference word as the service scores it: its syllables (each vowel with the consonants
// before it; the last one also takes those after it) and its phonemes.
Json WordScores(const SpeechRecogniser::ReferenceWord& word) {
    using Phonemes = std::vector<SpeechRecogniser::Phoneme>;
    Json syllables = Json::array(), phonemes = Json::array();
    const auto add = [&syllables](const Phonemes& part) {
        std::string text;
        std::vector<double> scores;
        for (const auto& phoneme : part) {
            text += phoneme.phoneme;
            scores.push_back(phoneme.score);
        }
        syllables.push_back({{"Syllable", text}, {"AccuracyScore", Mean(scores)}});
    };
    // Consonants before the first vowel go straight into the syllable, later ones wait until it is
    // known whether another vowel follows. For ae p ah l: "ae" is open, p waits, ah closes "ae"
    // and opens "pah", and l joins it at the end, giving "ae" and "pahl".
    Phonemes syllable, consonants;
    bool hasVowel = false;
    for (const auto& phoneme : word.phonemes) {
        phonemes.push_back({{"Phoneme", phoneme.phoneme}, {"AccuracyScore", phoneme.score}});
        if (!IsVowel(phoneme.phoneme)) {
            (hasVowel ? consonants : syllable).push_back(phoneme);
            continue;
        }
        if (hasVowel) {
            add(syllable);
            syllable.clear();
        }
        syllable.insert(syllable.end(), consonants.begin(), consonants.end());
        consonants.clear();
        syllable.push_back(phoneme);
        hasVowel = true;
    }
    syllable.insert(syllable.end(), consonants.begin(), consonants.end());
    // A word without a vowel becomes one syllable of its consonants, and a word without phonemes
    // has no syllables.
    if (!syllable.empty()) add(syllable);
    // Being left out comes before the score. The limit of 60 is the one Assessment counts as
    // complete, so the two need to change together.
    const char* error = !word.heard ? "Omission" : word.score >= 60 ? "None" : "Mispronunciation";
    return {{"Word", word.word},
            {"AccuracyScore", word.score},
            {"ErrorType", error},
            {"Syllables", syllables},
            {"Phonemes", phonemes}};
}

Json Assessment(const SpeechRecogniser::Result& result) {
    std::vector<double> accuracy;
    Json words = Json::array();
    double complete = 0;
    // A word heard beside the reference's stands where it was said, without scores of its own
    // (its accuracy 0 counts in none of the totals).
    auto insertion = result.insertions.begin();
    // Moves one cursor forward through the insertions and stops at the first that belongs
    // elsewhere. This relies on their `before` never decreasing: one out of order would hold back
    // itself and all after it.
    const auto insertionsBefore = [&](std::size_t index) {
        for (; insertion != result.insertions.end() && insertion->before == index; ++insertion)
            words.push_back({{"Word", insertion->word},
                             {"AccuracyScore", 0},
                             {"ErrorType", "Insertion"},
                             {"Syllables", Json::array()}});
    };
    for (std::size_t i = 0; i < result.reference.size(); ++i) {
        const auto& word = result.reference[i];
        insertionsBefore(i);
        // A word left out counts here with its score as well, so omissions weigh on the mean.
        accuracy.push_back(word.score);
        complete += word.score >= 60 ? 1 : 0;
        words.push_back(WordScores(word));
    }
    // Insertions said after the last reference word carry the reference's size as their place,
    // which the loop does not reach.
    insertionsBefore(result.reference.size());
    const double accuracyScore = Mean(accuracy);
    const double fluency = result.fluency;
    // The share of reference words that score 60 or more, in percent: 2 of 3 give 67. An empty
    // reference gives 0 instead of dividing by zero.
    const double completeness = result.reference.empty() ? 0.0 : std::round(100.0 * complete / result.reference.size());
    const std::string lexical = Join(result.words);
    return {{"Confidence", result.confidence},
            {"Lexical", lexical},
            {"ITN", lexical},
            {"MaskedITN", lexical},
            {"Display", Display(result.words)},
            {"AccuracyScore", accuracyScore},
            {"FluencyScore", fluency},
            {"CompletenessScore", completeness},
            {"PronScore", Mean({accuracyScore, fluency, completeness})},
            {"Words", words}};
}

} // namespace

void Server::SpeechRoutes() {
    // Shared by pointer because the route's handler must be copyable and the recogniser is not.
    // The handler's copy keeps it alive after this method returns, and all requests use the same
    // one.
    auto recogniser =
        std::make_shared<SpeechRecogniser>(STANDIN_SPEECH_MODEL, STANDIN_ACOUSTIC_MODEL, STANDIN_LANGUAGE_MODEL);
    // The key, or a token issued for it.
    const SpeechAccess key{SpeechKey(content_.DataFolder()), speechTokens_};

    http_->Post("/[^/]+/speech/recognition/conversation/cognitiveservices/v1", [recogniser, key](const Request& request,
                                                                                                 Response& response) {
        if (!key.Allows(request))
            return Reply::Json(
                response, {{"error", {{"code", "401"}, {"message", "Access denied due to invalid subscription key."}}}},
                401);
        std::string error;
        auto samples = ReadWav(request.body, error);
        if (!samples) return Reply::Error(response, 400, error);
        std::vector<std::string> reference;
        if (request.has_header("Pronunciation-Assessment")) {
            auto header = DecodeBase64(request.get_header_value("Pronunciation-Assessment"));
            // A header that is no Base64 becomes a failed parse, so the check below answers both
            // cases with the same 400.
            auto parsed =
                header ? engine::JsonUtility::Parse(*header) : engine::JsonResult<engine::JsonValue>::Failure("");
            if (!parsed || !parsed->is_object() || !parsed->contains("ReferenceText") ||
                !(*parsed)["ReferenceText"].is_string())
                return Reply::Error(response, 400, "the Pronunciation-Assessment header does not read");
            // Without the header the reference stays empty, which makes the request recognition
            // only.
            reference = SpokenWords((*parsed)["ReferenceText"].get<std::string>());
        }
        // The squares are summed as double, since an integer sum would overflow within a few loud
        // samples. An empty recording counts as loudness 0 and so takes the silence answer below.
        const double loudness =
            samples->empty()
                ? 0.0
                : std::sqrt(std::accumulate(samples->begin(), samples->end(), 0.0,
                                            [](double sum, std::int16_t s) { return sum + double(s) * s; }) /
                            static_cast<double>(samples->size()));
        // Widened to 64 bits and multiplied before dividing, so nothing is lost for short
        // recordings: 8000 samples give 5,000,000 units, half a second.
        const auto duration = static_cast<std::int64_t>(samples->size()) * 10'000'000 / kSampleRate; // 100 ns units
        // A recording of silence only: the service waited for speech past its end.
        if (loudness < kSilence)
            return Reply::Json(response,
                               {{"RecognitionStatus", "InitialSilenceTimeout"}, {"Offset", duration}, {"Duration", 0}});
        const auto result = recogniser->Recognise(*samples, reference);
        // Sound in which no word was heard.
        if (result.words.empty())
            return Reply::Json(response, {{"RecognitionStatus", "NoMatch"}, {"Offset", 0}, {"Duration", duration}});
        Json answer = {{"RecognitionStatus", "Success"},
                       {"Offset", 0},
                       {"Duration", duration},
                       {"DisplayText", Display(result.words)}};
        // The header alone decides: a ReferenceText without words still gets an assessment, with
        // accuracy and completeness 0.
        if (request.has_header("Pronunciation-Assessment")) answer["NBest"] = Json::array({Assessment(result)});
        Reply::Json(response, answer);
    });
}

} // namespace standin
