#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"

namespace rw {

class Text;
struct CollectionData;

// A single picture of a whole treasure map with glowing lights; no screen builds one by itself.
class CollectionView : public Behaviour {
 public:
  Ref<Text> des;  // authored, not read
  Ref<Transform> view, part, entity;
  Ref<GameObject> m_light;  // authored, not read
  CollectionData* data = nullptr;
  std::vector<Tween> lightTweenList;

  void Fields(FieldVisitor& v) override;
  void OnDisable() override;

  CollectionView& SetCollectionData(CollectionData& collection);
  void InitUI();
  void Refresh() {}
  void StartLighting();
};

}  // namespace rw
