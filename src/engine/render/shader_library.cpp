/*
 * Maps shader names to compiled programs in two steps: Find turns a catalogue name into file stems
 * and defines, and Get turns those into a program, compiling on a miss. Both caches fill on demand
 * and change only after the work has succeeded, so a call that throws can simply be made again
 * once the content is mended.
 */
#include "engine/render/shader_library.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include "engine/core/failure.h"

namespace Engine {
namespace {

constexpr std::string_view kCataloguePath = "shaders/catalogue.json";

/// The text with `defines` declared after its first line (the #version), numbered on as if they were not there.
std::string WithDefines(const std::string& text, const std::vector<std::string>& defines) {
  if (defines.empty()) return text;
  const std::size_t firstLine = text.find('\n');
  if (firstLine == std::string::npos) return text;
  // GLSL ES requires #version on the first line, so the defines can't go above it.
  std::string declared = text.substr(0, firstLine + 1);
  for (const std::string& define : defines) declared += fmt::format("#define {} 1\n", define);
  declared += "#line 2\n";
  declared += text.substr(firstLine + 1);
  return declared;
}

}  // namespace

ShaderLibrary::ShaderLibrary(ContentResolver resolver) : resolver_(std::move(resolver)) {
  // An empty std::function would otherwise fail only at the first shader request, far from the
  // cause.
  if (!resolver_) throw NullError("ShaderLibrary needs a content resolver");
}

const std::shared_ptr<Shader>& ShaderLibrary::Get(std::string_view vertex, std::string_view fragment,
                                                  const std::vector<std::string>& defines) {
  // The defines compare in order, so {A, B} and {B, A} are separate entries and compile twice.
  Program key{std::string(vertex), std::string(fragment), defines};
  if (const auto found = shaders_.find(key); found != shaders_.end()) return found->second;
  const std::string vertexPath = fmt::format("shaders/{}.vert", vertex);
  const std::string fragmentPath = fmt::format("shaders/{}.frag", fragment);
  const std::string vertexText = WithDefines(resolver_(vertexPath), defines);
  const std::string fragmentText = WithDefines(resolver_(fragmentPath), defines);
  // Tells variants of the same files apart in error messages. Only the fragment name carries it,
  // as in "shaders/blit_copy.frag (A, B)", and the program's name takes it from there.
  const std::string suffix = defines.empty() ? "" : fmt::format(" ({})", fmt::join(defines, ", "));
  auto shader =
      Shader::Compile({.Name = vertexPath, .Text = vertexText}, {.Name = fragmentPath + suffix, .Text = fragmentText});
  // Map nodes don't move, so the returned reference stays valid as other shaders are added, until
  // Clear.
  return shaders_.emplace(std::move(key), std::move(shader)).first->second;
}

const std::shared_ptr<Shader>& ShaderLibrary::Find(std::string_view name) {
  if (!catalogueRead_) ReadCatalogue();
  const auto found = catalogue_.find(name);
  if (found == catalogue_.end())
    throw ArgumentError(fmt::format("no shader of that name in {}: name={}", kCataloguePath, name));
  return Get(found->second.Vertex, found->second.Fragment, found->second.Defines);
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
  // Filled aside and moved in at the end: a malformed entry throws with catalogue_ and
  // catalogueRead_ untouched, so the next Find reads the file afresh.
  std::map<std::string, Program, std::less<>> catalogue;
  for (const auto& [name, stems] : json.items()) {
    // The size is checked before stems[0] and stems[1] are touched; && stops at the first failure.
    const bool named =
        stems.is_array() && (stems.size() == 2 || stems.size() == 3) && stems[0].is_string() && stems[1].is_string();
    if (!named)
      throw FormatError(
          fmt::format("{}: {}: not [vertex, fragment] or [vertex, fragment, [defines]]", kCataloguePath, name));
    Program program{stems[0].get<std::string>(), stems[1].get<std::string>(), {}};
    if (stems.size() == 3) {
      const auto& defines = stems[2];
      const bool listed = defines.is_array() && std::ranges::all_of(defines, [](const auto& define) {
                            // An empty name would turn into a #define with no macro to declare.
                            return define.is_string() && !define.template get<std::string>().empty();
                          });
      if (!listed) throw FormatError(fmt::format("{}: {}: the defines are not a list of names", kCataloguePath, name));
      for (const auto& define : defines) program.Defines.push_back(define.template get<std::string>());
    }
    catalogue.emplace(name, std::move(program));
  }
  catalogue_ = std::move(catalogue);
  catalogueRead_ = true;
}

}  // namespace Engine
