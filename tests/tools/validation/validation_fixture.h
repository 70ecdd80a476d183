#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/components/scene_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/shader_library.h"
#include "engine/scene/object.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/settings_store.h"
#include "support/gl_test_context.h"
#include "support/scratch_folder.h"

namespace Tessary::Testing {

/// The shipped content and the baked rocks over a GL context, a fresh scene with every component type known, a data
/// folder of its own for painting files and stored settings, and the log lines.
class ValidationTest : public ::testing::Test {
 protected:
  ValidationTest();
  ~ValidationTest() override;

  bool Logged(std::string_view part) const;

  TestSupport::GlTestContext context;
  Engine::ShaderLibrary shaders{[](std::string_view path) { return TestSupport::ReadContent(path); }};
  Engine::Graphics graphics{shaders};
  TestSupport::TestContent content{shaders};
  Engine::SceneRenderer renderer{graphics};
  ScratchFolder folder;
  Platform::FileSystem files;
  Platform::ManualClock clock;
  std::vector<std::string> logLines;

 private:
  std::unique_ptr<Platform::SettingsStore> store_;
};

}  // namespace Tessary::Testing
