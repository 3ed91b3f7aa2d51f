#include "engine/platform/SdlLibrary.h"

#include <dlfcn.h>

namespace engine {

const Sdl* LoadSdl(std::string& error) {
    static Sdl sdl;
    static std::string failure;
    static bool tried = false;
    if (!tried) {
        tried = true;
        void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) failure = std::string("SDL2 could not be loaded: ") + dlerror();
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
    if (sdl.SDL_WasInit(SDL_INIT_EVERYTHING) == 0) sdl.SDL_Quit();
}

} // namespace engine
