/*
 * Maps the UI settings structs to named fields and picks between local and remote values for two
 * create-area switches. Each `Describe` pairs a text name with a member pointer, so the name in
 * the data stays the same when only the C++ member is renamed. The two switch getters read the
 * struct's own value inside the editor and ask `DataHooks` for a remote int elsewhere. The button
 * ease is the one value that passes through text conversion, and it can be rejected.
 */
#include "data/settings/ui_settings_data.h"

#include "data/data_hooks.h"
#include "foundation/hooks/device_services.h"

namespace Tessary {

void MainMenuUIData::Describe(Engine::RecordFields<MainMenuUIData>& fields) {
  fields.Field("ParallaxFactor", &MainMenuUIData::ParallaxFactor)
      .Field("PlaceholderMinSize", &MainMenuUIData::PlaceholderMinSize)
      .Field("ProgressAnimationTime", &MainMenuUIData::ProgressAnimationTime)
      .Field("FocusOnLoadDelay", &MainMenuUIData::FocusOnLoadDelay)
      .Field("LockedIconNotification", &MainMenuUIData::LockedIconNotification);
}

void CreateAreaUIData::Describe(Engine::RecordFields<CreateAreaUIData>& fields) {
  fields.Field("ShowIndexedColoringProgressBar", &CreateAreaUIData::ShowIndexedColoringProgressBar)
      .Field("ResetZoomShow", &CreateAreaUIData::ResetZoomShow);
}

bool CreateAreaUIData::CheckIndexedColoringProgressBarEnabled() const {
  // The remote value is asked for only outside the editor, so a change to the field has no effect
  // on the device.
  return Kelvorin::EditorMode::IsInsideEditor() ? ShowIndexedColoringProgressBar : GetRemoteProgressBarType();
}

// With the key at 0 or below the bar is off; 1 and above turn it on, as does the fallback of 1.
bool CreateAreaUIData::GetRemoteProgressBarType() { return DataHooks::RemoteIntOr(RemoteProgressBarTypeKey, 1) > 0; }

ResetZoomShowType CreateAreaUIData::GetResetZoomShowType() const {
  return Kelvorin::EditorMode::IsInsideEditor() ? ResetZoomShow : GetRemoteResetZoomType();
}

ResetZoomShowType CreateAreaUIData::GetRemoteResetZoomType() {
  // The int is cast as it stands: 0 gives `Disabled`, 1 `OnlyOnZoomed` and 2 `Always`, so the
  // enum's numbers must keep matching the remote values.
  return static_cast<ResetZoomShowType>(DataHooks::RemoteIntOr(RemoteZoomButtonTypeKey, 2));
}

void PaintByNumbersUIData::Describe(Engine::RecordFields<PaintByNumbersUIData>& fields) {
  fields.Field("ButtonProgressMul", &PaintByNumbersUIData::ButtonProgressMul)
      .Field("ButtonSelectionAnimationTime", &PaintByNumbersUIData::ButtonSelectionAnimationTime)
      .Field("ButtonDownscaleTime", &PaintByNumbersUIData::ButtonDownscaleTime)
      .Field("ButtonDownscaleStartDelay", &PaintByNumbersUIData::ButtonDownscaleStartDelay)
      .Property<std::string>("ButtonAnimationEase", &PaintByNumbersUIData::EaseText, &PaintByNumbersUIData::SetEaseText)
      .Field("ButtonSelectedOffset", &PaintByNumbersUIData::ButtonSelectedOffset)
      .Field("ButtonSelectedSize", &PaintByNumbersUIData::ButtonSelectedSize);
}

void PaintByNumbersUIData::SetEaseText(const std::string& text) {
  const auto ease = Engine::ParseEase(text);
  // Throwing before the assignment leaves the previous ease in place when the text is unknown.
  if (!ease) throw Engine::FormatError("ButtonAnimationEase: no ease named " + text);
  ButtonAnimationEase = *ease;
}

void SuggestionsUIData::Describe(Engine::RecordFields<SuggestionsUIData>& fields) {
  fields.Field("UnlockingJitterCount", &SuggestionsUIData::UnlockingJitterCount)
      .Field("UnlockingJitterDuration", &SuggestionsUIData::UnlockingJitterDuration)
      .Field("UnlockingJitterRange", &SuggestionsUIData::UnlockingJitterRange);
}

void AudioClipsData::Describe(Engine::RecordFields<AudioClipsData>& fields) {
  fields.Field("OpenedNewRock", &AudioClipsData::OpenedNewRock)
      .Field("OpenedExistingRock", &AudioClipsData::OpenedExistingRock)
      .Field("PaintedNewRock", &AudioClipsData::PaintedNewRock)
      .Field("PaintedExistingRock", &AudioClipsData::PaintedExistingRock)
      .Field("CompletedColorCategory", &AudioClipsData::CompletedColorCategory)
      .Field("ProgressBarDigits", &AudioClipsData::ProgressBarDigits);
}

}  // namespace Tessary
