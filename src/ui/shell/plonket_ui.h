#pragma once

#include "engine/core/color.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace Tessary {

class CaptureViewer;
class UndoRedoPanel;
class FingerPanel;

/// The shared panels of the main interface, registered at start-up.
struct PlonketUI {
  static inline Engine::Handle<Tessary::CaptureViewer> CaptureViewer;
  static inline Engine::Handle<Tessary::UndoRedoPanel> UndoRedoPanel;
  static inline Engine::Handle<Tessary::FingerPanel> FingerPanel;
  /// The full-screen panel that blocks input while the game is busy.
  static inline Engine::Handle<Engine::Object> BusyPanel;
  /// The busy panel's tint as found at start-up.
  static inline Engine::Color BusyPanelColor{0, 0, 0, 0.5F};
  /// From screen pixels to canvas units of the main canvas.
  static inline float canvasScaleFactor = 1;

  /// Shows the busy panel, tinted when `isVisible`, fully transparent otherwise; it blocks input until hidden.
  static void BusyPanelShow(bool isVisible);
  static void BusyPanelHide();
  static bool IsBusy();
};

}  // namespace Tessary
