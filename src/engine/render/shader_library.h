#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/shader.h"

namespace Engine {

/// Gives the text of a content file by its path below the content folder, "shaders/blit.vert". Throws when the
/// file is missing. Reading files is the caller's business; render only takes text.
using ContentResolver = std::function<std::string(std::string_view path)>;

/// Compiles shaders from content/shaders once each and hands out the shared program.
///
/// shaders/catalogue.json names programs for materials: {"Unlit/CopyTexture": ["blit", "blit_copy"], ...}, each
/// name giving the stems of its vertex and fragment files, and optionally a third entry: a list of names to define,
/// for a variant of the same files.
class ShaderLibrary {
 public:
  explicit ShaderLibrary(ContentResolver resolver);

  /// The program of shaders/<vertex>.vert and shaders/<fragment>.frag, compiled on first use, with each of
  /// `defines` declared (as 1) in both. Throws what the resolver throws, or FormatError from compiling.
  const std::shared_ptr<Shader>& Get(std::string_view vertex, std::string_view fragment,
                                     const std::vector<std::string>& defines = {});

  /// The program the catalogue names `name`, compiled on first use. The catalogue is read on the first call.
  /// Throws ArgumentError naming `name` when the catalogue lacks it, FormatError when the catalogue is malformed,
  /// and what `Get` throws.
  const std::shared_ptr<Shader>& Find(std::string_view name);

  /// Forgets every program and the catalogue; those still held elsewhere live on.
  void Clear() {
    shaders_.clear();
    catalogue_.clear();
    catalogueRead_ = false;
  }

 private:
  ContentResolver resolver_;
  void ReadCatalogue();

  struct Program {
    std::string Vertex, Fragment;
    std::vector<std::string> Defines;
    auto operator<=>(const Program&) const = default;
  };
  std::map<Program, std::shared_ptr<Shader>> shaders_;
  /// Catalogue name to its program.
  std::map<std::string, Program, std::less<>> catalogue_;
  bool catalogueRead_ = false;
};

}  // namespace Engine
