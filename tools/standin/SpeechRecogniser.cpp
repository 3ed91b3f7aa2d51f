#include "tools/standin/SpeechRecogniser.h"

#include "tools/standin/SpeechGate.h"
#include "tools/standin/SpeechPitch.h"

#include <pocketsphinx.h>
#include <sphinxbase/err.h>
#include <sphinxbase/fe.h>
#include <sphinxbase/jsgf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <future>
#include <numeric>
#include <optional>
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

// A front end that hears the recording's frequencies scaled down by a factor (pocketsphinx's
// inverse linear warping), with the acoustic model's other settings.
struct SpeechRecogniser::WarpedFrontEnd {
    cmd_ln_t* config = nullptr;
    fe_t* fe = nullptr;

    ~WarpedFrontEnd() {
        if (fe) fe_free(fe);
        if (config) cmd_ln_free_r(config);
    }
};

namespace {

// The phonemes of the dictionary; each is also a word of its own ("ph_ae"), from which the
// alignment to the reference is built, so that it reports where each phoneme lies.
constexpr const char* kPhonemes[] = {"AA", "AE", "AH", "AO", "AW", "AY", "B",  "CH", "D", "DH", "EH", "ER", "EY",
                                     "F",  "G",  "HH", "IH", "IY", "JH", "K",  "L",  "M", "N",  "NG", "OW", "OY",
                                     "P",  "R",  "S",  "SH", "T",  "TH", "UH", "UW", "V", "W",  "Y",  "Z",  "ZH"};
constexpr const char* kPhonemeWord = "ph_";
// The same phonemes as words of a word heard beside the reference's, which the reference's
// alignment passes over ("pi_ae").
constexpr const char* kInsertedPhonemeWord = "pi_";

// The score gap per 10 ms frame (the reference's alignment below that of what was heard) at
// which a phoneme's fit falls to 1/e.
constexpr double kGapPerFrameScale = 5.0;
// The least fit a phoneme keeps, so that one phoneme does not take a word's score to nothing.
constexpr double kLeastFit = 0.01;

// A stretch of the recording: a word, phoneme or filler, its first and last 10 ms frame, and its
// share of the path's score (acoustic and language).
struct Segment {
    std::string name;
    int first = 0;
    int last = 0;
    std::int32_t score = 0;
};

bool IsFiller(const std::string& word) {
    // Silences, fillers and empty segments ("<sil>", "[NOISE]", "(NULL)").
    return word.empty() || word[0] == '<' || word[0] == '[' || word[0] == '(';
}

// A recording's cepstra (frames of `width` values), which every search of it hears.
struct Cepstra {
    int frames = 0;
    int width = 0;
    std::vector<mfcc_t> values;
};

// The front end's cepstra of the recording, the same whatever it heard before: it keeps an estimate
// of the noise from one recording to the next (its adaptation's features were made so, one word
// after another, and the minimal pairs are told apart by it), so it hears the recording once to
// set that estimate and then again for the frames.
Cepstra CepstraOf(fe_t* fe, std::span<const std::int16_t> samples) {
    int shift = 0, size = 0;
    fe_get_input_size(fe, &shift, &size);
    const int most = static_cast<int>(samples.size()) / std::max(1, shift) + 2;
    Cepstra cepstra{0, fe_get_output_size(fe), {}};
    cepstra.values.resize(static_cast<std::size_t>(most) * static_cast<std::size_t>(cepstra.width));
    std::vector<mfcc_t*> rows;
    for (int i = 0; i < most; ++i) rows.push_back(&cepstra.values[static_cast<std::size_t>(i * cepstra.width)]);
    fe_start_stream(fe);
    for (int pass = 0; pass < 2; ++pass) {
        const std::int16_t* data = samples.data();
        std::size_t left = samples.size();
        std::int32_t frames = most - 1, tail = 0;
        fe_start_utt(fe);
        fe_process_frames(fe, &data, &left, rows.data(), &frames, nullptr);
        fe_end_utt(fe, rows[static_cast<std::size_t>(frames)], &tail);
        cepstra.frames = frames + tail;
    }
    cepstra.values.resize(static_cast<std::size_t>(cepstra.frames * cepstra.width));
    return cepstra;
}

std::vector<Segment> Decode(ps_decoder_t* ps, const char* search, const Cepstra& cepstra) {
    std::vector<Segment> segments;
    if (ps_set_search(ps, search) < 0) return segments;
    // The search normalises the frames it is given in place.
    std::vector<mfcc_t> values = cepstra.values;
    std::vector<mfcc_t*> rows;
    for (int i = 0; i < cepstra.frames; ++i) rows.push_back(&values[static_cast<std::size_t>(i * cepstra.width)]);
    ps_start_utt(ps);
    ps_process_cep(ps, rows.data(), cepstra.frames, FALSE, TRUE);
    ps_end_utt(ps);
    std::int32_t score = 0;
    const char* hyp = ps_get_hyp(ps, &score);
    if (!hyp) return segments;
    for (ps_seg_t* seg = ps_seg_iter(ps); seg; seg = ps_seg_next(seg)) {
        Segment segment{ps_seg_word(seg)};
        ps_seg_frames(seg, &segment.first, &segment.last);
        std::int32_t acoustic = 0, language = 0, back = 0;
        ps_seg_prob(seg, &acoustic, &language, &back);
        segment.score = acoustic + language;
        if (segment.last >= segment.first) segments.push_back(std::move(segment));
    }
    return segments;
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

// A word to align to: the word itself, and its phonemes as the phoneme words of `prefix`.
struct AlignedWord {
    const std::string* word = nullptr;
    const std::vector<std::string>* phones = nullptr;
    const char* prefix = kPhonemeWord;
};

std::vector<AlignedWord> AlignedWords(const std::vector<std::string>& words,
                                      const std::vector<std::vector<std::string>>& phones) {
    std::vector<AlignedWord> aligned;
    for (std::size_t i = 0; i < words.size(); ++i) aligned.push_back({&words[i], &phones[i]});
    return aligned;
}

// How a word is aligned: as its phoneme words (where each phoneme lies), or whole (the
// dictionary's word, its phonemes in the context of each other, as the free search hears them).
enum class As { Phonemes, Words };

// Words in order; optional ones may be left out.
std::string AlignmentGrammar(const std::vector<AlignedWord>& words, bool optional, As as) {
    std::string rule, rules;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i].phones->empty()) continue;
        const std::string name = "<w" + std::to_string(i) + ">";
        rule += optional ? " [ " + name + " ]" : " " + name;
        rules += name + " =";
        if (as == As::Words) rules += " " + *words[i].word;
        else
            for (const std::string& phone : *words[i].phones) rules += " " + std::string(words[i].prefix) + phone;
        rules += ";\n";
    }
    return "#JSGF V1.0;\ngrammar alignment;\npublic <alignment> =" + rule + ";\n" + rules;
}

