// The stand-in's speech-to-text hearing espeak-ng's voices, sent as the app sends a recording
// (16-bit mono WAV at 16 kHz, the reference text in the Pronunciation-Assessment header): what
// it reports is what was said, whatever the reference, and the reference is scored against the
// recording, high for the word said and low for a minimal pair of it (cat/hat, sheep/sleep) or
// another word.
#include "tests/tools/StandinProcess.h"

#include "foundation/files/WavFile.h"
#include "foundation/utility/Converters.h"
#include "tools/standin/SpeechSynthesiser.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <optional>

namespace tools_testing {
namespace {

using standin::SpeechSynthesiser;

// The text said by an espeak-ng of its own, in a child process: the library keeps the state of its
// wave generator from one text to the next, so in one process a text sounds a little different
// after others and a borderline word could be heard otherwise depending on which cases ran
// before; a process that says only the one text always starts from the same state.
std::optional<std::vector<std::int16_t>> SaidAfresh(const std::string& text, const std::string& locale,
                                                    const SpeechSynthesiser::Voice& voice) {
    int fds[2];
    if (pipe(fds) != 0) return std::nullopt;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        SpeechSynthesiser synthesiser;
        const auto spoken = synthesiser.Speak(text, locale, voice);
        const char* bytes = spoken ? reinterpret_cast<const char*>(spoken->data()) : nullptr;
        std::size_t left = spoken ? spoken->size() * sizeof(std::int16_t) : 0;
        for (ssize_t written = 0; left > 0 && (written = write(fds[1], bytes, left)) > 0; bytes += written)
            left -= static_cast<std::size_t>(written);
        _exit(spoken && left == 0 ? 0 : 1);
    }
    close(fds[1]);
    std::string bytes;
    char buffer[65536];
    for (ssize_t got; pid > 0 && (got = read(fds[0], buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(got));
    close(fds[0]);
    int status = -1;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    return samples;
}

constexpr const char* kHearingRoute =
    "/southeastasia/speech/recognition/conversation/cognitiveservices/v1?language=en-US";
// The service marks a word said right from this accuracy on.
constexpr double kSaidRight = 60;
// The seconds an answer may take.
constexpr time_t kPatience = 60;

// A stand-in that hears.
class StandinListener : public ::testing::Test {
protected:
    StandinListener() : standin(folder.path() / "data", folder.path() / "requests.log") {}

    // The stand-in's answer to the text said in `voice` of `locale`, assessed against `reference`
    // (none: recognition only).
    nlohmann::json Hear(const std::string& locale, const SpeechSynthesiser::Voice& voice, const std::string& text,
                        const std::string& reference = "") {
        const auto spoken = SaidAfresh(text, locale, voice);
        if (!spoken) return {};
        // A quarter of a second of silence before and after, as the microphone hears around a word.
        std::vector<std::int16_t> samples(4000, 0);
        const auto said = SpeechSynthesiser::Resample(*spoken, SpeechSynthesiser::kSampleRate, 16000);
        samples.insert(samples.end(), said.begin(), said.end());
        samples.resize(samples.size() + 4000, 0);
        std::vector<std::uint8_t> pcm;
        for (std::int16_t sample : samples) {
            pcm.push_back(static_cast<std::uint8_t>(sample & 0xFF));
            pcm.push_back(static_cast<std::uint8_t>(static_cast<std::uint16_t>(sample) >> 8));
        }
        const auto wav = Quor::Services::WavFromPcm16(1, 16000, pcm);
        httplib::Headers headers{{"Ocp-Apim-Subscription-Key", Key()}};
        if (!reference.empty()) {
            const nlohmann::json assessment = {{"ReferenceText", reference},
                                               {"GradingSystem", "HundredMark"},
                                               {"Granularity", "Phoneme"},
                                               {"Dimension", "Comprehensive"}};
            headers.emplace("Pronunciation-Assessment", *Converters::EncodeBase64(assessment.dump()));
        }
        // Recognition runs on the machine's time, which a loaded machine stretches many times over:
        // the limit only guards against a stand-in that never answers.
        auto client = standin.Client();
        client->set_read_timeout(kPatience);
        auto result = client->Post(kHearingRoute, headers, std::string(wav.begin(), wav.end()),
                                   "audio/wav; codecs=audio/pcm; samplerate=16000");
        if (!result || result->status != 200) return {};
        return nlohmann::json::parse(result->body, nullptr, false);
    }

    std::string Key() {
        std::ifstream in(folder.path() / "data" / "speech_key");
        std::string key;
        std::getline(in, key);
        return key;
    }

    TempFolder folder;
    StandinProcess standin;
};

// The words said in one of the voices below (US English).
class StandinHearingTest : public StandinListener, public ::testing::WithParamInterface<SpeechSynthesiser::Voice> {
protected:
    nlohmann::json Hear(const std::string& text, const std::string& reference = "") {
        return StandinListener::Hear("en-US", GetParam(), text, reference);
    }
};

// A British speaker says no "r" before a consonant or at the end of a word, which the American
// dictionary holds: the recogniser hears such words as themselves all the same, and they pass
// against their own reference.
using StandinBritishHearingTest = StandinListener;

TEST_F(StandinBritishHearingTest, WordsWithoutTheirRAreHeardAsThemselves) {
    ASSERT_GT(standin.port(), 0);
    for (const char* word : {"door", "park", "ear"}) {
        const auto answer = Hear("en-GB", {"", 175, 50}, word, word);
        ASSERT_TRUE(answer.contains("NBest")) << word << ": " << answer;
        EXPECT_EQ(answer["NBest"][0].value("Lexical", ""), word) << answer;
        EXPECT_GE(answer["NBest"][0].value("AccuracyScore", -1.0), kSaidRight) << answer;
    }
}

TEST_P(StandinHearingTest, TheWordSaidIsHeardWhateverTheReference) {
    ASSERT_GT(standin.port(), 0);
    const auto plain = Hear("cat");
    EXPECT_EQ(plain.value("RecognitionStatus", ""), "Success") << plain;
    EXPECT_EQ(plain.value("DisplayText", ""), "Cat.") << plain;
    EXPECT_FALSE(plain.contains("NBest"));
    for (const char* reference : {"cat", "hat", "dog"}) {
        const auto assessed = Hear("cat", reference);
        EXPECT_EQ(assessed.value("DisplayText", ""), "Cat.") << reference << ": " << assessed;
        ASSERT_TRUE(assessed.contains("NBest")) << reference << ": " << assessed;
        EXPECT_EQ(assessed["NBest"][0].value("Lexical", ""), "cat") << reference;
    }
}

TEST_P(StandinHearingTest, TheReferenceScoresHighForTheWordSaidAndLowForAnother) {
    ASSERT_GT(standin.port(), 0);
    const struct {
        const char* said;
        const char* reference;
        bool right;
        std::size_t phonemes;
    } cases[] = {
        // "hat" as "cat": the whole word "cat" aligned to "hat" stretches its "k" over the silence
        // before it and fits as well as "hat" itself.
        {"cat", "cat", true, 3},      {"cat", "hat", false, 3},       {"hat", "cat", false, 3},
        {"three", "tree", false, 3},  {"cat", "table", false, 5},     {"sheep", "sheep", true, 3},
        {"sheep", "sleep", false, 4}, {"three", "three", true, 3},    {"tree", "three", false, 3},
        {"sleep", "sheep", false, 3}, {"hello", "goodbye", false, 5},
    };
    for (const auto& c : cases) {
        const auto answer = Hear(c.said, c.reference);
        ASSERT_TRUE(answer.contains("NBest")) << c.said << " as " << c.reference << ": " << answer;
        const auto& best = answer["NBest"][0];
        ASSERT_EQ(best["Words"].size(), 1u) << c.said << " as " << c.reference;
        const auto& word = best["Words"][0];
        EXPECT_EQ(word.value("Word", ""), c.reference);
        const double accuracy = best.value("AccuracyScore", -1.0);
        if (c.right) {
            EXPECT_GE(accuracy, kSaidRight) << c.said << ": " << best;
            EXPECT_EQ(word.value("ErrorType", ""), "None") << c.said;
        } else {
            EXPECT_LT(accuracy, kSaidRight) << c.said << " as " << c.reference << ": " << best;
            EXPECT_NE(word.value("ErrorType", ""), "None") << c.said << " as " << c.reference;
        }
        EXPECT_EQ(word["Phonemes"].size(), c.phonemes) << c.reference;
    }
}

TEST_P(StandinHearingTest, AWordLeftOutOfAPhraseIsAnOmission) {
    ASSERT_GT(standin.port(), 0);
    const auto answer = Hear("look is red", "look this is red");
    ASSERT_TRUE(answer.contains("NBest")) << answer;
    const auto& best = answer["NBest"][0];
    ASSERT_EQ(best["Words"].size(), 4u) << best;
    const char* expected[] = {"None", "Omission", "None", "None"};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(best["Words"][i].value("ErrorType", ""), expected[i]) << i << ": " << best["Words"][i];
    EXPECT_EQ(best["Words"][1].value("AccuracyScore", -1.0), 0);
    EXPECT_EQ(best.value("CompletenessScore", -1.0), 75);
    EXPECT_LE(best.value("FluencyScore", -1.0), 100);
}

TEST_P(StandinHearingTest, AWordSaidBesideThePhraseIsAnInsertion) {
    ASSERT_GT(standin.port(), 0);
    const auto answer = Hear("look this is red", "this is red");
    ASSERT_TRUE(answer.contains("NBest")) << answer;
    const auto& best = answer["NBest"][0];
    ASSERT_EQ(best["Words"].size(), 4u) << best;
    const char* expected[][2] = {{"look", "Insertion"}, {"this", "None"}, {"is", "None"}, {"red", "None"}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(best["Words"][i].value("Word", ""), expected[i][0]) << i;
        EXPECT_EQ(best["Words"][i].value("ErrorType", ""), expected[i][1]) << i << ": " << best["Words"][i];
    }
    EXPECT_FALSE(best["Words"][0].contains("Phonemes")) << "an inserted word has no phonemes of the reference";
    // The reference's words are all there, said right.
    EXPECT_EQ(best.value("CompletenessScore", -1.0), 100);
    EXPECT_GE(best.value("AccuracyScore", -1.0), kSaidRight);
}

// espeak-ng's plain voice and three of its variants (two female, one male), at three speeds.
INSTANTIATE_TEST_SUITE_P(Voices, StandinHearingTest,
                         ::testing::Values(SpeechSynthesiser::Voice{"", 175, 50},
                                           SpeechSynthesiser::Voice{"f1", 140, 50},
                                           SpeechSynthesiser::Voice{"f5", 140, 50},
                                           SpeechSynthesiser::Voice{"m1", 200, 50}),
                         [](const ::testing::TestParamInfo<SpeechSynthesiser::Voice>& info) {
                             return (info.param.variant.empty() ? std::string("plain") : info.param.variant) +
                                    std::to_string(info.param.rate);
                         });

} // namespace
} // namespace tools_testing
