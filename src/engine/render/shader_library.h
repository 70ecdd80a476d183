#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/shader.h"

namespace Engine {

/// Gives the text of a content file by its path below the content folder, "shaders/blit.vert". Throws when the
/// file is missing. Reading files is the caller's business; render only takes text.
using ContentResolver = std::function<std::string(std::string_view path)>;

/// Compiles shaders from content/shaders once each and hands out the shared program.
class ShaderLibrary {
 public:
  explicit ShaderLibrary(ContentResolver resolver);

  /// The program of shaders/<vertex>.vert and shaders/<fragment>.frag, compiled on first use.
  /// Throws what the resolver throws, or FormatError from compiling.
  const std::shared_ptr<Shader>& Get(std::string_view vertex, std::string_view fragment);

  /// Forgets every program; those still held elsewhere live on.
  void Clear() { shaders_.clear(); }

 private:
  ContentResolver resolver_;
  std::map<std::pair<std::string, std::string>, std::shared_ptr<Shader>, std::less<>> shaders_;
};

}  // namespace Engine
