/*
 * Supplies the content of the home-made ads from the game's own rock collections. Next picks a
 * collection in rotation, and Fill writes its pictures, texts and icons into a view by looking up
 * children by name. Names a view lacks are skipped, so one Fill can serve layouts that carry
 * different parts.
 */
#include "ads/stand_in/ad_showcase.h"

#include <fmt/core.h>

#include "data/rocks/themed_rock_collection.h"
#include "engine/assets/assets.h"
#include "engine/localization/localization.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/binding/entity_utils.h"
#include "ui/shell/ui_sprites.h"

namespace Tessary::AdStandIn::AdShowcase {
namespace {

using Kelvorin::SDK::Utilities::EntityUtils::GetDeepChild;

void SetPicture(Engine::Object& view, const char* name, const std::string& path, Engine::Color tint) {
  auto* image = GetDeepChild<Engine::Image>(view, name);
  if (!image) return;
  // The tint is applied only together with a loaded sprite; if loading fails, the image keeps the
  // look it already had.
  if (const auto sprite = UiSprites::Load(path)) {
    image->SetSprite(*sprite);
    image->SetColor(tint);
  }
}

/// Sets a localised text with one token; the token's value is a name or number, translated as it stands.
void SetText(Engine::Object& view, const char* name, std::string text, const std::string& token = {},
             const std::string& value = {}) {
  auto* label = GetDeepChild<Engine::Text>(view, name);
  if (!label) return;
  label->SetText(std::move(text));
  if (token.empty()) return;
  const Engine::Localization* localization = Engine::Text::CurrentLocalization();
  label->SetToken(token, localization ? localization->Get(value) : value);
}

}  // namespace

std::shared_ptr<ThemedRockCollection> Next() {
  // One counter is shared by all callers and lasts for the run. With three eligible collections,
  // successive calls give the first, second, third and then the first again.
  static std::size_t next = 0;
  const auto catalogue = Engine::Assets::Load<GameRockCollections>(std::string(GameRockCollections::AssetPath));
  if (!catalogue) return nullptr;
  std::vector<std::shared_ptr<ThemedRockCollection>> shown;
  for (const auto& collection : catalogue->Collections())
    if (collection && collection->IsVisibleInMenu && !collection->Rocks().empty()) shown.push_back(collection);
  if (shown.empty()) return nullptr;
  // The list is rebuilt on each call and may change length, so the modulo is taken against its
  // current size to keep the index in range.
  return shown[next++ % shown.size()];
}

void Fill(Engine::Object& view, const ThemedRockCollection* collection) {
  if (!collection) return;
  if (const auto& background = collection->Background) {
    SetPicture(view, "Far", background->FarSprite.Image, background->FarSprite.Color);
    SetPicture(view, "Near", background->NearSprite.Image, background->NearSprite.Color);
  }
  SetText(view, "Title", collection->DisplayName);
  SetText(view, "BannerTitle", "Paint the {collection} rocks", "collection", collection->DisplayName);
  const std::string count = std::to_string(collection->Rocks().size());
  SetText(view, "Tagline", "{count} hand-drawn rocks to paint, number by number", "count", count);
  SetText(view, "BannerTagline", "{count} rocks waiting in Tessary", "count", count);
  int icon = 0;
  for (const auto& rock : collection->Rocks()) {
    if (icon == 3) break;
    // Rocks without an icon use up no slot: if the first of four has none, the other three fill
    // Icon0 to Icon2.
    if (!rock || rock->DefaultIcon().empty()) continue;
    Engine::Object* slot = GetDeepChild(view, fmt::format("Icon{}", icon));
    if (!slot) break;
    // The search starts at the slot, not the view, because the slots share the child name
    // "Picture".
    SetPicture(*slot, "Picture", rock->DefaultIcon(), Engine::Color::White());
    ++icon;
  }
}

}  // namespace Tessary::AdStandIn::AdShowcase
