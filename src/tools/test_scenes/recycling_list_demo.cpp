/*
 * Fills a recycling list with text rows and scrolls it back and forth. Start hands the list shared
 * strings, which LabelScrollItem casts back to strings when it shows them; Update moves the
 * content and turns at either end.
 */
#include "tools/test_scenes/recycling_list_demo.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Tessary {

void LabelScrollItem::Describe(Engine::Fields<LabelScrollItem>& fields) {
  fields.Field("Label", &LabelScrollItem::Label);
}

void LabelScrollItem::SetData(const std::shared_ptr<void>& data) {
  GetObject().SetActive(true);
  // The cast is unchecked, so the data must point to a std::string, as the rows made in Start do.
  Label->SetText(*std::static_pointer_cast<const std::string>(data));
}

void LabelScrollItem::Hide() { GetObject().SetActive(false); }

void RecyclingListDemo::Describe(Engine::Fields<RecyclingListDemo>& fields) {
  fields.Field("List", &RecyclingListDemo::List)
      .Field("Header", &RecyclingListDemo::Header)
      .Field("Count", &RecyclingListDemo::Count)
      .Field("HeaderAfter", &RecyclingListDemo::HeaderAfter)
      .Field("Speed", &RecyclingListDemo::Speed);
}

void RecyclingListDemo::Start() {
  FastScroller& list = *List;
  for (int i = 0; i < Count; ++i) {
    // The index is zero-based, so 3 puts the header between Row 3 and Row 4.
    if (i == HeaderAfter && Header) list.AddStaticItem(*Header).SetActive(true);
    list.AddDynamicItem(std::make_shared<std::string>(fmt::format("Row {}", i + 1)));
  }
}

void RecyclingListDemo::Update() {
  auto& rect = dynamic_cast<Engine::RectTransform&>(List->GetTransform());
  const auto* view = dynamic_cast<const Engine::RectTransform*>(rect.Parent());
  // The overhang is the scroll range: content of 1000 in a view of 400 gives 600, and shorter
  // content gives 0.
  const float end = std::max(0.0F, rect.Rect().height - (view ? view->Rect().height : 0));
  Engine::Vector2 position = rect.AnchoredPosition();
  position.y += direction_ * Speed * Engine::Time::DeltaTime();
  // Tested before the clamp, which would hide that the end was passed.
  if (position.y > end || position.y < 0) direction_ = -direction_;
  position.y = Engine::Clamp(position.y, 0.0F, end);
  rect.SetAnchoredPosition(position);
}

}  // namespace Tessary
