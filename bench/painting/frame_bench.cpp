// What a frame of the rock stage costs at 540 x 960, at rest and during a fill, beside the least the same frame
// costs in plain GL on the same context. Each frame is timed to its end on the GPU; the median of 200 counts.
// Prints one JSON line: renderer, still_ms, filling_ms, floor_still_ms, floor_filling_ms.

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gl_floor.h"
#include "rock_stage.h"

namespace {

constexpr int Frames = 200;

std::unique_ptr<Bench::RockStage> stage;
std::unique_ptr<Bench::GlFloor> floorFrames;
std::map<std::string, double> medians;

/// Times `frame` to its end on the GPU, once an iteration, and keeps the median in milliseconds as `name`.
void TimeFrames(benchmark::State& state, const std::string& name, const std::function<void()>& frame) {
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    stage->Graphics().Finish();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    times.push_back(took.count() * 1000);
  }
  std::ranges::sort(times);
  medians[name] = times[times.size() / 2];
  state.counters["median_ms"] = medians[name];
}

// The floor changes GL state behind the engine's back: the engine forgets what it knew before it draws again.
void EngineStill(benchmark::State& state) {
  stage->Graphics().InvalidateState();
  TimeFrames(state, "still_ms", [] { stage->Frame(); });
}

void EngineFilling(benchmark::State& state) {
  stage->Graphics().InvalidateState();
  stage->HoldFill();
  TimeFrames(state, "filling_ms", [] { stage->Frame(); });
}

void FloorStill(benchmark::State& state) {
  TimeFrames(state, "floor_still_ms", [] { floorFrames->Still(); });
}

void FloorFilling(benchmark::State& state) {
  TimeFrames(state, "floor_filling_ms", [] { floorFrames->Filling(); });
}

}  // namespace

BENCHMARK(EngineStill)->Name("frame/still")->Iterations(Frames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(EngineFilling)->Name("frame/filling")->Iterations(Frames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FloorStill)->Name("floor/still")->Iterations(Frames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FloorFilling)->Name("floor/filling")->Iterations(Frames)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  stage = std::make_unique<Bench::RockStage>();
  floorFrames = std::make_unique<Bench::GlFloor>();
  const std::string renderer = stage->Renderer();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const auto value = [](const char* name) { return medians.contains(name) ? medians.at(name) : -1.0; };
  std::puts(fmt::format(R"({{"renderer": "{}", "still_ms": {:.2f}, "filling_ms": {:.2f}, "floor_still_ms": {:.2f}, )"
                        R"("floor_filling_ms": {:.2f}}})",
                        renderer, value("still_ms"), value("filling_ms"), value("floor_still_ms"),
                        value("floor_filling_ms"))
                .c_str());
  floorFrames.reset();
  stage.reset();
}
