#pragma once
#include <string>
#include <vector>

namespace rw {

class Image;
class RectTransform;
class Transform;
struct LevelData;

// A copy of the area's background template under `holder`; its images, for fading. Nothing (and a
// log line) when the area has no background.
std::vector<Image*> PlaceAreaBackground(RectTransform& holder, const LevelData* area, const std::string& areaId);

// The area's ground in place of whatever `holder` held. Nothing changes (and a log line) when the
// area has no ground.
void PlaceAreaGround(Transform& holder, const LevelData* area, const std::string& areaId);

}  // namespace rw
