#pragma once

#include <string>

namespace TessaryTools {

/// Validates every shipped rock template; prints the report. 0 when all are valid, else 1 with the invalid rocks
/// on standard error.
int ValidateContent();

/// Renders the unpainted icon of every rock with the game's icon camera and writes it as
/// `<content>/rocks/<collection folder>/icons/<rock id>.png`, the resource path its `_defaultIcon` names. With
/// `collection` only that folder's rocks. 0 when every icon was written.
int CaptureDefaultIcons(const std::string& collection);

}  // namespace TessaryTools
