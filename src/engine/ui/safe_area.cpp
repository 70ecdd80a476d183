/*
 * Holds one rectangle for the whole process; while none is set, `Get` computes the full screen
 * anew at each call.
 */
#include "engine/ui/safe_area.h"

#include <optional>

#include "engine/ui/ui_screen.h"

namespace Engine {
namespace {

std::optional<Rect> area;

}  // namespace

Rect SafeArea::Get() { return area ? *area : Rect::FromCorners({0, 0}, UiScreen::Size()); }

void SafeArea::Set(Rect safe) { area = safe; }

void SafeArea::Reset() { area.reset(); }

}  // namespace Engine