// Sets the search `name` to the grammar's public rule. The grammar is parsed here rather than by
// ps_set_jsgf_string, which never frees the grammar it parses: a few hundred bytes lost to every
// alignment of a request.
bool SetGrammar(ps_decoder_t* ps, const char* name, const std::string& grammar) {
    jsgf_t* parsed = jsgf_parse_string(grammar.c_str(), nullptr);
    if (!parsed) return false;
    bool set = false;
    if (jsgf_rule_t* rule = jsgf_get_public_rule(parsed)) {
        const auto weight = static_cast<float32>(cmd_ln_float32_r(ps_get_config(ps), "-lw"));
        if (fsg_model_t* fsg = jsgf_build_fsg(parsed, rule, ps_get_logmath(ps), weight)) {
            set = ps_set_fsg(ps, name, fsg) >= 0;
            fsg_model_free(fsg);
        }
    }
    jsgf_grammar_free(parsed);
    return set;
}

std::vector<Segment> Align(ps_decoder_t* ps, const std::vector<AlignedWord>& words, bool optional, As as,
                           const Cepstra& cepstra) {
    if (std::all_of(words.begin(), words.end(), [](const AlignedWord& word) { return word.phones->empty(); }) ||
        !SetGrammar(ps, "alignment", AlignmentGrammar(words, optional, as)))
        return {};
    return Decode(ps, "alignment", cepstra);
}

// Whether the path's segment that covers most of frames first..last is the phoneme word.
bool SameThere(const std::vector<Segment>& path, const std::string& word, int first, int last) {
    int most = 0;
    const Segment* covering = nullptr;
    for (const Segment& segment : path) {
        const int overlap = std::min(last, segment.last) - std::max(first, segment.first) + 1;
        if (overlap > most) {
            most = overlap;
            covering = &segment;
        }
    }
    return covering && covering->name == word;
}

