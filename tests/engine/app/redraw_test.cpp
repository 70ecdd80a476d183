#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/app/application.h"
#include "engine/input/input.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/control_components.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_renderer.h"
#include "engine/ui/ui_typesetter.h"

namespace Engine::Testing {
namespace {

constexpr double kFrame = 1.0 / 60;

/// The application's loop over a small screen: a button, a text, a picture, drawn by the interface renderer into the
/// headless window's back buffer, with the real input road from platform events to the button.
class RedrawTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Input::Reset();
    EventSystem::Reset();
    LayoutRebuilder::Reset();
    application.emplace(ApplicationOptions{.Headless = true}, clock);
    renderer.emplace(application->GetGraphics());
    Text::SetTypesetter(&UiTypesetter());
    AttachControls(*application);
    application->AddPass(Application::Phase::Draw, [this] {
      renderer->Render();
      if (!application->GetGraphics().IsSigning()) ++drawn;
    });

    RectTransform& canvas = MakeCanvas().GetRectTransform();
    Image& face = MakeRect("Button", canvas, {200, 100}, {0, 200}).GetObject().AddComponent<Image>();
    face.GetObject().AddComponent<Button>();
    image = &MakeRect("Picture", canvas, {100, 100}, {0, -200}).GetObject().AddComponent<Image>();
    text = &MakeRect("Label", canvas, {400, 80}).GetObject().AddComponent<Text>();
    text->SetText("Still");
    picture = Texture::Create(2, 2, {.Filter = FilterMode::Point});
    picture->SetPixels(std::vector<Color32>(4, {0, 0, 255, 255}));
    picture->Apply();
    MakeRect("Raw", canvas, {60, 60}, {200, -200}).GetObject().AddComponent<RawImage>().SetTexture(picture);
  }
  void TearDown() override {
    UiTest::TearDown();
    TweenSystem::Main().KillAll();
    Input::Reset();
    EventSystem::Reset();
    LayoutRebuilder::Reset();
    Text::SetTypesetter(nullptr);
    picture.reset();
    renderer.reset();
    application.reset();
  }

  /// One frame of the desktop loop; true when it was drawn.
  bool Frame() {
    clock.Advance(kFrame);
    return application->Frame(kFrame, Application::Drawing::IfChanged);
  }
  /// Frames until one is not drawn; false if each of a second's worth was.
  bool Settle() {
    for (int i = 0; i < 60; ++i)
      if (!Frame()) return true;
    return false;
  }
  void Deliver(Platform::Event event) { application->Events().Push(event); }
  /// A pointer event at the centre of the button, which sits 200 units above the screen's centre.
  static Platform::Event AtButton(Platform::EventKind kind) {
    const Platform::PointF point{270, 280};
    return {.Kind = kind,
            .Position = point,
            .DrawablePosition = point,
            .Pressed = kind == Platform::EventKind::PointerDown};
  }
  std::vector<uint8_t> Screen() {
    int width = 0, height = 0;
    return application->ReadScreen(width, height);
  }

  Platform::ManualClock clock;
  std::optional<Application> application;
  std::optional<UiRenderer> renderer;
  Image* image = nullptr;
  Text* text = nullptr;
  std::shared_ptr<Texture> picture;
  int drawn = 0;
};

TEST_F(RedrawTest, AStillScreenIsDrawnOnceAndItsPictureStays) {
  EXPECT_TRUE(Frame());
  const auto first = Screen();
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Frame()) << "frame " << i + 2;
  EXPECT_EQ(drawn, 1) << "frames that were not drawn still reached the GPU";
  // The back buffer still holds the frame drawn last, which is the frame of now.
  EXPECT_EQ(Screen(), first);
  application->Draw();
  EXPECT_EQ(Screen(), first);
}

TEST_F(RedrawTest, EachKindOfChangeDrawsTheNextFrame) {
  const struct {
    const char* name;
    std::function<void()> change;
    /// Frames after the change that must all be drawn.
    int moving;
  } cases[] = {
      {"a finger down on the button", [&] { Deliver(AtButton(Platform::EventKind::PointerDown)); }, 1},
      {"the finger lifted", [&] { Deliver(AtButton(Platform::EventKind::PointerUp)); }, 1},
      {"a running tween",
       [&] {
         TweenSystem::Main().To([&] { return image->Color().a; },
                                [&](float alpha) { image->SetColor({1, 1, 1, alpha}); }, 0.5F, 0.5F);
       },
       20},
      {"a changed text", [&] { text->SetText("Moving"); }, 1},
      {"a texture written",
       [&] {
         picture->SetPixel(1, 1, Color32{255, 0, 0, 255});
         picture->Apply();
       },
       1},
      {"a new window size",
       [&] { Deliver({.Kind = Platform::EventKind::Resized, .Size = {540, 960}, .DrawableSize = {540, 960}}); }, 1},
      {"an uncovered window", [&] { Deliver({.Kind = Platform::EventKind::Exposed}); }, 1},
  };
  ASSERT_TRUE(Settle());
  for (const auto& c : cases) {
    c.change();
    for (int i = 0; i < c.moving; ++i) ASSERT_TRUE(Frame()) << c.name << ", frame " << i + 1 << " after it";
    EXPECT_TRUE(Settle()) << c.name << ": the screen never comes to rest";
  }
}

}  // namespace
}  // namespace Engine::Testing
