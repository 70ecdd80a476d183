#pragma once

// Private to src/engine/render: the one place that includes the GL headers.
#include <GLES3/gl3.h>

#include <string_view>

namespace Engine::Gl {

/// The texture unit that uploads and parameter changes bind to. Draws never sample from it.
inline constexpr GLenum kUploadUnit = GL_TEXTURE15;

/// Throws GeneralError naming `what` and the GL error code when one is pending. Costs a driver round trip.
void ThrowOnError(std::string_view what);

GLuint MakeTexture();
GLuint MakeBuffer();
GLuint MakeFramebuffer();
GLuint MakeRenderbuffer();
GLuint MakeVertexArray();

}  // namespace Engine::Gl
