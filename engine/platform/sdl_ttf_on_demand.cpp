// SDL_ttf, loaded when first called, like SDL itself (sdl_on_demand.cpp): a sim writes no text.
#ifndef __EMSCRIPTEN__
#include <SDL_ttf.h>

#include "engine/base/shared_library.h"

namespace {
// Constant-initialised like the other library objects, so it does not depend on the order in which
// static constructors run.
constinit const rw::SharedLibrary kSdlTtf("libSDL2_ttf-2.0.so.0");
}  // namespace

extern "C" {

// TTF_GetError is a macro for SDL_GetError, so failures of these calls are read through SDL's own
// forwarder. The glyph calls are the 32-bit ones: `ch` is a whole code point, so characters above
// 0xFFFF need no surrogate pairs.
int TTF_WasInit(void) RW_FORWARD(kSdlTtf, TTF_WasInit)
int TTF_Init(void) RW_FORWARD(kSdlTtf, TTF_Init)
TTF_Font * TTF_OpenFont(const char *file, int ptsize) RW_FORWARD(kSdlTtf, TTF_OpenFont, file, ptsize)
void TTF_CloseFont(TTF_Font *font) RW_FORWARD(kSdlTtf, TTF_CloseFont, font)
int TTF_FontHeight(const TTF_Font *font) RW_FORWARD(kSdlTtf, TTF_FontHeight, font)
int TTF_GlyphIsProvided32(TTF_Font *font, Uint32 ch) RW_FORWARD(kSdlTtf, TTF_GlyphIsProvided32, font, ch)
int TTF_GlyphMetrics32(TTF_Font *font, Uint32 ch, int *minx, int *maxx, int *miny, int *maxy, int *advance) RW_FORWARD(kSdlTtf, TTF_GlyphMetrics32, font, ch, minx, maxx, miny, maxy, advance)
SDL_Surface * TTF_RenderGlyph32_Blended(TTF_Font *font, Uint32 ch, SDL_Color fg) RW_FORWARD(kSdlTtf, TTF_RenderGlyph32_Blended, font, ch, fg)

}  // extern "C"
#endif
