#include "tools/bake/distance_field.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

}  // namespace

DistanceField ComputeDistanceField(const ByteGrid& features) {
  const int width = features.Width, height = features.Height;
  DistanceField field{FloatGrid(width, height, 0), IndexGrid(width, height, -1)};
  std::vector<double> columnDistance(static_cast<size_t>(width) * height);
  const int longest = std::max(width, height);
  std::vector<double> f(longest), d(longest), z(longest + 1);
  std::vector<int> from(longest), v(longest);
  // Columns: the nearest feature row in each column.
  IndexGrid rowOf(width, height, -1);
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) f[y] = features.At(x, y) ? 0 : kFar;
    Envelope(f, height, d, from, v, z);
    for (int y = 0; y < height; ++y) {
      columnDistance[static_cast<size_t>(y) * width + x] = d[y];
      rowOf.At(x, y) = from[y];
    }
  }
  // Rows: the nearest column, whose nearest row is already known.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) f[x] = columnDistance[static_cast<size_t>(y) * width + x];
    Envelope(f, width, d, from, v, z);
    for (int x = 0; x < width; ++x) {
      field.Squared.At(x, y) = static_cast<float>(std::min(d[x], 1e20));
      const int column = from[x];
      const int row = column < 0 ? -1 : rowOf.At(column, y);
      field.Nearest.At(x, y) = row < 0 ? -1 : row * width + column;
    }
  }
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
