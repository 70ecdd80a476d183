/*
 * Makes the older gallery widgets and the free-paint lesson known to the type registry the caller
 * passes in, with one call per component type; nothing is kept here once the function returns.
 */
#include "ui/legacy/legacy_gallery_registration.h"

#include "engine/scene/type_registry.h"
#include "ui/legacy/free_paint_create_onboarding.h"
#include "ui/legacy/gallery_widgets.h"
#include "ui/legacy/proto_card.h"
#include "ui/legacy/simple_gallery_item.h"
#include "ui/legacy/slider_easer.h"

namespace Tessary {

void RegisterLegacyGalleryComponents(Engine::TypeRegistry& registry) {
  registry.Register<ProtoCard>();
  registry.Register<SimpleGalleryItem>();
  registry.Register<SliderEaser>();
  registry.Register<SlideMarker>();
  registry.Register<UnlockedSeriesPlonket>();
  registry.Register<QuestLevelText>();
  registry.Register<InfoPanel>();
  registry.Register<FreePaintCreateOnboarding>();
}

}  // namespace Tessary
