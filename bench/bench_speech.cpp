// The stand-in's speech recogniser measured on espeak-ng's voices: every word and phrase the
// content speaks (examples/content/media.json) and two hundred common children's words
// (examples/content/words.txt), each said by several voices, sent at 16 kHz as the app records.
// For each voice: the share recognised as itself by the free search (a homophone counts: the
// same phonemes), the share passing against its own reference, the share passing against a
// different word's reference (the false accepts; the minimal pairs apart), and the recogniser's
// time against the audio's length (as time passed, and as the processor time the calling thread
// took, which a loaded machine does not stretch: the alignments the recogniser runs beside it,
// on threads of their own, are left out of that). A pass is an accuracy of at least 60, where the service's
// answer marks a word as said right.
#include "tools/standin/SpeechRecogniser.h"
#include "tools/standin/SpeechSynthesiser.h"
#include "tools/standin/SpokenWords.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <future>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace {

using standin::SpeechRecogniser;
using standin::SpeechSynthesiser;

constexpr double kPass = 60.0;
constexpr int kRate = 16000;

struct Item {
    std::string text;
    std::vector<std::string> words;
};

struct Tally {
    int items = 0, recognised = 0, own = 0, others = 0, falseAccepts = 0, pairs = 0, pairAccepts = 0;
    double seconds = 0.0, processor = 0.0, audio = 0.0;
    std::vector<std::string> missed;
};

std::vector<Item> Items() {
    std::vector<Item> items;
    const auto add = [&items](const std::string& text) {
        const auto words = standin::SpokenWords(text);
        if (std::none_of(items.begin(), items.end(), [&](const Item& item) { return item.words == words; }))
            items.push_back({text, words});
    };
    std::ifstream manifest(CONTENT_SOURCE "/media.json");
    const auto media = nlohmann::json::parse(manifest);
    for (const auto& sound : media["sounds"]) add(sound.get<std::string>());
    for (const auto& phrase : media["phrases"]) add(phrase["text"].get<std::string>());
    std::ifstream list(CONTENT_SOURCE "/words.txt");
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line[0] != '#') add(line);
    return items;
}

double Accuracy(const SpeechRecogniser::Result& result) {
    if (result.reference.empty()) return 0.0;
    double sum = 0.0;
    for (const auto& word : result.reference) sum += word.score;
    return sum / static_cast<double>(result.reference.size());
}

// The reference's words, or those of another item: the next item of the same kind (word or phrase)
// that shares none of its words (a phrase said right in three words of four passes as a whole).
const Item& Other(const std::vector<Item>& items, std::size_t i) {
    const auto shares = [](const Item& a, const Item& b) {
        return std::any_of(a.words.begin(), a.words.end(), [&b](const std::string& word) {
            return std::find(b.words.begin(), b.words.end(), word) != b.words.end();
        });
    };
    for (std::size_t step = 1; step < items.size(); ++step) {
        const Item& other = items[(i + step) % items.size()];
        if ((other.words.size() == 1) == (items[i].words.size() == 1) && !shares(other, items[i])) return other;
    }
    return items[i];
}

const std::vector<std::pair<std::string, std::string>> kMinimalPairs = {
    {"cat", "hat"}, {"three", "tree"}, {"sheep", "sleep"}, {"hat", "cat"}, {"tree", "three"}, {"sleep", "sheep"}};

// Each item said by the voice, as the microphone hears it: a quarter of a second of silence before
// and after, at 16 kHz (empty where espeak-ng says nothing).
// A voice of espeak-ng: its language and variant, at a pace.
struct Speaker {
    std::string locale;
    SpeechSynthesiser::Voice voice;
};

std::vector<std::vector<std::int16_t>> Recordings(SpeechSynthesiser& synthesiser, const Speaker& speaker,
                                                  const std::vector<Item>& items) {
    std::vector<std::vector<std::int16_t>> recordings;
    for (const Item& item : items) {
        std::vector<std::int16_t>& samples = recordings.emplace_back();
        const auto spoken = synthesiser.Speak(item.text, speaker.locale, speaker.voice);
        if (!spoken) continue;
        samples.assign(kRate / 4, 0);
        const auto said = SpeechSynthesiser::Resample(*spoken, SpeechSynthesiser::kSampleRate, kRate);
        samples.insert(samples.end(), said.begin(), said.end());
        samples.resize(samples.size() + kRate / 4, 0);
    }
    return recordings;
}

