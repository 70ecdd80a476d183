/*
 * Packs a painting's metadata into its file name, reads it back, and checks the hash that closes
 * the file's text. CreateFilename joins the fields with '$' and hands them to GetSortableFilename,
 * which puts prefix and sort key in front. ParseFilename splits at '@', then at '$', and fills the
 * members by position, so a change to the field order must be made in both. Piece 0, the prefix
 * with the sort key, is not read back.
 */
#include <fmt/format.h>

#include "data/data_hooks.h"
#include "data/paintings/plonket_data.h"
#include "data/storage/persistent_data.h"
#include "engine/time/time.h"
#include "foundation/core/text.h"
#include "foundation/core/version.h"
#include "foundation/legacy/game_utils_codecs.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace Tessary {
namespace {

/// 2100-01-01 00:00 UTC in ticks.
constexpr std::int64_t SortKeyEpochTicks = 662'380'416'000'000'000;

// Empty pieces are kept: "a$$b" gives three, and an empty text gives one, so the first piece can
// be read unchecked. The views point into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t found = text.find(separator, start);
    // Without a further separator `found` is npos; the count is then larger than what is left, and
    // substr cuts it to the end of the text.
    pieces.push_back(text.substr(start, found - start));
    if (found == std::string_view::npos) return pieces;
    start = found + 1;
  }
}

int ParseFlag(std::string_view piece) {
  const auto parsed = Kelvorin::ParseInt32(piece);
  if (!parsed) throw Engine::FormatError("Input string was not in a correct format: " + std::string(piece));
  return parsed.Value;
}

}  // namespace

std::string PlonketData::GetSortableFilename(std::string_view prefix, std::string& sortKey, std::string_view suffix) {
  // The key counts down towards the epoch, so a newer painting gets a smaller number and sorts
  // first by name: 2400000000, then 2399999940 a minute later. A key that is already set is
  // reused, which keeps the painting's place when its name is built again.
  if (sortKey.empty()) {
    const std::int64_t ticks = SortKeyEpochTicks - Engine::Time::UtcNow().Ticks;
    sortKey = std::to_string(ticks / Platform::TicksPerSecond);
  }
  std::string name = std::string(prefix) + sortKey;
  if (!suffix.empty()) name += suffix;
  return name;
}

std::string PlonketData::CreateFilename() {
  const std::string labelPart = GameUtils::Base64NoSlashEncode(label);
  // Dots in the version become dashes here, and ParseFilename turns them back before it compares
  // versions.
  const std::string fields = Kelvorin::ReplaceAll(CurrentVersionFormat, ".", "-") + "$" + uuid + "$" +
                             (isGift ? "1" : "0") + "$" + (isQuest ? "1" : "0") + "$" +
                             GameUtils::Base64NoSlashEncode(background) + "$" + GameUtils::Base64NoSlashEncode(proto) +
                             "$" + (isPBN ? "1" : "0");
  std::string prefix;
  // A quest outranks a gift, and a gift outranks a premade painting. This choice affects the
  // prefix alone, since the gift and quest flags are also written as fields. Level 7 is padded to
  // 00007, so that levels sort correctly as text.
  if (isQuest) {
    prefix = fmt::format("__quest_ {:05d}_", questLevel);
  } else if (isGift) {
    prefix = "__gift_";
  } else if (isPremade) {
    prefix = "__premade_";
  } else {
    prefix = "__user_";
  }
  return GetSortableFilename(prefix, timestamp, "$" + fields + "@" + labelPart);
}

std::string PlonketData::DecodeLabel(std::string_view field) {
  try {
    // A '/' cannot come from the slash-free encoding, so its presence selects plain Base64. Text
    // that fails with a FormatError becomes an empty label, and the caller's parse goes on.
    return field.find('/') != std::string_view::npos ? GameUtils::Base64Decode(field)
                                                     : GameUtils::Base64NoSlashDecode(field);
  } catch (const Engine::FormatError&) {
    Platform::Log::Warning("Invalid label format: " + std::string(field));
    return "";
  }
}

