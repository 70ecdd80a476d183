#pragma once

#include "engine/render/shader.h"

namespace Engine::UiShaders {

/// Canvas vertices (a_Position in the root canvas's units, a_UV, a_Color) with u_ModelViewProjection; passes the
/// canvas position on for clipping.
ShaderStageSource Vertex();
/// texture(u_MainTex) * vertex colour, cut to u_ClipRect (canvas units: min x, min y, max x, max y).
ShaderStageSource ImageFragment();
/// The vertex colour with alpha times the red channel of u_MainTex, a glyph coverage page; clipped the same way.
ShaderStageSource TextFragment();

}  // namespace Engine::UiShaders
