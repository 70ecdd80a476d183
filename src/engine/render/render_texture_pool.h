#pragma once

#include <memory>
#include <vector>

#include "engine/render/render_texture.h"

namespace Engine {

/// Render textures lent out for a few draws. Contents of a temporary are undefined when it is handed out.
class RenderTexturePool {
 public:
  /// A free temporary of exactly this description, or a new one. Its sampling is reset to the description's.
  std::shared_ptr<RenderTexture> Get(const RenderTextureDescriptor& descriptor);
  /// Hands a temporary back. Throws ArgumentError for one this pool didn't lend, InvalidOperationError when it is
  /// already back.
  void Release(const std::shared_ptr<RenderTexture>& texture);
  /// Frees the GPU memory of every temporary that is back in the pool.
  void FreeIdle();

  int LentCount() const;
  int IdleCount() const;

 private:
  struct Entry {
    std::shared_ptr<RenderTexture> Texture;
    bool Lent = false;
  };
  std::vector<Entry> entries_;
};

}  // namespace Engine
