#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Tessary {

/// Builds the collection menu on its first frame, for the content tool's menu scene: the collection manager
/// initialises it, the menu shows, and the list is placed for a look at one part of it.
class MenuPreview : public Engine::ComponentOf<MenuPreview> {
 public:
  static void Describe(Engine::Fields<MenuPreview>& fields);

  /// Vertical place of the list: 1 shows its top, 0 its end.
  float Position = 1;
  /// A rock id: the list jumps to that rock's panel instead.
  std::string Rock;
  /// Shows the header's category bar, as a remote setting may.
  bool Categories = false;
  /// Rocks shown as painted, finished with every area, in free paint; their own pictures stand for the paintings.
  /// Their completion goes into the stored settings, as a finished painting's would: use a scratch data folder.
  std::vector<std::string> Painted;

 protected:
  void Start() override;
};

}  // namespace Tessary
