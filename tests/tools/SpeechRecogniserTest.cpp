// The stand-in's recogniser itself, in the test's process: a recording is heard the same whatever
// it heard before.
#include "tools/standin/SpeechRecogniser.h"
#include "tools/standin/SpeechSynthesiser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tools_testing {
namespace {

using standin::SpeechRecogniser;
using standin::SpeechSynthesiser;

// The text said in the voice, inside a quarter of a second of silence, at 16 kHz.
std::vector<std::int16_t> Said(SpeechSynthesiser& synthesiser, const std::string& text,
                               const SpeechSynthesiser::Voice& voice) {
    const auto spoken = synthesiser.Speak(text, "en-US", voice);
    if (!spoken) return {};
    std::vector<std::int16_t> samples(4000, 0);
    const auto said = SpeechSynthesiser::Resample(*spoken, SpeechSynthesiser::kSampleRate, 16000);
    samples.insert(samples.end(), said.begin(), said.end());
    samples.resize(samples.size() + 4000, 0);
    return samples;
}

void ExpectSame(const SpeechRecogniser::Result& a, const SpeechRecogniser::Result& b) {
    EXPECT_EQ(a.words, b.words);
    EXPECT_EQ(a.confidence, b.confidence);
    EXPECT_EQ(a.fluency, b.fluency);
    ASSERT_EQ(a.reference.size(), b.reference.size());
    for (std::size_t i = 0; i < a.reference.size(); ++i) {
        EXPECT_EQ(a.reference[i].score, b.reference[i].score) << a.reference[i].word;
        EXPECT_EQ(a.reference[i].heard, b.reference[i].heard) << a.reference[i].word;
        ASSERT_EQ(a.reference[i].phonemes.size(), b.reference[i].phonemes.size());
        for (std::size_t p = 0; p < a.reference[i].phonemes.size(); ++p)
            EXPECT_EQ(a.reference[i].phonemes[p].score, b.reference[i].phonemes[p].score) << a.reference[i].word;
    }
    EXPECT_EQ(a.insertions.size(), b.insertions.size());
}

// A loud phrase in another voice heard in between once moved the scores of a phrase said with
// one word wrong, and of a minimal pair: the recogniser carried its estimate of the noise from
// one recording to the next.
TEST(SpeechRecogniserTest, TheSameRecordingIsHeardTheSameWhateverCameBefore) {
    SpeechSynthesiser synthesiser;
    auto loud = Said(synthesiser, "elephant and a big orange", {"f3", 175, 50});
    for (std::int16_t& sample : loud) sample = static_cast<std::int16_t>(std::clamp(sample * 8, -32768, 32767));
    const struct {
        std::vector<std::int16_t> said;
        std::vector<std::string> reference;
    } cases[] = {
        {Said(synthesiser, "the cat has a hat", {"m1", 200, 50}), {"the", "dog", "has", "a", "hat"}},
        {Said(synthesiser, "sheep", {"", 175, 50}), {"sleep"}},
    };
    SpeechRecogniser recogniser(STANDIN_SPEECH_MODEL, STANDIN_ACOUSTIC_MODEL, STANDIN_LANGUAGE_MODEL);
    for (const auto& c : cases) {
        ASSERT_FALSE(c.said.empty());
        const auto first = recogniser.Recognise(c.said, c.reference);
        ASSERT_EQ(first.reference.size(), c.reference.size());
        recogniser.Recognise(loud, {"elephant"});
        ExpectSame(recogniser.Recognise(c.said, c.reference), first);
    }
}

// A high voice is heard with its frequencies scaled down toward a man's: unscaled, espeak-ng's
// third female voice was heard saying "said" for "sad" and "and ant and" for "a dog can run".
TEST(SpeechRecogniserTest, AHighVoiceIsHeardAsItself) {
    SpeechSynthesiser synthesiser;
    SpeechRecogniser recogniser(STANDIN_SPEECH_MODEL, STANDIN_ACOUSTIC_MODEL, STANDIN_LANGUAGE_MODEL);
    const struct {
        const char* text;
        std::vector<std::string> words;
    } cases[] = {{"sad", {"sad"}}, {"A dog can run.", {"a", "dog", "can", "run"}}};
    for (const auto& c : cases) {
        const auto said = Said(synthesiser, c.text, {"f3", 175, 50});
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(recogniser.Recognise(said, {}).words, c.words) << c.text;
    }
}

// espeak-ng's third female voice is made with an echo (a copy of what it says 120 ms later, fed
// back), whose tail after the word was heard as more words: "good a", "cloud of", "draw all". An
// echo of that kind put on the plain voice's words, at the tenth of their loudness the voice's
// file names (its own lies lower, some 30 dB under): heard ungated, "good" was "goodbye to" and
// "cloud" was "cloud to".
TEST(SpeechRecogniserTest, AWordsEchoIsNotHeardAsMoreWords) {
    SpeechSynthesiser synthesiser;
    SpeechRecogniser recogniser(STANDIN_SPEECH_MODEL, STANDIN_ACOUSTIC_MODEL, STANDIN_LANGUAGE_MODEL);
    for (const char* word : {"dog", "good", "cloud", "draw", "bus", "fish"}) {
        auto said = Said(synthesiser, word, {"", 175, 50});
        ASSERT_FALSE(said.empty());
        constexpr std::size_t kDelay = 16000 * 120 / 1000;
        std::vector<double> echoed(said.begin(), said.end());
        for (std::size_t n = kDelay; n < echoed.size(); ++n) echoed[n] += 0.1 * echoed[n - kDelay];
        for (std::size_t n = 0; n < said.size(); ++n) said[n] = static_cast<std::int16_t>(std::lround(echoed[n]));
        EXPECT_EQ(recogniser.Recognise(said, {}).words, std::vector<std::string>{word}) << word;
    }
}

} // namespace
} // namespace tools_testing
