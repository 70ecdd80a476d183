#pragma once

// A rock's area image, read from the rock's object, for the content tools: the decoded image and a copy of it
// without the texels that belong to no area.

#include <memory>
#include <string>

namespace Engine {
class Object;
class RenderTexture;
class Texture;
}  // namespace Engine

namespace Tessary {

struct RockImagePair {
  /// The decoded area image, unfiltered.
  std::shared_ptr<Engine::Texture> SourceImage;
  /// The same image with every texel of red 0 fully transparent.
  std::shared_ptr<Engine::RenderTexture> ImageNoBlack;
};

struct FindColorBytes {
  /// The encoded area image of the object's colour byte provider. Throws `NullError` "expected object of
  /// IColorByteProvider but entry was null" when the object has none.
  static const std::string& Perform(const Engine::Object& object);
  static const std::string& GetColorBytes(const Engine::Object& object) { return Perform(object); }
};

struct GenerateRockImage {
  /// The object's area image decoded. Throws `FormatError` when its bytes hold no picture, and what
  /// `FindColorBytes` throws. Needs a current GL context.
  static std::shared_ptr<Engine::Texture> Perform(const Engine::Object& object);
  static std::shared_ptr<Engine::Texture> GetRockImage(const Engine::Object& object) { return Perform(object); }
};

struct GenerateRockImagePair {
  /// The decoded image and its copy without black. Needs the scene renderer's graphics.
  static RockImagePair Perform(const Engine::Object& object);
  static RockImagePair GetRockImagePair(const Engine::Object& object) { return Perform(object); }
  /// A new render texture of the image's size, RGBA8 without depth, into which the image is blitted through
  /// "Unlit/RemoveBlack".
  static std::shared_ptr<Engine::RenderTexture> GenerateImageWithoutBlack(const Engine::Texture& image);
};

}  // namespace Tessary
