#pragma once
#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_anchor.h"

namespace rw {

class Font;
struct UiBitmap;

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A UTF-8 label drawn with a TrueType font (the system font by default, which covers Chinese and
// Latin). Lines wrap at spaces, and anywhere between Chinese characters. The glyphs are drawn at
// the screen's real pixel size and kept until the text, its size or its box changes.
class Text final : public Graphic {
 public:
  std::shared_ptr<Font> font;
  int fontSize = 32;  // canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  void Fields(FieldVisitor& v) override;
  void Draw(UiDrawList& list) override;

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  // The glyphs for a box of `boxPixels` at `pixelsPerUnit`, and where the bitmap's top-left sits
  // relative to the box's top-left (pixels). Cached while nothing changes.
  std::shared_ptr<const UiBitmap> Rasterize(glm::vec2 boxPixels, float pixelsPerUnit, glm::vec2* offset = nullptr);
  // The font size used by the last Rasterize (differs from fontSize with best fit).
  int shownFontSize() const { return shownSize_; }

 private:
  std::string text_;
  std::shared_ptr<UiBitmap> bitmap_;
  std::string cacheKey_;
  glm::vec2 offset_{0};
  int shownSize_ = 0;
};

}  // namespace rw
