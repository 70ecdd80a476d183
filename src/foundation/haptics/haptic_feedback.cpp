/*
 * Decides whether a vibration may play and passes it to the installed haptics device, or to a
 * built-in one that does nothing. Requests are logged first and then checked against availability
 * and the stored user choice; simple feedback also passes a time limit and a mapping to a device
 * pattern.
 */
#include "foundation/haptics/haptic_feedback.h"

#include "engine/time/time.h"
#include "foundation/core/text.h"
#include "foundation/hooks/app_hooks.h"
#include "foundation/hooks/device_services.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/log.h"

namespace Kelvorin {

namespace {

HapticsDevice* installed = nullptr;

}  // namespace

HapticPattern VibrationTypeExtensions::ToHapticType(VibrationType vibration) {
  switch (vibration) {
    case VibrationType::None: return HapticPattern::None;
    case VibrationType::Light: return HapticPattern::LightImpact;
    case VibrationType::Medium: return HapticPattern::MediumImpact;
    case VibrationType::Heavy: return HapticPattern::HeavyImpact;
  }
  // Reached by a value cast from outside the enumeration.
  return HapticPattern::Warning;
}

HapticsDevice& HapticsDevice::Current() {
  // Created on the first call and kept for the program's life, so the returned reference stays
  // valid with nothing installed.
  static HapticsDevice none;
  return installed ? *installed : none;
}

void HapticsDevice::Install(HapticsDevice* device) { installed = device; }

bool HapticFeedback::IsDeviceHapticsSupported() { return HapticsDevice::Current().IsSupported(); }

bool HapticFeedback::CheckVibrationsAreAvailable() {
  // Skips both the device and the remote switch; the user's stored choice still applies in
  // IsVibrationActive.
  if (EditorMode::IsInsideEditor()) return true;
  return IsDeviceHapticsSupported() && AppHooks::RemoteBoolOr("Vibrations", true);
}

bool HapticFeedback::IsVibrationActive() {
  return IsVibrationAvailable() && SDK::KelvorinPrefs::Get<bool>(VibrationToggleKey, true);
}

void HapticFeedback::SetVibrationActive(bool active) { SDK::KelvorinPrefs::Set(VibrationToggleKey, active); }

void HapticFeedback::PlayPattern(HapticPattern pattern) {
  Platform::Log::Info(Format("HapticFeedback: playing pattern: {0}", pattern));
  if (IsVibrationActive()) HapticsDevice::Current().Play(pattern);
}

bool HapticFeedback::PlaySimple(VibrationType vibration) {
  Platform::Log::Info(Format("HapticFeedback: playing simple: {0}", vibration));
  if (!IsVibrationActive()) return false;
  const auto now = static_cast<float>(Engine::Time::GameTime());
  // After a play at 10.0 s, a call at 10.3 s is refused and leaves the stored time alone, so one
  // at 10.5 s plays.
  if (now - _lastVibrationTime < 0.5F) return false;
  const HapticPattern pattern = VibrationTypeExtensions::ToHapticType(vibration);
  // Comes before the time is stored, so a request for None doesn't hold back the next real
  // feedback.
  if (pattern == HapticPattern::None) return false;
  _lastVibrationTime = now;
  HapticsDevice::Current().Play(pattern);
  return true;
}

void HapticFeedback::Initialize() {
  Platform::Log::Info("Initializing haptic feedback plugins");
  HapticsDevice::Current().Initialize();
}

}  // namespace Kelvorin
