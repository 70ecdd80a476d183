#pragma once

#include "engine/scene/enum_names.h"

namespace Kelvorin {

/// The feedback kinds the haptics device plays.
enum class HapticPattern {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  RigidImpact = 7,
  SoftImpact = 8,
  None = 9,
};

/// The library-neutral kinds of `HapticFeedback::PlaySimple`.
enum class VibrationType { None = 0, Light = 1, Medium = 2, Heavy = 3 };

namespace VibrationTypeExtensions {

/// None, Light, Medium and Heavy to None, LightImpact, MediumImpact and HeavyImpact; any other value to Warning.
HapticPattern ToHapticType(VibrationType vibration);

}  // namespace VibrationTypeExtensions

/// The device side of haptics. The base is a device without haptics, as this desktop is; the services folder
/// installs its stand-in, which journals each call.
class HapticsDevice {
 public:
  virtual ~HapticsDevice() = default;
  virtual bool IsSupported() const { return false; }
  virtual void Play(HapticPattern /*pattern*/) {}
  /// The initialisation step some platforms need before the first pattern.
  virtual void Initialize() {}

  static HapticsDevice& Current();
  /// Null puts the device without haptics back. The caller keeps `device` alive while installed.
  static void Install(HapticsDevice* device);
};

}  // namespace Kelvorin

namespace Engine {

template <>
struct EnumNames<Kelvorin::HapticPattern> {
  using E = Kelvorin::HapticPattern;
  static constexpr std::pair<E, const char*> Table[] = {
      {E::Selection, "Selection"},     {E::Success, "Success"},
      {E::Warning, "Warning"},         {E::Failure, "Failure"},
      {E::LightImpact, "LightImpact"}, {E::MediumImpact, "MediumImpact"},
      {E::HeavyImpact, "HeavyImpact"}, {E::RigidImpact, "RigidImpact"},
      {E::SoftImpact, "SoftImpact"},   {E::None, "None"}};
};

template <>
struct EnumNames<Kelvorin::VibrationType> {
  using E = Kelvorin::VibrationType;
  static constexpr std::pair<E, const char*> Table[] = {
      {E::None, "None"}, {E::Light, "Light"}, {E::Medium, "Medium"}, {E::Heavy, "Heavy"}};
};

}  // namespace Engine
