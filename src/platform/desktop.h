#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// Small services of the desktop the game runs on.
namespace Platform::Desktop {

/// Takes what would have gone to the desktop: the call ("openUrl", "setClipboard") and its address or text.
using Sink = std::function<void(std::string_view call, std::string_view value)>;
/// While a sink is set, the openers and the clipboard reach no desktop: each call goes to the sink and counts as
/// done. For a run without a window that must leave the machine as it found it; an empty sink ends the diversion.
void DivertTo(Sink sink);

/// Whether `url` may go to the system opener: a scheme (letter first, so never read as an option), then no spaces or
/// control characters.
bool IsOpenableUrl(std::string_view url);

/// Hands `url` to the system opener as one argument; no shell sees it. False when refused or the opener did not start;
/// whether a program then shows it is not known.
bool OpenUrl(std::string_view url);

/// "file://" and the absolute path, percent-encoded except for unreserved characters and '/'.
std::string FileUrl(const std::filesystem::path& path);

/// Opens a file or folder with its usual program, as OpenUrl(FileUrl(path)).
bool OpenFile(const std::filesystem::path& path);

/// The clipboard needs an open Window. False, or empty text, without one.
bool SetClipboardText(std::string_view text);
std::string ClipboardText();

}  // namespace Platform::Desktop
