#include "tests/speech/SpokenWord.h"

#include "engine/media/AudioDecoder.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <system_error>
#include <vector>

extern char** environ;

namespace speech_testing {

// Each text is said by an espeak-ng process of its own. The library keeps the state of its
// wave generator (the pitch flutter among it) from one text to the next, so in one process the
// same text would sound a little different after other texts, and a recogniser could hear it
// differently depending on which tests ran before; a fresh process always starts from the same state.
std::shared_ptr<engine::AudioClip> SpokenWord(const std::string& text) {
    static std::atomic<int> counter{0};
    const std::filesystem::path wav =
        std::filesystem::temp_directory_path() /
        ("spoken-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".wav");
    std::vector<std::string> args = {ESPEAK_NG_BIN, "-v", "en", "-w", wav.string(), "--", text};
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    int status = -1;
    if (posix_spawn(&pid, ESPEAK_NG_BIN, nullptr, nullptr, argv.data(), environ) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return nullptr;
    auto clip = engine::AudioDecoder::DecodeFile(wav.string(), engine::AudioType::WAV);
    std::error_code ignored;
    std::filesystem::remove(wav, ignored);
    if (clip) clip->name("espeak " + text);
    return clip;
}

} // namespace speech_testing
