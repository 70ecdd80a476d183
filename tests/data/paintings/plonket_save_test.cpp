/*
 * Follows a painting through its life on disk: saving, listing, loading, renaming and deleting,
 * plus the autosave slot and gifts. A record made from a file name knows only what the name holds,
 * until Load reads the rest and checks it. Save loads such a record first, and a failed save must
 * leave both the file and the record's name as they were. Tests compare the folder with the record
 * and use the events and toasts gathered by the fixture to see what was reported.
 */
#include <gmock/gmock.h>

#include <cerrno>

#include "data/catalogue/plonket_create_data.h"
#include "data/data_fixture.h"
#include "data/library/plonket_library.h"
#include "data/library/rock_create_state.h"
#include "data/storage/persistent_data.h"
#include "foundation/prefs/kelvorin_prefs.h"

namespace Tessary::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;

class PlonketSaveTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    MakeCatalogue({"basic"}, 3);
    library = &MakeLibrary();
    library->Initialize();
  }

  /// A painting saved once, then listed afresh from its file name, as the next start would see it.
  std::shared_ptr<PlonketData> SavedAndListed() {
    // The first record holds its entries in memory. The one returned knows just its name and has
    // to be loaded before its colours can be asked for.
    auto painting = NewPainting("owl", {{1, "basic1"}, {2, "basic2"}});
    EXPECT_TRUE(painting->Save(false, true, false));
    auto listed = PlonketData::FromFilename(painting->Filename);
    return listed;
  }

  // Refers to the library MakeLibrary returned by reference; it is not deleted through this
  // pointer.
  PlonketLibrary* library = nullptr;
};

TEST_F(PlonketSaveTest, ResavingKeepsTheNameAndANewModeReplacesTheFile) {
  auto painting = NewPainting("owl", {{1, "basic1"}});
  ASSERT_TRUE(painting->Save(false, true, false));
  const std::string first = painting->Filename;
  painting->SetColor(1, 2, "basic2", {});
  // Time moves on between the two saves. If the name were built anew from the clock at each save,
  // the second one would leave another file.
  clock.Advance(60);
  ASSERT_TRUE(painting->Save(false, true, false));
  EXPECT_EQ(painting->Filename, first);
  EXPECT_THAT(RockFiles(), ElementsAre(first + ".tsy"));
  EXPECT_THAT(ReadRock(first + ".tsy"), HasSubstr(R"("valFrom":2)"));

  // The mode is part of the file name, so this save has to write a new file and remove the old
  // one. The single element expected below proves both.
  painting->isPBN = true;
  ASSERT_TRUE(painting->Save(false, true, false));
  EXPECT_THAT(painting->Filename, testing::EndsWith("$1@"));
  EXPECT_THAT(RockFiles(), ElementsAre(painting->Filename + ".tsy"));
}

TEST_F(PlonketSaveTest, AReceivedGiftSortsBeforeEveryEarlierPainting) {
  auto own = NewPainting("owl", {{1, "basic1"}});
  ASSERT_TRUE(own->Save(false, true, false));
  clock.Advance(5);
  // Packs and unpacks the painting as if it had been sent, so the gift is a separate record with
  // the fox's content.
  auto gift = PlonketData::CreatePlonketDataFromBase64Compressed(
      PlonketData::GetBase64CompressedPlonketData(*NewPainting("fox", {{3, "basic3"}})));
  gift->isGift = true;
  // The gift flag is set first, because the new name takes its prefix from it.
  gift->SetNewFilename(true);
  ASSERT_TRUE(gift->Save(false, true, false));
  // Sort keys fall as the clock rises. A painting made at the starting time has 2398377600, as the
  // load test below shows; five later it is 2398377595, so the newer name sorts first.
  EXPECT_THAT(gift->Filename, StartsWith("__gift_2398377595$"));
  const auto listed = LoadPersistentData::AllRockFiles();
  ASSERT_THAT(listed, SizeIs(2));
  EXPECT_EQ(listed[0].stem(), gift->Filename);
}

