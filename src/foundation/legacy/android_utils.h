#pragma once

#include <cstdint>

/// The phone's display metrics, read once from the system. This build has no such system to ask, so every
/// property keeps 0 and `IsNotch` false.
class AndroidUtils {
 public:
  static float Density() { return Metrics().density; }
  static std::int32_t DensityDPI() { return Metrics().densityDpi; }
  static std::int32_t HeightPixels() { return Metrics().heightPixels; }
  static std::int32_t WidthPixels() { return Metrics().widthPixels; }
  static float ScaledDensity() { return Metrics().scaledDensity; }
  static float XDPI() { return Metrics().xdpi; }
  static float YDPI() { return Metrics().ydpi; }
  /// The whole display, cut-outs and system bars included.
  static std::int32_t RealWidth() { return Metrics().realWidth; }
  static std::int32_t RealHeight() { return Metrics().realHeight; }
  static bool IsNotch() { return Metrics().isNotch; }

  /// A display has a notch when its real size is the screen's size in neither orientation.
  static bool HasNotch(std::int32_t realWidth, std::int32_t realHeight, std::int32_t screenWidth,
                       std::int32_t screenHeight);

 private:
  struct DisplayMetrics {
    float density = 0;
    std::int32_t densityDpi = 0;
    std::int32_t heightPixels = 0;
    std::int32_t widthPixels = 0;
    float scaledDensity = 0;
    float xdpi = 0;
    float ydpi = 0;
    std::int32_t realWidth = 0;
    std::int32_t realHeight = 0;
    bool isNotch = false;
  };
  static const DisplayMetrics& Metrics();
};