// A path's score over frames first..last, each of its segments counted for the share of its
// frames that lie there.
double ScoreOver(const std::vector<Segment>& path, int first, int last) {
    double score = 0.0;
    for (const Segment& segment : path) {
        const int overlap = std::min(last, segment.last) - std::max(first, segment.first) + 1;
        if (overlap > 0) score += segment.score * static_cast<double>(overlap) / (segment.last - segment.first + 1);
    }
    return score;
}

// An aligned phoneme: its frames, and the first frame of the silence or filler before it.
struct AlignedPhoneme {
    std::string word;
    int from = 0;
    int first = 0;
    int last = 0;
};

std::vector<AlignedPhoneme> Phonemes(const std::vector<Segment>& aligned) {
    std::vector<AlignedPhoneme> phonemes;
    int from = -1;
    for (const Segment& segment : aligned) {
        if (segment.name.starts_with(kInsertedPhonemeWord)) {
            from = -1;
            continue;
        }
        if (from < 0) from = segment.first;
        if (!segment.name.starts_with(kPhonemeWord)) continue;
        phonemes.push_back({segment.name, from, segment.first, segment.last});
        from = -1;
    }
    return phonemes;
}

// The words heard that none of the reference's stands for: outside a longest run of words the
// two share (alike when their phonemes are), those heard where no reference word is left between
// the same two shared ones. Words heard in place of reference words were those words said
// otherwise, however many the search made of them.
std::vector<SpeechRecogniser::Insertion> Insertions(const std::vector<std::string>& words,
                                                    const std::vector<std::vector<std::string>>& heard,
                                                    const std::vector<std::vector<std::string>>& reference) {
    const std::size_t h = heard.size(), r = reference.size();
    // shared[i][j]: the longest shared run of heard[i..] and reference[j..].
    std::vector<std::vector<std::size_t>> shared(h + 1, std::vector<std::size_t>(r + 1, 0));
    for (std::size_t i = h; i-- > 0;)
        for (std::size_t j = r; j-- > 0;)
            shared[i][j] =
                heard[i] == reference[j] ? shared[i + 1][j + 1] + 1 : std::max(shared[i + 1][j], shared[i][j + 1]);
    std::vector<SpeechRecogniser::Insertion> insertions;
    std::size_t i = 0, j = 0, gapHeard = 0, gapReference = 0;
    const auto closeGap = [&] {
        if (gapReference == 0)
            for (std::size_t k = i - gapHeard; k < i; ++k) insertions.push_back({words[k], j});
        gapHeard = gapReference = 0;
    };
    while (i < h || j < r) {
        if (i < h && j < r && heard[i] == reference[j]) {
            closeGap();
            ++i, ++j;
        } else if (j == r || (i < h && shared[i + 1][j] >= shared[i][j + 1])) {
            ++i, ++gapHeard;
        } else {
            ++j, ++gapReference;
        }
    }
    closeGap();
    return insertions;
}

// The beams of the free search and of the alignments (see the decoder's making).
constexpr double kFreeBeam = 1e-35;
constexpr double kAlignmentBeam = 1e-30;
// The free search's word insertion probability.
constexpr double kFreeWordInsertion = 0.05;

// A quarter of a second of silence before and after every recording: the model hears a word's
// first sound only after some silence, as its adaptation's words had around them. What the
// recording holds of it already counts, and more than that is cut: the search's time goes with
// the frames it hears, silent or not.
constexpr std::size_t kQuiet = 16000 / 4;
// Samples this close to nothing are silence (a microphone's own noise is louder, and stays).
constexpr int kQuietLevel = 32;

