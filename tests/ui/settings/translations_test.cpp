#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "support/source_tree.h"

namespace Tessary::Testing {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

const fs::path& Content() {
  static const fs::path content = SourceTree() / "content";
  return content;
}

Json Read(const fs::path& file) { return Json::parse(std::ifstream(file)); }

/// Every value of a key `field` in the document, at any depth.
void Collect(const Json& node, const std::string& field, std::set<std::string>& into) {
  if (node.is_object()) {
    for (const auto& [key, value] : node.items()) {
      if (key == field && value.is_string())
        into.insert(value.get<std::string>());
      else
        Collect(value, field, into);
    }
  } else if (node.is_array()) {
    for (const Json& value : node) Collect(value, field, into);
  }
}

/// The texts the player can meet: those of the game's scenes and templates, the services' panels, the collections'
/// names and the palette's labels. Development scenes, texts without a letter, the game's name, the languages' own
/// names and the placeholders that code always replaces are left out, and so are the ad views: they stand in for
/// the ad network's own creatives, which arrive made. The testers' debug tools speak English only.
std::set<std::string> PlayerTexts() {
  std::set<std::string> texts;
  for (const char* folder : {"scenes", "templates", "services"})
    for (const auto& entry : fs::recursive_directory_iterator(Content() / folder)) {
      const std::string name = entry.path().filename().string();
      if (entry.path().extension() != ".json" || name.starts_with("dev_") || name == "ui_gallery.json" ||
          name == "rock_stage.json" || name == "icon_capture.json" || entry.path().parent_path().filename() == "ads" ||
          entry.path().parent_path().filename() == "debug")
        continue;
      Collect(Read(entry.path()), "text", texts);
    }
  for (const auto& entry : fs::directory_iterator(Content() / "rocks"))
    if (fs::exists(entry.path() / "collection.json"))
      Collect(Read(entry.path() / "collection.json"), "DisplayName", texts);
  Collect(Read(Content() / "data" / "color_catalogue.json"), "buttonLabel", texts);
  static const std::set<std::string> unshown{"Tessary", "English", "Deutsch", "Español",         "Français",
                                             "Title",   "Button",  "Tab",     "Collection (0/6)"};
  std::erase_if(texts, [](const std::string& text) {
    return unshown.contains(text) || std::ranges::none_of(text, [](unsigned char c) { return std::isalpha(c); });
  });
  return texts;
}

std::map<std::string, std::string> Table(const std::string& code) {
  std::map<std::string, std::string> table;
  const Json file = Read(Content() / "localization" / (code + ".json"));
  for (const auto& [key, value] : file["texts"].items()) table[key] = value.get<std::string>();
  return table;
}

std::set<std::string> Tokens(const std::string& text) {
  static const std::regex token(R"(\{[A-Za-z0-9_]+\})");
  std::set<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it)
    found.insert(it->str());
  return found;
}

TEST(Translations, EveryTextThePlayerMeetsHasEachLanguage) {
  const std::set<std::string> texts = PlayerTexts();
  ASSERT_GT(texts.size(), 50u) << "the content's texts were not found";
  for (const char* code : {"de", "es", "fr"}) {
    const auto table = Table(code);
    for (const std::string& text : texts) EXPECT_TRUE(table.contains(text)) << code << " lacks \"" << text << "\"";
  }
}

TEST(Translations, TheLanguagesTranslateTheSameTextsAndKeepTheirTokens) {
  const auto german = Table("de");
  for (const char* code : {"es", "fr"}) {
    const auto table = Table(code);
    for (const auto& [key, value] : german) EXPECT_TRUE(table.contains(key)) << code << " lacks \"" << key << "\"";
    for (const auto& [key, value] : table) EXPECT_TRUE(german.contains(key)) << "de lacks \"" << key << "\"";
  }
  for (const char* code : {"de", "es", "fr"})
    for (const auto& [key, value] : Table(code)) {
      EXPECT_FALSE(value.empty()) << code << ": \"" << key << "\"";
      EXPECT_EQ(Tokens(value), Tokens(key)) << code << ": \"" << key << "\"";
    }
}

}  // namespace
}  // namespace Tessary::Testing
