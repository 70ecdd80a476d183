#pragma once

#include <string>
#include <string_view>

namespace Engine {
class Localization;
}

/// The texts shown to the player, in the chosen language. The English text is the key.
namespace Tessary::UiTexts {

/// The table the screens read from; null (the start) shows every key as it stands. The caller keeps it alive while
/// installed.
void Install(const Engine::Localization* localization);
/// The text for `key` in the installed table, else `key` itself.
std::string Get(std::string_view key);

}  // namespace Tessary::UiTexts
