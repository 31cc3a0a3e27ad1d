#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct _TTF_Font;

namespace rw {

// A TrueType font through SDL_ttf, opened once per pixel size, with the glyphs it has drawn
// kept (coverage only; colour is applied when drawn). Assets load ".ttf", ".ttc" and ".otf";
// Default() is the system font that covers Latin and Chinese.
class Font {
 public:
  struct Glyph {
    int advance = 0;
    int width = 0;   // of the coverage bitmap; its top is the line's top
    int height = 0;
    std::vector<uint8_t> alpha;
  };

  explicit Font(std::string file);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Null (and one logged error) when no system font is found.
  static std::shared_ptr<Font> Default();

  const std::string& file() const { return file_; }
  bool HasGlyph(char32_t codepoint);
  const Glyph& GetGlyph(char32_t codepoint, int pixelSize);
  int lineHeight(int pixelSize);
  size_t cachedGlyphs() const { return glyphs_.size(); }

 private:
  _TTF_Font* Open(int pixelSize);

  std::string file_;
  std::map<int, _TTF_Font*> sizes_;
  std::map<std::pair<int, char32_t>, Glyph> glyphs_;
};

}  // namespace rw
