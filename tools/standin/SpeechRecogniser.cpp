#include "tools/standin/SpeechRecogniser.h"

#include <pocketsphinx.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace standin {

struct SpeechRecogniser::Decoder {
    cmd_ln_t* config = nullptr;
    ps_decoder_t* ps = nullptr;

    ~Decoder() {
        if (ps) ps_free(ps);
        if (config) cmd_ln_free_r(config);
    }
};

namespace {

// Recognised words, and the path score of the recording under the grammar.
struct Decoded {
    bool ok = false;
    std::vector<std::string> words;
    std::int32_t score = 0;
};

// The score difference per 10 ms frame at which the fit falls to 1/e.
constexpr double kScorePerFrameScale = 8.0;
// The share of its score a phoneme keeps when the recognised words do not hold it.
constexpr double kMissedPhoneme = 0.3;

Decoded Decode(ps_decoder_t* ps, const std::string& grammar, std::span<const std::int16_t> samples) {
    Decoded decoded;
    if (ps_set_jsgf_string(ps, "utterance", grammar.c_str()) < 0 || ps_set_search(ps, "utterance") < 0) return decoded;
    ps_start_utt(ps);
    ps_process_raw(ps, samples.data(), samples.size(), FALSE, TRUE);
    ps_end_utt(ps);
    const char* hyp = ps_get_hyp(ps, &decoded.score);
    if (!hyp || !*hyp) return decoded;
    decoded.ok = true;
    for (ps_seg_t* seg = ps_seg_iter(ps); seg; seg = ps_seg_next(seg)) {
        std::string word = ps_seg_word(seg);
        // Silences, fillers and empty segments ("<sil>", "[NOISE]", "(NULL)") are no words;
        // "apple(2)" is a variant of "apple".
        if (word.empty() || word[0] == '<' || word[0] == '[' || word[0] == '(') continue;
        decoded.words.push_back(word.substr(0, word.find('(')));
    }
    return decoded;
}

std::string Grammar(const std::vector<std::string>& words, bool inOrder) {
    std::string rule;
    for (const std::string& word : words) rule += (rule.empty() ? "" : inOrder ? " " : " | ") + word;
    return "#JSGF V1.0;\ngrammar utterance;\npublic <utterance> = " + (inOrder ? rule : "( " + rule + " )+") + ";\n";
}

std::vector<std::string> Phones(ps_decoder_t* ps, const std::string& word) {
    std::vector<std::string> phones;
    char* pronunciation = ps_lookup_word(ps, word.c_str());
    if (!pronunciation) return phones;
    std::istringstream in(pronunciation);
    std::free(pronunciation);
    for (std::string phone; in >> phone;) {
        std::transform(phone.begin(), phone.end(), phone.begin(), [](unsigned char c) { return std::tolower(c); });
        phones.push_back(phone);
    }
    return phones;
}

// Which entries of `reference` a longest common subsequence with `heard` keeps.
std::vector<bool> Matched(const std::vector<std::string>& reference, const std::vector<std::string>& heard) {
    const std::size_t n = reference.size(), m = heard.size();
    std::vector<std::vector<int>> lcs(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            lcs[i][j] = reference[i] == heard[j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    std::vector<bool> matched(n, false);
    for (std::size_t i = 0, j = 0; i < n && j < m;) {
        if (reference[i] == heard[j]) {
            matched[i++] = true;
            ++j;
        } else if (lcs[i + 1][j] >= lcs[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    return matched;
}

} // namespace

SpeechRecogniser::SpeechRecogniser(std::string modelFolder, std::vector<std::string> vocabulary)
    : modelFolder_(std::move(modelFolder)), vocabulary_(std::move(vocabulary)) {}

SpeechRecogniser::~SpeechRecogniser() = default;

SpeechRecogniser::Result SpeechRecogniser::Recognise(std::span<const std::int16_t> samples,
                                                     const std::vector<std::string>& reference) {
    std::lock_guard lock(mutex_);
    if (!decoder_) {
        // Made on the first request, so a stand-in that hears nothing never loads the model.
        auto decoder = std::make_unique<Decoder>();
        const std::string hmm = modelFolder_ + "/en-us", dict = modelFolder_ + "/cmudict-en-us.dict";
        decoder->config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.c_str(), "-dict", dict.c_str(), "-logfn",
                                      "/dev/null", nullptr);
        if (decoder->config) decoder->ps = ps_init(decoder->config);
        if (!decoder->ps) throw std::runtime_error("the speech model in " + modelFolder_ + " does not load");
        decoder_ = std::move(decoder);
    }
    ps_decoder_t* ps = decoder_->ps;

    std::vector<std::string> known; // of the vocabulary and the reference, the words the dictionary holds
    for (const std::vector<std::string>* list : {&std::as_const(vocabulary_), &reference})
        for (const std::string& word : *list)
            if (std::find(known.begin(), known.end(), word) == known.end() && !Phones(ps, word).empty())
                known.push_back(word);
    Result result;
    if (known.empty()) return result;
    const Decoded best = Decode(ps, Grammar(known, false), samples);
    result.words = best.words;
    if (reference.empty() || !best.ok) return result;

    std::vector<std::string> aligned;
    for (const std::string& word : reference)
        if (std::find(known.begin(), known.end(), word) != known.end()) aligned.push_back(word);
    const Decoded forced = aligned.empty() ? Decoded{} : Decode(ps, Grammar(aligned, true), samples);
    if (forced.ok) {
        // Path scores fall as the fit worsens; the aligned one is at most as good as the best.
        const double frames = std::max<double>(1.0, static_cast<double>(samples.size()) / 160.0);
        const double gap = std::max(0.0, static_cast<double>(best.score - forced.score)) / frames;
        result.confidence = std::exp(-gap / kScorePerFrameScale);
        // The reference explains the recording at least as well as any other words: it was said.
        if (forced.score >= best.score) result.words = forced.words;
    }

    std::vector<std::string> referencePhones, heardPhones;
    for (const std::string& word : reference)
        for (std::string& phone : Phones(ps, word)) referencePhones.push_back(std::move(phone));
    for (const std::string& word : result.words)
        for (std::string& phone : Phones(ps, word)) heardPhones.push_back(std::move(phone));
    const std::vector<bool> matched = Matched(referencePhones, heardPhones);

    std::size_t next = 0;
    for (const std::string& word : reference) {
        ReferenceWord entry{word, 0.0, forced.ok && !Phones(ps, word).empty(), {}};
        for (std::string& phone : Phones(ps, word)) {
            const double fit = entry.heard ? result.confidence * (matched[next] ? 1.0 : kMissedPhoneme) : 0.0;
            entry.phonemes.push_back({std::move(phone), std::round(100.0 * fit)});
            ++next;
        }
        if (!entry.phonemes.empty())
            entry.score = std::round(std::accumulate(entry.phonemes.begin(), entry.phonemes.end(), 0.0,
                                                     [](double sum, const Phoneme& p) { return sum + p.score; }) /
                                     static_cast<double>(entry.phonemes.size()));
        result.reference.push_back(std::move(entry));
    }
    return result;
}

} // namespace standin
