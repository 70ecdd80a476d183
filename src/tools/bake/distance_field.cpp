#include "tools/bake/distance_field.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace Tessary {
namespace {

/// The squared distance of a cell when the grid holds no feature at all.
constexpr float kNoFeature = static_cast<float>(1e20);
/// A distance along a column that stands for no feature there: above every distance a grid can hold.
constexpr uint16_t kNone = 0xFFFF;
/// Columns handled together in the second pass: one cache line of each row's distances.
constexpr int kBlock = 16;

/// A parabola of a line's lower envelope: its feature's place and value, value + place^2, and where on the line it
/// begins to be the lowest, as a fraction.
struct Parabola {
  int At;
  int64_t Value;
  int64_t Height;
  int64_t CrossTop;
  int64_t CrossBottom;
};

/// One line of the transform over whole numbers: d[q] = min over p of (q - p)^2 + f[p], and the p that gives it (-1
/// for none), where f[p] < 0 stands for no feature. Where two features are equally near, the lower p wins. The
/// crossing points of the parabolas are kept as fractions and compared by cross-multiplying, so every choice is
/// exact (the values stay far inside 64 bits for lines of up to 2^15 cells and squared distances below 2^31).
/// `hull` is scratch room for n parabolas.
void Envelope(const int64_t* f, int n, int64_t* d, int* from, Parabola* hull) {
  // Parabola k of the envelope is lowest from crossTop / crossBottom (bottom > 0) to where parabola k + 1 begins.
  int k = -1;
  for (int q = 0; q < n; ++q) {
    if (f[q] < 0) continue;
    const int64_t height = f[q] + int64_t(q) * q;
    int64_t top = 0, bottom = 1;
    while (k >= 0) {
      top = height - hull[k].Height;
      bottom = 2 * int64_t(q - hull[k].At);
      // The new parabola crosses the k-th at top / bottom: past where the k-th begins (the first begins at minus
      // infinity), the k-th keeps a stretch; else the new one hides it.
      if (k == 0 || top * hull[k].CrossBottom > hull[k].CrossTop * bottom) break;
      --k;
    }
    hull[++k] = {q, f[q], height, top, bottom};
  }
  if (k < 0) {
    std::fill(d, d + n, int64_t(-1));
    std::fill(from, from + n, -1);
    return;
  }
  const int last = k;
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (k < last && hull[k + 1].CrossTop < int64_t(q) * hull[k + 1].CrossBottom) ++k;
    const int64_t along = q - hull[k].At;
    d[q] = along * along + hull[k].Value;
    from[q] = hull[k].At;
  }
}

/// The first pass over a line of 0/1 features: the place of the nearest feature on the line (-1 for none), the lower
/// one on a tie, by one sweep each way.
void NearestInLine(const uint8_t* features, int n, int* from) {
  int last = -1;
  for (int x = 0; x < n; ++x) {
    if (features[x]) last = x;
    from[x] = last;
  }
  if (last < 0) return;
  int next = -1;
  for (int x = n - 1; x >= 0; --x) {
    if (features[x]) next = x;
    const int left = from[x];
    from[x] = left < 0 || (next >= 0 && next - x < x - left) ? next : left;
  }
}

/// One row's step of a sweep down (or up) the columns: `run` holds each column's distance to the last feature the sweep
/// passed, kNone for none yet; `nearest` takes it, or on the way back the smaller of it and what the way down left
/// there.
void SweepRow(const uint8_t* __restrict features, int count, uint16_t* __restrict run, uint16_t* __restrict nearest,
              bool back) {
  for (int x = 0; x < count; ++x) {
    const uint16_t since = features[x] ? 0 : static_cast<uint16_t>(run[x] == kNone ? kNone : run[x] + 1);
    run[x] = since;
    nearest[x] = back ? std::min(nearest[x], since) : since;
  }
}

/// A squared distance as the field holds it; -1 (no feature) as a far one.
float FieldValue(int64_t d) { return d < 0 ? kNoFeature : static_cast<float>(static_cast<double>(d)); }

/// Runs `work(first, last)` over [0, count) in slices on the machine's cores.
template <class Work>
void InSlices(int count, const Work& work) {
  const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 16);
  std::vector<std::thread> running;
  const int slice = (count + threads - 1) / threads;
  for (int first = 0; first < count; first += slice)
    running.emplace_back([&work, first, last = std::min(count, first + slice)] { work(first, last); });
  for (std::thread& thread : running) thread.join();
}

