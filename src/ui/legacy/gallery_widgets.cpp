/*
 * Drives three small widgets of the older album from their scene objects. The series icon takes
 * its picture on request through `SetPlonket` and is switched on or off each frame in
 * `LateUpdate`; the level text fills itself through a routine started on enabling; the panel
 * measures itself once. Missing child widgets are skipped rather than treated as errors.
 */
#include "ui/legacy/gallery_widgets.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/catalogue/legacy_elements.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/legacy/game_utils_search.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "ui/shell/ui_sprites.h"

namespace Tessary {
namespace {

/// At least two digits, a minus sign in front of them.
std::string TwoDigits(std::int64_t value) {
  std::string digits = std::to_string(std::llabs(value));
  // Pads only short numbers: 7 gives "07", 123 stays "123", and -3 gives "-03", since the sign is
  // added after padding.
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

void SetShown(Engine::Image* image, bool shown) {
  if (image) image->SetEnabled(shown);
}

}  // namespace

void UnlockedSeriesPlonket::Describe(Engine::Fields<UnlockedSeriesPlonket>& fields) {
  fields.Field("Icon", &UnlockedSeriesPlonket::Icon)
      .Field("Shadow", &UnlockedSeriesPlonket::Shadow)
      .Field("UnlockedSeriesPlonketAnim", &UnlockedSeriesPlonket::UnlockedSeriesPlonketAnim)
      .Operation("SetPlonket", &UnlockedSeriesPlonket::SetPlonket);
}

void UnlockedSeriesPlonket::Awake() {
  if (!Icon) Icon = GameUtils::DeepChild<Engine::Image>(GetTransform(), "Icon");
  if (!Shadow) Shadow = GameUtils::DeepChild<Engine::Image>(GetTransform(), "Shadow");
  if (!UnlockedSeriesPlonketAnim)
    UnlockedSeriesPlonketAnim = GameUtils::DeepChild(GetObject(), "UnlockedSeriesPlonketAnim");
  rt = GetObject().GetComponent<Engine::RectTransform>();
}

void UnlockedSeriesPlonket::SetPlonket(const std::shared_ptr<CreateElementPlonketProto>& element) {
  if (!element) {
    GetObject().SetActive(false);
    return;
  }
  GetObject().SetActive(true);
  const auto picture = UiSprites::Load(element->buttonImage);
  if (Engine::Image* icon = Icon.Get()) icon->SetSprite(picture.value_or(Engine::Sprite{}));
  // Without a picture the icon stays active but gets width 0; a picture 300 wide gives 150 by 100.
  const float width = picture ? picture->Rect.width : 0;
  if (Engine::RectTransform* rect = rt.Get()) rect->SetSizeDelta({width / 2, 100});
}

// `animPrev` starts false, so an animation object already active at the first look also costs one
// hidden frame. The next frame finds no change and shows both images again. A missing animation
// object counts as inactive.
void UnlockedSeriesPlonket::LateUpdate() {
  const Engine::Object* anim = UnlockedSeriesPlonketAnim.Get();
  const bool active = anim && anim->ActiveInHierarchy();
  const bool changed = active != animPrev;
  animPrev = active;
  SetShown(Icon.Get(), !changed);
  SetShown(Shadow.Get(), !changed);
}

void QuestLevelText::OnEnable() { StartRoutine(Fill()); }

Engine::Routine QuestLevelText::Fill() {
  co_await Engine::WaitForNextFrame{};
  // The stored level counts from 0, so 0 shows as "01" and 9 as "10". Holding it in 64 bits keeps
  // the addition from overflowing.
  const std::int64_t level = Kelvorin::SDK::KelvorinPrefs::Get<int>("QuestCurrentLevel", 0);
  if (Engine::Text* text = GetObject().GetComponent<Engine::Text>())
    text->SetToken("CURRENT_LEVEL", TwoDigits(level + 1));
}

// `height` is static, so the panel that woke last sets it for all; a panel without a rectangle
// leaves it unchanged.
void InfoPanel::Awake() {
  if (const auto* rect = GetObject().GetComponent<Engine::RectTransform>())
    height = rect->OffsetMax().y - rect->OffsetMin().y;
}

}  // namespace Tessary
