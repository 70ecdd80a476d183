/*
 * Registers with Assets how a path becomes a texture, a mesh or a material. Mesh text is read
 * through Assets, decoded and then converted to a Mesh, while the other two hand the path to their
 * own load function.
 */
#include "engine/render/render_assets.h"

#include "engine/assets/assets.h"
#include "engine/render/material_file.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_file.h"
#include "engine/render/texture_file.h"

namespace Engine {

void InstallRenderAssetLoaders(ShaderLibrary& shaders) {
  Assets::SetLoader<Texture>([](const std::string& path) { return LoadTextureFile(path); });
  Assets::SetLoader<Mesh>(
      [](const std::string& path) { return MeshFile::Decode(Assets::ReadText(path), path).ToMesh(); });
  Assets::SetLoader<Material>([&shaders](const std::string& path) { return LoadMaterialFile(path, shaders); });
}

}  // namespace Engine
