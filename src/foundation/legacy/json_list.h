#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/json_text.h"

/// A JSON wrapper for a plain list: {"list": [...]}, each item in the serialiser's form.
template <class T>
struct JsonList {
  std::vector<T> list;

  static std::string FromList(const std::vector<T>& items, bool prettyPrint) {
    return Kelvorin::DumpJson({{"list", Engine::Serializer<std::vector<T>>::Write(items)}}, prettyPrint ? 4 : -1);
  }

  /// Throws FormatError for malformed JSON or items of another form. A missing "list" gives an empty list.
  static std::vector<T> FromJson(std::string_view text) {
    const Engine::Json json = Kelvorin::ParseJson(text);
    if (!json.is_object()) throw Engine::FormatError("JsonList: expected an object with a \"list\"");
    std::vector<T> items;
    if (const auto found = json.find("list"); found != json.end() && !found->is_null()) {
      Kelvorin::PlainLoadContext context("JsonList");
      Engine::Serializer<std::vector<T>>::Read(*found, items, context);
    }
    return items;
  }
};
