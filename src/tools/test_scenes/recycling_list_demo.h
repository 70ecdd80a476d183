#pragma once

#include <memory>
#include <string>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "ui/legacy/fast_scroller.h"

namespace Engine {
class Text;
}

namespace Tessary {

/// A display row that shows its item's label in its child text "Label". Its items are texts.
class LabelScrollItem : public Engine::ComponentOf<LabelScrollItem>, public IScrollItem {
 public:
  static void Describe(Engine::Fields<LabelScrollItem>& fields);

  Engine::Handle<Engine::Text> Label;

  void SetData(const std::shared_ptr<void>& data) override;
  void Hide() override;
};

/// Fills a recycling list with `Count` numbered rows, a copy of `Header` after the first `HeaderAfter` of them, and
/// scrolls it down and up again at `Speed` units a second.
class RecyclingListDemo : public Engine::ComponentOf<RecyclingListDemo> {
 public:
  static void Describe(Engine::Fields<RecyclingListDemo>& fields);

  Engine::Handle<FastScroller> List;
  Engine::Handle<Engine::Object> Header;
  int Count = 200;
  int HeaderAfter = 3;
  float Speed = 240;

 protected:
  void Start() override;
  void Update() override;

 private:
  float direction_ = 1;
};

}  // namespace Tessary
