/*
 * Parses the version text once, caches it with its printed form, and tracks versions between runs
 * through two stored settings. Replacing the text or resetting drops the cache, so references from
 * Current and CurrentString end there.
 */
#include "foundation/app/app_version.h"

#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/log.h"

#ifndef TESSARY_APPLICATION_VERSION
#error "the build gives the application's version"
#endif

namespace Kelvorin::SDK {

namespace {

std::optional<std::string> replacedText;

struct Parsed {
  Version Value;
  std::string Text;
};
std::optional<Parsed> parsed;

const Parsed& CurrentParsed() {
  if (!parsed) {
    // When Parse throws, parsed stays empty and the next call parses again.
    const Version version = Version::Parse(AppVersion::ApplicationVersionText());
    parsed = Parsed{version, version.ToString()};
  }
  return *parsed;
}

}  // namespace

const Version& AppVersion::Current() { return CurrentParsed().Value; }

const std::string& AppVersion::CurrentString() { return CurrentParsed().Text; }

void AppVersion::Initialize() {
  Platform::Log::Info("Initializing: AppVersion");
  first_ = KelvorinPrefs::GetOrCreate(FirstAppVersionKey, Current());
  // Read before Set overwrites the key: with 1.0 stored and 1.1 running, previous_ becomes 1.0 and
  // the setting 1.1. On a first run it equals the current version, so IsVersionChanged is false.
  previous_ = KelvorinPrefs::GetOrCreate(CurAppVersionKey, Current());
  KelvorinPrefs::Set(CurAppVersionKey, Current());
  KelvorinPrefs::Save();
}

std::string_view AppVersion::ApplicationVersionText() {
  return replacedText ? std::string_view(*replacedText) : std::string_view(TESSARY_APPLICATION_VERSION);
}

void AppVersion::SetApplicationVersionText(std::string text) {
  replacedText = std::move(text);
  parsed.reset();
}

void AppVersion::Reset() {
  replacedText.reset();
  parsed.reset();
  previous_.reset();
  first_.reset();
}

}  // namespace Kelvorin::SDK
