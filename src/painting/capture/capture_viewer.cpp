#include "painting/capture/capture_viewer.h"

namespace Tessary {

void CaptureViewer::Describe(Engine::Fields<CaptureViewer>&) {}

}  // namespace Tessary
