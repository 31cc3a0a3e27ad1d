/*
 * Builds a collection's map under this object from the view template its data names, and makes the
 * map's lights blink. SetCollectionData comes before InitUI, which finds the Entity branch that
 * StartLighting then searches. The fades started there stay in lightTweenList until OnDisable ends
 * them.
 */
#include "game/ui/meta/collection_view.h"

#include "engine/assets/assets.h"
#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/meta/collection_data.h"

namespace rw {

RW_REGISTER_COMPONENT(CollectionView);

void CollectionView::Fields(FieldVisitor& v) {
  v("des", des);
  v("view", view);
  v("part", part);
  v("entity", entity);
  v("m_light", m_light);
}

CollectionView& CollectionView::SetCollectionData(CollectionData& collection) {
  data = &collection;
  return *this;
}

void CollectionView::InitUI() {
  if (!data || data->info->view.empty()) return;
  GameObject& map = Assets::Of(world()).Instantiate(data->info->view, &transform());
  map.transform().SetLocalPosition({0, 25, 0});
  view = map.transform();
  part = map.transform().Find("Part");
  entity = map.transform().Find("Entity");
}

void CollectionView::StartLighting() {
  if (!entity) return;
  auto& tweens = world().system<TweenManager>();
  // The search covers the whole Entity branch, so the name test is what keeps the map's other
  // images from fading.
  for (Image* light : entity->gameObject().GetComponentsInChildren<Image>(true)) {
    if (light->gameObject().name != "Light") continue;
    light->color = Color::White();
    Ref<Image> ref(light);
    lightTweenList.push_back(tweens.Fade(*light, [ref] { return ref->color; }, [ref](const Color& c) { ref->color = c; }, 0.25f, 2)
                                 .SetLoops(-1, LoopType::Yoyo));
  }
}

// The fades loop without end (-1), so they have to be ended here. Enabling again does not restart
// them; that takes another StartLighting.
void CollectionView::OnDisable() {
  for (Tween& light : lightTweenList) {
    light.Complete();
    light.Kill();
  }
  lightTweenList.clear();
}

}  // namespace rw
