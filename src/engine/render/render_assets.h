#pragma once

namespace Engine {

class ShaderLibrary;

/// Installs the asset loaders of `Texture` (PNG, see `LoadTextureFile`), `Mesh` (mesh files, see `MeshFile`) and
/// `Material` (see `ReadMaterial`, shaders from `shaders`). `shaders` must outlive the loaders: until
/// `Assets::Reset` or the next install.
void InstallRenderAssetLoaders(ShaderLibrary& shaders);

}  // namespace Engine
