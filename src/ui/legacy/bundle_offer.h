#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/core/date_time.h"

namespace Tessary {

class CreateElement;
class CreateElementBackground;
class CreateElementColorGroup;
class CreateElementPlonketProto;

/// The daily bundle of three palette elements (an object prototype, a colour group and a background), kept in the
/// stored settings under `BUNDLE_OFFER_KEY` as eight fields joined by ",": the format version, the three element
/// keys ("" for none), the made and taken dates in the stored date form, "1" or "0" for shown, and the day count.
///
/// No element of this game can be drawn, so no offer is ever valid or made; the record still loads, moves and saves.
struct BundleOffer {
  static constexpr std::string_view BUNDLE_OFFER_KEY = "BUNDLE_OFFER_KEY";
  static constexpr int FORMAT_VERSION = 1;

  static inline std::shared_ptr<CreateElementPlonketProto> proto;
  static inline std::shared_ptr<CreateElementColorGroup> colorGroup;
  static inline std::shared_ptr<CreateElementBackground> background;
  /// When the offer was made.
  static inline Kelvorin::DateTime created;
  static inline bool shown = false;
  /// When the offer was last taken.
  static inline Kelvorin::DateTime used;
  /// Offers made on the day of `created`.
  static inline int dayCount = 0;

  /// The offer state the menus show; 0 is no offer, which is all this game has.
  static int Refresh() { return 0; }
  static void Save();
  /// Reads the stored form. A text of any other number of fields changes nothing. A field that does not read logs
  /// "Error reading bundle offer <message>", sends the analytics event "Error" and sets `created` to the zero date;
  /// fields read before it keep their new values.
  static void Load();
  static void SetShown();
  static void SetUsed();
  /// Moves `created`, then `used`, back by `hours`, and saves. A date that would fall before the calendar's start
  /// stays as it is, and so does every date after it.
  static void PromoteUserTime(int hours);
  /// Made today, with all three elements present and drawable now.
  static bool IsValid();
  /// Draws one drawable element of each kind from the colour catalogue, stores them, dates the offer now and saves;
  /// false, with nothing changed, when a kind has none to draw.
  static bool Create();
  static bool IsElementValid(const CreateElement* element);

  /// The stored form of the record as it is now.
  static std::string ToStoredText();
};

}  // namespace Tessary
