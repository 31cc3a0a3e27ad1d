#pragma once
#include <string>
#include <vector>

namespace rw {

class Image;
class RectTransform;
struct LevelData;

// A copy of the area's background template under `holder`; its images, for fading. Nothing (and a
// log line) when the area has no background.
std::vector<Image*> PlaceAreaBackground(RectTransform& holder, const LevelData* area, const std::string& areaId);

}  // namespace rw
