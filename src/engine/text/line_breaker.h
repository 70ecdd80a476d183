#pragma once

#include <cstddef>
#include <vector>

#include "engine/text/utf8.h"

namespace Engine {

/// One line of a paragraph: characters [First, Last), with the spaces it ended on left out.
struct LineBreak {
  size_t First = 0, Last = 0;
  /// The line ends inside a word that was wider than the whole line.
  bool BrokeWord = false;
};

/// Whether a line may break after `character` with it left out of both lines (a space of any width).
bool IsBreakingSpace(char32_t character);
/// Ideographs, kana and Hangul, between which a line may break with no space.
bool IsIdeographic(char32_t character);

/// `last`, moved back over the breaking spaces that end characters [first, last).
size_t TrimSpaces(const std::vector<Codepoint>& characters, size_t first, size_t last);

/// Breaks a paragraph into lines no wider than `maxWidth`, given each character's advance: at spaces, between
/// ideographs, and by character inside a word that alone is too wide, never splitting a cluster. A character wider
/// than `maxWidth` gets a line of its own. Without `wrap` the paragraph is one line. Always at least one line.
std::vector<LineBreak> BreakLines(const std::vector<Codepoint>& characters, const std::vector<float>& advances,
                                  const std::vector<bool>& startsCluster, float maxWidth, bool wrap);

}  // namespace Engine
