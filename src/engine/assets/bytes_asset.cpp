/*
 * Wraps the unchanged contents of a content file, read through Assets, in a new asset.
 */
#include "engine/assets/bytes_asset.h"

#include "engine/assets/assets.h"

namespace Engine {

std::shared_ptr<BytesAsset> BytesAsset::LoadAsset(const std::string& path) {
  auto asset = std::make_shared<BytesAsset>();
  asset->Bytes = Assets::ReadText(path);
  return asset;
}

}  // namespace Engine
