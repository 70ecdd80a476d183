#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Tessary {

/// Gives the image on its object the picture at `Path` when created, so that scene data can name the menu's
/// pictures. A picture that does not load leaves the image as it was.
class MenuSprite : public Engine::ComponentOf<MenuSprite> {
 public:
  static void Describe(Engine::Fields<MenuSprite>& fields);

  /// Resource path of the picture.
  std::string Path;

 protected:
  void Awake() override;
};

}  // namespace Tessary