// Members are assigned as they are read. An early return or an error therefore leaves the later
// ones with their previous values, and standard exceptions end in the log instead of reaching the
// caller.
void PlonketData::ParseFilename() {
  try {
    const std::size_t at = Filename.find('@');
    if (at == std::string::npos) return;
    const std::vector<std::string_view> halves = Split(Filename, '@');
    const std::string_view text = halves[0];
    // The label comes before the '$' test, so a name with no fields in front of '@' still gets its
    // label.
    label = DecodeLabel(halves[1]);
    SetLocalizedLabel();
    if (text.find('$') == std::string_view::npos) return;

    const std::vector<std::string_view> pieces = Split(text, '$');
    auto piece = [&](std::size_t index) {
      // Pieces 1 to 4 are mandatory; this check turns a short name into a reported error instead
      // of a read past the end.
      if (index >= pieces.size()) throw Engine::RangeError("Index was outside the bounds of the array.");
      return pieces[index];
    };
    version = Kelvorin::ReplaceAll(piece(1), "-", ".");
    if (Kelvorin::Version::Parse(version) > Kelvorin::Version::Parse(CurrentVersionFormat))
      throw Engine::ArgumentError("Invalid version:" + version);
    uuid = std::string(piece(2));
    isGift = ParseFlag(piece(3)) == 1;
    isQuest = ParseFlag(piece(4)) == 1;
    // Background, proto and the isPBN flag are optional trailing pieces, so a name that stops
    // after the quest flag is accepted.
    if (pieces.size() < 6) return;
    background = DecodeLabel(pieces[5]);
    if (pieces.size() < 7) return;
    proto = GameUtils::Base64NoSlashDecode(pieces[6]);
    if (pieces.size() > 7) isPBN = ParseFlag(pieces[7]) == 1;
  } catch (const std::exception& error) {
    DataHooks::SendEvent("Error", {{"type", std::string("ParseFilename")}, {"message", std::string(error.what())}});
    Platform::Log::Error("Metadata error: " + Filename + ", error: " + error.what());
  }
}

// The result depends on the exact bytes of `json` and on the order of the three parts; changing
// either makes hashes already stored in files stop matching.
std::string PlonketData::GetHashVal(std::string_view json) {
  const SealSettings& seal = Seal();
  std::string salted;
  salted.reserve(seal.HashAdd1.size() + json.size() + seal.HashAdd2.size());
  salted.append(seal.HashAdd1).append(json).append(seal.HashAdd2);
  return GameUtils::Hash(salted);
}

std::string PlonketData::ExtractJsonAndCheckHash(std::string_view text) const {
  const std::string path = GetPersistentPlonketPath().string();
  if (text.empty()) throw Engine::GeneralError("No data in file " + path);
  // The last bar is the separator because the JSON may contain bars itself: {"a":"x|y"}|9f splits
  // before 9f.
  const std::size_t bar = text.rfind('|');
  if (bar == std::string_view::npos) throw Engine::GeneralError("Missing Hash in file " + path);
  const std::string_view json = text.substr(0, bar);
  const std::string_view seal = text.substr(bar + 1);
  const std::string& bypass = Seal().HashDebugSkip;
  if (seal != GetHashVal(json) && (bypass.empty() || seal != bypass))
    throw Engine::GeneralError("Hash doesn't fit json data in file " + path);
  return std::string(json);
}

std::filesystem::path PlonketData::GetPersistentPlonketPath() const {
  return GetPersistentDataFileInfo::RockFilePath(Filename);
}

// The icon is keyed by uuid, so a new label or flag changes the file name but not the icon's path.
std::filesystem::path PlonketData::GetIconPath() const { return GetPersistentDataFileInfo::IconFilePath(uuid); }

}  // namespace Tessary
