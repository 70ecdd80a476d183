/*
 * Fits a game screen of fixed size into the drawable. Either setter recomputes the scale and
 * viewport, which the position conversion then reads.
 */
#include "engine/core/screen.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Screen::SetGameSize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  SetDrawableSize(drawable_.x, drawable_.y);
}

void Screen::SetDrawableSize(int width, int height) {
  drawable_ = {std::max(width, 1), std::max(height, 1)};
  // The smaller ratio fits both axes: 540x960 in a 1080x2400 drawable gives min(2, 2.5) = 2,
  // leaving 240 pixels above and below.
  scale_ = std::min(static_cast<float>(drawable_.x) / width_, static_cast<float>(drawable_.y) / height_);
  const float viewportWidth = std::round(width_ * scale_), viewportHeight = std::round(height_ * scale_);
  viewport_ = {std::floor((drawable_.x - viewportWidth) / 2), std::floor((drawable_.y - viewportHeight) / 2),
               viewportWidth, viewportHeight};
}

Vector2 Screen::FromDrawableTopLeft(Vector2 drawable) {
  const Vector2 fromBottomLeft{drawable.x, static_cast<float>(drawable_.y) - drawable.y};
  return (fromBottomLeft - viewport_.Min()) / scale_;
}

}  // namespace Engine
