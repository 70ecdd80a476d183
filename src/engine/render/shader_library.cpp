#include "engine/render/shader_library.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/failure.h"

namespace Engine {
namespace {

constexpr std::string_view kCataloguePath = "shaders/catalogue.json";

}  // namespace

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

const std::shared_ptr<Shader>& ShaderLibrary::Find(std::string_view name) {
  if (!catalogueRead_) ReadCatalogue();
  const auto found = catalogue_.find(name);
  if (found == catalogue_.end())
    throw ArgumentError(fmt::format("no shader of that name in {}: name={}", kCataloguePath, name));
  return Get(found->second.first, found->second.second);
}

void ShaderLibrary::ReadCatalogue() {
  const std::string text = resolver_(kCataloguePath);
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    throw FormatError(fmt::format("{}: not JSON: {}", kCataloguePath, error.what()));
  }
  if (!json.is_object()) throw FormatError(fmt::format("{}: not an object of shader names", kCataloguePath));
  std::map<std::string, std::pair<std::string, std::string>, std::less<>> catalogue;
  for (const auto& [name, stems] : json.items()) {
    if (!stems.is_array() || stems.size() != 2 || !stems[0].is_string() || !stems[1].is_string())
      throw FormatError(fmt::format("{}: {}: not [vertex, fragment]", kCataloguePath, name));
    catalogue.emplace(name, std::make_pair(stems[0].get<std::string>(), stems[1].get<std::string>()));
  }
  catalogue_ = std::move(catalogue);
  catalogueRead_ = true;
}

}  // namespace Engine
