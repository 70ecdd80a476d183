#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/app_instance.h"

namespace Platform {
namespace {

/// The keys of the desktop entry's main group.
std::map<std::string, std::string> EntryKeys(const std::filesystem::path& file) {
  std::map<std::string, std::string> keys;
  std::ifstream lines(file);
  bool main = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("[")) main = line == "[Desktop Entry]";
    const auto equals = line.find('=');
    if (main && equals != std::string::npos) keys[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return keys;
}

TEST(AppEntry, DesktopHandsTessaryLinksToTheProgramOfTheBusName) {
  // The desktop finds the entry by the program's bus name, and groups its notifications under it.
  const auto keys =
      EntryKeys(std::filesystem::path(TESSARY_SOURCE_DIR) / "packaging" / (std::string(AppInstance::Id) + ".desktop"));
  ASSERT_FALSE(keys.empty());
  EXPECT_NE(keys.at("MimeType").find("x-scheme-handler/tessary;"), std::string::npos);
  // One link per launch, as the program takes one.
  EXPECT_EQ(keys.at("Exec"), "tessary %u");
}

}  // namespace
}  // namespace Platform
