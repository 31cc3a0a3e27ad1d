/*
 * Turns a UTF-8 string into a white bitmap with glyph coverage in alpha, and draws it as one
 * tinted quad. Draw works out the box in screen pixels and calls Rasterize, which decodes the
 * text, breaks it into lines with LayOut, aligns them and blends the glyphs in. The result is kept
 * under a key built from the inputs, so an unchanged label costs a key comparison per frame.
 * Colour is left out of that key because it is applied only when the quad is added.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/assets/field_codec.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw_list.h"

namespace rw {

RW_ENUM_NAMES(HorizontalWrapMode, "Wrap", "Overflow");
RW_ENUM_NAMES(VerticalWrapMode, "Truncate", "Overflow");
RW_REGISTER_COMPONENT(Text);

namespace {

std::u32string DecodeUtf8(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the number of continuation bytes, each adding six bits: E4 B8 AD has two
    // and yields U+4E2D.
    const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? c : extra == 1 ? c & 0x1F : extra == 2 ? c & 0x0F : c & 0x07;
    // The size check keeps a sequence cut off by the end of the string from reading past it.
    for (int k = 1; k <= extra && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

// Chinese, Japanese and full-width characters may break a line anywhere around them.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x3000 && c <= 0x303F);
}

struct Line {
  std::u32string glyphs;
  int width = 0;
};

// Breaks greedily, measuring in pixels at size px. With advances of 1 and a width of 4, "ab cd"
// overflows at d: the cut falls after the space, "c" moves to the next line, and the result is
// "ab" and "cd".
std::vector<Line> LayOut(Font& font, const std::u32string& text, int px, float maxWidth, bool wrap) {
  std::vector<Line> lines(1);
  size_t breakAt = std::u32string::npos;  // index in the current line after which it may break
  for (char32_t c : text) {
    if (c == U'\n') {
      lines.emplace_back();
      breakAt = std::u32string::npos;
      continue;
    }
    Line& line = lines.back();
    const int advance = font.GetGlyph(c, px).advance;
    // A space never triggers a wrap, and a line takes at least one glyph, so a box narrower than a
    // glyph still makes progress.
    if (wrap && !line.glyphs.empty() && line.width + advance > maxWidth && c != U' ') {
      // Break after the last space or Chinese character; a word longer than the line breaks here.
      Line next;
      const size_t cut = (breakAt != std::u32string::npos && !BreaksAnywhere(c)) ? breakAt + 1 : line.glyphs.size();
      next.glyphs = line.glyphs.substr(cut);
      line.glyphs.resize(cut);
      while (!line.glyphs.empty() && line.glyphs.back() == U' ') line.glyphs.pop_back();
      line.width = 0;
      for (char32_t g : line.glyphs) line.width += font.GetGlyph(g, px).advance;
      for (char32_t g : next.glyphs) next.width += font.GetGlyph(g, px).advance;
      lines.push_back(std::move(next));
      breakAt = std::u32string::npos;
    }
    // Fetched again because push_back may have reallocated the lines and left the earlier
    // reference dangling.
    Line& current = lines.back();
    if (c == U' ' && current.glyphs.empty() && lines.size() > 1) continue;  // no space opens a wrapped line
    current.glyphs.push_back(c);
    current.width += advance;
    if (c == U' ' || BreaksAnywhere(c)) breakAt = current.glyphs.size() - 1;
  }
  return lines;
}

}  // namespace

void Text::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v("text", text_);
  v("font", font);
  v("fontSize", fontSize);
  v("alignment", alignment);
  v("horizontalOverflow", horizontalOverflow);
  v("verticalOverflow", verticalOverflow);
  v("lineSpacing", lineSpacing);
  v("resizeTextForBestFit", resizeTextForBestFit);
  v("resizeTextMinSize", resizeTextMinSize);
  v("resizeTextMaxSize", resizeTextMaxSize);
}

// Returns null, leaving offset untouched, when there is no font, no text or a box under one pixel.
std::shared_ptr<const UiBitmap> Text::Rasterize(glm::vec2 box, float pixelsPerUnit, glm::vec2* offset) {
  Font* f = font ? font.get() : Font::Default().get();
  if (!f || text_.empty() || box.x < 1 || box.y < 1) return nullptr;
  // Whatever affects the pixels has to be in this key, or a change to it would keep showing the
  // old bitmap.
  const std::string key = fmt::format("{}|{}|{}|{}x{}|{}|{}{}|{}|{}{}{}|{}", f->file(), text_, fontSize, std::lround(box.x),
                                      std::lround(box.y), pixelsPerUnit, static_cast<int>(alignment),
                                      static_cast<int>(horizontalOverflow), static_cast<int>(verticalOverflow), lineSpacing,
                                      resizeTextForBestFit, resizeTextMinSize, resizeTextMaxSize);
  if (key == cacheKey_ && bitmap_) {
    if (offset) *offset = offset_;
    return bitmap_;
  }
  const std::u32string glyphs = DecodeUtf8(text_);
  const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  int size = resizeTextForBestFit ? resizeTextMaxSize : fontSize;
  std::vector<Line> lines;
  int px = 1, step = 1;
  // Best fit starts at the largest size and steps down until the lines fit both ways. The minimum
  // size is accepted even if they don't; without best fit the first pass is final.
  for (;; --size) {
    px = std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit)));
    step = std::max(1, static_cast<int>(std::lround(f->lineHeight(px) * lineSpacing)));
    lines = LayOut(*f, glyphs, px, box.x, wrap);
    if (!resizeTextForBestFit || size <= resizeTextMinSize) break;
    int widest = 0;
    for (auto& l : lines) widest = std::max(widest, l.width);
    if (widest <= box.x && static_cast<float>(step) * lines.size() <= box.y) break;
  }
  shownSize_ = size;
  const int lineHeight = f->lineHeight(px);
  int widest = 0;
  for (auto& l : lines) widest = std::max(widest, l.width);
  if (verticalOverflow == VerticalWrapMode::Truncate) {
    // The first line needs lineHeight and each later one a step: a box of 100 with height 30 and
    // step 35 gives 70 / 35 + 1 = 3 lines. A box too low for one line gives 0.
    const size_t fit = static_cast<size_t>(std::max(0.0f, (box.y - lineHeight) / step + 1));
    if (lines.size() > fit) lines.resize(fit);
  }
  const int blockH = lines.empty() ? 0 : step * static_cast<int>(lines.size() - 1) + lineHeight;
  const glm::vec2 align = AnchorFraction(alignment);
  // The bitmap covers the box and whatever of the text overflows it.
  const float top = (box.y - blockH) * align.y;
  const float left = (box.x - widest) * align.x;
  // Centred text 140 wide in a box of 100 has left = -20, so lo.x is -20, hi.x is 120 and the
  // bitmap is 140 wide.
  const glm::vec2 lo = glm::min(glm::vec2(0), glm::vec2(left, top));
  const glm::vec2 hi = glm::max(box, glm::vec2(left + widest, top + blockH));
  auto bitmap = std::make_shared<UiBitmap>();
  bitmap->width = static_cast<int>(std::ceil(hi.x - lo.x));
  bitmap->height = static_cast<int>(std::ceil(hi.y - lo.y));
  bitmap->rgba.assign(static_cast<size_t>(bitmap->width) * bitmap->height * 4, 0);
  // White even where alpha is 0, so tinting gives the plain colour and filtered glyph edges don't
  // darken.
  for (size_t i = 0; i < bitmap->rgba.size(); i += 4) bitmap->rgba[i] = bitmap->rgba[i + 1] = bitmap->rgba[i + 2] = 255;
  for (size_t n = 0; n < lines.size(); ++n) {
    int pen = static_cast<int>(std::lround((box.x - lines[n].width) * align.x - lo.x));
    const int y0 = static_cast<int>(std::lround(top - lo.y)) + static_cast<int>(n) * step;
    for (char32_t c : lines[n].glyphs) {
      const Font::Glyph& g = f->GetGlyph(c, px);
      for (int y = 0; y < g.height; ++y) {
        const int by = y0 + y;
        if (by < 0 || by >= bitmap->height) continue;
        for (int x = 0; x < g.width; ++x) {
          const int bx = pen + x;
          if (bx < 0 || bx >= bitmap->width) continue;
          uint8_t& a = bitmap->rgba[(static_cast<size_t>(by) * bitmap->width + bx) * 4 + 3];
          // Keeps the stronger coverage where neighbouring glyph boxes overlap; a plain write
          // could erase part of the previous glyph.
          a = std::max(a, g.alpha[static_cast<size_t>(y) * g.width + x]);
        }
      }
      pen += g.advance;
    }
  }
  // Each rebuild makes a new bitmap, leaving one still held by a draw list intact, and carries the
  // count on.
  bitmap->version = bitmap_ ? bitmap_->version + 1 : 1;
  bitmap_ = std::move(bitmap);
  cacheKey_ = key;
  offset_ = lo;
  if (offset) *offset = offset_;
  return bitmap_;
}

void Text::Draw(UiDrawList& list) {
  const RectTransform& rt = rectTransform();
  const RectTransform::Rect r = rt.rect();
  if (r.size.x <= 0 || r.size.y <= 0) return;
  const auto corners = rt.screenCorners();
  // Length of the top edge on screen per canvas unit, which rotation doesn't alter: 200 units
  // across 300 pixels give 1.5.
  const float pixelsPerUnit = glm::distance(corners[1], corners[2]) / r.size.x;
  glm::vec2 offset{0};
  auto bitmap = Rasterize(r.size * pixelsPerUnit, pixelsPerUnit, &offset);
  if (!bitmap) return;
  // Bitmap pixels back to the rectangle's own space (y up from the box's top-left).
  const glm::vec2 topLeft{r.min.x, r.max().y};
  auto local = [&](float px, float py) { return rt.LocalToScreen(topLeft + glm::vec2(px, -py) / pixelsPerUnit); };
  const float w = static_cast<float>(bitmap->width), h = static_cast<float>(bitmap->height);
  list.AddQuad({nullptr, bitmap, {w, h}},
               {local(offset.x, offset.y + h), local(offset.x, offset.y), local(offset.x + w, offset.y),
                local(offset.x + w, offset.y + h)},
               drawColor());
}

}  // namespace rw
