// Writes the recogniser's pronouncing dictionary (speech_model.cmake runs it):
//   speech-dictionary DICT CONTENT OUT   DICT, then the words of CONTENT's pronunciations.txt that
//                                        DICT lacks (names such as "pira"), and after them the
//                                        pronunciations of the words CONTENT says (its words.txt
//                                        and media.json) as a speaker of British English says them
//                                        where they differ, as alternates ("car(2) K AA")
// Debian's dictionary is American, and the model heard a British speaker's words as others where
// they differ ("door" as "dog", "ear" as "be a", "bag" as "by"). In the British forms an "r"
// before a consonant or at the end goes: after a vowel that glides into it ("here", "fire",
// "hour") it leaves the glide's "ah", after the others nothing; a last "er" after another vowel is
// said as "ah" ("tiger"; "bird" keeps its vowel, which the model hears as its "er"); and "ae" is
// said as "aa" ("apple"), the model hearing the British "a" nearer that.
// A British form is left out where it is one phoneme (the free search heard a lone British "are"
// in front of "orange") or sounds as another of the content's words does, "ah" and "aa" alike
// (British "heart" is American "hot", British "ran" American "run"). Only the content's words
// have them: the free search hears those far more often than any others, and British forms of
// every word of the dictionary made it an eighth slower.
#include "tools/standin/SpokenWords.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Pronunciation = std::vector<std::string>;

const std::set<std::string> kVowels = {"AA", "AE", "AH", "AO", "AW", "AY", "EH", "ER",
                                       "EY", "IH", "IY", "OW", "OY", "UH", "UW"};
// The vowels that glide into an "r" after them, which leaves a British "ah" in its place.
const std::set<std::string> kGliding = {"AW", "AY", "EH", "IH", "IY", "OY", "UH", "UW"};

Pronunciation British(const Pronunciation& phones) {
    std::size_t lastVowel = phones.size();
    for (std::size_t i = 0; i < phones.size(); ++i)
        if (kVowels.contains(phones[i])) lastVowel = i;
    Pronunciation said;
    bool vowelBefore = false;
    for (std::size_t i = 0; i < phones.size(); ++i) {
        const std::string& phone = phones[i];
        const bool beforeVowel = i + 1 < phones.size() && kVowels.contains(phones[i + 1]);
        if (phone == "R" && !beforeVowel) {
            if (!said.empty() && kGliding.contains(said.back())) said.push_back("AH");
        } else if (phone == "ER" && i == lastVowel && vowelBefore) {
            said.push_back("AH");
        } else {
            said.push_back(phone == "AE" ? "AA" : phone);
        }
        vowelBefore = vowelBefore || kVowels.contains(phone);
    }
    return said;
}

// A pronunciation as the model hears it: its "ah" and "aa" come close (a British "a" between
// them, "ran" said as "run").
Pronunciation Heard(Pronunciation phones) {
    for (std::string& phone : phones)
        if (phone == "AH") phone = "AA";
    return phones;
}

std::string Joined(const Pronunciation& phones) {
    std::string text;
    for (const std::string& phone : phones) text += (text.empty() ? "" : " ") + phone;
    return text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) return std::cerr << "usage: speech-dictionary DICT CONTENT OUT\n", 2;
    const std::string folder = argv[2];
    std::ifstream in(argv[1]), list(folder + "/words.txt"), manifest(folder + "/media.json");
    const auto media = nlohmann::json::parse(manifest, nullptr, false);
    if (!in || !list || media.is_discarded())
        return std::cerr << "cannot read " << argv[1] << " or " << folder << "\n", 1;
    // The words the content says: its word list's, its sounds' and its phrases'.
    std::set<std::string> content;
    const auto add = [&content](const std::string& text) {
        for (std::string& word : standin::SpokenWords(text)) content.insert(std::move(word));
    };
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line[0] != '#') add(line);
    for (const auto& sound : media.value("sounds", nlohmann::json::array())) add(sound.get<std::string>());
    for (const auto& phrase : media.value("phrases", nlohmann::json::array())) add(phrase.value("text", ""));
    std::ofstream out(argv[3]);
    // Each word's pronunciations in order, and the number its alternates have reached.
    std::vector<std::string> order;
    std::map<std::string, std::vector<Pronunciation>> pronunciations;
    // The lines of a dictionary, each written out as `written` gives it (empty: left out).
    const auto read = [&](std::istream& lines, const auto& written) {
        for (std::string line; std::getline(lines, line);) {
            std::istringstream fields(line);
            std::string entry;
            fields >> entry;
            const std::string word = entry.substr(0, entry.find('('));
            Pronunciation phones;
            for (std::string phone; fields >> phone;) phones.push_back(phone);
            const std::string kept = written(line, word, entry, phones);
            if (kept.empty()) continue;
            out << kept << "\n";
            if (word.empty()) continue;
            auto [it, added] = pronunciations.try_emplace(word);
            if (added) order.push_back(word);
            it->second.push_back(std::move(phones));
        }
    };
    read(in, [](const std::string& line, auto&&...) { return line; });
    // The content's own words that the dictionary does not hold (none: a content folder without
    // them), and forms of the dictionary's words that a British speaker says and the rules here do
    // not make, written as alternates ("one(2) W AA N"): those follow the word's others, numbered on.
    std::ifstream ownFile(folder + "/pronunciations.txt");
    std::set<std::string> own;
    read(ownFile,
         [&](const std::string& line, const std::string& word, const std::string& entry,
             const Pronunciation& phones) -> std::string {
             if (word.empty() || word[0] == '#' || phones.empty()) return {};
             const auto known = pronunciations.find(word);
             if (known == pronunciations.end() || own.contains(word)) return own.insert(word), line;
             if (entry == word || std::find(known->second.begin(), known->second.end(), phones) != known->second.end())
                 return {};
             return word + "(" + std::to_string(known->second.size() + 1) + ") " + Joined(phones);
         });
    // The content's words' pronunciations as heard, and whose they are.
    std::map<Pronunciation, std::set<std::string>> contentSaying;
    for (const std::string& word : content)
        if (const auto it = pronunciations.find(word); it != pronunciations.end())
            for (const Pronunciation& phones : it->second) contentSaying[Heard(phones)].insert(word);
    for (const std::string& word : order) {
        if (!content.contains(word)) continue;
        auto& known = pronunciations[word];
        const std::size_t american = known.size();
        for (std::size_t i = 0; i < american; ++i) {
            Pronunciation british = British(known[i]);
            const auto saying = contentSaying.find(Heard(british));
            bool left = british.size() < 2 || (saying != contentSaying.end() && !saying->second.contains(word));
            for (const Pronunciation& other : known) left = left || other == british;
            if (left) continue;
            known.push_back(british);
            out << word << "(" << known.size() << ") " << Joined(british) << "\n";
        }
    }
    return out ? 0 : 1;
}
