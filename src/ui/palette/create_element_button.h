#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Tessary {

class CreateElementPlonketColor;

/// A palette button showing one colour element.
class CreateElementButton : public Engine::ComponentOf<CreateElementButton> {
 public:
  static void Describe(Engine::Fields<CreateElementButton>& fields);

  /// Binds a colour: the child image "Image" is tinted with its first colour, "Image2" with its second.
  void SetPlonketColorData(std::shared_ptr<CreateElementPlonketColor> color);
  const std::shared_ptr<CreateElementPlonketColor>& PlonketColor() const { return color_; }

 private:
  std::shared_ptr<CreateElementPlonketColor> color_;
};

}  // namespace Tessary
