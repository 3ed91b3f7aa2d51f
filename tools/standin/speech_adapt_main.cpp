// Makes what the build needs to adapt Debian's US English acoustic model to espeak-ng's voices
// (speech_model.cmake runs sphinxtrain on it):
//   speech-adapt weights SENDUMP OUT          the model's packed mixture weights as sphinxtrain reads them
//   speech-adapt speak DICT HELD_OUT FOLDER   words of the pronouncing dictionary spoken by several
//                                             voices, as 16 kHz raw files with their list and transcript
//   speech-adapt words LM CONTENT OUT         the recogniser's language model (ARPA text): every word of
//                                             the language model LM on its own, those the content says
//                                             (CONTENT's media.json and words.txt) made likelier
// The spoken words are every 150th plain word of the dictionary and more words for each phoneme
// those hold few of, less those of HELD_OUT (the words the accuracy table measures), so that the
// table is measured on words the adaptation never heard.
#include "tools/standin/SpeechSynthesiser.h"

#include "tools/standin/SpokenWords.h"

#include <nlohmann/json.hpp>
#include <sphinxbase/ngram_model.h>

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kEveryNth = 150;
// The words of the adaptation that hold each phoneme at least: every 150th word holds some
// phonemes only a few times ("oy" in 5 words, "dh" in 3), which left the model hearing "boy" as
// "ball eight" and "mouse" as "mum".
constexpr int kLeastPerPhoneme = 120;
constexpr int kRecognitionRate = 16000;
// The silence around each word, as a recording holds before and after the child speaks.
constexpr std::size_t kQuiet = kRecognitionRate / 4;

std::uint32_t ReadU32(std::istream& in) {
    unsigned char bytes[4] = {};
    in.read(reinterpret_cast<char*>(bytes), 4);
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void WriteU32(std::ostream& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>(value >> (8 * i) & 0xFF));
}

// The sendump file holds, after length-prefixed header lines, one byte per senone, density and
// feature stream: a negated log weight (base 1.0001) shifted right by mixw_shift bits.
int Weights(const std::string& sendump, const std::string& output) {
    std::ifstream in(sendump, std::ios::binary);
    if (!in) return std::cerr << "cannot read " << sendump << "\n", 1;
    int shift = 10, features = 0;
    std::uint32_t senones = 0, densities = 0;
    for (bool title = true;; title = false) {
        const std::uint32_t length = ReadU32(in);
        if (!in || length == 0) break;
        std::string line(length, '\0');
        in.read(line.data(), length);
        line.resize(line.find('\0') == std::string::npos ? line.size() : line.find('\0'));
        if (title) continue;
        if (line.starts_with("mixw_shift ")) shift = std::stoi(line.substr(11));
        if (line.starts_with("feature_count ")) features = std::stoi(line.substr(14));
    }
    densities = ReadU32(in);
    senones = ReadU32(in);
    if (!in || features <= 0 || senones == 0 || densities == 0) return std::cerr << "unreadable " << sendump << "\n", 1;
    std::vector<float> weights(std::size_t{senones} * static_cast<std::size_t>(features) * densities);
    std::vector<unsigned char> row(senones);
    for (int f = 0; f < features; ++f)
        for (std::uint32_t d = 0; d < densities; ++d) {
            in.read(reinterpret_cast<char*>(row.data()), senones);
            for (std::uint32_t s = 0; s < senones; ++s)
                weights[(std::size_t{s} * static_cast<std::size_t>(features) + static_cast<std::size_t>(f)) *
                            densities +
                        d] = static_cast<float>(std::pow(1.0001, -static_cast<double>(row[s] << shift)));
        }
    if (!in) return std::cerr << "cut short: " << sendump << "\n", 1;
    std::ofstream out(output, std::ios::binary);
    // The header ends on a 4-byte boundary, then the byte order mark and the array's shape.
    out << "s3\nversion 1.0\n  endhdr\n";
    WriteU32(out, 0x11223344u);
    for (std::uint32_t n :
         {senones, static_cast<std::uint32_t>(features), densities, static_cast<std::uint32_t>(weights.size())})
        WriteU32(out, n);
    out.write(reinterpret_cast<const char*>(weights.data()), static_cast<std::streamsize>(weights.size() * 4));
    return out ? 0 : 1;
}

