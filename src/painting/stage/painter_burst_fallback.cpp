// A weak stand-in for the painter's burst cancel, so that the share render links while the painter's replay code is
// elsewhere. The painter's own definition overrides it; delete this file once that definition is in the library.
#include "painting/painter/mesh_painter.h"

namespace Tessary {

[[gnu::weak]] void MeshPainter::CancelBurstPaint(bool /*useFastPaint*/) {}

}  // namespace Tessary
