#include "engine/render/shader_library.h"

#include <fmt/format.h>

#include "engine/core/failure.h"

namespace Engine {

ShaderLibrary::ShaderLibrary(ContentResolver resolver) : resolver_(std::move(resolver)) {
  if (!resolver_) throw NullError("ShaderLibrary needs a content resolver");
}

const std::shared_ptr<Shader>& ShaderLibrary::Get(std::string_view vertex, std::string_view fragment) {
  auto key = std::make_pair(std::string(vertex), std::string(fragment));
  if (const auto found = shaders_.find(key); found != shaders_.end()) return found->second;
  const std::string vertexPath = fmt::format("shaders/{}.vert", vertex);
  const std::string fragmentPath = fmt::format("shaders/{}.frag", fragment);
  const std::string vertexText = resolver_(vertexPath);
  const std::string fragmentText = resolver_(fragmentPath);
  auto shader = Shader::Compile({.Name = vertexPath, .Text = vertexText}, {.Name = fragmentPath, .Text = fragmentText});
  return shaders_.emplace(std::move(key), std::move(shader)).first->second;
}

}  // namespace Engine
