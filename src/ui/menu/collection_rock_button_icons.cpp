/*
 * Chooses what a rock slot shows. `ActivateIcon` is the entry that looks at the rock's state; the
 * three icon methods each clear all icons through `DeactivateIcons` and then show their own, which
 * keeps them exclusive. They can also be called directly, and the last one to get past its checks
 * wins.
 */
#include "data/library/plonket_library.h"
#include "data/library/rock_create_state.h"
#include "data/paintings/plonket_data.h"
#include "data/rocks/rock_data.h"
#include "data/rocks/themed_rock_collection.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "game/tessary_manager.h"
#include "ui/menu/collection_rock_button.h"
#include "ui/menu/locked_rock_button_progress.h"
#include "ui/shell/ui_sprites.h"

namespace Tessary {
namespace {

// Switches the whole object of the part, not just the component. An unbound part is skipped, so
// optional children need no check at the call.
void Show(Engine::Component* part, bool shown) {
  if (part) part->GetObject().SetActive(shown);
}

}  // namespace

void CollectionRockButton::DeactivateIcons() {
  Show(IconDefault.Get(), false);
  Show(IconPainted.Get(), false);
  Show(IconLocked.Get(), false);
}

void CollectionRockButton::ActivateIcon() {
  if (Rock && Rock->IsPainted())
    ActivatePaintedIcon();
  else
    ActivateDefaultIcon();
  // Runs last because a rock can be both painted and locked: the locked icon then replaces the one
  // just shown.
  if (Rock && Rock->IsLocked()) ActivateLockedIcon();
}

void CollectionRockButton::ActivateDefaultIcon() {
  DeactivateIcons();
  Engine::Image& icon = IconDefault.Required();
  // Undoes the grey tint that `Disable` leaves on this icon.
  icon.SetColor(Engine::Color::White());
  auto sprite = Rock ? UiSprites::Load(Rock->DefaultIcon()) : std::nullopt;
  // Also reached without a rock. If the fallback fails too, the image is shown with the sprite it
  // already has.
  if (!sprite) sprite = UiSprites::Load(FallbackIcon);
  if (sprite) icon.SetSprite(*sprite);
  Show(&icon, true);
}

void CollectionRockButton::ActivatePaintedIcon(bool) { ActivatePaintedIcon(); }

void CollectionRockButton::ActivatePaintedIcon() {
  if (!Rock || !Rock->IsPainted()) return;
  const PlonketLibrary* library = PlonketLibrary::Instance();
  const auto painting = library ? library->GetLastDataByName(Rock->PrefabId()) : nullptr;
  // Leaves before `DeactivateIcons`, so a painted rock without a painting in the library keeps its
  // current icon.
  if (!painting) return;
  DeactivateIcons();
  Engine::RawImage& icon = IconPainted.Required();
  icon.SetColor(Engine::Color::White());
  icon.SetTexture(Rock->PaintedIcon());
  Show(&icon, true);
  Show(FullyPaintedIndicator.Get(), RockCreateState::CheckCreateDoneFullyPainted(*painting));
  Show(FreePaintIndicator.Get(), !painting->isPBN && TessaryManager::GameMode() == GameMode::PaintByNumbers);
}

void CollectionRockButton::ActivateLockedIcon() {
  DeactivateIcons();
  Show(IconLocked.Get(), true);
  if (LockedRockButtonProgress* progress = LockingProgress.Get())
    progress->SetProgress(Collection ? Collection->GetUnlockingProgress() : 0.0F);
}

}  // namespace Tessary
