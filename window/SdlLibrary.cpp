// Opens the window's libraries by their run-time names and fills the table. Only this file
// sees the libraries' own declarations without the redirecting names.
#include <SDL.h>
#include <SDL_opengl.h>
#include <SDL_ttf.h>
#include <png.h>
#include <dlfcn.h>

#include <stdexcept>
#include <string>
#include <type_traits>

#define MMA_SDL_NO_REDIRECT
#include "window/SdlLibrary.h"

namespace window::sdl {

namespace {

// Loads the libraries and fills the table in its constructor. Each library is opened only if the
// one before it was, so problem names the first failure. A missing function also leaves ok false,
// though the remaining functions are still looked up.
struct Opened {
    Library table;
    bool ok = false;
    std::string problem;

    Opened() {
        void* sdl = openOne("libSDL2-2.0.so.0");
        void* ttf = sdl ? openOne("libSDL2_ttf-2.0.so.0") : nullptr;
        void* png = ttf ? openOne("libpng16.so.16") : nullptr;
        if (!png) return;
#define MMA_SDL_LOAD_FROM(lib)                                                         \
    [&](auto& slot, const char* name) {                                              \
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(dlsym(lib, name)); \
        if (!slot && problem.empty()) problem = std::string("no function ") + name;  \
    }
        auto fromSdl = MMA_SDL_LOAD_FROM(sdl);
        auto fromTtf = MMA_SDL_LOAD_FROM(ttf);
        auto fromPng = MMA_SDL_LOAD_FROM(png);
#undef MMA_SDL_LOAD_FROM
#define MMA_SDL_FILL(name) fromSdl(table.name, #name);
#define MMA_TTF_FILL(name) fromTtf(table.name, #name);
#define MMA_PNG_FILL(name) fromPng(table.name, #name);
        MMA_SDL_FUNCTIONS(MMA_SDL_FILL)
        MMA_TTF_FUNCTIONS(MMA_TTF_FILL)
        MMA_PNG_FUNCTIONS(MMA_PNG_FILL)
#undef MMA_SDL_FILL
#undef MMA_TTF_FILL
#undef MMA_PNG_FILL
        ok = problem.empty();
        // The libraries stay open for the process.
    }

    void* openOne(const char* name) {
        // RTLD_NOW makes unresolved symbols fail here and not at a later call; RTLD_LOCAL keeps
        // the library's symbols from resolving references in libraries loaded after it.
        void* lib = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            const char* why = dlerror();
            problem = std::string("cannot open ") + name + ": " + (why ? why : "?");
        }
        return lib;
    }
};

// The static is built on the first call, whether that comes from open() or library(), and only
// once even if threads race. A failure is kept as well: later calls report it again without
// another attempt.
Opened& opened() {
    static Opened o;
    return o;
}

}  // namespace

bool open(std::string& error) {
    if (!opened().ok) error = opened().problem;
    return opened().ok;
}

const Library& library() {
    if (!opened().ok) throw std::runtime_error("the window libraries: " + opened().problem);
    return opened().table;
}

}  // namespace window::sdl
