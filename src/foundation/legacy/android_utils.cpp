#include "foundation/legacy/android_utils.h"

bool AndroidUtils::HasNotch(std::int32_t realWidth, std::int32_t realHeight, std::int32_t screenWidth,
                            std::int32_t screenHeight) {
  const bool upright = realWidth == screenWidth && realHeight == screenHeight;
  const bool turned = realWidth == screenHeight && realHeight == screenWidth;
  return !upright && !turned;
}

const AndroidUtils::DisplayMetrics& AndroidUtils::Metrics() {
  // Only a phone's system reports these; on the desktop they stay at their zero values.
  static const DisplayMetrics metrics;
  return metrics;
}
