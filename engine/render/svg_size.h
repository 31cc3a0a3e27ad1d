#pragma once
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

namespace rw {

// The size in pixels (96 per inch) an SVG document declares on its root element, read from
// its `width`/`height` (px, pt, pc, mm, cm, in or no unit) or else its `viewBox`, so that a
// picture's size is known without rasterising it. None when the root does not say plainly
// (percentages, font units, neither attribute), and the caller must ask the rasteriser.
std::optional<glm::vec2> SvgDocumentSize(std::string_view svg);

}  // namespace rw