TEST_F(PlonketSaveTest, SaveLoadsFirstAndWritesNothingWhenThatFails) {
  auto listed = SavedAndListed();
  ASSERT_TRUE(listed->RequiresLoading());
  // Saving without loading would write a painting with no areas over the full one. The reload
  // further down shows that both areas are still there.
  EXPECT_TRUE(listed->Save(false, true, false));
  EXPECT_FALSE(listed->RequiresLoading());
  auto again = PlonketData::FromFilename(listed->Filename);
  again->Load();
  EXPECT_EQ(again->GetColorID(1, 1), "basic1");
  EXPECT_EQ(again->GetColorID(1, 2), "basic2");

  const std::string name = listed->Filename + ".tsy";
  // One extra character after the seal is enough for the stored hash not to match.
  const std::string tampered = ReadRock(name) + "x";
  WriteRock(name, tampered);
  // A fresh record is needed, as `listed` is already loaded and would not read the changed file
  // again.
  auto broken = PlonketData::FromFilename(listed->Filename);
  EXPECT_FALSE(broken->Save(false, true, false));
  // The unreadable file is kept byte for byte; a failed load must not lead to it being replaced.
  EXPECT_EQ(ReadRock(name), tampered);
  ASSERT_THAT(Events("Error"), SizeIs(1));
  EXPECT_EQ(Events("Error")[0].Text("type"), "PlonketNotSaved");
  EXPECT_THAT(Events("Error")[0].Text("message"), HasSubstr("Hash doesn't fit json data in file"));
  EXPECT_THAT(toasts, ElementsAre("Unable to save data."));
}

TEST_F(PlonketSaveTest, AFailedWriteIsReportedAndThePreviousFileStays) {
  // The marks around the phrase show that the toast text went through the translation hook.
  DataHooks::Installed().Translate = [](std::string_view phrase) { return "«" + std::string(phrase) + "»"; };
  auto painting = NewPainting("owl", {{1, "basic1"}});
  ASSERT_TRUE(painting->Save(false, true, false));
  const std::string name = painting->Filename;
  const std::string before = ReadRock(name + ".tsy");

  // With the new mode a successful save would change the name, so the checks below can tell an
  // untouched name from one set too early.
  painting->isPBN = true;
  // SetColor takes a colour the catalogue does not know. The save is what fails on it, without any
  // file fault.
  painting->SetColor(1, 9, "no such colour", {});
  EXPECT_FALSE(painting->Save(false, true, false));
  EXPECT_EQ(painting->Filename, name);
  EXPECT_THAT(RockFiles(), ElementsAre(name + ".tsy"));
  EXPECT_EQ(ReadRock(name + ".tsy"), before);
  ASSERT_THAT(Events("Error"), SizeIs(1));
  EXPECT_EQ(Events("Error")[0].Text("isAutoSave"), "False");
  EXPECT_THAT(toasts, ElementsAre("«Unable to save data.»"));

  toasts.clear();
  // An autosave fails the same way and sends the event, but shows no toast, as the user did not
  // ask for it.
  EXPECT_FALSE(painting->Save(true, true, false));
  EXPECT_EQ(Events("Error").back().Text("isAutoSave"), "True");
  EXPECT_THAT(toasts, IsEmpty());
}

TEST_F(PlonketSaveTest, TheAutosaveSlotHoldsUnsealedJson) {
  EXPECT_EQ(PlonketData::GetAutosave(), nullptr);
  auto painting = NewPainting("owl", {{4, "basic2"}});
  // With the first argument true the record goes into the settings instead of a file, as plain
  // ToJson text without the hash that painting files carry.
  ASSERT_TRUE(painting->Save(true, false, false));
  EXPECT_THAT(RockFiles(), IsEmpty());
  EXPECT_EQ(settings->GetString(PlonketData::AutosaveDataKey), painting->ToJson());
  const auto restored = PlonketData::GetAutosave();
  ASSERT_NE(restored, nullptr);
  // The colour can be asked for at once, so GetAutosave returns a record whose dictionaries are
  // already filled.
  EXPECT_EQ(restored->GetColorID(1, 4), "basic2");
  PlonketData::ClearAutosave();
  EXPECT_EQ(PlonketData::GetAutosave(), nullptr);
}

TEST_F(PlonketSaveTest, LoadReadsOnceButReportsEveryCall) {
  int requests = 0;
  DataHooks::Installed().SendPlonkDataLoadRequest = [&](const PlonketData&) { ++requests; };
  auto listed = SavedAndListed();
  listed->Load();
  // From here on each attempt to open a file fails, so the second Load can only succeed if it
  // leaves the disk alone.
  files.InjectFault({.Operation = Platform::FileOperation::Open, .Once = false});
  listed->Load();
  // The hook is called for every Load, including the one that had nothing to read.
  EXPECT_EQ(requests, 2);
  EXPECT_EQ(listed->GetColorID(1, 2), "basic2");
}