// The words to say: every kEveryNth plain word of the dictionary that is not `excluded`, then for
// each phoneme fewer of those hold than kLeastPerPhoneme, as many more of the other words that
// hold it, spread evenly over them (a word picked for two phonemes is said once for each).
std::vector<std::string> AdaptationWords(const std::string& dictionary, const std::set<std::string>& excluded) {
    std::vector<std::string> words;
    std::map<std::string, int> held;                             // phoneme: the picked words holding it
    std::map<std::string, std::vector<std::string>> holdingRest; // phoneme: the other words holding it
    std::ifstream dict(dictionary);
    int plain = 0;
    for (std::string line; std::getline(dict, line);) {
        const auto space = line.find(' ');
        const std::string word = line.substr(0, space);
        if (word.empty() || space == std::string::npos ||
            word.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos)
            continue;
        const bool picked = ++plain % kEveryNth == 0 && !excluded.contains(word);
        if (picked) words.push_back(word);
        std::istringstream pronunciation(line.substr(space + 1));
        std::set<std::string> phonemes;
        for (std::string phoneme; pronunciation >> phoneme;) phonemes.insert(phoneme);
        for (const std::string& phoneme : phonemes) {
            if (picked) ++held[phoneme];
            else if (!excluded.contains(word)) holdingRest[phoneme].push_back(word);
        }
    }
    for (const auto& [phoneme, rest] : holdingRest) {
        const int wanted = kLeastPerPhoneme - held[phoneme];
        if (wanted <= 0) continue;
        const std::size_t step = std::max<std::size_t>(1, rest.size() / static_cast<std::size_t>(wanted));
        int added = 0;
        for (std::size_t i = step / 2; i < rest.size() && added < wanted; i += step, ++added) words.push_back(rest[i]);
    }
    return words;
}

int Speak(const std::string& dictionary, const std::string& heldOut, const std::string& folder) {
    std::set<std::string> excluded;
    std::ifstream held(heldOut);
    for (std::string line; std::getline(held, line);)
        if (!line.empty() && line[0] != '#') excluded.insert(line);
    const std::vector<std::string> words = AdaptationWords(dictionary, excluded);
    if (words.empty()) return std::cerr << "no words in " << dictionary << "\n", 1;
    // The plain US and British voices (the tests' child says its words in the British one), the
    // five female variants the synthesiser speaks in, two male and two Klatt variants; each word
    // at a slow or a quick pace, in turn.
    const std::vector<std::pair<std::string, std::string>> voices = {
        {"en-US", ""},   {"en-GB", ""},   {"en-US", "f1"}, {"en-US", "f2"},     {"en-US", "f3"},    {"en-US", "f4"},
        {"en-US", "f5"}, {"en-US", "m1"}, {"en-US", "m3"}, {"en-US", "klatt2"}, {"en-US", "klatt4"}};
    constexpr int kPaces[] = {140, 190};
    standin::SpeechSynthesiser synthesiser;
    std::ofstream ids(folder + "/adapt.fileids"), transcript(folder + "/adapt.transcription");
    int n = 0;
    for (const auto& [locale, variant] : voices)
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string& word = words[i];
            const auto samples = synthesiser.Speak(word, locale, {variant, kPaces[i % 2], 50});
            if (!samples) continue;
            std::vector<std::int16_t> heard(kQuiet, 0);
            const auto said = standin::SpeechSynthesiser::Resample(*samples, standin::SpeechSynthesiser::kSampleRate,
                                                                   kRecognitionRate);
            heard.insert(heard.end(), said.begin(), said.end());
            heard.resize(heard.size() + kQuiet, 0);
            const std::string id = "u" + std::to_string(n++);
            std::ofstream(folder + "/" + id + ".raw", std::ios::binary)
                .write(reinterpret_cast<const char*>(heard.data()), static_cast<std::streamsize>(heard.size() * 2));
            ids << id << "\n";
            transcript << "<s> " << word << " </s> (" << id << ")\n";
        }
    return ids && transcript ? 0 : 1;
}

// The share of the probability that the content's words take between them (the rest is the
// other words', each in its share of Debian's language model): a child in the app says the
// content's words far more often than any others, and each of them is as likely as another (so
// a minimal pair is told apart by its sound alone).
constexpr double kContentShare = 0.999;
// The words at least this likely in Debian's language model ("a", "the", "is" and the like) keep
// their chance there: the sentences a child says hold them whatever the content's words.
constexpr double kCommon = 1e-3;
// The log10 chance of a word that follows another one in a sentence of the content, and the
// log10 weight of any other word after that one.
constexpr double kFollows = -0.3;
constexpr double kBacksOff = -0.3;

// The sentences of a text, as words ("Fly up. Catch them!" gives "fly up" and "catch them").
std::vector<std::vector<std::string>> Sentences(const std::string& text) {
    std::vector<std::vector<std::string>> sentences;
    std::size_t from = 0;
    for (std::size_t end; from < text.size(); from = end + 1) {
        end = std::min(text.find_first_of(".!?", from), text.size());
        if (auto words = standin::SpokenWords(text.substr(from, end - from)); !words.empty())
            sentences.push_back(std::move(words));
    }
    return sentences;
}

