/*
 * Loads SDL2 at run time and opens and closes sound devices through the resulting function table.
 * OpenSdlAudio gets the table from LoadSdl, starts the audio subsystem, then opens the device;
 * CloseSdlAudio undoes this in reverse. Failures come back as text in the caller's error string,
 * which stays untouched on success.
 */
#include "engine/platform/SdlLibrary.h"

#include <dlfcn.h>

namespace engine {

const Sdl* LoadSdl(std::string& error) {
    static Sdl sdl;
    static std::string failure;
    static bool tried = false;
    // The first outcome is kept for the process: after a failure, later calls return null with the
    // same text and do not try again.
    if (!tried) {
        tried = true;
        void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) failure = std::string("SDL2 could not be loaded: ") + dlerror();
// The first function missing sets the failure, which skips the remaining lookups.
#define ENGINE_SDL_LOAD(name)                                                                                          \
    if (library && failure.empty()) {                                                                                  \
        sdl.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name));                                         \
        if (!sdl.name) failure = "SDL2 lacks " #name;                                                                  \
    }
        ENGINE_SDL_FUNCTIONS(ENGINE_SDL_LOAD)
#undef ENGINE_SDL_LOAD
        sdl.loaded = failure.empty();
    }
    if (!sdl.loaded) error = failure;
    return sdl.loaded ? &sdl : nullptr;
}

bool InitSdlSubSystem(const Sdl& sdl, Uint32 subsystem, const std::string& what, std::string& error) {
    if (sdl.SDL_InitSubSystem(subsystem) == 0) return true;
    error = what + ": " + sdl.SDL_GetError();
    return false;
}

void QuitSdlSubSystem(const Sdl& sdl, Uint32 subsystem) {
    sdl.SDL_QuitSubSystem(subsystem);
    // SDL counts the starts of a subsystem, so another open device keeps it running; a zero mask
    // means none is left.
    if (sdl.SDL_WasInit(SDL_INIT_EVERYTHING) == 0) sdl.SDL_Quit();
}

SdlAudio OpenSdlAudio(const SDL_AudioSpec& wanted, bool capture, int allowedChanges, const std::string& what,
                      std::string& error) {
    SdlAudio device;
    const Sdl* sdl = LoadSdl(error);
    if (!sdl) {
        error = what + ": " + error;
        return device;
    }
    if (!InitSdlSubSystem(*sdl, SDL_INIT_AUDIO, what, error)) return device;
    device.id = sdl->SDL_OpenAudioDevice(nullptr, capture ? 1 : 0, &wanted, &device.obtained, allowedChanges);
    if (device.id == 0) {
        // Read before the subsystem is ended, as further SDL calls may replace the text.
        error = what + ": " + sdl->SDL_GetError();
        QuitSdlSubSystem(*sdl, SDL_INIT_AUDIO);
        return device;
    }
    // Set only once the device is open, so that CloseSdlAudio ignores one that failed.
    device.sdl = sdl;
    // SDL opens devices paused; zero sets it running.
    sdl->SDL_PauseAudioDevice(device.id, 0);
    return device;
}

void CloseSdlAudio(const SdlAudio& device) {
    if (!device.sdl) return;
    device.sdl->SDL_CloseAudioDevice(device.id);
    QuitSdlSubSystem(*device.sdl, SDL_INIT_AUDIO);
}

} // namespace engine
