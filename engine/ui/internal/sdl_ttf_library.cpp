/*
 * Loads SDL_ttf on the first call to SdlTtf() and gives all callers the same function table.
 */
#include "engine/ui/internal/sdl_ttf_library.h"

#include "engine/base/shared_library.h"

namespace rw {

const SdlTtfLibrary& SdlTtf() {
  // If loading throws, the static stays uninitialised and the next call tries again.
  static const SdlTtfLibrary table = [] {
    const SharedLibrary lib("libSDL2_ttf-2.0.so.0");
    // Entries are matched by position, so their order must follow the struct's fields.
    return SdlTtfLibrary{
        RW_LIBRARY_FUNCTION(lib, TTF_WasInit),       RW_LIBRARY_FUNCTION(lib, TTF_Init),
        RW_LIBRARY_FUNCTION(lib, TTF_OpenFont),      RW_LIBRARY_FUNCTION(lib, TTF_CloseFont),
        RW_LIBRARY_FUNCTION(lib, TTF_FontHeight),    RW_LIBRARY_FUNCTION(lib, TTF_GlyphIsProvided32),
        RW_LIBRARY_FUNCTION(lib, TTF_GlyphMetrics32), RW_LIBRARY_FUNCTION(lib, TTF_RenderGlyph32_Blended),
    };
  }();
  return table;
}

}  // namespace rw