TEST_F(PlonketSaveTest, LoadRefusesNewerVersionsAndUnsafeIdentities) {
  auto painting = NewPainting("owl", {{1, "basic1"}});
  ASSERT_TRUE(painting->Save(false, true, false));
  // A painting file is the JSON, a bar and the hash. The last bar is searched for, since a label
  // inside the JSON may contain one too.
  const std::string json =
      ReadRock(painting->Filename + ".tsy").substr(0, ReadRock(painting->Filename + ".tsy").rfind('|'));
  // Swaps the first match only. `from` has to occur in the text, as std::string::replace throws
  // when given the position npos.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = json;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  struct Case {
    std::string Json;
    // Chooses the expected type: ArgumentError with the bare message for versions, GeneralError
    // with the file named in front for identities and sort keys.
    bool Argument;
    const char* Message;
  };
  // The version must not be above 1.0.1, and a fourth part counts as above even if it is 0.
  // Identity and sort key end up in file names, so path characters are refused in both, and an
  // identity of the wrong length as well.
  const Case cases[] = {
      {replaced(R"("version":"1.0.1")", R"("version":"1.0.2")"), true, "Invalid version:1.0.2"},
      {replaced(R"("version":"1.0.1")", R"("version":"1.1")"), true, "Invalid version:1.1"},
      {replaced(R"("version":"1.0.1")", R"("version":"1.0.1.0")"), true, "Invalid version:1.0.1.0"},
      {replaced(R"("version":"1.0.1")", R"("version":"")"), true, "Invalid version:"},
      {replaced(R"("version":"1.0.1")", R"("version":"one")"), true, "Invalid version:one"},
      {replaced(painting->uuid, "../../../../etc/passwd"), false, "Invalid identity: ../../../../etc/passwd"},
      {replaced(painting->uuid, "short"), false, "Invalid identity: short"},
      {replaced(R"("timestamp":"2398377600")", R"("timestamp":"1/../../x")"), false, "Invalid sort key: 1/../../x"},
  };
  for (const Case& c : cases) {
    // With false the record is only parsed and still counts as unloaded, which leaves the checks
    // to Load.
    auto loaded = PlonketData::FromJson(c.Json, false);
    try {
      loaded->Load();
      ADD_FAILURE() << c.Message;
    } catch (const Engine::ArgumentError& error) {
      EXPECT_TRUE(c.Argument) << c.Message;
      EXPECT_EQ(std::string(error.what()), c.Message);
    } catch (const Engine::GeneralError& error) {
      EXPECT_FALSE(c.Argument) << c.Message;
      EXPECT_THAT(error.what(), HasSubstr(c.Message));
      EXPECT_THAT(error.what(), StartsWith("Error while loading file "));
    }
    // A failed Load must not mark the record as loaded, or a later Save would write it out
    // unchecked.
    EXPECT_TRUE(loaded->RequiresLoading()) << c.Message;
  }
  // Lower versions are accepted, and so is an empty sort key. With true, FromJson delivers a
  // loaded record straight away.
  auto older = PlonketData::FromJson(replaced(R"("version":"1.0.1")", R"("version":"1.0")"), true);
  EXPECT_FALSE(older->RequiresLoading());
  auto noSortKey = PlonketData::FromJson(replaced(R"("timestamp":"2398377600")", R"("timestamp":"")"), true);
  EXPECT_FALSE(noSortKey->RequiresLoading());

  // The name has the right form but no file belongs to it, so the error comes from reading and not
  // from the name.
  auto missing = PlonketData::FromFilename("__user_1$1-0-1$AAAAAAAAAAAAAAAAAAAAAA$0$0$$cg==$0@");
  EXPECT_THROW(missing->Load(), Engine::GeneralError);
}

TEST_F(PlonketSaveTest, DeletingThePaintingOnScreenRemovesItEverywhere) {
  auto painting = NewPainting("owl", {{1, "basic1"}});
  ASSERT_TRUE(painting->Save(false, true, false));
  // Save was told to leave the icon out, so one is put there by hand for Delete to remove.
  ASSERT_TRUE(files.WriteFileDurably(painting->GetIconPath(), "icon"));
  // Stores a create state beforehand, so that there is something for Delete to clear before
  // CheckCreateDone is asked.
  Kelvorin::SDK::KelvorinPrefs::Set<int>(RockCreateState::GetCurrentStateKey(painting->uuid), 1);
  int disposed = 0;
  // Makes this painting the one on screen; Delete must then dispose of the shown rock, and do so
  // once.
  DataHooks::Installed().CurrentData = [&] { return painting; };
  DataHooks::Installed().DisposeCurrentRock = [&] { ++disposed; };

  painting->Delete(false, true, false);
  EXPECT_EQ(disposed, 1);
  EXPECT_FALSE(library->Contains(*painting));
  EXPECT_EQ(library->GetDataByName("owl"), nullptr);
  EXPECT_THAT(RockFiles(), IsEmpty());
  EXPECT_FALSE(files.Exists(painting->GetIconPath()));
  ASSERT_THAT(Events("DeletePlonket"), SizeIs(1));
  EXPECT_EQ(Events("DeletePlonket")[0].Text("Proto"), "owl");
  EXPECT_FALSE(RockCreateState::CheckCreateDone(*painting));
}