// The recording, its quiet stretches made silent (Gated), inside that silence, with one step of
// noise added or taken off at random, the same for every request: digital silence otherwise has
// no spectrum at all, which the model never heard (its adaptation's features were dithered so too).
std::vector<std::int16_t> Prepared(std::span<const std::int16_t> recording) {
    const std::vector<std::int16_t> gated = Gated(recording);
    const auto quiet = [](std::int16_t sample) { return std::abs(sample) < kQuietLevel; };
    const auto first = std::find_if_not(gated.begin(), gated.end(), quiet);
    const auto last = std::find_if_not(gated.rbegin(), std::make_reverse_iterator(first), quiet).base();
    std::vector<std::int16_t> out(kQuiet, 0);
    out.insert(out.end(), first, last);
    out.resize(out.size() + kQuiet, 0);
    std::uint32_t state = 12345u;
    for (std::int16_t& sample : out) {
        state = state * 1103515245u + 12345u;
        const int step = static_cast<int>(state >> 16 & 3u) % 3 - 1;
        sample = static_cast<std::int16_t>(std::clamp(sample + step, -32768, 32767));
    }
    return out;
}

} // namespace

SpeechRecogniser::SpeechRecogniser(std::string dictionaryFolder, std::string acousticModel, std::string languageModel)
    : dictionaryFolder_(std::move(dictionaryFolder)),
      acousticModel_(std::move(acousticModel)),
      languageModel_(std::move(languageModel)) {}

SpeechRecogniser::~SpeechRecogniser() = default;

ps_decoder_t* SpeechRecogniser::Made(std::size_t which) {
    if (decoders_[which]) return decoders_[which]->ps;
    // Made as they are first needed, so a stand-in that hears nothing never loads the model; one
    // at a time in the program. pocketsphinx's log, which is the program's one, is turned off once:
    // a decoder given a log file of its own closes the one before, which another recogniser's
    // search may be writing to at that moment (two recognisers in one program then corrupted
    // the heap now and then).
    static std::once_flag silenced;
    std::call_once(silenced, [] { err_set_logfp(nullptr); });
    static std::mutex starting;
    std::lock_guard one(starting);
    auto decoder = std::make_unique<Decoder>();
    const std::string dict = dictionaryFolder_ + "/cmudict-en-us.dict";
    decoder->config =
        cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", acousticModel_.c_str(), "-dict", dict.c_str(), nullptr);
    if (decoder->config) decoder->ps = ps_init(decoder->config);
    bool ready = decoder->ps != nullptr;
    // Each search takes the beams the configuration holds as it is made. The free search's are
    // narrower than pocketsphinx's own (1e-48), which hears up to three words in a hundred more in
    // twice the time; narrower ones lose many (1e-25: up to one in twelve). The alignments, made
    // for each request, keep beams of their own: narrower ones blur the scores that tell a minimal
    // pair apart.
    const auto beams = [&decoder](double beam) {
        cmd_ln_set_float_r(decoder->config, "-beam", beam);
        cmd_ln_set_float_r(decoder->config, "-pbeam", beam);
    };
    if (ready && which == kFreeSearch) {
        // The free search also pays more for each word it hears (pocketsphinx's own: 0.65), which
        // keeps it from adding a short word after the one said ("look up" for "look"); the
        // alignments keep pocketsphinx's, which their phoneme words were measured with.
        beams(kFreeBeam);
        cmd_ln_set_float_r(decoder->config, "-wip", kFreeWordInsertion);
        ready = ps_set_lm_file(decoder->ps, "free", languageModel_.c_str()) >= 0;
    } else if (ready) {
        beams(kAlignmentBeam);
        for (const char* phone : kPhonemes)
            for (const char* prefix : {kPhonemeWord, kInsertedPhonemeWord}) {
                std::string word = std::string(prefix) + phone;
                std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
                ready = ready && ps_add_word(decoder->ps, word.c_str(), phone, FALSE) >= 0;
            }
    }
    if (!ready) throw std::runtime_error("the speech model in " + acousticModel_ + " does not load");
    decoders_[which] = std::move(decoder);
    return decoders_[which]->ps;
}

fe_t* SpeechRecogniser::FrontEnd(ps_decoder_t* ps, double warp) {
    if (warp == 1.0) return ps_get_fe(ps);
    auto& made = warped_[warp];
    if (made) return made->fe;
    auto frontEnd = std::make_unique<WarpedFrontEnd>();
    // The model's own front end settings (its feat.params), as the decoder reads them.
    const std::string settings = acousticModel_ + "/feat.params";
    frontEnd->config = cmd_ln_parse_file_r(nullptr, ps_args(), settings.c_str(), FALSE);
    const std::string factor = std::to_string(warp);
    if (frontEnd->config) {
        cmd_ln_set_str_r(frontEnd->config, "-warp_params", factor.c_str());
        frontEnd->fe = fe_init_auto_r(frontEnd->config);
    }
    if (!frontEnd->fe) throw std::runtime_error("the speech model's front end in " + acousticModel_ + " does not load");
    made = std::move(frontEnd);
    return made->fe;
}

