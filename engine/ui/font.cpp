/*
 * Opens a font file once per pixel size through SDL_ttf and turns glyphs into alpha bitmaps on
 * demand. Open handles and finished glyphs are cached in the font, which closes the handles when
 * it is destroyed. While text is drawn, a failure gives an empty glyph or a fallback height;
 * loading a font asset throws instead.
 */
#include "engine/ui/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <stdexcept>

#include "engine/base/asset_error.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"

namespace rw {
namespace {

// Tried in this order; the first file that exists is used.
constexpr const char* kSystemFonts[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
};

void EnsureTtf() {
  if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
}

// The constructor does not open the file, so asking for the letter A forces that here and makes an
// unreadable file fail at load time. A font without that letter is refused too.
std::shared_ptr<void> LoadFont(Assets& assets, const std::string& path) {
  auto font = std::make_shared<Font>(assets.Resolve(path).string());
  if (!font->HasGlyph(U'A')) throw AssetError(path, "", "not a font SDL_ttf can read");
  return font;
}

// The comma expression runs the registration during static initialisation; the constant is only
// there to carry it.
const bool kFontLoader [[maybe_unused]] = (Assets::RegisterLoader(typeid(Font), {".ttf", ".ttc", ".otf"}, &LoadFont), true);

}  // namespace

Font::Font(std::string file) : file_(std::move(file)) { EnsureTtf(); }

Font::~Font() {
  for (auto& [size, font] : sizes_)
    if (font) TTF_CloseFont(font);
}

std::shared_ptr<Font> Font::Default() {
  // Runs once, and a null result is kept as well, so the error is logged a single time and callers
  // have to handle null.
  static std::shared_ptr<Font> font = [] () -> std::shared_ptr<Font> {
    try {
      for (const char* file : kSystemFonts)
        if (std::filesystem::exists(file)) return std::make_shared<Font>(file);
    } catch (const std::runtime_error& unusable) {
      Log::Error("Text: {}; texts stay empty", unusable.what());
      return nullptr;
    }
    Log::Error("Text: no system font found (install fonts-wqy-microhei); texts stay empty");
    return nullptr;
  }();
  return font;
}

_TTF_Font* Font::Open(int pixelSize) {
  auto it = sizes_.find(pixelSize);
  if (it != sizes_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(file_.c_str(), pixelSize);
  if (!font) Log::Error("Text: cannot open font {} at {} px: {}", file_, pixelSize, TTF_GetError());
  // A failed open is stored as null, so the same size is neither retried nor logged again.
  return sizes_[pixelSize] = font;
}

bool Font::HasGlyph(char32_t codepoint) {
  TTF_Font* font = Open(16);
  return font && TTF_GlyphIsProvided32(font, codepoint);
}

int Font::lineHeight(int pixelSize) {
  TTF_Font* font = Open(pixelSize);
  return font ? TTF_FontHeight(font) : pixelSize;
}

const Font::Glyph& Font::GetGlyph(char32_t codepoint, int pixelSize) {
  const auto key = std::make_pair(pixelSize, codepoint);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  // The entry exists before anything can fail, so each early return leaves a cached empty glyph.
  Glyph& glyph = glyphs_[key];
  TTF_Font* font = Open(pixelSize);
  if (!font) return glyph;
  int minx, maxx, miny, maxy;
  // Fills in the advance before drawing, so a glyph that cannot be rendered still moves the pen.
  if (TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &glyph.advance) != 0) return glyph;
  SDL_Surface* drawn = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
  if (!drawn) return glyph;
  // In this format alpha is the top byte of each pixel, which the shift by 24 below extracts:
  // 0x80FFFFFF gives 128.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(drawn);
  if (!argb) return glyph;
  glyph.width = argb->w;
  glyph.height = argb->h;
  glyph.alpha.resize(static_cast<size_t>(argb->w) * argb->h);
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    // Rows are stepped by pitch in bytes, which may exceed four times the width, while the output
    // is packed without gaps.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) glyph.alpha[static_cast<size_t>(y) * argb->w + x] = row[x] >> 24;
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return glyph;
}

}  // namespace rw