TEST_F(PlonketSaveTest, ARecordRemovesOnlyFilesItWasListedFromOrWrote) {
  auto own = NewPainting("owl", {{1, "basic1"}});
  ASSERT_TRUE(own->Save(false, true, false));
  ASSERT_TRUE(files.WriteFileDurably(GetPersistentDataFileInfo::Base() / "keep.tsy", "precious"));

  // The first target is the file of another painting, the second a path that leads out of the
  // painting folder.
  for (const std::string& target : {own->Filename, std::string("../keep")}) {
    auto stranger = NewPainting("fox", {{2, "basic2"}});
    stranger->Dic2List();
    stranger->CreateUniqueId();
    stranger->version = "1.0.1";
    stranger->Filename = target;
    const std::string json = stranger->ToJson();
    // The planted file name survives packing and unpacking, as the next check shows. A name found
    // in a record is therefore no proof that its file belongs to it.
    auto gift = PlonketData::CreatePlonketDataFromBase64Compressed(
        PlonketData::GetBase64CompressedPlonketData(*PlonketData::FromJson(json, true)));
    EXPECT_EQ(gift->Filename, target);
    // After this the gift has a name of its own, and Delete has to cope with there being no file
    // under it.
    gift->SetNewFilename(true);
    gift->Delete(false, false, false);
    // This record keeps the planted name, so Delete and Rename must themselves refuse to touch a
    // file the record was neither listed from nor wrote.
    auto fromJson = PlonketData::FromJson(json, true);
    fromJson->Delete(false, false, false);
    fromJson->Rename("new label");
  }
  EXPECT_TRUE(files.Exists(own->GetPersistentPlonketPath()));
  EXPECT_EQ(files.ReadFile(GetPersistentDataFileInfo::Base() / "keep.tsy").Value, "precious");
}

TEST_F(PlonketSaveTest, RenameSavesBeforeTheOldFileGoes) {
  auto painting = NewPainting("owl", {{1, "basic1"}});
  ASSERT_TRUE(painting->Save(false, true, false));
  // Blank labels are turned down before anything is written, also when they consist of spaces
  // only.
  EXPECT_FALSE(painting->Rename(""));
  EXPECT_FALSE(painting->Rename("   "));
  const std::string oldName = painting->Filename;

  // Strikes the step that puts the finished file in place. It hits once: the second attempt below
  // succeeds without the faults being cleared.
  files.InjectFault({.Operation = Platform::FileOperation::Rename, .Code = ENOSPC});
  EXPECT_FALSE(painting->Rename("  Night owl  "));
  // Label and file name both return to their former values, so the record still matches the file
  // on disk.
  EXPECT_EQ(painting->label, "");
  EXPECT_EQ(painting->Filename, oldName);
  EXPECT_THAT(RockFiles(), ElementsAre(oldName + ".tsy"));

  EXPECT_TRUE(painting->Rename("  Night owl  "));
  EXPECT_EQ(painting->label, "Night owl");
  EXPECT_THAT(RockFiles(), ElementsAre(painting->Filename + ".tsy"));
  // The label is read from the file name alone, without Load. This is why a rename needs a new
  // file and not just new content.
  EXPECT_EQ(PlonketData::FromFilename(painting->Filename)->label, "Night owl");
  // Of the four attempts only the successful one sends an event.
  ASSERT_THAT(Events("RenamePlonket"), SizeIs(1));
  EXPECT_EQ(Events("RenamePlonket")[0].Text("label"), "Night owl");
}

TEST_F(PlonketSaveTest, PremadePaintingsAreNeverWrittenAndDeletingOneIgnoresIt) {
  auto premade = NewPainting("owl", {{1, "basic1"}});
  premade->isPremade = true;
  EXPECT_FALSE(premade->Save(false, true, false));
  EXPECT_THAT(RockFiles(), IsEmpty());
  // Premade paintings cannot be packed for sending either; here the refusal is an exception, not a
  // false result.
  EXPECT_THROW(PlonketData::GetBase64CompressedPlonketData(*premade), Engine::GeneralError);

  EXPECT_FALSE(premade->IsIgnored());
  premade->Delete(false, true, false);
  premade->Delete(false, true, false);
  // With no file to remove, the uuid is added to the ignore list in angle brackets. Entries are
  // appended without a check for duplicates, so deleting twice leaves it there twice.
  EXPECT_EQ(settings->GetString(PlonketData::IgnoreListKey), "<" + premade->uuid + "><" + premade->uuid + ">");
  EXPECT_TRUE(premade->IsIgnored());
  EXPECT_THAT(Events("DeletePlonket"), SizeIs(2));
  // With the first argument true no event is sent, so the count stays at two.
  premade->Delete(true, true, false);
  EXPECT_THAT(Events("DeletePlonket"), SizeIs(2));
}

}  // namespace
}  // namespace Tessary::Testing
