#include "engine/text/line_breaker.h"

#include <algorithm>

namespace Engine {

namespace {

// Widths are sums of shaped advances; this much over the limit still counts as fitting.
constexpr float kSlack = 0.01F;

// Punctuation that may not open a line, so a break before it is moved before the character it follows.
bool ClosesText(char32_t c) {
  static constexpr char32_t kClosing[] = {U'、', U'。', U'，', U'．', U'！', U'？', U'：', U'；', U'）',
                                          U'」', U'』', U'】', U'〕', U'〉', U'》', U'ー', U'…',  U',',
                                          U'.',  U'!',  U'?',  U':',  U';',  U')',  U']',  U'}'};
  return std::find(std::begin(kClosing), std::end(kClosing), c) != std::end(kClosing);
}

bool CanBreakBefore(const std::vector<Codepoint>& characters, size_t at) {
  const char32_t before = characters[at - 1].Value, here = characters[at].Value;
  if (IsBreakingSpace(before)) return true;
  return (IsIdeographic(before) || IsIdeographic(here)) && !ClosesText(here);
}

}  // namespace

size_t TrimSpaces(const std::vector<Codepoint>& characters, size_t first, size_t last) {
  while (last > first && IsBreakingSpace(characters[last - 1].Value)) --last;
  return last;
}

bool IsBreakingSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x1680 || (c >= 0x2000 && c <= 0x200B && c != 0x2007) || c == 0x205F ||
         c == 0x3000;
}

bool IsIdeographic(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

std::vector<LineBreak> BreakLines(const std::vector<Codepoint>& characters, const std::vector<float>& advances,
                                  const std::vector<bool>& startsCluster, float maxWidth, bool wrap) {
  const size_t count = characters.size();
  if (!wrap || count == 0) return {{0, TrimSpaces(characters, 0, count), false}};
  // A line may start at a character that begins a cluster; the end of the text always may.
  auto clusterStart = [&](size_t at) { return at >= count || startsCluster[at]; };

  std::vector<LineBreak> lines;
  size_t start = 0;
  while (start < count) {
    float width = 0;
    size_t opportunity = start;  // the last place after `start` where the line may break; `start` for none
    size_t next = count;
    bool brokeWord = false;
    for (size_t at = start; at < count; ++at) {
      if (IsBreakingSpace(characters[at].Value)) {
        width += advances[at];
        continue;
      }
      if (at > start && CanBreakBefore(characters, at)) opportunity = at;
      if (width + advances[at] <= maxWidth + kSlack) {
        width += advances[at];
        continue;
      }
      if (opportunity > start) {
        next = opportunity;
      } else {
        // The word alone is too wide: break before this character, or after it when it is the line's first.
        next = at;
        while (next > start && !clusterStart(next)) --next;
        brokeWord = next > start;
        if (next == start) {
          next = at + 1;
          while (!clusterStart(next)) ++next;
        }
      }
      break;
    }
    lines.push_back({start, TrimSpaces(characters, start, next), brokeWord});
    start = next;
  }
  return lines;
}

}  // namespace Engine
