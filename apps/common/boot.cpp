/*
 * Brings the game up and takes it down around an application that the caller owns. OpenServices
 * comes first, because Start uses the stores it opens; Start then sets the asset roots, loaders,
 * renderers and hooks before it loads a scene that needs them. Stop undoes this while the GL
 * context lives. The Services object owns the stores, typesetter and renderers, while the engine
 * holds plain pointers or references to them, so it must outlive their use.
 */
#include "common/boot.h"

#include <unistd.h>

#include <charconv>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/wav.h"
#include "engine/core/failure.h"
#include "engine/physics/physics.h"
#include "engine/render/components/scene_renderer.h"
#include "engine/render/render_assets.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/type_registry.h"
#include "engine/text/typesetter.h"
#include "engine/ui/controls/control_components.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"
#include "foundation/foundation_setup.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/game_hooks.h"
#include "platform/log.h"
#include "services/runtime/service_hub.h"
#include "services/service_components.h"
#include "tools/registry/every_component.h"
#include "tools/tool_hooks.h"

namespace TessaryApp {
namespace {

// Follows Linux's link to the running executable, so the answer does not depend on the working
// directory or on PATH. An empty path means that the link could not be read.
std::filesystem::path ProgramFolder() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

/// A program of the build tree reads `built`; an installed one reads the folder of that name that was installed with
/// it, and only that, so that an incomplete install says so rather than reading some source tree.
std::filesystem::path InstalledOrBuilt(const std::string& name, const std::filesystem::path& built) {
  const auto program = ProgramFolder();
  std::error_code error;
  // The error overload matters: on a machine without the build tree, equivalent() fails and gives
  // false instead of throwing, which selects the installed folder. A program whose own folder is
  // unknown falls back to `built`.
  if (program.empty() || std::filesystem::equivalent(program, TESSARY_BUILT_PROGRAMS, error)) return built;
  // lexically_normal folds any ".." in the joined path by text alone, so the folder need not exist
  // for an error message to name it.
  return (program / TESSARY_INSTALLED_DATA / name).lexically_normal();
}

void RegisterComponents() { Tessary::RegisterEveryComponent(Engine::TypeRegistry::Instance()); }

void InstallAssetLoaders(Engine::Application& application) {
  Engine::InstallRenderAssetLoaders(application.GetGraphics().Shaders());
  Engine::Assets::SetLoader<Engine::AudioClip>([](const std::string& path) {
    const auto bytes = Engine::Assets::ReadBytes(path);
    return std::const_pointer_cast<Engine::AudioClip>(Engine::DecodeWav(std::as_bytes(std::span(bytes)), path));
  });
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the
// renderers and the typesetter, and unique_ptr needs the complete types to destroy them.
Services::Services() = default;
Services::~Services() = default;

std::filesystem::path ContentFolder() { return InstalledOrBuilt("content", TESSARY_SOURCE_CONTENT); }

std::filesystem::path BakedContentFolder() { return InstalledOrBuilt("content-baked", TESSARY_BAKED_CONTENT); }

Platform::PixelSize ParseSize(const std::string& text) {
  const auto separator = text.find('x');
  Platform::PixelSize size;
  // Reads one side of the size. from_chars stops at the first character that is no digit, so
  // comparing `end` refuses "960x2" or "960 "; an empty side fails outright.
  const auto read = [](std::string_view digits, int& value) {
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() && value >= 64 && value <= 8192;
  };
  // "540x960" splits at index 3 into 540 and 960; "32x960" fails on the lower bound. The npos test
  // must come first, since substr(npos + 1) would otherwise read the whole text again as the
  // height.
  if (separator == std::string::npos || !read(std::string_view(text).substr(0, separator), size.Width) ||
      !read(std::string_view(text).substr(separator + 1), size.Height))
    throw std::invalid_argument("not a screen size (WIDTHxHEIGHT, 64 to 8192 each): " + text);
  return size;
}

void OpenServices(Services& services) {
  const auto folder = Platform::DataFolder();
  if (const auto status = services.Files.PrepareWritableFolder(folder); !status.Ok())
    throw std::runtime_error("the data folder cannot be written: " + status.Describe());
  // Reached only once the folder is known to be writable; until then both stores stay null, which
  // Flush allows for.
  services.Settings = Platform::OpenSettings(services.Files, folder);
  services.SharedPreferences = Platform::OpenSharedPreferences(services.Files, folder);
}

void Start(Engine::Application& application, Services& services, const std::string& firstScene) {
  const auto content = ContentFolder();
  if (!std::filesystem::is_directory(content))
    throw std::runtime_error("the content folder is missing: " + content.string());
  Engine::Assets::SetRoot(content);
  Engine::Assets::AddRoot(BakedContentFolder());
  Kelvorin::SDK::KelvorinPrefs::UseStore(services.Settings.get());
  RegisterComponents();
  InstallAssetLoaders(application);
  services.Typesetter = std::make_unique<Engine::Typesetter>(Engine::FontLibrary::Standard());
  // The engine gets a bare pointer while `services` keeps ownership, so Stop clears this pointer
  // before it frees the typesetter.
  Engine::Text::SetTypesetter(services.Typesetter.get());
  services.SceneRenderer = std::make_unique<Engine::SceneRenderer>(application.GetGraphics());
  services.UiRenderer = std::make_unique<Engine::UiRenderer>(application.GetGraphics());
  Engine::AttachControls(application);
  Kelvorin::AttachFoundation(application);
  ::Services::InstallServiceHooks();
  Tessary::InstallGameHooks::Perform();
  Tessary::InstallToolHooks::Perform();
  ::Services::ServiceHub::Current().UseSharedPreferences(*services.SharedPreferences);
  ::Services::ServiceHub::Current().AttachTo(application);
  // The pass and the pause listener capture `services` by reference and use it whenever the
  // application calls them. The interface is rendered after the scenes, so that it lands on top.
  application.AddPass(Engine::Application::Phase::Draw, [&services] {
    services.SceneRenderer->DrawAll();
    services.UiRenderer->Render();
  });
  application.AddPauseListener([&services](bool paused) {
    if (paused) Flush(services);
  });
  try {
    // Comes last, since loading needs the component types, asset loaders and hooks set up above.
    // An engine failure is rethrown as the std::runtime_error that callers are promised.
    Engine::SceneLoader::Load(firstScene);
  } catch (const Engine::Failure& error) {
    throw std::runtime_error(std::string("cannot load the first scene: ") + error.what());
  }
  Platform::Log::Info("Scene loaded: " + firstScene);
}

void Stop(Services& services) {
  // Scene objects, cached assets and renderers hold GL objects: they go while the context still exists.
  Engine::SceneManager::Reset();
  Engine::Assets::ClearCache();
  // The draw pass uses both renderers without a null check, so no frame may be drawn from here on.
  services.UiRenderer.reset();
  services.SceneRenderer.reset();
  Engine::Text::SetTypesetter(nullptr);
  services.Typesetter.reset();
  // Flushing after the teardown also saves what objects stored while they were destroyed. The
  // preferences let go of the store only afterwards.
  Flush(services);
  Kelvorin::SDK::KelvorinPrefs::UseStore(nullptr);
}

void Flush(Services& services) {
  // Either store is null if OpenServices failed or has not run, so flushing is allowed at any
  // stage.
  if (services.Settings) services.Settings->Flush();
  if (services.SharedPreferences) services.SharedPreferences->Flush();
}

}  // namespace TessaryApp
