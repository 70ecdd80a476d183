#include "tools/bake/distance_field.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

namespace Tessary {
namespace {

constexpr double kFar = 1e30;

/// One line of the transform: d[q] = min over p of (q - p)^2 + f[p], and the p that gives it (-1 for none).
void Envelope(const std::vector<double>& f, int n, std::vector<double>& d, std::vector<int>& from, std::vector<int>& v,
              std::vector<double>& z) {
  int k = -1;
  for (int q = 0; q < n; ++q) {
    if (f[q] >= kFar) continue;
    double s = 0;
    while (k >= 0) {
      const int p = v[k];
      s = ((f[q] + double(q) * q) - (f[p] + double(p) * p)) / (2.0 * (q - p));
      if (s > z[k]) break;
      --k;
    }
    if (k < 0) {
      k = 0;
      v[0] = q;
      z[0] = -kFar;
    } else {
      ++k;
      v[k] = q;
      z[k] = s;
    }
    z[k + 1] = kFar;
  }
  if (k < 0) {
    for (int q = 0; q < n; ++q) {
      d[q] = kFar;
      from[q] = -1;
    }
    return;
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    const int p = v[k];
    d[q] = double(q - p) * double(q - p) + f[p];
    from[q] = p;
  }
}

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

}  // namespace

DistanceField ComputeDistanceField(const ByteGrid& features, bool withNearest) {
  const int width = features.Width, height = features.Height;
  const size_t cells = features.Size();
  // Rows first: the nearest feature column within each row.
  std::vector<float> rowDistance(cells);
  std::vector<int> columnOf(withNearest ? cells : 0);
  InSlices(height, [&](int first, int last) {
    std::vector<double> f(width), d(width), z(width + 1);
    std::vector<int> from(width), v(width);
    for (int y = first; y < last; ++y) {
      const size_t row = static_cast<size_t>(y) * width;
      for (int x = 0; x < width; ++x) f[x] = features.Cells[row + x] ? 0 : kFar;
      Envelope(f, width, d, from, v, z);
      for (int x = 0; x < width; ++x) rowDistance[row + x] = static_cast<float>(std::min(d[x], 1e30));
      if (withNearest) std::copy(from.begin(), from.end(), columnOf.begin() + static_cast<ptrdiff_t>(row));
    }
  });
  // Then columns, over a transposed copy so that each column lies in one run of memory.
  constexpr int kBlock = 64;
  std::vector<float> columns(cells);
  InSlices((width + kBlock - 1) / kBlock, [&](int first, int last) {
    for (int bx = first * kBlock; bx < std::min(width, last * kBlock); bx += kBlock)
      for (int by = 0; by < height; by += kBlock)
        for (int x = bx; x < std::min(width, bx + kBlock); ++x)
          for (int y = by; y < std::min(height, by + kBlock); ++y)
            columns[static_cast<size_t>(x) * height + y] = rowDistance[static_cast<size_t>(y) * width + x];
  });
  std::vector<int> rowFrom(withNearest ? cells : 0);
  InSlices(width, [&](int first, int last) {
    std::vector<double> f(height), d(height), z(height + 1);
    std::vector<int> from(height), v(height);
    for (int x = first; x < last; ++x) {
      const size_t column = static_cast<size_t>(x) * height;
      for (int y = 0; y < height; ++y) f[y] = columns[column + y] >= 1e29F ? kFar : columns[column + y];
      Envelope(f, height, d, from, v, z);
      for (int y = 0; y < height; ++y) columns[column + y] = static_cast<float>(std::min(d[y], 1e20));
      if (withNearest) std::copy(from.begin(), from.end(), rowFrom.begin() + static_cast<ptrdiff_t>(column));
    }
  });
  DistanceField field{FloatGrid(width, height, 0), withNearest ? IndexGrid(width, height, -1) : IndexGrid()};
  InSlices((height + kBlock - 1) / kBlock, [&](int first, int last) {
    for (int by = first * kBlock; by < std::min(height, last * kBlock); by += kBlock)
      for (int bx = 0; bx < width; bx += kBlock)
        for (int y = by; y < std::min(height, by + kBlock); ++y)
          for (int x = bx; x < std::min(width, bx + kBlock); ++x) {
            const size_t transposed = static_cast<size_t>(x) * height + y;
            field.Squared.At(x, y) = columns[transposed];
            if (!withNearest) continue;
            const int row = rowFrom[transposed];
            const int column = row < 0 ? -1 : columnOf[static_cast<size_t>(row) * width + x];
            field.Nearest.At(x, y) = column < 0 ? -1 : row * width + column;
          }
  });
  return field;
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