// A language model over every word of the model LM: those of the content's words and phrases are
// likelier, and within the content's sentences each word is likely to follow the one before it
// (the phrases the app says and asks the child to say); which other words follow which plays no
// part, as a child says single words and short phrases more than the sentences LM knows.
int Words(const std::string& lmFile, const std::string& content, const std::string& output) {
    std::vector<std::vector<std::string>> sentences;
    std::ifstream list(content + "/words.txt");
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line[0] != '#') sentences.push_back(standin::SpokenWords(line));
    std::ifstream manifest(content + "/media.json");
    const auto media = nlohmann::json::parse(manifest, nullptr, false);
    if (media.is_discarded()) return std::cerr << "unreadable " << content << "/media.json\n", 1;
    for (const auto& sound : media.value("sounds", nlohmann::json::array()))
        sentences.push_back(standin::SpokenWords(sound.get<std::string>()));
    for (const auto& phrase : media.value("phrases", nlohmann::json::array()))
        for (auto& sentence : Sentences(phrase.value("text", ""))) sentences.push_back(std::move(sentence));
    std::set<std::string> said;
    std::set<std::pair<std::string, std::string>> pairs;
    for (const auto& sentence : sentences)
        for (std::size_t i = 0; i < sentence.size(); ++i) {
            said.insert(sentence[i]);
            if (i + 1 < sentence.size()) pairs.emplace(sentence[i], sentence[i + 1]);
        }

    logmath_t* logmath = logmath_init(1.0001, 0, 0);
    ngram_model_t* lm = ngram_model_read(nullptr, lmFile.c_str(), NGRAM_AUTO, logmath);
    if (!lm) return std::cerr << "unreadable " << lmFile << "\n", 1;
    std::map<std::string, double> probability;
    std::set<std::string> common;
    const std::int32_t size = static_cast<std::int32_t>(ngram_model_get_counts(lm)[0]);
    for (std::int32_t id = 0; id < size; ++id) {
        std::int32_t used = 0;
        const double p = std::pow(10.0, logmath_log_to_log10(logmath, ngram_ng_prob(lm, id, nullptr, 0, &used)));
        probability[ngram_word(lm, id)] = p >= kCommon ? p : (1.0 - kContentShare) * p;
        if (p >= kCommon) common.insert(ngram_word(lm, id));
    }
    for (const std::string& word : said) {
        double& p = probability[word];
        p = std::max(common.contains(word) ? p : 0.0, kContentShare / static_cast<double>(said.size()));
    }
    // log10 chances of a word after another: the content's sentences', and Debian's where its
    // model makes a common or content word likelier after another one than it is on its own.
    std::map<std::pair<std::string, std::string>, double> follows;
    for (const auto& pair : pairs) follows[pair] = kFollows;
    std::set<std::string> known = common;
    known.insert(said.begin(), said.end());
    for (const std::string& first : known)
        for (const std::string& second : known) {
            std::int32_t history = ngram_wid(lm, first.c_str()), used = 0;
            const std::int32_t id = ngram_wid(lm, second.c_str());
            if (history == ngram_unknown_wid(lm) || id == ngram_unknown_wid(lm)) continue;
            const double p = logmath_log_to_log10(logmath, ngram_ng_prob(lm, id, &history, 1, &used));
            if (used == 2 && p > kBacksOff + std::log10(probability[second])) {
                double& chance = follows.try_emplace({first, second}, p).first->second;
                chance = std::max(chance, p);
            }
        }
    ngram_model_free(lm);
    // The model keeps a reference of its own to the log tables, whatever its documentation says.
    logmath_free(logmath);
    std::set<std::string> followed;
    for (const auto& [pair, chance] : follows) followed.insert(pair.first);
    std::ofstream out(output);
    out << "\\data\\\nngram 1=" << probability.size() << "\nngram 2=" << follows.size() << "\n\n\\1-grams:\n";
    for (const auto& [word, p] : probability) {
        out << (word == "<s>" ? -99.0 : std::log10(p)) << " " << word;
        if (followed.contains(word)) out << " " << kBacksOff;
        out << "\n";
    }
    out << "\n\\2-grams:\n";
    for (const auto& [pair, chance] : follows) out << chance << " " << pair.first << " " << pair.second << "\n";
    out << "\n\\end\\\n";
    return out ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "weights") return Weights(args[1], args[2]);
    if (args.size() == 4 && args[0] == "speak") return Speak(args[1], args[2], args[3]);
    if (args.size() == 4 && args[0] == "words") return Words(args[1], args[2], args[3]);
    std::cerr << "usage: speech-adapt weights SENDUMP OUT | speech-adapt speak DICT HELD_OUT FOLDER | speech-adapt "
                 "words LM CONTENT OUT\n";
    return 2;
}
