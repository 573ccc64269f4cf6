#pragma once
// SDL2, SDL2_ttf and libpng, opened when the window backend is first used rather than loaded
// with the program: a headless run (tests, autoplay, benchmarks) then never loads them and the
// display, sound and font libraries they bring. Include this instead of the libraries' headers;
// their functions are called by their usual names, through the table opened here.
#include <SDL.h>
#include <SDL_opengl.h>
#include <SDL_ttf.h>
#include <png.h>

#include <string>

#define MMA_SDL_FUNCTIONS(X)                                                                   \
    X(SDL_CloseAudioDevice) X(SDL_ConvertSurfaceFormat) X(SDL_CreateWindow) X(SDL_Delay)       \
    X(SDL_DestroyWindow) X(SDL_FreeSurface) X(SDL_GL_CreateContext) X(SDL_GL_DeleteContext)    \
    X(SDL_GL_GetDrawableSize) X(SDL_GL_GetProcAddress) X(SDL_GL_MakeCurrent)                   \
    X(SDL_GL_SetAttribute) X(SDL_GL_SetSwapInterval) X(SDL_GL_SwapWindow)                      \
    X(SDL_GetCurrentDisplayMode) X(SDL_GetError) X(SDL_GetWindowDisplayIndex)                 \
    X(SDL_GetWindowSize) X(SDL_InitSubSystem) X(SDL_LockSurface) X(SDL_OpenAudioDevice)       \
    X(SDL_PauseAudioDevice) X(SDL_PollEvent) X(SDL_QuitSubSystem) X(SDL_SetHint)              \
    X(SDL_SetWindowFullscreen) X(SDL_SetWindowSize) X(SDL_StartTextInput) X(SDL_UnlockSurface)
#define MMA_TTF_FUNCTIONS(X)                                                                   \
    X(TTF_CloseFont) X(TTF_Init) X(TTF_OpenFont) X(TTF_Quit) X(TTF_RenderUTF8_Blended_Wrapped) \
    X(TTF_SetFontWrappedAlign)
#define MMA_PNG_FUNCTIONS(X)                                                                   \
    X(png_image_begin_read_from_file) X(png_image_finish_read) X(png_image_free)               \
    X(png_image_write_to_stdio)

namespace window::sdl {

struct Library {
#define MMA_SDL_MEMBER(name) decltype(&::name) name = nullptr;
    MMA_SDL_FUNCTIONS(MMA_SDL_MEMBER)
    MMA_TTF_FUNCTIONS(MMA_SDL_MEMBER)
    MMA_PNG_FUNCTIONS(MMA_SDL_MEMBER)
#undef MMA_SDL_MEMBER
};

// Opens the libraries on first use; false, and why in `error`, when one is missing.
bool open(std::string& error);
// The opened table; throws std::runtime_error when the libraries cannot be opened.
const Library& library();

}  // namespace window::sdl

// From here on the libraries' functions are the table's (but in the file that fills it).
#ifndef MMA_SDL_NO_REDIRECT
#define MMA_SDL_REDIRECT(name) ::window::sdl::library().name
#define SDL_CloseAudioDevice MMA_SDL_REDIRECT(SDL_CloseAudioDevice)
#define SDL_ConvertSurfaceFormat MMA_SDL_REDIRECT(SDL_ConvertSurfaceFormat)
#define SDL_CreateWindow MMA_SDL_REDIRECT(SDL_CreateWindow)
#define SDL_Delay MMA_SDL_REDIRECT(SDL_Delay)
#define SDL_DestroyWindow MMA_SDL_REDIRECT(SDL_DestroyWindow)
#define SDL_FreeSurface MMA_SDL_REDIRECT(SDL_FreeSurface)
#define SDL_GL_CreateContext MMA_SDL_REDIRECT(SDL_GL_CreateContext)
#define SDL_GL_DeleteContext MMA_SDL_REDIRECT(SDL_GL_DeleteContext)
#define SDL_GL_GetDrawableSize MMA_SDL_REDIRECT(SDL_GL_GetDrawableSize)
#define SDL_GL_GetProcAddress MMA_SDL_REDIRECT(SDL_GL_GetProcAddress)
#define SDL_GL_MakeCurrent MMA_SDL_REDIRECT(SDL_GL_MakeCurrent)
#define SDL_GL_SetAttribute MMA_SDL_REDIRECT(SDL_GL_SetAttribute)
#define SDL_GL_SetSwapInterval MMA_SDL_REDIRECT(SDL_GL_SetSwapInterval)
#define SDL_GL_SwapWindow MMA_SDL_REDIRECT(SDL_GL_SwapWindow)
#define SDL_GetCurrentDisplayMode MMA_SDL_REDIRECT(SDL_GetCurrentDisplayMode)
#define SDL_GetError MMA_SDL_REDIRECT(SDL_GetError)
#define SDL_GetWindowDisplayIndex MMA_SDL_REDIRECT(SDL_GetWindowDisplayIndex)
#define SDL_GetWindowSize MMA_SDL_REDIRECT(SDL_GetWindowSize)
#define SDL_InitSubSystem MMA_SDL_REDIRECT(SDL_InitSubSystem)
#define SDL_LockSurface MMA_SDL_REDIRECT(SDL_LockSurface)
#define SDL_OpenAudioDevice MMA_SDL_REDIRECT(SDL_OpenAudioDevice)
#define SDL_PauseAudioDevice MMA_SDL_REDIRECT(SDL_PauseAudioDevice)
#define SDL_PollEvent MMA_SDL_REDIRECT(SDL_PollEvent)
#define SDL_QuitSubSystem MMA_SDL_REDIRECT(SDL_QuitSubSystem)
#define SDL_SetHint MMA_SDL_REDIRECT(SDL_SetHint)
#define SDL_SetWindowFullscreen MMA_SDL_REDIRECT(SDL_SetWindowFullscreen)
#define SDL_SetWindowSize MMA_SDL_REDIRECT(SDL_SetWindowSize)
#define SDL_StartTextInput MMA_SDL_REDIRECT(SDL_StartTextInput)
#define SDL_UnlockSurface MMA_SDL_REDIRECT(SDL_UnlockSurface)
#define TTF_CloseFont MMA_SDL_REDIRECT(TTF_CloseFont)
#define TTF_Init MMA_SDL_REDIRECT(TTF_Init)
#define TTF_OpenFont MMA_SDL_REDIRECT(TTF_OpenFont)
#define TTF_Quit MMA_SDL_REDIRECT(TTF_Quit)
#define TTF_RenderUTF8_Blended_Wrapped MMA_SDL_REDIRECT(TTF_RenderUTF8_Blended_Wrapped)
#define TTF_SetFontWrappedAlign MMA_SDL_REDIRECT(TTF_SetFontWrappedAlign)
#define png_image_begin_read_from_file MMA_SDL_REDIRECT(png_image_begin_read_from_file)
#define png_image_finish_read MMA_SDL_REDIRECT(png_image_finish_read)
#define png_image_free MMA_SDL_REDIRECT(png_image_free)
#define png_image_write_to_stdio MMA_SDL_REDIRECT(png_image_write_to_stdio)
#endif
