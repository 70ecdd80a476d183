/*
 * Opens addresses and files through SDL and reads and writes the clipboard. OpenFile builds a URL
 * with FileUrl and takes the same path as any other address: the check in IsOpenableUrl, then the
 * sink if one is set, then SDL.
 */
#include "platform/desktop.h"

#include <SDL.h>

#include <fmt/core.h>

#include "platform/log.h"

namespace Platform::Desktop {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool IsUnreserved(char c) {
  return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  const std::size_t colon = url.find(':');
  // An empty string has no colon, so it is refused before url[0] is read.
  if (colon == std::string_view::npos || colon == 0 || !IsAsciiLetter(url[0])) return false;
  for (char c : url.substr(0, colon))
    if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '+' && c != '-' && c != '.') return false;
  // Compared as unsigned, so bytes from 0x80 up, as in UTF-8 text, pass.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

namespace {
// One sink for the whole process, created empty on first use and read without a lock.
Sink& Diversion() {
  static Sink sink;
  return sink;
}
}  // namespace

void DivertTo(Sink sink) { Diversion() = std::move(sink); }

bool OpenUrl(std::string_view url) {
  // The check comes before the diversion, so a sink sees only addresses that would have gone to
  // SDL.
  if (!IsOpenableUrl(url)) {
    Log::Warning("refused to open an address that is not a plain URL");
    return false;
  }
  if (Diversion()) {
    Diversion()("openUrl", url);
    return true;
  }
  // A string_view need not end in a zero byte, which SDL's C interface requires.
  const std::string argument(url);
  // SDL starts the opener directly with the URL as its single argument.
  if (SDL_OpenURL(argument.c_str()) != 0) {
    Log::Warning(fmt::format("cannot open {}: {}", argument, SDL_GetError()));
    return false;
  }
  return true;
}

std::string FileUrl(const std::filesystem::path& path) {
  std::string url = "file://";
  for (char c : std::filesystem::absolute(path).lexically_normal().string()) {
    if (IsUnreserved(c))
      url += c;
    else
      url += fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return url;
}

bool OpenFile(const std::filesystem::path& path) { return OpenUrl(FileUrl(path)); }

bool SetClipboardText(std::string_view text) {
  // Diverted before the video check, so a run without a window still succeeds.
  if (Diversion()) {
    Diversion()("setClipboard", text);
    return true;
  }
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  const std::string copy(text);
  return SDL_SetClipboardText(copy.c_str()) == 0;
}

std::string ClipboardText() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return {};
  char* text = SDL_GetClipboardText();
  if (!text) return {};
  std::string result(text);
  // SDL allocated the text, so it is freed with SDL_free once copied.
  SDL_free(text);
  return result;
}

}  // namespace Platform::Desktop
