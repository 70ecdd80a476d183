/*
 * Numbers the states of the rock's animator and gives each one a text name for the engine's enum
 * lookup. The enum and the name table must change together, since the table pairs every value with
 * its string by hand.
 */
#pragma once

#include <utility>

#include "engine/scene/enum_names.h"

namespace Tessary {

/// The presentation state of the rock on screen.
enum class MeshAnimatorState {
  // `MeshPinchPan` lets the source lead the rock only in this state; a newly added state counts as
  // busy there.
  Idle = 0,
  AppearProtoSelectDelay = 1,
  AppearProtoSelect = 2,
  ScaleZero = 3,
  HideGift = 4,
  GotoOrigin = 5,
  GotoDefaultZoomIn = 6,
  DailyReward = 7,
};

}  // namespace Tessary

namespace Engine {
template <>
struct EnumNames<Tessary::MeshAnimatorState> {
  using E = Tessary::MeshAnimatorState;
  static constexpr std::pair<E, const char*> Table[] = {{E::Idle, "Idle"},
                                                        {E::AppearProtoSelectDelay, "AppearProtoSelectDelay"},
                                                        {E::AppearProtoSelect, "AppearProtoSelect"},
                                                        {E::ScaleZero, "ScaleZero"},
                                                        {E::HideGift, "HideGift"},
                                                        {E::GotoOrigin, "GotoOrigin"},
                                                        {E::GotoDefaultZoomIn, "GotoDefaultZoomIn"},
                                                        {E::DailyReward, "DailyReward"}};
};
}  // namespace Engine
