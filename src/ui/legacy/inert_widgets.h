#pragma once

#include "engine/scene/component.h"

namespace Tessary {

/// Marks where the rock's area lies in an older screen's scene data; it does nothing of itself.
class RockArea : public Engine::ComponentOf<RockArea> {};

/// Marks the texts of an older screen that were to be translated; the texts translate themselves, so it does nothing.
class AddLocalizationToTexts : public Engine::ComponentOf<AddLocalizationToTexts> {};

}  // namespace Tessary
