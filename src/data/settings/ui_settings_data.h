#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/type_info.h"
#include "engine/tween/ease.h"

namespace Tessary {

/// Collection menu tuning.
struct MainMenuUIData {
  /// The toast shown when a locked rock is tapped, with `LockedIconNotification` as its icon.
  static constexpr std::string_view LockedRockNotification = "Paint all other rocks in this area to unlock";

  /// Vertical parallax of a rock button's content while the menu scrolls, per pixel.
  float ParallaxFactor = 30;
  /// Smallest height of the end placeholder.
  float PlaceholderMinSize = 100;
  /// Seconds of the locked rock button's progress animation.
  float ProgressAnimationTime = 0.5F;
  float FocusOnLoadDelay = 1;
  /// Resource path of the icon of the locked-rock toast.
  std::string LockedIconNotification;

  static void Describe(Engine::RecordFields<MainMenuUIData>& fields);
};

enum class ResetZoomShowType { Disabled = 0, OnlyOnZoomed = 1, Always = 2 };

/// Create area tuning. On the device two switches follow remote keys; the values here serve the editor.
struct CreateAreaUIData {
  static constexpr std::string_view RemoteZoomButtonTypeKey = "ZoomButtonType";
  static constexpr std::string_view RemoteProgressBarTypeKey = "PBN_ProgressBarType";

  bool ShowIndexedColoringProgressBar = true;
  ResetZoomShowType ResetZoomShow = ResetZoomShowType::OnlyOnZoomed;

  static void Describe(Engine::RecordFields<CreateAreaUIData>& fields);

  /// Editor: `ShowIndexedColoringProgressBar`; device: `GetRemoteProgressBarType`.
  bool CheckIndexedColoringProgressBarEnabled() const;
  /// Remote int "PBN_ProgressBarType" (default 1) above 0.
  static bool GetRemoteProgressBarType();
  /// Editor: `ResetZoomShow`; device: `GetRemoteResetZoomType`.
  ResetZoomShowType GetResetZoomShowType() const;
  /// Remote int "ZoomButtonType" (default 2, Always).
  static ResetZoomShowType GetRemoteResetZoomType();
};

/// Paint-by-numbers colour panel tuning.
struct PaintByNumbersUIData {
  /// Easing rate of a button's progress ring: each frame the fill moves by frame time × this, as a linear blend.
  float ButtonProgressMul = 6;
  float ButtonSelectionAnimationTime = 0.2F;
  float ButtonDownscaleTime = 0.3F;
  float ButtonDownscaleStartDelay = 0.1F;
  Engine::Ease ButtonAnimationEase = Engine::Ease::InSine;
  Engine::Vector3 ButtonSelectedOffset{0, 0, 0};
  Engine::Vector3 ButtonSelectedSize{1.1F, 1.1F, 1};

  static void Describe(Engine::RecordFields<PaintByNumbersUIData>& fields);
  std::string EaseText() const { return std::string(Engine::EaseName(ButtonAnimationEase)); }
  void SetEaseText(const std::string& text);
};

/// The unlocking animation of a locked rock.
struct SuggestionsUIData {
  int UnlockingJitterCount = 30;
  float UnlockingJitterDuration = 1;
  float UnlockingJitterRange = 8;

  static void Describe(Engine::RecordFields<SuggestionsUIData>& fields);
};

/// Names of the sounds played at game moments.
struct AudioClipsData {
  std::string OpenedNewRock = "CreateStart";
  std::string OpenedExistingRock = "OpenFromGallery";
  std::string PaintedNewRock = "PlonketDone";
  std::string PaintedExistingRock = "PlonketDone";
  std::string CompletedColorCategory;
  std::string ProgressBarDigits = "ProgressBarDigits";

  static void Describe(Engine::RecordFields<AudioClipsData>& fields);
};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::ResetZoomShowType> {
  static constexpr std::pair<Tessary::ResetZoomShowType, const char*> Table[] = {
      {Tessary::ResetZoomShowType::Disabled, "Disabled"},
      {Tessary::ResetZoomShowType::OnlyOnZoomed, "OnlyOnZoomed"},
      {Tessary::ResetZoomShowType::Always, "Always"}};
};
