/*
 * Keeps one unowned table pointer for the whole program, and lookups go through it or hand back
 * the key.
 */
#include "ui/shell/ui_texts.h"

#include "engine/localization/localization.h"

namespace Tessary::UiTexts {
namespace {

const Engine::Localization* installed = nullptr;

}  // namespace

void Install(const Engine::Localization* localization) { installed = localization; }

std::string Get(std::string_view key) { return installed ? installed->Get(key) : std::string(key); }

}  // namespace Tessary::UiTexts
