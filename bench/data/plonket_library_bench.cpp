// The painting library's start on a large gallery: 5,000 painting files, listed and indexed by name alone.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "data/library/plonket_library.h"
#include "data/paintings/plonket_data.h"
#include "data/storage/persistent_data.h"
#include "engine/assets/assets.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "platform/file_system.h"
#include "platform/log.h"

namespace {

using namespace Tessary;

constexpr int Files = 5000;

/// A data folder holding `count` painting files named as the game names them: paintings of `rocks` rocks in both
/// modes, some gifts, labels on a few. The files are empty; the library must not need their content.
class Gallery {
 public:
  Gallery(int count, int rocks) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessary-bench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    std::filesystem::create_directories(folder_ / "content");
    Engine::Assets::SetRoot(folder_ / "content");
    GetPersistentDataFileInfo::Use(&files_, folder_);
    InitializePersistentDataDirectories::Perform();
    std::mt19937 random(7);
    for (int i = 0; i < count; ++i) {
      auto data = PlonketData::New(true);
      data->CreateUniqueId();
      data->proto = "Rock" + std::to_string(random() % static_cast<unsigned>(rocks));
      data->isPBN = random() % 2 == 0;
      data->isGift = random() % 10 == 0;
      if (random() % 20 == 0) data->label = "For grandma";
      data->timestamp = std::to_string(2'300'000'000U + random() % 90'000'000U);
      std::ofstream(GetPersistentDataFileInfo::RockFilePath(data->CreateFilename()));
    }
  }
  ~Gallery() {
    GetPersistentDataFileInfo::Use(nullptr, {});
    Engine::Assets::Reset();
    std::filesystem::remove_all(folder_);
  }

  Platform::FileSystem& Files() { return files_; }

 private:
  std::filesystem::path folder_;
  Platform::FileSystem files_;
};

void LibraryStart(benchmark::State& state) {
  Platform::Log::SetSink([](Platform::Log::Level, std::string_view) {});
  Gallery gallery(Files, static_cast<int>(state.range(0)));
  // Opening or reading any file now fails, so a start that touched a painting's content would show.
  gallery.Files().InjectFault({.Operation = Platform::FileOperation::Open, .Once = false});
  gallery.Files().InjectFault({.Operation = Platform::FileOperation::Read, .Once = false});

  std::size_t listed = 0, loaded = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Engine::SceneManager::Reset();
    Engine::SceneManager::CreateScene("Main");
    auto& library = Engine::Object::Create("Library").AddComponent<PlonketLibrary>();
    state.ResumeTiming();

    library.Initialize();

    state.PauseTiming();
    listed = library.allPlonkets.size();
    loaded = 0;
    for (const auto& data : library.allPlonkets) loaded += data->RequiresLoading() ? 0 : 1;
    state.ResumeTiming();
  }
  if (listed == 0) state.SkipWithError("the library listed nothing");
  if (loaded != 0) state.SkipWithError("the library loaded painting content");
  state.counters["files"] = Files;
  state.counters["listed"] = static_cast<double>(listed);
  Engine::SceneManager::Reset();
  Platform::Log::SetSink({});
}
// A few hundred rocks, where most older files are skipped, and a rock per file, where every file is listed.
BENCHMARK(LibraryStart)->ArgName("rocks")->Arg(400)->Arg(Files)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
