/*
 * Turns text into samples held in memory through espeak-ng, and samples into a WAV file. Speak
 * starts the library on its first use, picks the voice and passes a vector along with the text;
 * Collect, called back by the library, appends each piece of sound to it, and Resample brings the
 * whole to kSampleRate. The library keeps its voice and parameters globally, so Speak holds the
 * mutex from the start-up check to the end.
 */
#include "tools/standin/SpeechSynthesiser.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>

namespace standin {
namespace {

// The user data is the vector Speak passed to espeak_Synth. The library also calls with no samples
// when it has finished, and returning 0 lets the synthesis go on.
int Collect(short* wav, int count, espeak_EVENT* events) {
    auto* samples = static_cast<std::vector<std::int16_t>*>(events->user_data);
    if (wav && samples) samples->insert(samples->end(), wav, wav + count);
    return 0;
}

// espeak-ng's voice of the service's locale.
std::optional<std::string> Language(const std::string& locale) {
    if (locale == "en-US") return "en-us";
    if (locale == "en-GB") return "en";
    if (locale == "zh-CN") return "cmn";
    return std::nullopt;
}

// FNV-1a: a hash that is the same on every machine and standard library.
std::uint32_t StableHash(const std::string& text) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

void Put32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}
void Put16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

} // namespace

SpeechSynthesiser::Voice SpeechSynthesiser::VoiceFor(const std::string& voiceName, int pitchOffset) {
    // One of five female variants per voice name, so that two voices sound apart; espeak-ng's
    // pitch runs 0..100 around 50, and the offset moves it within its range.
    return {"f" + std::to_string(StableHash(voiceName) % 5 + 1), 175, std::clamp(50 + pitchOffset, 0, 100)};
}

std::optional<std::vector<std::int16_t>> SpeechSynthesiser::Speak(const std::string& text, const std::string& locale,
                                                                  const Voice& voice) {
    const auto language = Language(locale);
    if (!language) return std::nullopt;
    std::lock_guard lock(mutex_);
    // Zero means not started yet. A failed start puts it back to zero, so the next call tries
    // again.
    if (rate_ == 0) {
        rate_ = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
        if (rate_ <= 0) {
            rate_ = 0;
            return std::nullopt;
        }
        espeak_SetSynthCallback(&Collect);
    }
    const std::string named = voice.variant.empty() ? *language : *language + "+" + voice.variant;
    // When the variant cannot be set, the plain voice of the language is used.
    if (espeak_SetVoiceByName(named.c_str()) != EE_OK && espeak_SetVoiceByName(language->c_str()) != EE_OK)
        return std::nullopt;
    espeak_SetParameter(espeakRATE, voice.rate, 0);
    espeak_SetParameter(espeakPITCH, std::clamp(voice.pitch, 0, 100), 0);
    std::vector<std::int16_t> samples;
    // The size includes the closing zero byte. In synchronous mode the call returns after the
    // callbacks have run, so the samples are complete when checked.
    if (espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &samples) !=
            EE_OK ||
        samples.empty())
        return std::nullopt;
    return Resample(samples, rate_, kSampleRate);
}

std::vector<std::int16_t> SpeechSynthesiser::Resample(const std::vector<std::int16_t>& in, int from, int to) {
    if (in.empty() || from == to) return in;
    const std::size_t count = in.size() * static_cast<std::size_t>(to) / static_cast<std::size_t>(from);
    std::vector<std::int16_t> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The output sample's place in the input: from 22050 to 24000 Hz, sample 1 lies at
        // 0.91875, mostly the input's sample 1 with a little of sample 0.
        const double at = static_cast<double>(i) * from / to;
        const std::size_t left = std::min(static_cast<std::size_t>(at), in.size() - 1);
        // Past the last input sample there is no right neighbour, so the last one is repeated.
        const std::size_t right = std::min(left + 1, in.size() - 1);
        const double part = at - static_cast<double>(left);
        out[i] = static_cast<std::int16_t>(in[left] + (in[right] - in[left]) * part);
    }
    return out;
}

std::string SpeechSynthesiser::Wav(const std::vector<std::int16_t>& samples) {
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // The size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
    // data chunk's head make 36.
    Put32(out, 36 + bytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, kSampleRate);
    // Bytes a second, then bytes a frame and bits a sample, all for one 16-bit channel.
    Put32(out, kSampleRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out += "data";
    Put32(out, bytes);
    for (std::int16_t sample : samples) Put16(out, static_cast<std::uint16_t>(sample));
    return out;
}

} // namespace standin
