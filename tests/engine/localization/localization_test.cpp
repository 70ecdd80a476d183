/*
 * Loads three small language tables from JSON text and checks language choice, text lookup, change
 * listeners and token filling. A lookup goes through the chosen language, then English, then falls
 * back to the key itself, and tokens are filled in whatever text that yields. The last two tests
 * call SubstituteTokens and LanguageTable::Parse directly, without the fixture.
 */
#include "engine/localization/localization.h"

#include <gtest/gtest.h>

#include "engine/core/failure.h"

namespace Engine {
namespace {

class LocalizationTest : public testing::Test {
 protected:
  // The tables differ on purpose: only English has "Only English", only German has "{0} of {1}"
  // and an englishName, and Portuguese has a region in its code.
  LocalizationTest() {
    texts.Load(
        R"({"language": "en", "name": "English", "texts": {"Colour": "Color", "Only English": "Only English"}})");
    texts.Load(
        R"({"language": "de", "name": "Deutsch", "englishName": "German", "texts": {"Colour": "Farbe", "{0} of {1}": "{0} von {1}",
                   "Hello {Name}": "Hallo {Name}"}})");
    texts.Load(R"({"language": "pt-BR", "name": "Português", "texts": {"Colour": "Cor"}})");
  }
  Localization texts;
};

TEST_F(LocalizationTest, FallsBackFromLanguageToEnglishToTheKey) {
  texts.SetLanguage("de");
  EXPECT_EQ(texts.Get("Colour"), "Farbe");
  EXPECT_EQ(texts.Get("Only English"), "Only English");
  EXPECT_EQ(texts.Get("Nowhere"), "Nowhere");
  EXPECT_TRUE(texts.Has("Only English"));
  EXPECT_FALSE(texts.Has("Nowhere"));
  texts.SetLanguage("en");
  EXPECT_EQ(texts.Get("Colour"), "Color");
  // German still has this key, but only the current language and English are searched.
  EXPECT_FALSE(texts.Has("{0} of {1}"));
}

TEST_F(LocalizationTest, ResolvesLanguageCodes) {
  // Case, surrounding space and the choice of - or _ do not matter. An unknown region falls back
  // to its language, a bare language finds a regional table, and an English name works only as a
  // whole: "Germany" is not "German" and ends at English.
  const std::pair<const char*, const char*> cases[] = {
      {"de", "de"},     {"de-DE", "de"},   {"DE_at", "de"}, {"pt", "pt-br"}, {"pt_BR", "pt-br"},
      {"German", "de"}, {" german", "de"}, {"fr", "en"},    {"", "en"},      {"Germany", "en"}};
  for (auto [asked, chosen] : cases) EXPECT_EQ(texts.SetLanguage(asked), chosen) << asked;
  // The stored choice of language is an English name; a table without one goes by its own name.
  texts.SetLanguage("German");
  EXPECT_EQ(texts.LanguageName(), "German");
  texts.SetLanguage("pt");
  EXPECT_EQ(texts.LanguageName(), "Português");
  texts.SetLanguage("en");
  EXPECT_EQ(texts.LanguageName(), "English");
  // Sorted and in lower case, not in the order or spelling in which they were loaded.
  EXPECT_EQ(texts.Languages(), (std::vector<std::string>{"de", "en", "pt-br"}));
  EXPECT_EQ(texts.Table("pt")->Name(), "Português");
}

TEST_F(LocalizationTest, ListenersHearOnlyRealChanges) {
  std::vector<std::string> heard;
  const int id = texts.AddListener([&](const std::string& language) { heard.push_back(language); });
  texts.AddListener([](const std::string&) { throw GeneralError("listener broke"); });
  // Taken as a baseline because the count is not kept by this fixture.
  const int before = UncaughtCount();
  texts.SetLanguage("de-CH");
  texts.SetLanguage("de");
  texts.SetLanguage("xx");
  texts.RemoveListener(id);
  texts.SetLanguage("de");
  // "de-CH" resolves to de, asking for de again changes nothing, and "xx" falls back to en. The
  // last switch comes after the removal and goes unheard, but the throwing listener runs on all
  // three changes, and its exceptions are counted instead of reaching SetLanguage's caller.
  EXPECT_EQ(heard, (std::vector<std::string>{"de", "en"}));
  EXPECT_EQ(UncaughtCount() - before, 3);
}

TEST_F(LocalizationTest, SubstitutesTokensInTheTranslation) {
  texts.SetLanguage("de");
  EXPECT_EQ(texts.Get("{0} of {1}", {.Positional = {"3", "5"}}), "3 von 5");
  EXPECT_EQ(texts.Get("Hello {Name}", {.Named = {{"Name", "Ada"}}}), "Hallo Ada");
  // The key itself is the text when nothing translates it.
  EXPECT_EQ(texts.Get("{Count} left", {.Named = {{"Count", "2"}}}), "2 left");
}

TEST(SubstituteTokens, LeavesWhatItCannotFillAsWritten) {
  // The second value looks like a token itself. Filling is a single pass, so "{1} stays" becomes
  // "{0} stays" and is not expanded again. The twenty-digit index does not fit in 64 bits and must
  // be left as written, not wrap round to a valid one.
  const TextTokens tokens{.Positional = {"a", "{0}"}, .Named = {{"x", "X"}, {"", "empty"}}};
  const std::pair<const char*, const char*> cases[] = {
      {"{0}{0}", "aa"}, {"{1} stays", "{0} stays"},
      {"{2}", "{2}"},   {"{x} {y}", "X {y}"},
      {"{}", "{}"},     {"{ x}", "{ x}"},
      {"{x", "{x"},     {"{{x}}", "{X}"},
      {"}{x}{", "}X{"}, {"{99999999999999999999}", "{99999999999999999999}"},
      {"", ""},
  };
  for (auto [text, expected] : cases) EXPECT_EQ(SubstituteTokens(text, tokens), expected) << text;
}

TEST(LanguageTable, RejectsMalformedFiles) {
  for (const char* text : {"", "[]", R"({"texts": {}})", R"({"language": "", "texts": {}})",
                           R"({"language": "de", "texts": []})", R"({"language": "de", "texts": {"a": 1}})",
                           R"({"language": "de", "name": 3, "texts": {}})", R"({"language": "de", "texts": {})"}) {
    EXPECT_THROW(LanguageTable::Parse(text), FormatError) << text;
  }
  // Without a name the table goes by its code, and an empty texts object is valid.
  EXPECT_EQ(LanguageTable::Parse(R"({"language": "it", "texts": {}})").Name(), "it");
}

}  // namespace
}  // namespace Engine
