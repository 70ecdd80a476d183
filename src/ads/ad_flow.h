/*
 * Gives each ad moment a fixed number and a text name. The enum carries the numbers, and the
 * `Engine::EnumNames` specialisation pairs every enumerator with its name, so engine code that
 * works on that template can turn one into the other. The two lists are kept by hand and have to
 * change together.
 */
#pragma once

#include <utility>

#include "engine/scene/enum_names.h"

namespace Tessary {

/// The moments at which the game may show an ad.
enum class AdFlow {
  // The numbers are written out, so adding or moving an entry does not shift the others.
  OpenGallery = 0,
  CreateStart = 1,
  CreateDone = 2,
  CreateDoneBackup = 3,
  CreateMid = 4,
  CreateMidTimer = 5,
  ShareDone = 6,
  EditDone = 7,
  AfterGacha = 8,
  Quest = 9,
  QuestBackup = 10,
  PlaySlider = 11,
  UnlockElementInter = 12,
  TryingSuggested = 13,
  UnlockElement = 14,
  DoubleGacha = 15,
  BundleOffer = 16,
  Hint = 17,
  TripleHint = 18,
  FreePaint = 19,
  AppBanner = 20,
  OldQuabble = 21,
};

}  // namespace Tessary

// Stands outside `Tessary` because a specialisation must be declared in a namespace that encloses
// its template. It has to be visible before the first use of `EnumNames<AdFlow>`.
template <>
struct Engine::EnumNames<Tessary::AdFlow> {
  using E = Tessary::AdFlow;
  // The array takes its length from the list, so a forgotten enumerator still compiles and is
  // simply absent. Rows follow the enum from 0 to 21, so row 11 is `PlaySlider`.
  static constexpr std::pair<E, const char*> Table[] = {{E::OpenGallery, "OpenGallery"},
                                                        {E::CreateStart, "CreateStart"},
                                                        {E::CreateDone, "CreateDone"},
                                                        {E::CreateDoneBackup, "CreateDoneBackup"},
                                                        {E::CreateMid, "CreateMid"},
                                                        {E::CreateMidTimer, "CreateMidTimer"},
                                                        {E::ShareDone, "ShareDone"},
                                                        {E::EditDone, "EditDone"},
                                                        {E::AfterGacha, "AfterGacha"},
                                                        {E::Quest, "Quest"},
                                                        {E::QuestBackup, "QuestBackup"},
                                                        {E::PlaySlider, "PlaySlider"},
                                                        {E::UnlockElementInter, "UnlockElementInter"},
                                                        {E::TryingSuggested, "TryingSuggested"},
                                                        {E::UnlockElement, "UnlockElement"},
                                                        {E::DoubleGacha, "DoubleGacha"},
                                                        {E::BundleOffer, "BundleOffer"},
                                                        {E::Hint, "Hint"},
                                                        {E::TripleHint, "TripleHint"},
                                                        {E::FreePaint, "FreePaint"},
                                                        {E::AppBanner, "AppBanner"},
                                                        {E::OldQuabble, "OldQuabble"}};
};
