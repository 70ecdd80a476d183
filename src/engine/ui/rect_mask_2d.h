#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Clips everything below its object to its rectangle (and to any clip above it). Graphics wholly outside are not
/// drawn at all; raycasts outside do not hit them.
class RectMask2D : public ComponentOf<RectMask2D> {};

}  // namespace Engine