/// The nearest features by rows first, then columns: in every row the nearest feature column, then down each column
/// the row whose feature is nearest. Ties go to the lower row, then the lower column: to the lowest index. The second
/// pass walks columns, a block of neighbouring ones at a time, so that each row's values for a block are one run of
/// memory.
DistanceField NearestFeatures(const ByteGrid& features) {
  const int width = features.Width, height = features.Height;
  // Written whole before it is read, so left unset here.
  const std::unique_ptr<int[]> columnOf(new int[features.Size()]);
  InSlices(height, [&](int first, int last) {
    for (int y = first; y < last; ++y) {
      const size_t row = static_cast<size_t>(y) * width;
      NearestInLine(&features.Cells[row], width, &columnOf[row]);
    }
  });

  DistanceField field{FloatGrid(width, height), IndexGrid(width, height)};
  InSlices((width + kBlock - 1) / kBlock, [&](int first, int last) {
    const size_t line = static_cast<size_t>(height);
    std::vector<int64_t> f(line * kBlock), d(line);
    std::vector<int> from(line * kBlock);
    std::vector<Parabola> hull(line);
    std::vector<float> result(line * kBlock);
    for (int bx = first * kBlock; bx < std::min(width, last * kBlock); bx += kBlock) {
      const int columns = std::min(kBlock, width - bx);
      for (int y = 0; y < height; ++y) {
        const size_t row = static_cast<size_t>(y) * width + bx;
        for (int c = 0; c < columns; ++c) {
          const int64_t across = bx + c - columnOf[row + c];
          f[c * line + y] = columnOf[row + c] < 0 ? -1 : across * across;
        }
      }
      for (int c = 0; c < columns; ++c) {
        Envelope(&f[c * line], height, d.data(), &from[c * line], hull.data());
        for (int y = 0; y < height; ++y) result[c * line + y] = FieldValue(d[y]);
      }
      for (int y = 0; y < height; ++y) {
        const size_t row = static_cast<size_t>(y) * width + bx;
        for (int c = 0; c < columns; ++c) {
          field.Squared.Cells[row + c] = result[c * line + y];
          const int nearestRow = from[c * line + y];
          const int column = nearestRow < 0 ? -1 : columnOf[static_cast<size_t>(nearestRow) * width + bx + c];
          field.Nearest.Cells[row + c] = column < 0 ? -1 : nearestRow * width + column;
        }
      }
    }
  });
  return field;
}

/// The distances alone, by columns first: down every column the nearest feature row, in two sweeps over whole rows,
/// then along each row the envelope over those. Both passes read and write memory in order, which the rows-first
/// order cannot do for its second pass.
FloatGrid SquaredDistances(const ByteGrid& features) {
  const int width = features.Width, height = features.Height;
  // Every cell's distance down or up its column to the nearest feature, kNone for none.
  const std::unique_ptr<uint16_t[]> across(new uint16_t[features.Size()]);
  // Strips of whole cache lines, one a core.
  const int strips = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 16);
  const int strip = ((width + strips - 1) / strips + kBlock - 1) / kBlock * kBlock;
  InSlices((width + strip - 1) / strip, [&](int first, int last) {
    const int x0 = first * strip, count = std::min(width, last * strip) - x0;
    std::vector<uint16_t> run(count, kNone);
    for (int y = 0; y < height; ++y)
      SweepRow(&features.Cells[static_cast<size_t>(y) * width + x0], count, run.data(),
               &across[static_cast<size_t>(y) * width + x0], false);
    std::fill(run.begin(), run.end(), kNone);
    for (int y = height - 1; y >= 0; --y)
      SweepRow(&features.Cells[static_cast<size_t>(y) * width + x0], count, run.data(),
               &across[static_cast<size_t>(y) * width + x0], true);
  });

  FloatGrid squared(width, height);
  InSlices(height, [&](int first, int last) {
    const size_t line = static_cast<size_t>(width);
    std::vector<int64_t> f(line), d(line);
    std::vector<int> from(line);
    std::vector<Parabola> hull(line);
    for (int y = first; y < last; ++y) {
      const uint16_t* distance = &across[static_cast<size_t>(y) * width];
      for (int x = 0; x < width; ++x) f[x] = distance[x] == kNone ? -1 : int64_t(distance[x]) * distance[x];
      Envelope(f.data(), width, d.data(), from.data(), hull.data());
      float* out = &squared.Cells[static_cast<size_t>(y) * width];
      for (int x = 0; x < width; ++x) out[x] = FieldValue(d[x]);
    }
  });
  return squared;
}

}  // namespace

DistanceField ComputeDistanceField(const ByteGrid& features, bool withNearest) {
  const int width = features.Width, height = features.Height;
  if (std::find_if(features.Cells.begin(), features.Cells.end(), [](uint8_t c) { return c != 0; }) ==
      features.Cells.end())
    return {FloatGrid(width, height, kNoFeature), withNearest ? IndexGrid(width, height, -1) : IndexGrid()};
  if (withNearest) return NearestFeatures(features);
  return {SquaredDistances(features), IndexGrid()};
}

FloatGrid SignedDistance(const ByteGrid& mask) {
  ByteGrid outside(mask.Width, mask.Height);
  for (size_t i = 0; i < mask.Size(); ++i) outside.Cells[i] = mask.Cells[i] ? 0 : 1;
  const DistanceField toOutside = ComputeDistanceField(outside);
  const DistanceField toInside = ComputeDistanceField(mask);
  FloatGrid signedDistance(mask.Width, mask.Height);
  for (size_t i = 0; i < mask.Size(); ++i)
    signedDistance.Cells[i] =
        mask.Cells[i] ? std::sqrt(toOutside.Squared.Cells[i]) - 0.5F : 0.5F - std::sqrt(toInside.Squared.Cells[i]);
  return signedDistance;
}

}  // namespace Tessary
