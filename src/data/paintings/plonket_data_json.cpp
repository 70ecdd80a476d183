/*
 * Converts a record to compact JSON and back. Writing goes through JsonWriter, which fixes the
 * member order; reading parses with nlohmann::json and then copies member by member through the
 * Read helpers. Both sides spell the member names by hand, so a name changed in one must be
 * changed in the other. Rejected input raises ArgumentError, which Load reports as an invalid
 * version, not as a damaged file.
 */
#include <limits>

#include <nlohmann/json.hpp>

#include "data/paintings/plonket_data.h"
#include "engine/core/failure.h"
#include "foundation/core/utf16.h"

namespace Tessary {
namespace {

using Json = nlohmann::json;

/// Compact JSON, written in member order without white space.
class JsonWriter {
 public:
  JsonWriter& Begin() {
    text_ += '{';
    first_ = true;
    return *this;
  }
  // The closed object was itself a value, so whatever follows it in the enclosing object or array
  // needs a comma.
  JsonWriter& End() {
    text_ += '}';
    first_ = false;
    return *this;
  }
  // Writes the comma owed by the previous member, then marks that none is due before the value.
  // Two Int members come out as {"x":1,"y":2}.
  JsonWriter& Name(std::string_view name) {
    if (!first_) text_ += ',';
    first_ = true;
    String(name);
    text_ += ':';
    return *this;
  }
  JsonWriter& String(std::string_view value) {
    // Invalid UTF-8 is repaired before escaping, so the output is valid text whatever the field
    // held.
    const std::string valid = Kelvorin::SanitizeUtf8(value);
    text_ += '"';
    for (const char c : valid) {
      switch (c) {
        case '"': text_ += "\\\""; break;
        case '\\': text_ += "\\\\"; break;
        case '\b': text_ += "\\b"; break;
        case '\f': text_ += "\\f"; break;
        case '\n': text_ += "\\n"; break;
        case '\r': text_ += "\\r"; break;
        case '\t': text_ += "\\t"; break;
        default:
          if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char hex[] = "0123456789abcdef";
            text_ += "\\u00";
            text_ += hex[(c >> 4) & 0xF];
            text_ += hex[c & 0xF];
          } else {
            text_ += c;
          }
      }
    }
    text_ += '"';
    first_ = false;
    return *this;
  }
  JsonWriter& Int(int value) {
    text_ += std::to_string(value);
    first_ = false;
    return *this;
  }
  JsonWriter& Bool(bool value) {
    text_ += value ? "true" : "false";
    first_ = false;
    return *this;
  }
  JsonWriter& BeginArray() {
    text_ += '[';
    first_ = true;
    return *this;
  }
  JsonWriter& EndArray() {
    text_ += ']';
    first_ = false;
    return *this;
  }
  /// Before the next value inside an array.
  JsonWriter& Item() {
    if (!first_) text_ += ',';
    first_ = true;
    return *this;
  }

  // Moves the text out, so the writer is finished after this call.
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
  // True while no comma is due; only Name and Item look at it.
  bool first_ = true;
};

void WriteColorSaver(JsonWriter& out, const PlonketColorSaver& copy) {
  out.Begin();
  out.Name("c").String(copy.c).Name("c2").String(copy.c2).Name("p").String(copy.p);
  out.Name("s").String(copy.s).Name("s2").String(copy.s2).Name("sm").Int(copy.sm).Name("v").Int(copy.v);
  out.End();
}

void WritePaintData(JsonWriter& out, const PaintData& entry) {
  out.Begin();
  out.Name("v").Int(entry.v).Name("layerInd").Int(entry.layerInd).Name("valFrom").Int(entry.valFrom);
  out.Name("colorID").String(entry.colorID).Name("colorData");
  // An entry without a colour copy is written with a default one, so the member is present for
  // each entry.
  WriteColorSaver(out, entry.colorData ? *entry.colorData : PlonketColorSaver{});
  out.Name("_textureCoordInt").Begin();
  out.Name("x").Int(entry._textureCoordInt.x).Name("y").Int(entry._textureCoordInt.y).End();
  out.End();
}

[[noreturn]] void Reject(std::string_view member, std::string_view expected) {
  throw Engine::ArgumentError("JSON member " + std::string(member) + " is not " + std::string(expected));
}

// An absent member leaves the field alone, null empties it, and any other type than text is
// rejected.
void ReadString(const Json& object, std::string_view member, std::string& field) {
  const auto found = object.find(member);
  if (found == object.end()) return;
  if (found->is_null()) {
    field.clear();
  } else if (found->is_string()) {
    field = found->get<std::string>();
  } else {
    Reject(member, "a text");
  }
}

// Unlike a text member, null is rejected here, as it is in ReadInt.
void ReadBool(const Json& object, std::string_view member, bool& field) {
  const auto found = object.find(member);
  if (found == object.end()) return;
  if (!found->is_boolean()) Reject(member, "true or false");
  field = found->get<bool>();
}

void ReadInt(const Json& object, std::string_view member, int& field) {
  const auto found = object.find(member);
  if (found == object.end()) return;
  if (found->is_number_integer()) {
    // Large unsigned values are checked in their own type. Read as signed, 18446744073709551615
    // would turn into -1 and pass the range test.
    if (found->is_number_unsigned()) {
      const auto value = found->get<std::uint64_t>();
      if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) Reject(member, "a 32-bit number");
      field = static_cast<int>(value);
      return;
    }
    const auto value = found->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
      Reject(member, "a 32-bit number");
    field = static_cast<int>(value);
    return;
  }
  if (found->is_number_float()) {
    const double value = found->get<double>();
    // The range is tested before the cast, since converting a double outside the range of int is
    // undefined. 3.0 is taken as 3, while 3.5 is rejected.
    if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) ||
        value != static_cast<double>(static_cast<int>(value)))
      Reject(member, "a whole 32-bit number");
    field = static_cast<int>(value);
    return;
  }
  Reject(member, "a number");
}

