#pragma once
#include <SDL_ttf.h>

namespace rw {

// The SDL_ttf functions the engine calls, from the library loaded when first needed.
struct SdlTtfLibrary {
  decltype(&TTF_WasInit) WasInit;
  decltype(&TTF_Init) Init;
  decltype(&TTF_OpenFont) OpenFont;
  decltype(&TTF_CloseFont) CloseFont;
  decltype(&TTF_FontHeight) FontHeight;
  decltype(&TTF_GlyphIsProvided32) GlyphIsProvided32;
  decltype(&TTF_GlyphMetrics32) GlyphMetrics32;
  decltype(&TTF_RenderGlyph32_Blended) RenderGlyph32_Blended;
};

// Throws std::runtime_error naming the library when it cannot be loaded.
const SdlTtfLibrary& SdlTtf();

}  // namespace rw
