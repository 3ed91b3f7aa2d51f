#include "tests/speech/SpokenWord.h"

#include <espeak-ng/speak_lib.h>

#include <mutex>
#include <vector>

namespace speech_testing {
namespace {

int Collect(short* wav, int count, espeak_EVENT* events) {
    auto* samples = static_cast<std::vector<float>*>(events->user_data);
    if (wav && samples)
        for (int i = 0; i < count; ++i) samples->push_back(wav[i] / 32768.0f);
    return 0;
}

} // namespace

std::shared_ptr<engine::AudioClip> SpokenWord(const std::string& text) {
    static std::mutex mutex;
    static int rate = 0;
    std::lock_guard lock(mutex);
    if (rate == 0) {
        rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
        if (rate <= 0) return nullptr;
        espeak_SetSynthCallback(&Collect);
        espeak_SetVoiceByName("en");
    }
    std::vector<float> samples;
    if (espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &samples) !=
            EE_OK ||
        samples.empty())
        return nullptr;
    auto clip = engine::AudioClip::Create("espeak " + text, static_cast<std::int32_t>(samples.size()), 1, rate, false);
    clip->SetData(samples, 0);
    return clip;
}

} // namespace speech_testing
