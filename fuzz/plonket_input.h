#pragma once

// One input through everything the saved paintings take from outside: a file name, the content of a painting file,
// a gift payload, or a whole gift link. Shared by the fuzzer and by the test that replays the corpus. Header only, so
// that both build it with their own flags.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "data/catalogue/plonket_create_data.h"
#include "data/data_hooks.h"
#include "data/paintings/plonket_data.h"
#include "data/paintings/raw_deflate.h"
#include "data/storage/persistent_data.h"
#include "engine/core/failure.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "foundation/core/version.h"
#include "foundation/legacy/game_utils_codecs.h"
#include "platform/file_system.h"
#include "platform/log.h"
#include "social/gifts/gift_link.h"

namespace Tessary::Fuzzing {

/// What the first byte of an input chooses.
enum class InputKind { FileName = 0, FileContent = 1, GiftPayload = 2, GiftLink = 3 };
inline constexpr int InputKinds = 4;

/// A property that must hold for every input; a broken one stops the run where a fuzzer sees it.
inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

/// The data folder of the run, made once.
inline const std::filesystem::path& DataFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessary-fuzz-XXXXXX").string();
    return std::filesystem::path(::mkdtemp(pattern.data()));
  }();
  return folder;
}

/// A scene with a small colour catalogue (with a pattern atlas), and a data folder of its own. Made once.
inline void PrepareWorld() {
  static const bool prepared = [] {
    Platform::Log::SetSink([](Platform::Log::Level, std::string_view) {});
    static Platform::FileSystem files;
    GetPersistentDataFileInfo::Use(&files, DataFolder());
    Engine::SceneManager::CreateScene("Fuzz");
    Engine::Object& object = Engine::Object::Create("Catalogue");
    object.SetActive(false);
    auto& catalogue = object.AddComponent<PlonketCreateData>();
    auto atlas = std::make_shared<PatternAtlas>();
    atlas->Sprites = {{.Name = "dots", .Rect = {0, 0, 64, 64}}, {.Name = "empty", .Rect = {64, 0, 64, 64}}};
    catalogue.patternsAtlas = atlas;
    catalogue.emptySprite = "empty";
    auto group = std::make_shared<CreateElementColorGroup>();
    group->name = "basic";
    for (int i = 1; i <= 3; ++i) {
      auto color = std::make_shared<CreateElementPlonketColor>();
      color->name = "basic" + std::to_string(i);
      color->color = {0.25F * static_cast<float>(i), 0.5F, 1, 1};
      if (i == 3) color->SetPatternName("dots");
      group->colors.push_back(color);
    }
    catalogue.colorGroups = {group};
    auto category = std::make_shared<CreateElementColorCategory>();
    category->name = "all";
    category->colorGroups = {"basic"};
    catalogue.colorCategories = {category};
    catalogue.guideColors = std::make_shared<CreateElementColorGroup>();
    catalogue.guideColors->name = "guide";
    catalogue.palettePlonket = std::make_shared<CreateElementPlonketProto>();
    object.SetActive(true);
    return true;
  }();
  (void)prepared;
}

/// Runs `call`; only the game's own failure kinds may leave it.
template <class Call>
bool Survives(Call call) {
  try {
    call();
    return true;
  } catch (const Engine::Failure&) {
    return false;
  } catch (...) {
    Require(false, "a failure that is not one of the game's kinds escaped");
    return false;
  }
}

/// A name the game makes never leaves the Rocks folder.
inline void RequireSafeName(const std::string& name) {
  Require(name.find('/') == std::string::npos && name.find('\0') == std::string::npos, "a made name holds a path");
  Require(name != "." && name != "..", "a made name is a folder");
}

inline void NameInput(std::string_view text) {
  auto data = PlonketData::FromFilename(std::string(text));
  Require(data->RequiresLoading(), "a listed record counts as loaded");
  Survives([&] { PlonketData::DecodeLabel(text); });
  Require(LoadPersistentData::CompareFileName(std::string(text), std::string(text)) == 0, "a name sorts apart");
  // What a name yields makes a name that parses back to the same fields.
  if (PlonketData::IsValidUuid(data->uuid)) {
    const std::string made = data->CreateFilename();
    RequireSafeName(made);
    auto again = PlonketData::FromFilename(made);
    Require(again->uuid == data->uuid && again->proto == data->proto && again->isPBN == data->isPBN &&
                again->isGift == data->isGift && again->label == data->label && again->background == data->background,
            "a made name does not parse back");
  }
}

