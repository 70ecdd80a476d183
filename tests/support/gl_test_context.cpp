/*
 * Creates an off-screen OpenGL ES 3 context through EGL and points the engine's asset system at
 * the test content. The context constructor opens a display, picks a config, then creates a
 * context and a pbuffer surface and makes both current; a step that fails throws with the EGL
 * error code. The content guard needs a shader library, so the usual order is context, library,
 * guard, and destruction runs the other way round while the context is still current.
 */
#include "support/gl_test_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/render/render_assets.h"

namespace TestSupport {
namespace {

// eglGetError reports the thread's latest EGL call and clears it, so call this straight after the
// call that failed. A call that succeeded but found nothing, such as a config search without a
// match, shows 0x3000, which is EGL_SUCCESS.
[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("GL test context: {} (EGL error 0x{:04x})", what, eglGetError()));
}

/// Mesa's surfaceless platform needs no display server; the default display is the fallback elsewhere.
/// Initialising an initialised display does nothing, so every context shares one.
EGLDisplay OpenDisplay() {
  // Without a display this asks for the client extensions; an EGL that lacks such a query returns
  // null, hence the check below.
  const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (extensions && std::string_view(extensions).find("EGL_MESA_platform_surfaceless") != std::string_view::npos) {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay) {
      EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
      // A failure here isn't final: control falls through to the default display.
      if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    }
  }
  EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) Fail("no EGL display");
  return display;
}

}  // namespace

GlTestContext::GlTestContext(int backBufferWidth, int backBufferHeight)
    : width_(backBufferWidth), height_(backBufferHeight) {
  EGLDisplay display = OpenDisplay();
  display_ = display;
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                     EGL_PBUFFER_BIT,
                                     EGL_RENDERABLE_TYPE,
                                     EGL_OPENGL_ES3_BIT,
                                     EGL_RED_SIZE,
                                     8,
                                     EGL_GREEN_SIZE,
                                     8,
                                     EGL_BLUE_SIZE,
                                     8,
                                     EGL_ALPHA_SIZE,
                                     8,
                                     EGL_DEPTH_SIZE,
                                     24,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // eglChooseConfig succeeds even when no config matches, so the count has to be checked too. The
  // sizes asked for are minimums.
  if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1) Fail("no RGBA8 ES 3 config");
  // eglCreateContext makes a context for the API bound on this thread, so the binding comes first.
  if (!eglBindAPI(EGL_OPENGL_ES_API)) Fail("no GL ES API");
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  context_ = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (context_ == EGL_NO_CONTEXT) Fail("no ES 3 context");
  const EGLint surfaceAttributes[] = {EGL_WIDTH, backBufferWidth, EGL_HEIGHT, backBufferHeight, EGL_NONE};
  surface_ = eglCreatePbufferSurface(display, config, surfaceAttributes);
  if (surface_ == EGL_NO_SURFACE) Fail("no pbuffer surface");
  if (!eglMakeCurrent(display, surface_, surface_, context_)) Fail("can't make the context current");
}

GlTestContext::~GlTestContext() {
  // EGL puts off destroying a context or surface that is still current, so both are released
  // first.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
  if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
  // The display stays initialised for the process: terminating it unloads the driver, which leaks as it goes,
  // and the next context would load it again.
}

std::string GlTestContext::Renderer() const {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // glGetString returns null when no context is current, and a std::string can't be built from
  // null.
  return renderer ? renderer : "unknown";
}

TestContent::TestContent(Engine::ShaderLibrary& shaders) {
  Engine::Assets::Reset();
  Engine::Assets::SetRoot(TESSARY_CONTENT_DIR);
  Engine::Assets::AddRoot(TESSARY_BAKED_CONTENT_DIR);
  Engine::InstallRenderAssetLoaders(shaders);
}

TestContent::~TestContent() { Engine::Assets::Reset(); }

std::string ReadContent(std::string_view path) {
  const std::string full = fmt::format("{}/{}", TESSARY_CONTENT_DIR, path);
  // Binary mode keeps the bytes as they are, line endings included. An empty file gives an empty
  // string, not an error.
  std::ifstream file(full, std::ios::binary);
  if (!file) throw std::runtime_error(fmt::format("Can't read {}", full));
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace TestSupport