// Answers null for an absent or null member. The pointer leads into the parsed document and is
// valid only while that lives.
const Json* ReadObject(const Json& object, std::string_view member) {
  const auto found = object.find(member);
  if (found == object.end() || found->is_null()) return nullptr;
  if (!found->is_object()) Reject(member, "an object");
  return &*found;
}

void ReadColorSaver(const Json& object, PlonketColorSaver& copy) {
  ReadString(object, "c", copy.c);
  ReadString(object, "c2", copy.c2);
  ReadString(object, "p", copy.p);
  ReadString(object, "s", copy.s);
  ReadString(object, "s2", copy.s2);
  ReadInt(object, "sm", copy.sm);
  ReadInt(object, "v", copy.v);
  copy.OnAfterRead();
}

std::shared_ptr<PaintData> ReadPaintData(const Json& object) {
  if (!object.is_object()) Reject("paints", "a list of objects");
  auto entry = std::make_shared<PaintData>();
  ReadInt(object, "v", entry->v);
  ReadInt(object, "layerInd", entry->layerInd);
  ReadInt(object, "valFrom", entry->valFrom);
  ReadString(object, "colorID", entry->colorID);
  if (const Json* copy = ReadObject(object, "colorData")) {
    entry->colorData = std::make_shared<PlonketColorSaver>();
    ReadColorSaver(*copy, *entry->colorData);
  }
  if (const Json* coordinate = ReadObject(object, "_textureCoordInt")) {
    ReadInt(*coordinate, "x", entry->_textureCoordInt.x);
    ReadInt(*coordinate, "y", entry->_textureCoordInt.y);
  }
  // Runs once all members are in place, including the colour copy, whose own OnAfterRead has
  // already run.
  entry->OnAfterRead();
  return entry;
}

/// The deepest nesting of objects and arrays, counted without parsing.
int NestingDepth(std::string_view text) {
  // For {"a":[{"b":1}]} the depth climbs to 3. Unbalanced brackets are not judged here; the parser
  // rejects them later.
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    // Brackets inside a string do not count, so a label full of them cannot trip the limit. The
    // escape flag keeps \" from ending the string.
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      deepest = std::max(deepest, ++depth);
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

std::string PlonketData::ToJson() {
  if (paints)
    for (const auto& entry : *paints) {
      if (!entry) continue;
      // The entry is prepared before its copy because the next line needs colorData to exist. All
      // entries are prepared before any text is written.
      entry->OnBeforeWrite();
      entry->colorData->OnBeforeWrite();
    }

  JsonWriter out;
  out.Begin();
  out.Name("uuid").String(uuid).Name("version").String(version).Name("proto").String(proto);
  out.Name("background").String(background).Name("label").String(label);
  out.Name("paints").BeginArray();
  if (paints)
    for (const auto& entry : *paints) {
      if (!entry) continue;
      out.Item();
      WritePaintData(out, *entry);
    }
  out.EndArray();
  // questLevel is not among the members written, so it does not survive a trip through JSON.
  out.Name("isGift").Bool(isGift).Name("isQuest").Bool(isQuest).Name("isPremade").Bool(isPremade);
  out.Name("isGuide").Bool(isGuide).Name("isPreview").Bool(isPreview).Name("isLevel").Bool(isLevel);
  out.Name("isPBN").Bool(isPBN).Name("Filename").String(Filename).Name("timestamp").String(timestamp);
  out.End();
  return out.Take();
}

void PlonketData::ReadJson(std::string_view text) {
  // Checked before parsing, so the parser never sees deeply nested text. ToJson itself reaches
  // only 4 levels: the record, the paints list, an entry, and its colorData or coordinate.
  if (NestingDepth(text) > MaxJsonDepth) throw Engine::ArgumentError("JSON nested deeper than the record allows");
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::exception& error) {
    throw Engine::ArgumentError(std::string("Unreadable JSON: ") + error.what());
  }
  if (!json.is_object()) throw Engine::ArgumentError("JSON of a painting is not an object");

  // Members go straight into the record, so a rejection further down leaves the earlier ones
  // already changed.
  ReadString(json, "uuid", uuid);
  ReadString(json, "version", version);
  ReadString(json, "proto", proto);
  ReadString(json, "background", background);
  ReadString(json, "label", label);
  if (const auto found = json.find("paints"); found != json.end()) {
    // Built aside and swapped in when complete, so a bad entry leaves the old list untouched. A
    // null member gives an empty list, an absent one keeps the present list.
    auto list = std::make_shared<PaintList>();
    if (!found->is_null()) {
      if (!found->is_array()) Reject("paints", "a list");
      list->reserve(found->size());
      for (const Json& item : *found) list->push_back(ReadPaintData(item));
    }
    paints = std::move(list);
  }
  ReadBool(json, "isGift", isGift);
  ReadBool(json, "isQuest", isQuest);
  ReadBool(json, "isPremade", isPremade);
  ReadBool(json, "isGuide", isGuide);
  ReadBool(json, "isPreview", isPreview);
  ReadBool(json, "isLevel", isLevel);
  ReadBool(json, "isPBN", isPBN);
  ReadString(json, "Filename", Filename);
  ReadString(json, "timestamp", timestamp);
}

}  // namespace Tessary
