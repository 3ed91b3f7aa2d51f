// Makes what the build needs to adapt Debian's US English acoustic model to espeak-ng's voices
// (speech_model.cmake runs sphinxtrain on it):
//   speech-adapt weights SENDUMP OUT          the model's packed mixture weights as sphinxtrain reads them
//   speech-adapt speak DICT HELD_OUT FOLDER   words of the pronouncing dictionary spoken by several
//                                             voices, as 16 kHz raw files with their list and transcript
// The spoken words are every 250th plain word of the dictionary, less those of HELD_OUT (the words
// the accuracy table measures), so that the table is measured on words the adaptation never heard.
#include "tools/standin/SpeechSynthesiser.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kEveryNth = 300;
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

int Speak(const std::string& dictionary, const std::string& heldOut, const std::string& folder) {
    std::set<std::string> excluded;
    std::ifstream held(heldOut);
    for (std::string line; std::getline(held, line);)
        if (!line.empty() && line[0] != '#') excluded.insert(line);
    std::vector<std::string> words;
    std::ifstream dict(dictionary);
    int plain = 0;
    for (std::string line; std::getline(dict, line);) {
        const std::string word = line.substr(0, line.find(' '));
        if (word.empty() || word.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) continue;
        if (++plain % kEveryNth == 0 && !excluded.contains(word)) words.push_back(word);
    }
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

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "weights") return Weights(args[1], args[2]);
    if (args.size() == 4 && args[0] == "speak") return Speak(args[1], args[2], args[3]);
    std::cerr << "usage: speech-adapt weights SENDUMP OUT | speech-adapt speak DICT HELD_OUT FOLDER\n";
    return 2;
}
