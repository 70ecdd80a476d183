/*
 * Stores paint-by-numbers data and searches it by colour id or area. Areas travel as bare numbers
 * through a serializer specialised for AreaIndex, which stands ahead of the Describe functions
 * because a specialisation must be declared before its first use.
 */
#include "painting/painter/indexed_coloring_data.h"

#include <algorithm>

namespace Engine {

/// An area index is written as its plain number.
template <>
struct Serializer<Tessary::AreaIndex> {
  static void Read(const Json& json, Tessary::AreaIndex& value, LoadContext& context) {
    // A number with a fraction part, even 3.0, is refused like text, since only JSON integers
    // pass.
    if (!json.is_number_integer()) ThrowFieldFormat(context, "an area number", json);
    value = json.get<int>();
  }
  static Json Write(Tessary::AreaIndex value) { return static_cast<int>(value); }
  static void Remap(Tessary::AreaIndex&, const CloneMap&) {}
};

}  // namespace Engine

namespace Tessary {

void IndexedColor::Describe(Engine::RecordFields<IndexedColor>& fields) {
  fields.Field("ColorId", &IndexedColor::ColorId).Field("ColorRefId", &IndexedColor::ColorRefId);
}

IndexedColor IndexedColor::New(std::string colorId) { return IndexedColor{std::move(colorId), {}}; }

bool IndexedColor::ContainsRef(int area) const {
  return std::any_of(ColorRefId.begin(), ColorRefId.end(), [area](AreaIndex index) { return index == area; });
}

void AreaLabel::Describe(Engine::RecordFields<AreaLabel>& fields) {
  // AreaIndex here is the label's own int member, not the struct of that name, so the serializer
  // above plays no part.
  fields.Field("AreaIndex", &AreaLabel::AreaIndex).Field("UV", &AreaLabel::UV).Field("Radius", &AreaLabel::Radius);
}

void IndexedColoringData::Describe(Engine::RecordFields<IndexedColoringData>& fields) {
  fields.Field("Colors", &IndexedColoringData::Colors).Field("Labels", &IndexedColoringData::Labels);
}

const IndexedColor* IndexedColoringData::Find(const std::string& colorId) const {
  const auto found =
      std::find_if(Colors.begin(), Colors.end(), [&](const IndexedColor& number) { return number.ColorId == colorId; });
  // Points into Colors, so a later Add may reallocate the vector and leave the pointer dangling.
  return found == Colors.end() ? nullptr : &*found;
}

void IndexedColoringData::Add(std::string colorId, const std::vector<int>& areas) {
  // Appends without looking for the same id; Find would keep returning the earlier entry.
  Colors.push_back(IndexedColor{std::move(colorId), NumberedColorExtensions::ToRefIndexList(areas)});
}

std::vector<AreaIndex> NumberedColorExtensions::ToRefIndexList(const std::vector<int>& areas) {
  return {areas.begin(), areas.end()};
}

}  // namespace Tessary
