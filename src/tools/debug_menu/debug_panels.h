#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Engine {
class Button;
class Object;
class RawImage;
class RectTransform;
class RenderTexture;
class Text;
}  // namespace Engine

namespace Tessary {

enum class GameState;

/// Switches the stored game mode for the next time the mode is determined. Its text names the mode it switches to
/// through the placeholder {0}; the text with the placeholder is kept, so the name is right after every switch.
class ChangeGameModePanel : public Engine::ComponentOf<ChangeGameModePanel> {
 public:
  static void Describe(Engine::Fields<ChangeGameModePanel>& fields);

  Engine::Handle<Engine::Text> Text;

  /// Stores the other mode under "GameMode" and hides the panel.
  void RequestGameModeChange();

 protected:
  void OnEnable() override;

 private:
  /// The text as authored, with its placeholder; taken the first time the panel is enabled.
  std::string template_;
};

/// One line per fact of the device and its graphics, each time the panel shows.
class DeviceInfoPanel : public Engine::ComponentOf<DeviceInfoPanel> {
 public:
  static void Describe(Engine::Fields<DeviceInfoPanel>& fields);

  Engine::Handle<Engine::Text> InfoText;

 protected:
  void Awake() override;
  void OnEnable() override;
};

/// Shows the textures of the painter on screen, one at a time: the two paint layers, the intermediate layer and the
/// reference image. A render texture is shown also as a copy made by a GPU blit.
class PaintTextureViewPanel : public Engine::ComponentOf<PaintTextureViewPanel> {
 public:
  static void Describe(Engine::Fields<PaintTextureViewPanel>& fields);
  static constexpr const char* ViewNames[] = {"Layer 1", "Layer 2", "Intermediate", "Reference"};

  int CurrentView = 0;
  Engine::Handle<Engine::Button> PreviousView;
  Engine::Handle<Engine::Button> NextView;
  Engine::Handle<Engine::RectTransform> CurrentViewLabel;
  Engine::Handle<Engine::RawImage> ImageView_Raw;
  Engine::Handle<Engine::RawImage> ImageView_Clone;

  /// Moves by `step` views; nothing without a painter or past either end.
  void ChangeView(int step);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  /// The copy shown in the clone view; released when replaced and when the panel goes.
  std::shared_ptr<Engine::RenderTexture> clone_;
};

/// Sizes its targets to the top marker of the screen the game shows, so that testers see where the layout puts it.
class UpdateByStateTop : public Engine::ComponentOf<UpdateByStateTop> {
 public:
  static void Describe(Engine::Fields<UpdateByStateTop>& fields);

  std::vector<Engine::Handle<Engine::RectTransform>> Targets;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void HandleStateChanged(GameState state);
  Engine::Routine ApplyNextFrame(GameState state);

  Engine::Handle<Engine::RectTransform> own_;
  Engine::Handle<Engine::RectTransform> menuTop_, createTop_, playTop_;
  Engine::Handle<Engine::Object> copy_;
};

}  // namespace Tessary
