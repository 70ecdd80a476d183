#pragma once

#include "engine/ui/sprite.h"

namespace Engine {
class Image;
}

namespace Tessary {

struct BackgroundSprite;

namespace ImageExtensions {

/// Gives the image `sprite`, enables it and activates its object.
void Activate(Engine::Image& image, const Engine::Sprite& sprite);
/// The same with a background layer's picture, read by resource path; an image whose picture does not load shows
/// as a solid block of its colour.
void Activate(Engine::Image& image, const BackgroundSprite& picture);

}  // namespace ImageExtensions
}  // namespace Tessary