/// Loads sealed `text` as a painting; when it loads, it writes and reads back unchanged.
inline void LoadSealed(const std::string& text) {
  std::shared_ptr<PlonketData> data;
  if (!Survives([&] { data = PlonketData::FromJson(text, true); })) return;
  Require(!data->RequiresLoading(), "a loaded record is not loaded");
  Require(PlonketData::IsValidUuid(data->uuid), "a loaded identity is not one");
  Require(PlonketData::IsValidTimestamp(data->timestamp), "a loaded sort key is not digits");
  RequireSafeName(data->CreateFilename());
  std::string payload;
  if (!Survives([&] { payload = PlonketData::GetBase64CompressedPlonketData(*data); })) return;
  std::shared_ptr<PlonketData> received;
  Require(Survives([&] { received = PlonketData::CreatePlonketDataFromBase64Compressed(payload); }),
          "a payload of a loaded painting does not load");
  received->Dic2List();
  data->Dic2List();
  Require(received->ToJson() == data->ToJson(), "a gift changes the painting");
}

inline void ContentInput(std::string_view text) {
  const std::string content(text);
  LoadSealed(content);
  // The same JSON under a good seal, to reach the reader behind the seal.
  const std::size_t bar = content.rfind('|');
  const std::string json = bar == std::string::npos ? content : content.substr(0, bar);
  LoadSealed(json + "|" + PlonketData::GetHashVal(json));
  auto unsealed = PlonketData::FromJson("", false);
  Survives([&] { unsealed->ReadJson(json); });
}

inline void GiftInput(std::string_view text) {
  Survives([&] { PlonketData::CreatePlonketDataFromBase64Compressed(text); });
  // The text as what a payload carries, compressed properly.
  const std::vector<std::uint8_t> compressed = DeflateRaw(text);
  Survives([&] { PlonketData::CreatePlonketDataFromBase64Compressed(GameUtils::Base64UriSafeEncode(compressed)); });
}

/// Whether anything at all lies in the data folder, below any depth.
inline bool DataFolderHoldsFiles() {
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder(), error))
    if (entry.is_regular_file()) return true;
  return false;
}

/// A received link: reading it fails only in the game's kinds; an accepted one has colours in range, its payload
/// fails only in the game's kinds, and written again it reads back the same. No link leaves a file behind.
inline void LinkInput(std::string_view text) {
  const bool filesBefore = DataFolderHoldsFiles();
  static const Kelvorin::Version app = Kelvorin::Version::Parse(GiftLink::MinAppVersion);
  GiftLink::Received received;
  GiftLink::Verdict verdict = GiftLink::Verdict::NeedsUpdate;
  if (Survives([&] { verdict = GiftLink::Read(text, app, received); }) && verdict == GiftLink::Verdict::Offer) {
    for (const float channel : {received.Box.r, received.Box.g, received.Box.b, received.Box.a, received.Ribbon.r,
                                received.Ribbon.g, received.Ribbon.b, received.Ribbon.a})
      Require(channel >= 0 && channel <= 1, "a link's colour is out of range");
    const std::string payload = received.Query.count("d") ? received.Query.at("d") : std::string();
    Survives([&] { PlonketData::CreatePlonketDataFromBase64Compressed(payload); });
    const std::string again = GiftLink::Build("https://tessary.example/gift?", received.Box, received.Ribbon, payload);
    GiftLink::Received reread;
    Require(Survives([&] { GiftLink::Read(again, app, reread); }) || again.size() > GiftLink::MaxLinkLength,
            "a link written again does not read back");
    if (again.size() <= GiftLink::MaxLinkLength)
      Require(GiftLink::ColorText(reread.Box) == GiftLink::ColorText(received.Box) &&
                  GiftLink::ColorText(reread.Ribbon) == GiftLink::ColorText(received.Ribbon) &&
                  reread.Query.at("d") == payload,
              "a link written again reads back changed");
  }
  Require(DataFolderHoldsFiles() == filesBefore, "a link left a file behind");
}

/// The entry point of both the fuzzer and the corpus replay.
inline int RunPlonketInput(const std::uint8_t* bytes, std::size_t size) {
  PrepareWorld();
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(bytes) + 1, size - 1);
  switch (static_cast<InputKind>(bytes[0] % InputKinds)) {
    case InputKind::FileName: NameInput(text); break;
    case InputKind::FileContent: ContentInput(text); break;
    case InputKind::GiftPayload: GiftInput(text); break;
    case InputKind::GiftLink: LinkInput(text); break;
  }
  return 0;
}

}  // namespace Tessary::Fuzzing
