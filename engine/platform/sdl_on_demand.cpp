// SDL itself, loaded when first called rather than at process start: mapping it and the fifty
// libraries it links (X11, Wayland, PulseAudio...) is a third of starting a process, and a headless
// run may never call it. Every SDL function the engine calls has its forwarder here; a call to a new
// one fails to link until it gets its line. Its pictures, fonts and sound have their files beside.
#ifndef __EMSCRIPTEN__
#include <SDL.h>

#include "engine/base/shared_library.h"

namespace {
// A constant-initialised object: `constinit` refuses to build if it ever needed code to run at
// startup, so there is no order of static constructors to get wrong, and an SDL call made from one
// finds it ready. The soname carries the ABI version (the final 0), which keeps the loaded library
// in step with the SDL 2 headers these signatures come from. SDL_image, SDL_mixer and SDL_ttf link
// against the same soname, so the loader maps one SDL for the process, and the surfaces, RWops and
// error text they exchange with the engine belong to that one copy.
constinit const rw::SharedLibrary kSdl("libSDL2-2.0.so.0");
}  // namespace

extern "C" {

// The definitions have C linkage and repeat the declarations in SDL.h, so a return or parameter
// type that differs from the header is a compile error. The argument list after the function's
// name is not covered by that where neighbours share a type: swapping `w` and `h`, or `srcrect`
// and `dstrect`, would still build, so keep it in the declared order. A variadic function such as
// SDL_Log cannot be added in this form, since its extra arguments have no names to pass on. Macros
// in SDL's headers need a line for the function they expand to, not for their own name.
int SDL_ConvertPixels(int width, int height, Uint32 src_format, const void * src, int src_pitch, Uint32 dst_format, void * dst, int dst_pitch) RW_FORWARD(kSdl, SDL_ConvertPixels, width, height, src_format, src, src_pitch, dst_format, dst, dst_pitch)
SDL_Surface * SDL_ConvertSurfaceFormat(SDL_Surface * src, Uint32 pixel_format, Uint32 flags) RW_FORWARD(kSdl, SDL_ConvertSurfaceFormat, src, pixel_format, flags)
SDL_Surface * SDL_CreateRGBSurfaceWithFormat(Uint32 flags, int width, int height, int depth, Uint32 format) RW_FORWARD(kSdl, SDL_CreateRGBSurfaceWithFormat, flags, width, height, depth, format)
SDL_Surface * SDL_CreateRGBSurfaceWithFormatFrom(void *pixels, int width, int height, int depth, int pitch, Uint32 format) RW_FORWARD(kSdl, SDL_CreateRGBSurfaceWithFormatFrom, pixels, width, height, depth, pitch, format)
SDL_Renderer * SDL_CreateRenderer(SDL_Window * window, int index, Uint32 flags) RW_FORWARD(kSdl, SDL_CreateRenderer, window, index, flags)
SDL_Renderer * SDL_CreateSoftwareRenderer(SDL_Surface * surface) RW_FORWARD(kSdl, SDL_CreateSoftwareRenderer, surface)
SDL_Texture * SDL_CreateTexture(SDL_Renderer * renderer, Uint32 format, int access, int w, int h) RW_FORWARD(kSdl, SDL_CreateTexture, renderer, format, access, w, h)
SDL_Window * SDL_CreateWindow(const char *title, int x, int y, int w, int h, Uint32 flags) RW_FORWARD(kSdl, SDL_CreateWindow, title, x, y, w, h, flags)
void SDL_DestroyRenderer(SDL_Renderer * renderer) RW_FORWARD(kSdl, SDL_DestroyRenderer, renderer)
void SDL_DestroyTexture(SDL_Texture * texture) RW_FORWARD(kSdl, SDL_DestroyTexture, texture)
void SDL_DestroyWindow(SDL_Window * window) RW_FORWARD(kSdl, SDL_DestroyWindow, window)
void SDL_FreeSurface(SDL_Surface * surface) RW_FORWARD(kSdl, SDL_FreeSurface, surface)
void * SDL_GL_GetProcAddress(const char *proc) RW_FORWARD(kSdl, SDL_GL_GetProcAddress, proc)
const char * SDL_GetCurrentAudioDriver(void) RW_FORWARD(kSdl, SDL_GetCurrentAudioDriver)
const char * SDL_GetCurrentVideoDriver(void) RW_FORWARD(kSdl, SDL_GetCurrentVideoDriver)
int SDL_GetDisplayUsableBounds(int displayIndex, SDL_Rect * rect) RW_FORWARD(kSdl, SDL_GetDisplayUsableBounds, displayIndex, rect)
const char * SDL_GetError(void) RW_FORWARD(kSdl, SDL_GetError)
int SDL_GetNumVideoDisplays(void) RW_FORWARD(kSdl, SDL_GetNumVideoDisplays)
const char * SDL_GetPlatform(void) RW_FORWARD(kSdl, SDL_GetPlatform)
int SDL_GetRendererInfo(SDL_Renderer * renderer, SDL_RendererInfo * info) RW_FORWARD(kSdl, SDL_GetRendererInfo, renderer, info)
int SDL_GetRendererOutputSize(SDL_Renderer * renderer, int *w, int *h) RW_FORWARD(kSdl, SDL_GetRendererOutputSize, renderer, w, h)
Uint32 SDL_GetWindowFlags(SDL_Window * window) RW_FORWARD(kSdl, SDL_GetWindowFlags, window)
void SDL_GetWindowPosition(SDL_Window * window, int *x, int *y) RW_FORWARD(kSdl, SDL_GetWindowPosition, window, x, y)
void SDL_GetWindowSize(SDL_Window * window, int *w, int *h) RW_FORWARD(kSdl, SDL_GetWindowSize, window, w, h)
int SDL_InitSubSystem(Uint32 flags) RW_FORWARD(kSdl, SDL_InitSubSystem, flags)
SDL_bool SDL_IntersectRect(const SDL_Rect * A, const SDL_Rect * B, SDL_Rect * result) RW_FORWARD(kSdl, SDL_IntersectRect, A, B, result)
int SDL_LockSurface(SDL_Surface * surface) RW_FORWARD(kSdl, SDL_LockSurface, surface)
int SDL_OpenURL(const char *url) RW_FORWARD(kSdl, SDL_OpenURL, url)
int SDL_PollEvent(SDL_Event * event) RW_FORWARD(kSdl, SDL_PollEvent, event)
int SDL_QueryTexture(SDL_Texture * texture, Uint32 * format, int *access, int *w, int *h) RW_FORWARD(kSdl, SDL_QueryTexture, texture, format, access, w, h)
void SDL_QuitSubSystem(Uint32 flags) RW_FORWARD(kSdl, SDL_QuitSubSystem, flags)
SDL_RWops * SDL_RWFromConstMem(const void *mem, int size) RW_FORWARD(kSdl, SDL_RWFromConstMem, mem, size)
SDL_RWops * SDL_RWFromFile(const char *file, const char *mode) RW_FORWARD(kSdl, SDL_RWFromFile, file, mode)
int SDL_RWclose(SDL_RWops *context) RW_FORWARD(kSdl, SDL_RWclose, context)
int SDL_RenderClear(SDL_Renderer * renderer) RW_FORWARD(kSdl, SDL_RenderClear, renderer)
int SDL_RenderCopy(SDL_Renderer * renderer, SDL_Texture * texture, const SDL_Rect * srcrect, const SDL_Rect * dstrect) RW_FORWARD(kSdl, SDL_RenderCopy, renderer, texture, srcrect, dstrect)
int SDL_RenderCopyEx(SDL_Renderer * renderer, SDL_Texture * texture, const SDL_Rect * srcrect, const SDL_Rect * dstrect, const double angle, const SDL_Point *center, const SDL_RendererFlip flip) RW_FORWARD(kSdl, SDL_RenderCopyEx, renderer, texture, srcrect, dstrect, angle, center, flip)
int SDL_RenderFillRect(SDL_Renderer * renderer, const SDL_Rect * rect) RW_FORWARD(kSdl, SDL_RenderFillRect, renderer, rect)
int SDL_RenderFlush(SDL_Renderer * renderer) RW_FORWARD(kSdl, SDL_RenderFlush, renderer)
int SDL_RenderGeometry(SDL_Renderer *renderer, SDL_Texture *texture, const SDL_Vertex *vertices, int num_vertices, const int *indices, int num_indices) RW_FORWARD(kSdl, SDL_RenderGeometry, renderer, texture, vertices, num_vertices, indices, num_indices)
void SDL_RenderPresent(SDL_Renderer * renderer) RW_FORWARD(kSdl, SDL_RenderPresent, renderer)
int SDL_RenderSetClipRect(SDL_Renderer * renderer, const SDL_Rect * rect) RW_FORWARD(kSdl, SDL_RenderSetClipRect, renderer, rect)
SDL_bool SDL_SetHint(const char *name, const char *value) RW_FORWARD(kSdl, SDL_SetHint, name, value)
int SDL_SetRenderDrawBlendMode(SDL_Renderer * renderer, SDL_BlendMode blendMode) RW_FORWARD(kSdl, SDL_SetRenderDrawBlendMode, renderer, blendMode)
int SDL_SetRenderDrawColor(SDL_Renderer * renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a) RW_FORWARD(kSdl, SDL_SetRenderDrawColor, renderer, r, g, b, a)
int SDL_SetRenderTarget(SDL_Renderer *renderer, SDL_Texture *texture) RW_FORWARD(kSdl, SDL_SetRenderTarget, renderer, texture)
int SDL_SetTextureAlphaMod(SDL_Texture * texture, Uint8 alpha) RW_FORWARD(kSdl, SDL_SetTextureAlphaMod, texture, alpha)
int SDL_SetTextureBlendMode(SDL_Texture * texture, SDL_BlendMode blendMode) RW_FORWARD(kSdl, SDL_SetTextureBlendMode, texture, blendMode)
int SDL_SetTextureColorMod(SDL_Texture * texture, Uint8 r, Uint8 g, Uint8 b) RW_FORWARD(kSdl, SDL_SetTextureColorMod, texture, r, g, b)
int SDL_SetTextureScaleMode(SDL_Texture * texture, SDL_ScaleMode scaleMode) RW_FORWARD(kSdl, SDL_SetTextureScaleMode, texture, scaleMode)
int SDL_SetWindowFullscreen(SDL_Window * window, Uint32 flags) RW_FORWARD(kSdl, SDL_SetWindowFullscreen, window, flags)
void SDL_SetWindowIcon(SDL_Window * window, SDL_Surface * icon) RW_FORWARD(kSdl, SDL_SetWindowIcon, window, icon)
void SDL_SetWindowMinimumSize(SDL_Window * window, int min_w, int min_h) RW_FORWARD(kSdl, SDL_SetWindowMinimumSize, window, min_w, min_h)
int SDL_SoftStretchLinear(SDL_Surface * src, const SDL_Rect * srcrect, SDL_Surface * dst, const SDL_Rect * dstrect) RW_FORWARD(kSdl, SDL_SoftStretchLinear, src, srcrect, dst, dstrect)
void SDL_UnlockSurface(SDL_Surface * surface) RW_FORWARD(kSdl, SDL_UnlockSurface, surface)
int SDL_UpdateTexture(SDL_Texture * texture, const SDL_Rect * rect, const void *pixels, int pitch) RW_FORWARD(kSdl, SDL_UpdateTexture, texture, rect, pixels, pitch)
int SDL_WaitEventTimeout(SDL_Event * event, int timeout) RW_FORWARD(kSdl, SDL_WaitEventTimeout, event, timeout)
int SDL_strcmp(const char *str1, const char *str2) RW_FORWARD(kSdl, SDL_strcmp, str1, str2)

}  // extern "C"
#endif
