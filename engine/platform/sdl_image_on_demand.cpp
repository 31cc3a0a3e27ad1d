// SDL_image, loaded when first called, like SDL itself (sdl_on_demand.cpp): a sim draws nothing.
#ifndef __EMSCRIPTEN__
#include <SDL_image.h>

#include "engine/base/shared_library.h"

namespace {
constinit const rw::SharedLibrary kSdlImage("libSDL2_image-2.0.so.0");
}  // namespace

extern "C" {

SDL_Surface * IMG_Load_RW(SDL_RWops *src, int freesrc) RW_FORWARD(kSdlImage, IMG_Load_RW, src, freesrc)
SDL_Surface * IMG_LoadSizedSVG_RW(SDL_RWops *src, int width, int height) RW_FORWARD(kSdlImage, IMG_LoadSizedSVG_RW, src, width, height)
int IMG_SavePNG(SDL_Surface *surface, const char *file) RW_FORWARD(kSdlImage, IMG_SavePNG, surface, file)

}  // extern "C"
#endif
