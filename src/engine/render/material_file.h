#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/render/material.h"
#include "engine/render/shader_library.h"

namespace Engine {

/// Makes a material from its file form:
///
///   {"shader": "Plonket/RockSurface",
///    "state": {"Blend": "None", "DepthTest": true, "DepthWrite": true, "Cull": "Back"},
///    "properties": {"_Gloss": 0.5, "_Tint": {"color": [1, 1, 1, 1]}, "_Tiling": {"vector": [5, 5, 0, 0]},
///                   "_Count": {"int": 256}, "_GridTex": "textures/grid.png",
///                   "_Grain": {"texture": "textures/grain.png", "filter": "Point", "wrap": "Repeat",
///                              "scale": [2, 2], "offset": [0, 0]}}}
///
/// "shader" is a catalogue name (`ShaderLibrary::Find`). "state" and each of its keys are optional (Blend None,
/// Alpha, Premultiplied or Additive; Cull Off, Back or Front); missing ones keep `RenderState`'s defaults. A plain
/// number is a float; "color" takes 3 or 4 numbers (alpha 1), "vector" 1 to 4 (the rest 0). A string is a texture
/// resource path, loaded through the asset cache with the file's own settings; an object with "texture" may add
/// sampling settings (see `ReadTextureSettings`), and then gets a texture of its own when they differ from the
/// cached one's. A texture that cannot be loaded is logged and left empty. Property names are kept verbatim.
///
/// Throws FormatError "<where>: <field>: ..." for anything else, `where` being the file's name.
std::shared_ptr<Material> ReadMaterial(const nlohmann::json& json, ShaderLibrary& shaders, std::string_view where);

/// Reads a material resource (content/materials/<name>.json) with `ReadMaterial`.
std::shared_ptr<Material> LoadMaterialFile(const std::string& path, ShaderLibrary& shaders);

}  // namespace Engine
