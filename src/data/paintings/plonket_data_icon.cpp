/*
 * Loads, renders and stores the small picture of a painting, held in icon_ and filed under
 * GetIconPath. Loading and storing need a valid uuid. Their file and picture failures are logged
 * rather than passed on, so a painting can be listed or saved without its icon.
 */
#include "data/data_hooks.h"
#include "data/paintings/plonket_data.h"
#include "data/storage/persistent_data.h"
#include "engine/render/texture.h"
#include "foundation/core/text.h"
#include "foundation/logging/object_logging.h"
#include "platform/file_system.h"
#include "platform/image_codec.h"
#include "platform/log.h"

namespace Tessary {
namespace {

/// The texture's CPU copy as a picture with rows from the top.
Platform::Image ImageOf(const Engine::Texture& texture) {
  if (!texture.HasPixels()) throw Engine::InvalidOperationError("the icon texture has no pixels to encode");
  return {texture.Width(), texture.Height(), texture.GetImageBytes()};
}

}  // namespace

std::shared_ptr<Engine::Texture> PlonketData::Icon() {
  LoadIcon();
  return icon_;
}

void PlonketData::LoadIcon() {
  // An icon already held is not read again. After a failure icon_ is null, so the next call goes
  // back to the file.
  if (isPremade || icon_) return;
  try {
    if (!IsValidUuid(uuid)) throw Engine::GeneralError("no identity");
    const Platform::IoResult<std::string> bytes = GetPersistentDataFileInfo::Files().ReadFile(GetIconPath());
    if (!bytes) throw Engine::GeneralError(bytes.Status.Describe());
    // The name says ".jpg"; the bytes are a PNG, and any picture the decoder knows is taken.
    const Platform::Image image = Platform::DecodeImage(bytes.Value);
    if (image.Empty()) throw Engine::GeneralError("the icon file holds no picture");
    icon_ = Engine::Texture::FromImage(image.Width, image.Height, image.Pixels);
    // Menus only draw it.
    icon_->ReleasePixels();
  } catch (const std::exception& error) {
    icon_ = nullptr;
    Platform::Log::Warning("Cant load icon file: " + uuid + " (" + error.what() + ")");
  }
}

void PlonketData::SaveIcon() {
  // Thrown outside the try block, so unlike the failures below it reaches the caller.
  if (isPremade || isGuide || isPreview)
    throw Engine::NotImplementedError("premade, guide & preview modes are not currently supported!");
  Kelvorin::Extended::Common::Extensions::LogMessage(*this, "SavingIcon: icon exists? {0}, path={1}", icon_ != nullptr,
                                                     GetIconPath().string());
  try {
    if (Kelvorin::TrimWhitespace(uuid).empty()) throw Engine::GeneralError("failed to save icon: uuid is null");
    if (!IsValidUuid(uuid)) throw Engine::GeneralError("failed to save icon: uuid is not an identity");
    // A fresh render is needed because an icon from LoadIcon has released its pixels and ImageOf
    // would throw. With no render hook installed, icon_ keeps what it held.
    RenderIcon();
    if (!icon_) throw Engine::GeneralError("no icon was rendered");
    const std::string png = Platform::EncodePng(ImageOf(*icon_));
    if (png.empty()) throw Engine::GeneralError("the icon could not be encoded");
    // A failed write is only logged, which lets Save go on to write the painting itself.
    if (const Platform::IoStatus written = GetPersistentDataFileInfo::Files().WriteFileDurably(GetIconPath(), png);
        !written)
      throw Engine::GeneralError(written.Describe());
  } catch (const std::exception& error) {
    Platform::Log::Warning("failed to save icon: path=" + GetIconPath().string() + "\n" + error.what());
  }
}

void PlonketData::RenderIcon() {
  if (const auto& render = DataHooks::Installed().RenderRockIcon) icon_ = render();
}

}  // namespace Tessary
