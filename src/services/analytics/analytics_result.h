/*
 * Defines the result codes of analytics calls and the table that gives each its name as text.
 */
#pragma once

#include "engine/scene/enum_names.h"

namespace Kelvorin::SDK {

/// The codes an analytics call answers.
enum class AnalyticsResult {
  // The numbers are written out, so adding a code between two others does not shift the rest.
  // KelvorinAnalytics::Send answers with Ok, AnalyticsDisabled and InvalidData.
  Ok = 0,
  NotInitialized = 1,
  AnalyticsDisabled = 2,
  TooManyItems = 3,
  SizeLimitReached = 4,
  TooManyRequests = 5,
  InvalidData = 6,
  UnsupportedPlatform = 7,
};

}  // namespace Kelvorin::SDK

namespace Engine {
// A specialisation has to stand in the template's own namespace, hence the second namespace block.
template <>
struct EnumNames<Kelvorin::SDK::AnalyticsResult> {
  using E = Kelvorin::SDK::AnalyticsResult;
  // Kept by hand beside the enum: a new code needs its row here as well.
  static constexpr std::pair<E, const char*> Table[] = {{E::Ok, "Ok"},
                                                        {E::NotInitialized, "NotInitialized"},
                                                        {E::AnalyticsDisabled, "AnalyticsDisabled"},
                                                        {E::TooManyItems, "TooManyItems"},
                                                        {E::SizeLimitReached, "SizeLimitReached"},
                                                        {E::TooManyRequests, "TooManyRequests"},
                                                        {E::InvalidData, "InvalidData"},
                                                        {E::UnsupportedPlatform, "UnsupportedPlatform"}};
};
}  // namespace Engine
