#pragma once

#include <utility>

#include "engine/scene/enum_names.h"
#include "foundation/scene/singleton_component.h"

namespace Tessary {

/// The player's answer in the mode popup.
enum class SelectedMode { Cancelled = 0, PaintByNumber = 1, FreePaint = 2 };

/// The popup in which the player picks paint by numbers or free paint for a rock without a painting. It waits while
/// active and is answered once `ModeSelected` has run; every activation starts a new wait.
class SelectModePopup : public Kelvorin::SDK::SingletonComponent<SelectModePopup> {
 public:
  static void Describe(Engine::Fields<SelectModePopup>& fields);

  bool IsModeSelected() const { return isModeSelected; }
  Tessary::SelectedMode SelectedMode() const { return selectedMode; }

  /// Stores the answer, deactivates the popup and marks it answered. The popup's controls call it; `Cancelled`
  /// stands for no choice.
  void ModeSelected(Tessary::SelectedMode mode);

 protected:
  void OnEnable() override { isModeSelected = false; }

 private:
  bool isModeSelected = false;
  Tessary::SelectedMode selectedMode = Tessary::SelectedMode::Cancelled;
};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::SelectedMode> {
  using E = Tessary::SelectedMode;
  static constexpr std::pair<E, const char*> Table[] = {
      {E::Cancelled, "Cancelled"}, {E::PaintByNumber, "PaintByNumber"}, {E::FreePaint, "FreePaint"}};
};
