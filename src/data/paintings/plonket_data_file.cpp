/*
 * Moves a painting record to and from storage. Save brings the record up to date, then sends its
 * JSON one of three ways: bare to the settings store as an autosave, sealed to giftBuffer_ for a
 * gift, or sealed to the painting file. Load takes the text kept in inputJson, or else the file,
 * and turns it back into the area dictionaries. Filename says where the record lives, while
 * ownedFiles_ decides which files it may remove, so renames and deletes go through
 * RemoveOwnedFile.
 */
#include <cerrno>

#include "data/data_hooks.h"
#include "data/library/plonket_library.h"
#include "data/library/rock_create_state.h"
#include "data/paintings/plonket_data.h"
#include "data/storage/persistent_data.h"
#include "foundation/core/text.h"
#include "foundation/core/version.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/file_system.h"
#include "platform/log.h"
#include "platform/settings_store.h"

namespace Tessary {
namespace {

Platform::FileSystem& Files() { return GetPersistentDataFileInfo::Files(); }

Platform::SettingsStore& StoredSettings() { return Kelvorin::SDK::KelvorinPrefs::Store(); }

std::string_view TrimEnd(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

}  // namespace

// Filename can be set from JSON that was read, so a name alone gives no right to remove a file; it
// must be in ownedFiles_. A file already absent counts as removed. After another error the name
// stays owned, so a later call can try again.
void PlonketData::RemoveOwnedFile(const std::string& name) {
  if (name.empty() || !ownedFiles_.contains(name)) return;
  const Platform::IoStatus removed = Files().Remove(GetPersistentDataFileInfo::RockFilePath(name));
  if (removed || removed.Code == ENOENT) {
    ownedFiles_.erase(name);
    return;
  }
  Platform::Log::Warning("Painting file stays on disk: " + removed.Describe());
}

// An autosave failure is logged and sent as an event, but no message is shown for it.
void PlonketData::ReportSaveFailure(const std::string& message, bool isAutoSave) {
  Platform::Log::Warning("Painting not saved: " + message);
  DataHooks::SendEvent("Error",
                       {{"type", std::string("PlonketNotSaved")}, {"message", message}, {"isAutoSave", isAutoSave}});
  if (!isAutoSave) DataHooks::Notify(DataHooks::TranslateOr("Unable to save data."));
}

// isAutoSave is tested before toGift, so with both set the text goes to the settings store.
// Filename changes only in a normal save, and a failure puts the old name back.
bool PlonketData::Save(bool isAutoSave, bool skipIcon, bool toGift) {
  DataHooks::SendCrashLog(std::string("[CLT/PlonketData]:  Save ~  ~ toGift: ") + (toGift ? "True" : "False"));
  if (RequiresLoading()) {
    try {
      Load();
    } catch (const std::exception& error) {
      ReportSaveFailure(error.what(), isAutoSave);
      return false;
    }
  }
  // ToJson writes the list, not the dictionaries, so the list must be rebuilt first or recent
  // painting would be left out.
  Dic2List();
  CreateUniqueId();
  // A level record gets its list and identity refreshed but is not stored in any form.
  if (isLevel) return false;

  const bool normal = !isAutoSave && !toGift;
  const std::string previous = Filename;
  if (normal) Filename = CreateFilename();
  version = std::string(CurrentVersionFormat);
  SetLocalizedLabel();

  if (normal) {
    PlonketLibrary* library = PlonketLibrary::Instance();
    // A refusal by the library stops the save only for a gift record; other records go on to be
    // written.
    if (library && !library->Add(shared_from_this()) && isGift) {
      Filename = previous;
      return false;
    }
    if (!skipIcon) SaveIcon();
  }
  // Premade records leave here, after the library and icon steps, so no text is written for them,
  // not even as autosave or gift.
  if (isPremade) return false;

  try {
    const std::string json = ToJson();
    if (isAutoSave) {
      StoredSettings().SetString(AutosaveDataKey, json);
      return true;
    }
    // The hash covers the JSON only and follows a bar, as in {...}|hash.
    std::string sealed = json + "|" + GetHashVal(json);
    if (toGift) {
      giftBuffer_ = std::move(sealed);
      return true;
    }
    // Owned before the write: a failure after the rename leaves the new file ours to remove.
    ownedFiles_.insert(Filename);
    if (const Platform::IoStatus written = Files().WriteFileDurably(GetPersistentPlonketPath(), sealed); !written)
      throw Engine::GeneralError(written.Describe());
  } catch (const std::exception& error) {
    // The previous file stays, and the record keeps pointing at it.
    if (normal) Filename = previous;
    ReportSaveFailure(error.what(), isAutoSave);
    return false;
  }
  // The old file goes only after the new one is written, so a failed write never costs the
  // painting. With an unchanged name this test keeps the file just written.
  if (previous != Filename) RemoveOwnedFile(previous);
  return true;
}

// An empty uuid is refused, while an empty timestamp passes.
void PlonketData::CheckLoadedIdentity() const {
  if (!IsValidUuid(uuid)) throw Engine::GeneralError("Invalid identity: " + uuid);
  if (!IsValidTimestamp(timestamp)) throw Engine::GeneralError("Invalid sort key: " + timestamp);
}

void PlonketData::Load() {
  // The request hook runs on each call, even when the record is already loaded.
  if (const auto& request = DataHooks::Installed().SendPlonkDataLoadRequest) request(*this);
  if (isDataLoaded) return;
  try {
    // These four kinds read no text here; their dictionaries are filled from the list the record
    // already holds.
    if (!isPremade && !isGuide && !isLevel && !isPreview) {
      // Text without a bar is taken as bare JSON, the form in which autosaves are stored.
      if (!inputJson.empty() && inputJson.find('|') != std::string::npos)
        inputJson = ExtractJsonAndCheckHash(inputJson);
      std::string json = inputJson;
      const bool fromFile = json.empty();
      if (fromFile) {
        const Platform::IoResult<std::string> file = Files().ReadFile(GetPersistentPlonketPath());
        if (!file) throw Engine::GeneralError(file.Status.Describe());
        json = ExtractJsonAndCheckHash(file.Value);
      }
      const std::string readFrom = Filename;
      ReadJson(json);
      // A file names itself; a copy under another name still belongs to the name it was read from.
      if (fromFile) Filename = readFrom;
      // The version must parse and be no newer than the current one: with 1.0.1 current, 1.0.0
      // passes and 1.0.2 is refused.
      const auto parsed = Kelvorin::Version::TryParse(version);
      if (!parsed || *parsed > Kelvorin::Version::Parse(CurrentVersionFormat))
        throw Engine::ArgumentError("Invalid version:" + version);
      CheckLoadedIdentity();
    }
    InitDic();
    List2Dic(false);
    SetLocalizedLabel();
    // Set last, so a failed load is tried again on the next call. Fields that ReadJson had already
    // taken keep their new values.
    isDataLoaded = true;
  } catch (const Engine::ArgumentError& error) {
    // This handler stands first so that a refusal keeps its type; the next one turns other
    // failures into GeneralError with the file name added.
    DataHooks::SendFailure("InvalidVersionPlonket", error.what());
    throw;
  } catch (const std::exception& error) {
    throw Engine::GeneralError("Error while loading file " + Filename + " : " + error.what());
  }
}

// With rename set, the library entry and the icon stay and no delete event is sent; only the old
// painting file goes.
void PlonketData::Delete(bool reallyDeletePremade, bool close, bool rename) {
  RockCreateState::ResetCreateDone(*this);
  if (close) {
    if (DataHooks::OnScreen().get() == this)
      if (const auto& dispose = DataHooks::Installed().DisposeCurrentRock) dispose();
  }
  if (!rename)
    if (PlonketLibrary* library = PlonketLibrary::Instance()) library->Remove(shared_from_this());
  if (isPremade) {
    if (reallyDeletePremade) {
      PlonketLibrary::SavePremadeData();
      return;
    }
    Platform::SettingsStore& settings = StoredSettings();
    // Ignored premade paintings are kept as one text of bracketed ids, such as <id1><id2>, which
    // IsIgnored searches for the uuid.
    settings.SetString(IgnoreListKey, settings.GetString(IgnoreListKey) + "<" + uuid + ">");
  } else {
    if (!rename && IsValidUuid(uuid)) {
      const Platform::IoStatus removed = Files().Remove(GetIconPath());
      if (!removed && removed.Code != ENOENT) Platform::Log::Warning("Icon stays on disk: " + removed.Describe());
    }
    RemoveOwnedFile(Filename);
  }
  if (reallyDeletePremade || rename) return;
  DataHooks::SendEvent("DeletePlonket", {{"Proto", proto}});
}

bool PlonketData::Rename(const std::string& newLabel) {
  if (TrimEnd(newLabel) == label) return false;
  const std::string oldLabel = label;
  label = std::string(Kelvorin::TrimWhitespace(newLabel));
  // Save creates the new name, writes the file and removes the old one; on failure the old label
  // is put back to match the old file.
  if (!Save(false, true, false)) {
    label = oldLabel;
    return false;
  }
  RockCreateState::ResetCreateDone(*this);
  DataHooks::SendEvent("RenamePlonket", {{"label", label}});
  return true;
}

bool PlonketData::OnEditBG() {
  const std::shared_ptr<PlonketData> onScreen = DataHooks::OnScreen();
  if (!onScreen) return false;
  // Kept before the save, because the painting on screen may be this record and would then change
  // its Filename.
  const std::string oldName = Filename;
  if (!onScreen->Save(false, false, false)) return false;
  RockCreateState::ResetCreateDone(*this);
  if (onScreen.get() != this || oldName != Filename) RemoveOwnedFile(oldName);
  return true;
}

// Only the name changes here; a file under it comes with the next normal Save.
void PlonketData::SetNewFilename(bool forgetOrder) {
  if (forgetOrder) timestamp.clear();
  RemoveOwnedFile(Filename);
  Filename = CreateFilename();
}

bool PlonketData::IsIgnored() const {
  return StoredSettings().GetString(IgnoreListKey).find(uuid) != std::string::npos;
}

std::shared_ptr<PlonketData> PlonketData::GetAutosave() {
  std::string json = StoredSettings().GetString(AutosaveDataKey);
  if (json.empty()) return nullptr;
  return FromJson(std::move(json), true);
}

void PlonketData::ClearAutosave() { StoredSettings().SetString(AutosaveDataKey, ""); }

}  // namespace Tessary
