/*
 * Turns two stage texts into a linked program and records its uniforms once, so later lookups by
 * name or by builtin need no GL call. Compile builds both stages, links them under fixed attribute
 * locations, then has ReadUniforms fill the name map and the builtin table. GL objects sit in
 * handles from the moment they are made, so a throw at any step frees them.
 */
#include "engine/render/shader.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/failure.h"
#include "engine/render/gl.h"

namespace Engine {
namespace {

// Indexed by BuiltinUniform, so the order must match the enum's. A name missing at the end would
// leave an empty string here without a compile error.
constexpr std::array<std::string_view, static_cast<size_t>(BuiltinUniform::Count)> kBuiltinNames = {
    "u_Model",
    "u_View",
    "u_Projection",
    "u_ModelViewProjection",
    "u_NormalMatrix",
    "u_CameraPosition",
    "u_LightDirection",
    "u_LightColor",
    "u_AmbientColor",
    "u_ReflectionColor",
    "u_ReflectionIntensity",
    "u_BlitRect"};

// Names a vertex shader must use for its inputs; an input of another name gets a location of the
// linker's choosing.
constexpr std::pair<VertexAttribute, const char*> kAttributeNames[] = {{VertexAttribute::Position, "a_Position"},
                                                                       {VertexAttribute::Normal, "a_Normal"},
                                                                       {VertexAttribute::UV, "a_UV"},
                                                                       {VertexAttribute::UV2, "a_UV2"},
                                                                       {VertexAttribute::Color, "a_Color"}};

/// The line that says what went wrong: the first that mentions an error, else the first with any text.
std::string ErrorLine(std::string_view log) {
  // For a log of "2 messages" followed by "ERROR: 0:7: syntax", this keeps "2 messages" as a
  // fallback while the second line is returned.
  std::string_view first;
  while (!log.empty()) {
    const size_t end = log.find('\n');
    std::string_view line = log.substr(0, end);
    // With no line break left, the rest becomes empty, which ends the loop after this line.
    log = end == std::string_view::npos ? std::string_view{} : log.substr(end + 1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\0')) line.remove_suffix(1);
    if (line.empty()) continue;
    if (line.find("error") != std::string_view::npos || line.find("ERROR") != std::string_view::npos) {
      return std::string(line);
    }
    if (first.empty()) first = line;
  }
  return first.empty() ? std::string("no log") : std::string(first);
}

std::string ShaderLog(GLuint shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The reported length counts the terminating NUL, which ErrorLine strips from the last line. At
  // least one byte is allocated even when the driver reports no log.
  std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  return log;
}

std::string ProgramLog(GLuint program) {
  GLint length = 0;
  glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
  glGetProgramInfoLog(program, length, nullptr, log.data());
  return log;
}

GpuHandle CompileStage(GLenum stage, ShaderStageSource source) {
  GpuHandle shader(GpuObjectKind::Shader, glCreateShader(stage));
  if (!shader) throw GeneralError(fmt::format("Shader {}: the driver made no shader object", source.Name));
  // A string_view need not end in NUL, so the length is passed along with the pointer.
  const char* text = source.Text.data();
  const auto length = static_cast<GLint>(source.Text.size());
  glShaderSource(shader.Name(), 1, &text, &length);
  glCompileShader(shader.Name());
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader.Name(), GL_COMPILE_STATUS, &compiled);
  if (compiled != GL_TRUE) {
    throw FormatError(fmt::format("Shader {}: {}", source.Name, ErrorLine(ShaderLog(shader.Name()))));
  }
  return shader;
}

}  // namespace

std::shared_ptr<Shader> Shader::Compile(ShaderStageSource vertex, ShaderStageSource fragment) {
  GpuHandle vertexShader = CompileStage(GL_VERTEX_SHADER, vertex);
  GpuHandle fragmentShader = CompileStage(GL_FRAGMENT_SHADER, fragment);

  // The constructor is private, which std::make_shared can't reach.
  std::shared_ptr<Shader> shader(new Shader());
  shader->name_ = fmt::format("{} + {}", vertex.Name, fragment.Name);
  shader->program_ = GpuHandle(GpuObjectKind::Program, glCreateProgram());
  const GLuint program = shader->program_.Name();
  glAttachShader(program, vertexShader.Name());
  glAttachShader(program, fragmentShader.Name());
  // Locations take effect only at link time, so this must come before glLinkProgram. The enum
  // value is the location, which lets one vertex layout serve every program.
  for (auto [attribute, name] : kAttributeNames) glBindAttribLocation(program, static_cast<GLuint>(attribute), name);
  glLinkProgram(program);
  // A shader object lives on while attached, even after its deletion. Detaching lets the two
  // handles free the stages when this function ends, linked or not.
  glDetachShader(program, vertexShader.Name());
  glDetachShader(program, fragmentShader.Name());
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    throw FormatError(fmt::format("Shader {} does not link: {}", shader->name_, ErrorLine(ProgramLog(program))));
  }
  shader->serial_ = NextGpuSerial();
  shader->ReadUniforms();
  return shader;
}

void Shader::ReadUniforms() {
  const GLuint program = program_.Name();
  GLint count = 0, longest = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  glGetProgramiv(program, GL_ACTIVE_UNIFORM_MAX_LENGTH, &longest);
  // The longest length includes the terminating NUL, so no name is cut short.
  std::vector<char> buffer(static_cast<size_t>(std::max(longest, 1)));
  for (GLint index = 0; index < count; ++index) {
    GLsizei length = 0;
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, static_cast<GLuint>(index), static_cast<GLsizei>(buffer.size()), &length, &size, &type,
                       buffer.data());
    std::string name(buffer.data(), static_cast<size_t>(length));
    const GLint location = glGetUniformLocation(program, name.c_str());
    if (location < 0) continue;  // a member of a uniform block
    const UniformInfo info{.Location = location, .Type = type, .Size = size};
    // GL reports an array once, under its first element. `float u_Weights[4]` arrives as
    // "u_Weights[0]" with size 4: the loop adds "u_Weights[1]" to "u_Weights[3]" with Size 1, then
    // "u_Weights" and "u_Weights[0]" both get the full info with Size 4.
    if (name.ends_with("[0]")) {
      // Every element answers to its own name, so that a material can fill an array one value at a time.
      const std::string base = name.substr(0, name.size() - 3);
      for (GLint element = 1; element < size; ++element) {
        const std::string named = base + "[" + std::to_string(element) + "]";
        // Each location is asked for, since GLSL ES 3.00 doesn't promise that elements have
        // consecutive ones.
        const GLint at = glGetUniformLocation(program, named.c_str());
        if (at >= 0) uniforms_.emplace(named, UniformInfo{.Location = at, .Type = type, .Size = 1});
      }
      uniforms_.emplace(base, info);
    }
    uniforms_.emplace(std::move(name), info);
  }
  // Runs after the map is filled, because UniformLocation reads it. A builtin the program doesn't
  // use gets -1.
  for (size_t index = 0; index < kBuiltinNames.size(); ++index)
    builtins_[index] = UniformLocation(kBuiltinNames[index]);
}

const UniformInfo* Shader::FindUniform(std::string_view name) const {
  // NameHash and equal_to<> are both transparent, so the lookup builds no temporary std::string.
  const auto found = uniforms_.find(name);
  return found == uniforms_.end() ? nullptr : &found->second;
}

int Shader::UniformLocation(std::string_view name) const {
  const UniformInfo* info = FindUniform(name);
  return info ? info->Location : -1;
}

}  // namespace Engine
