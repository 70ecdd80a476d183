/*
 * Turns a painting into a text payload and back. Writing seals the record through Save, compresses
 * it and encodes it as Base64; reading undoes these steps in reverse and hands the sealed text to
 * FromJson.
 */
#include "data/paintings/plonket_data.h"
#include "data/paintings/raw_deflate.h"
#include "engine/core/failure.h"
#include "foundation/core/utf16.h"
#include "foundation/legacy/game_utils_codecs.h"

namespace Tessary {

std::string PlonketData::GetBase64CompressedPlonketData(PlonketData& record) {
  // Save's answer is not used: an empty buffer afterwards means failure, so text left from an
  // earlier gift must go first.
  giftBuffer_.clear();
  record.Save(false, true, true);
  if (giftBuffer_.empty()) throw Engine::GeneralError("The painting cannot be written as a gift.");
  const std::vector<std::uint8_t> compressed = DeflateRaw(giftBuffer_);
  giftBuffer_.clear();
  return GameUtils::Base64UriSafeEncode(compressed);
}

std::shared_ptr<PlonketData> PlonketData::CreatePlonketDataFromBase64Compressed(std::string_view text) {
  if (text.size() > MaxPayloadLength)
    throw Engine::GeneralError("Gift data is longer than " + std::to_string(MaxPayloadLength) + " characters");
  std::vector<std::uint8_t> compressed;
  try {
    compressed = GameUtils::Base64UriSafeDecode(text);
  } catch (const Engine::FormatError& error) {
    throw Engine::GeneralError(std::string("Gift data is not Base64: ") + error.what());
  }
  std::string sealed = Kelvorin::SanitizeUtf8(InflateRaw(compressed, MaxInflatedBytes));
  // Load would accept text without a bar as bare JSON, so an unsealed gift has to be refused here.
  if (sealed.find('|') == std::string::npos) {
    // The same refusal an unsealed painting file gets.
    const PlonketData unsealed{Key{}};
    try {
      unsealed.ExtractJsonAndCheckHash(sealed);
    } catch (const Engine::GeneralError& error) {
      throw Engine::GeneralError("Error while loading file " + unsealed.Filename + " : " + error.what());
    }
  }
  return FromJson(std::move(sealed), true);
}

}  // namespace Tessary
