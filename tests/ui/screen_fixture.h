#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "engine/animation/animator.h"
#include "engine/app/scene_step.h"
#include "engine/assets/assets.h"
#include "engine/core/screen.h"
#include "engine/routines/routine_runner.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_screen.h"
#include "platform/log.h"
#include "support/source_tree.h"
#include "tools/registry/every_component.h"
#include "ui/layout/safe_area_resizers.h"
#include "ui/notifications/store_page.h"
#include "ui/shell/modal_panel.h"

namespace Tessary::Testing {

/// A fresh scene with a 540x960 screen, whose frames step the animators where the loop does, and whose statics of
/// the screens are put back after each test.
class ScreenTest : public Engine::Testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    SetScreen(540, 960);
    Platform::Log::SetSink([this](Platform::Log::Level level, std::string_view line) {
      if (level != Platform::Log::Level::Info) logged.push_back(std::string(line));
    });
  }
  void TearDown() override {
    Platform::Log::SetSink({});
    Engine::SafeArea::Reset();
    AdManager::Reset();
    ResizeBySafeAreaBottom::DEBUG = false;
    ResizeBySafeAreaTop::DEBUG = false;
    StorePage::Opener = {};
    ModalPanel::OnEnableAction.RemoveAllListeners();
    ModalPanel::OnDisableAction.RemoveAllListeners();
    UiTest::TearDown();
  }

  /// The game screen and the interface's screen, in pixels.
  static void SetScreen(int width, int height) {
    Engine::Screen::SetGameSize(width, height);
    Engine::UiScreen::Set({static_cast<float>(width), static_cast<float>(height)});
  }

  static void Frame(double seconds = 1.0 / 64) { Engine::StepScene(seconds); }
  /// Frames of 1/64 s, a step that adds up without rounding, until `seconds` have passed.
  static void Advance(double seconds) {
    for (double passed = 0; passed < seconds - 1e-9; passed += 1.0 / 64) Frame();
  }

  /// Every component type that the shipped scenes and templates may name, with the shipped content as the assets'
  /// root.
  static void UseShippedContent() {
    RegisterEveryComponent(Engine::TypeRegistry::Instance());
    Engine::Assets::SetRoot(SourceTree() / "content");
  }

  /// A root canvas with a scaler of reference 540x960 that matches the width.
  static Engine::Canvas& MakeScaledCanvas(const std::string& name = "Canvas") {
    Engine::Canvas& canvas = MakeCanvas(name);
    canvas.GetObject().AddComponent<Engine::CanvasScaler>().SetReferenceResolution({540, 960});
    return canvas;
  }

  /// An object with a rectangle under `parent`, inactive when asked.
  static Engine::Object& Node(const std::string& name, Engine::Transform& parent, bool active = true) {
    Engine::Object& node = MakeRect(name, parent).GetObject();
    node.SetActive(active);
    return node;
  }

  /// Warnings and errors written while the test ran.
  std::vector<std::string> logged;
};

}  // namespace Tessary::Testing
