/*
 * Reads a game's data folder into memory and gathers a line of text for each fault it finds, so
 * that a test can compare two moments of the same folder. Settings files are checked as JSON of
 * the expected shape, paintings go through the game's own loader, and icons through the image
 * decoder. A fault does not end the reading: it joins the problems, which the report joins into
 * one text. The painting step borrows process-wide engine state and gives it back before the icons
 * are read.
 */
#include "chaos/saved_files.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "data/data_registration.h"
#include "data/paintings/plonket_data.h"
#include "data/storage/persistent_data.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/type_registry.h"
#include "platform/file_system.h"
#include "platform/image_codec.h"
#include "platform/settings_store.h"

namespace Chaos {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// Why the store would not take `bytes` as its file, or nothing.
std::string SettingsProblem(const std::string& bytes) {
  // With exceptions turned off, a parse failure comes back as a discarded value; an empty file
  // ends here too.
  const nlohmann::json root = nlohmann::json::parse(bytes, nullptr, false);
  if (root.is_discarded()) return "is not JSON";
  if (!root.is_object()) return "is not an object";
  // A missing slot is accepted, but one of another type is not: {"int": 3} is refused, {} passes.
  for (const char* slot : {"int", "float", "string"})
    if (root.contains(slot) && !root[slot].is_object()) return std::string("has a \"") + slot + "\" that is no object";
  return "";
}

}  // namespace

SavedFiles SavedFiles::Read(const fs::path& folder) {
  SavedFiles saved;
  std::error_code error;
  // With the error code, a folder that does not exist yet gives an empty loop instead of an
  // exception.
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".damaged-") != std::string::npos) saved.Problems.push_back(name + ": set aside as damaged");
  }
  for (const auto& [name, bytes] :
       {std::pair{std::string(Platform::SettingsFileName), &saved.Settings},
        std::pair{std::string(Platform::SharedPreferencesFileName), &saved.SharedPreferences}}) {
    // An absent file is no problem; its text just stays empty.
    if (!fs::exists(folder / name)) continue;
    *bytes = Contents(folder / name);
    if (const std::string problem = SettingsProblem(*bytes); !problem.empty())
      saved.Problems.push_back(name + ": " + problem);
  }

  // Each painting is read through the game's own loading, from this folder, with the shipped colour catalogue.
  static const bool registered = [] {
    // The registry is process-wide and Read runs many times, so the static makes this happen once.
    Tessary::RegisterDataComponents(Engine::TypeRegistry::Instance());
    return true;
  }();
  (void)registered;
  Engine::SceneManager::Reset();
  Engine::SceneManager::CreateScene("SavedFiles");
  Engine::Assets::SetRoot(fs::path(TESSARY_SOURCE_DIR) / "content");
  Engine::SceneLoader::InstantiateTemplate("templates/catalogue");
  Platform::FileSystem files;
  // Must come before RocksDirectory is asked for, and be undone before `files` goes out of scope.
  Tessary::GetPersistentDataFileInfo::Use(&files, folder);
  for (const auto& entry : fs::directory_iterator(Tessary::GetPersistentDataFileInfo::RocksDirectory(), error)) {
    if (entry.path().extension() != Tessary::GetPersistentDataFileInfo::_dataFileExtension) continue;
    const std::string name = entry.path().filename().string();
    // Kept before loading, so a painting that fails to load counts as damaged, not as lost.
    saved.Paintings[name] = Contents(entry.path());
    try {
      auto painting = Tessary::PlonketData::FromFilename(entry.path().stem().string());
      painting->Load();
    } catch (const std::exception& failure) {
      saved.Problems.push_back(name + ": " + failure.what());
    }
  }
  Tessary::GetPersistentDataFileInfo::Use(nullptr, {});
  Engine::SceneManager::Reset();
  Engine::Assets::Reset();
  for (const auto& entry :
       fs::directory_iterator(folder / Tessary::GetPersistentDataFileInfo::_iconsFolderName, error)) {
    if (entry.path().extension() != Tessary::GetPersistentDataFileInfo::IconFileExtension) continue;
    const std::string name = entry.path().filename().string();
    saved.Icons[name] = Contents(entry.path());
    if (Platform::DecodeImage(saved.Icons[name]).Empty()) saved.Problems.push_back(name + ": holds no picture");
  }
  return saved;
}

std::string SavedFiles::Report() const {
  std::string text;
  for (const std::string& problem : Problems) text += problem + "\n";
  return text;
}

}  // namespace Chaos