SpeechRecogniser::Result SpeechRecogniser::Recognise(std::span<const std::int16_t> recording,
                                                     const std::vector<std::string>& reference) {
    std::lock_guard lock(mutex_);
    ps_decoder_t* ps = Made(kFreeSearch);
    const std::vector<std::int16_t> prepared = Prepared(recording);
    const Cepstra cepstra = CepstraOf(FrontEnd(ps, VoiceWarp(VoicePitch(prepared))), prepared);

    Result result;
    for (const Segment& word : Decode(ps, "free", cepstra))
        if (!IsFiller(word.name)) result.words.push_back(word.name.substr(0, word.name.find('(')));
    if (reference.empty() || result.words.empty()) return result;

    // The recording aligned to the reference, and to what the free search heard: the same kind of
    // search over the same frames, so their scores compare. Where the reference fits worse than
    // what was heard, it was not what was said.
    std::vector<std::vector<std::string>> phones, heardPhones;
    for (const std::string& word : reference) phones.push_back(Phones(ps, word));
    for (const std::string& word : result.words) heardPhones.push_back(Phones(ps, word));
    // Heard as the reference is (the same phonemes): each phoneme was said as it should be, one
    // after the other, which no alignment to the reference tells otherwise; none is made.
    if (heardPhones == phones) {
        for (std::size_t i = 0; i < reference.size(); ++i) {
            ReferenceWord& entry = result.reference.emplace_back(ReferenceWord{reference[i], 100.0, true, {}});
            for (const std::string& phone : phones[i]) entry.phonemes.push_back({phone, 100.0});
        }
        result.confidence = 1.0;
        result.fluency = 100.0;
        return result;
    }
    // The reference's words with those heard beside them where they were said, which fill their
    // stretch of the recording.
    result.insertions = Insertions(result.words, heardPhones, phones);
    std::vector<std::vector<std::string>> insertedPhones;
    for (const Insertion& insertion : result.insertions) insertedPhones.push_back(Phones(ps, insertion.word));
    std::vector<AlignedWord> alignedWords;
    for (std::size_t i = 0, k = 0; i <= reference.size(); ++i) {
        for (; k < result.insertions.size() && result.insertions[k].before == i; ++k)
            alignedWords.push_back({&result.insertions[k].word, &insertedPhones[k], kInsertedPhonemeWord});
        if (i < reference.size()) alignedWords.push_back({&reference[i], &phones[i]});
    }
    // The alignments run side by side, each on a decoder of its own: every one is given the same
    // cepstra, and nothing of one search reaches another.
    ps_decoder_t* const aligners[] = {Made(kReferenceAligner), Made(kHeardAligner), Made(kHeardWordsAligner)};
    const std::vector<AlignedWord> heardWords = AlignedWords(result.words, heardPhones);
    const auto alongside = [&cepstra](ps_decoder_t* decoder, const std::vector<AlignedWord>& words, As as) {
        return std::async(std::launch::async,
                          [decoder, &words, as, &cepstra] { return Align(decoder, words, false, as, cepstra); });
    };
    auto heardLater = alongside(aligners[1], heardWords, As::Phonemes);
    auto saidWholeLater = alongside(aligners[2], heardWords, As::Words);
    const std::vector<Segment> aligned = Align(aligners[0], alignedWords, true, As::Phonemes, cepstra);
    const std::vector<AlignedPhoneme> alignedPhonemes = Phonemes(aligned);

    // The aligned phonemes, matched to the reference words in order: a word is there when its
    // phonemes come next (the place of its first one; none: left out).
    std::vector<std::optional<std::size_t>> placed;
    for (std::size_t i = 0, next = 0; i < reference.size(); ++i) {
        const auto& wanted = phones[i];
        const bool there =
            !wanted.empty() && next + wanted.size() <= alignedPhonemes.size() &&
            std::equal(wanted.begin(), wanted.end(), alignedPhonemes.begin() + static_cast<std::ptrdiff_t>(next),
                       [](const std::string& phone, const AlignedPhoneme& aligned) {
                           return aligned.word == kPhonemeWord + phone;
                       });
        placed.push_back(there ? std::optional(next) : std::nullopt);
        if (there) next += wanted.size();
    }
    // Where they differ, the two again with whole words, each word that is there said, whose
    // scores are set against each other; the phoneme alignments stand in where either finds no path.
    std::vector<AlignedWord> there;
    for (std::size_t k = 0, r = 0; k < alignedWords.size(); ++k)
        if (alignedWords[k].prefix != kPhonemeWord || placed[r++]) there.push_back(alignedWords[k]);
    auto thereWhole = aligned.empty() ? aligned : Align(aligners[0], there, false, As::Words, cepstra);
    auto saidWhole = saidWholeLater.get();
    // What was heard is set against the reference only where the reference found a path.
    const std::vector<Segment> heard = aligned.empty() ? aligned : heardLater.get();
    std::vector<Segment> alignedWhole = aligned, heardWhole = heard;
    if (!heard.empty() && !thereWhole.empty() && !saidWhole.empty()) {
        alignedWhole = std::move(thereWhole);
        heardWhole = std::move(saidWhole);
    }

    double fitSum = 0.0;
    int firstFrame = -1, lastFrame = -1, spoken = 0;
    for (std::size_t i = 0; i < reference.size(); ++i) {
        ReferenceWord entry{reference[i], 0.0, placed[i].has_value(), {}};
        const auto& wanted = phones[i];
        const std::size_t next = placed[i].value_or(0);
        // How far the reference falls below what was heard over the word's frames, per frame of
        // its phonemes where what was heard holds another phoneme: those take the blame, since
        // a phoneme said otherwise also makes its neighbours fit worse (in their context), and
        // a word heard as the same phonemes has none, however the two alignments place them.
        std::vector<bool> differs(wanted.size(), false);
        double blame = 0.0;
        if (entry.heard && !heard.empty()) {
            int frames = 0;
            for (std::size_t p = 0; p < wanted.size(); ++p) {
                const AlignedPhoneme& phoneme = alignedPhonemes[next + p];
                differs[p] = !SameThere(heard, phoneme.word, phoneme.first, phoneme.last);
                if (differs[p]) frames += phoneme.last - phoneme.from + 1;
            }
            // The gap is the larger of the whole words' and the phonemes': a whole word aligned to the
            // reference may stretch its first phoneme over the silence before it, which the phonemes
            // alone cannot ("hat" aligned as "cat", its "k" over the silence and the "h").
            const int from = alignedPhonemes[next].from, last = alignedPhonemes[next + wanted.size() - 1].last;
            const double gap = std::max(ScoreOver(heardWhole, from, last) - ScoreOver(alignedWhole, from, last),
                                        ScoreOver(heard, from, last) - ScoreOver(aligned, from, last));
            if (frames > 0) blame = std::max(0.0, gap) / frames;
        }
        double logFit = 0.0, leastFit = 1.0;
        for (std::size_t p = 0; p < wanted.size(); ++p) {
            double fit = 0.0;
            if (entry.heard) {
                const AlignedPhoneme& phoneme = alignedPhonemes[next + p];
                fit = differs[p] ? std::max(kLeastFit, std::exp(-blame / kGapPerFrameScale)) : 1.0;
                logFit += std::log(fit);
                leastFit = std::min(leastFit, fit);
                spoken += phoneme.last - phoneme.from + 1;
                if (firstFrame < 0) firstFrame = phoneme.from;
                lastFrame = phoneme.last;
            }
            entry.phonemes.push_back({wanted[p], std::round(100.0 * fit)});
        }
        if (entry.heard) {
            // Every phoneme must be right for the word to be: the geometric mean of their fits,
            // taken again with the worst one, so that one phoneme said as another is not outweighed.
            const double fit = std::sqrt(std::exp(logFit / static_cast<double>(wanted.size())) * leastFit);
            entry.score = std::round(100.0 * fit);
            fitSum += fit;
        }
        result.reference.push_back(std::move(entry));
    }
    result.confidence = fitSum / static_cast<double>(reference.size());
    // A phoneme's frames include the silence before it, which may reach back over a word left out.
    result.fluency =
        lastFrame < firstFrame ? 0.0 : std::min(100.0, std::round(100.0 * spoken / (lastFrame - firstFrame + 1)));
    return result;
}

} // namespace standin
