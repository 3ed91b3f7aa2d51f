#pragma once
#include <SDL.h>

#include <string>

namespace engine {

// The SDL2 functions the desktop's window and sound devices use. SDL is loaded when the
// first of them opens, so that runs without one never load it (and the libraries it
// brings) at start; nothing links against it.
#define ENGINE_SDL_FUNCTIONS(X)                                                                                        \
    X(SDL_InitSubSystem)                                                                                               \
    X(SDL_QuitSubSystem)                                                                                               \
    X(SDL_WasInit)                                                                                                     \
    X(SDL_Quit)                                                                                                        \
    X(SDL_GetError)                                                                                                    \
    X(SDL_GetDesktopDisplayMode)                                                                                       \
    X(SDL_CreateWindow)                                                                                                \
    X(SDL_DestroyWindow)                                                                                               \
    X(SDL_SetWindowSize)                                                                                               \
    X(SDL_CreateRenderer)                                                                                              \
    X(SDL_DestroyRenderer)                                                                                             \
    X(SDL_RenderSetLogicalSize)                                                                                        \
    X(SDL_CreateTexture)                                                                                               \
    X(SDL_DestroyTexture)                                                                                              \
    X(SDL_LockTexture)                                                                                                 \
    X(SDL_UnlockTexture)                                                                                               \
    X(SDL_RenderClear)                                                                                                 \
    X(SDL_RenderCopy)                                                                                                  \
    X(SDL_RenderPresent)                                                                                               \
    X(SDL_PollEvent)                                                                                                   \
    X(SDL_GetCurrentAudioDriver)                                                                                       \
    X(SDL_GetNumAudioDevices)                                                                                          \
    X(SDL_OpenAudioDevice)                                                                                             \
    X(SDL_CloseAudioDevice)                                                                                            \
    X(SDL_PauseAudioDevice)                                                                                            \
    X(SDL_QueueAudio)                                                                                                  \
    X(SDL_DequeueAudio)                                                                                                \
    X(SDL_GetQueuedAudioSize)                                                                                          \
    X(SDL_ClearQueuedAudio)

struct Sdl {
#define ENGINE_SDL_POINTER(name) decltype(&::name) name = nullptr;
    ENGINE_SDL_FUNCTIONS(ENGINE_SDL_POINTER)
#undef ENGINE_SDL_POINTER
    bool loaded = false;
};

// The functions, loaded once; null with `error` set when the library or one of them is missing.
const Sdl* LoadSdl(std::string& error);

// Starts one of SDL's subsystems (SDL_INIT_VIDEO, SDL_INIT_AUDIO); false with `error` set
// ("<what>: <SDL's reason>") when it cannot start.
bool InitSdlSubSystem(const Sdl& sdl, Uint32 subsystem, const std::string& what, std::string& error);
// Ends one start of the subsystem; once no part of SDL is in use, all of it shuts down (its
// desktop-bus connection too).
void QuitSdlSubSystem(const Sdl& sdl, Uint32 subsystem);

// A sound device opened without a callback (its samples are queued and taken from the main
// thread) and started; `sdl` is null, with `error` set ("<what>: <reason>"), when it cannot be
// opened. CloseSdlAudio ends it.
struct SdlAudio {
    const Sdl* sdl = nullptr;
    SDL_AudioDeviceID id = 0;
    SDL_AudioSpec obtained{}; // what the device plays or hears
};
SdlAudio OpenSdlAudio(const SDL_AudioSpec& wanted, bool capture, int allowedChanges, const std::string& what,
                      std::string& error);
void CloseSdlAudio(const SdlAudio& device);

} // namespace engine