// The processor time the calling thread has taken: unlike the time passed, the same on a loaded
// machine as on an idle one (the recogniser's free search runs in the thread that calls it).
double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Each voice has a recogniser of its own.
Tally Measure(const std::vector<std::vector<std::int16_t>>& recordings, const std::vector<Item>& items,
              const std::map<std::string, std::string>& pronunciations) {
    SpeechRecogniser recogniser(STANDIN_SPEECH_MODEL, STANDIN_ACOUSTIC_MODEL, STANDIN_LANGUAGE_MODEL);
    Tally tally;
    const auto phonesOf = [&](const std::vector<std::string>& words) {
        std::string phones;
        for (const auto& word : words) {
            const auto it = pronunciations.find(word);
            phones += (it == pronunciations.end() ? "?" + word : it->second) + " ";
        }
        return phones;
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        const auto& samples = recordings[i];
        if (samples.empty()) continue;
        ++tally.items;
        const auto heard = recogniser.Recognise(samples, {});
        if (heard.words == item.words || phonesOf(heard.words) == phonesOf(item.words)) ++tally.recognised;
        else
            tally.missed.push_back(item.text + " -> " +
                                   std::accumulate(heard.words.begin(), heard.words.end(), std::string(),
                                                   [](std::string a, const std::string& b) { return a + b + " "; }));
        const auto start = std::chrono::steady_clock::now();
        const double started = ProcessorSeconds();
        const auto own = recogniser.Recognise(samples, item.words);
        tally.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        tally.processor += ProcessorSeconds() - started;
        tally.audio += static_cast<double>(samples.size()) / kRate;
        if (Accuracy(own) >= kPass) ++tally.own;
        else tally.missed.push_back(item.text + " scored " + std::to_string(Accuracy(own)) + " against itself");
        const Item& other = Other(items, i);
        if (phonesOf(other.words) != phonesOf(item.words)) {
            ++tally.others;
            const double score = Accuracy(recogniser.Recognise(samples, other.words));
            if (score >= kPass) {
                ++tally.falseAccepts;
                tally.missed.push_back(item.text + " passed as " + other.text);
            }
        }
        for (const auto& [said, expected] : kMinimalPairs) {
            if (item.words != std::vector<std::string>{said}) continue;
            ++tally.pairs;
            const double score = Accuracy(recogniser.Recognise(samples, {expected}));
            if (score >= kPass) {
                ++tally.pairAccepts;
                tally.missed.push_back(said + " passed as " + expected + " (" + std::to_string(score) + ")");
            }
        }
    }
    return tally;
}

std::string Name(const Speaker& speaker) {
    std::string name = speaker.locale;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (!speaker.voice.variant.empty()) name += "+" + speaker.voice.variant;
    return name + "@" + std::to_string(speaker.voice.rate);
}

double Percent(int part, int whole) { return whole == 0 ? 0.0 : 100.0 * part / whole; }

} // namespace

int main() {
    const auto items = Items();
    std::map<std::string, std::string> pronunciations;
    {
        std::ifstream dict(STANDIN_SPEECH_MODEL "/cmudict-en-us.dict");
        for (std::string line; std::getline(dict, line);) {
            const auto space = line.find(' ');
            if (space != std::string::npos && line.find('(') > space)
                pronunciations[line.substr(0, space)] = line.substr(space + 1);
        }
    }
    // The plain voice and three variants, at three speeds, and the British voice the tests' child
    // speaks in (the model was adapted on these voices too, but on none of the words measured here).
    const std::vector<Speaker> voices = {{"en-US", {"", 175, 50}},
                                         {"en-US", {"f3", 175, 50}},
                                         {"en-US", {"m1", 140, 50}},
                                         {"en-US", {"klatt2", 200, 50}},
                                         {"en-GB", {"", 175, 50}}};
    // espeak-ng is one per program and what it says depends on what it said before, so every
    // recording is made first, in one order, and the same on every run.
    SpeechSynthesiser synthesiser;
    std::vector<std::vector<std::vector<std::int16_t>>> recordings;
    for (const auto& voice : voices) recordings.push_back(Recordings(synthesiser, voice, items));
    std::vector<std::future<Tally>> runs;
    for (const auto& voiceRecordings : recordings)
        runs.push_back(std::async(std::launch::async, [&voiceRecordings, &items, &pronunciations] {
            return Measure(voiceRecordings, items, pronunciations);
        }));
    std::vector<Tally> tallies;
    for (auto& run : runs) tallies.push_back(run.get());

    std::printf("%-18s %6s %11s %10s %13s %13s %9s %9s\n", "voice", "items", "recognised", "own pass", "false accept",
                "minimal pair", "latency", "processor");
    std::vector<double> recognised, own, falseAccepts, pairs, latency, processor;
    for (std::size_t v = 0; v < voices.size(); ++v) {
        const Tally& t = tallies[v];
        recognised.push_back(Percent(t.recognised, t.items));
        own.push_back(Percent(t.own, t.items));
        falseAccepts.push_back(Percent(t.falseAccepts, t.others));
        pairs.push_back(Percent(t.pairAccepts, t.pairs));
        latency.push_back(t.audio > 0 ? t.seconds / t.audio : 0.0);
        processor.push_back(t.audio > 0 ? t.processor / t.audio : 0.0);
        std::printf("%-18s %6d %10.1f%% %9.1f%% %12.1f%% %9d of %d %8.3fx %8.3fx\n", Name(voices[v]).c_str(), t.items,
                    recognised.back(), own.back(), falseAccepts.back(), t.pairAccepts, t.pairs, latency.back(),
                    processor.back());
        for (const auto& miss : t.missed) std::fprintf(stderr, "  %s: %s\n", Name(voices[v]).c_str(), miss.c_str());
    }
    const auto row = [](const char* measure, std::vector<double> values, const char* unit, const char* target) {
        std::sort(values.begin(), values.end());
        const double median = values.size() % 2 ? values[values.size() / 2]
                                                : (values[values.size() / 2 - 1] + values[values.size() / 2]) / 2;
        std::printf("result\t%s\t%.3g\t%.3g\t%.3g\t%s\t%s\n", measure, median, values.front(), values.back(), unit,
                    target);
    };
    row("speech: recognised as itself (per voice)", recognised, "%", ">= 97");
    row("speech: passing against its own reference", own, "%", ">= 97");
    row("speech: passing against another word", falseAccepts, "%", "<= 3");
    row("speech: minimal pairs passing as the other", pairs, "%", "<= 3");
    row("speech: recogniser time / audio length", latency, "x", "< 0.1");
    row("speech: recogniser processor time / audio length", processor, "x", "< 0.1");
}
