/*
 * Builds a list of fifty panels, writes a set of PNG files on a first run, and decodes those files
 * into the panels' image views. Awake starts RunCR, which finds the scene nodes by name, fills the
 * list, then awaits GenerateCR when it is needed and LoadCR after it. BuildList has to run before
 * LoadCR, because it fills _iconDisplays, whose entries are paired with file names by index. A
 * prefs key stored at the end of generation tells later runs to go straight to loading.
 */
#include "tools/test_scenes/image_load_test.h"

#include "data/storage/persistent_data.h"
#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/capture/render_to_texture.h"
#include "foundation/core/text.h"
#include "foundation/legacy/game_utils_search.h"
#include "foundation/logging/component_logging.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/file_system.h"
#include "platform/image_codec.h"
#include "platform/log.h"
#include "platform/random.h"

namespace Tessary {

using Kelvorin::Extended::Common::Extensions::LogMessage;

namespace {

// Writing and reading both take the folder from here, so they cannot drift apart.
std::filesystem::path ImageFolder() { return GetPersistentDataFileInfo::Base() / "TestImages"; }

// A name that is not found gives a null handle and no error. Callers test the handle or go through
// Required().
template <class T>
Engine::Handle<T> Named(Engine::Transform& root, std::string_view name) {
  Engine::Transform* node = GameUtils::FindDeepChild(root, name);
  return node ? node->GetObject().GetComponent<T>() : nullptr;
}

}  // namespace

// The widget handles are not listed, since RunCR looks them up by name.
void ImageLoadTest::Describe(Engine::Fields<ImageLoadTest>& fields) {
  fields.Field("PanelCount", &ImageLoadTest::PanelCount)
      .Field("ImageCount", &ImageLoadTest::ImageCount)
      .Field("Images", &ImageLoadTest::Images);
}

void ImageLoadTest::Awake() { StartRoutine(RunCR()); }

// Panel and text are tested separately, so a scene without either still runs the test, without
// showing progress.
void ImageLoadTest::ShowAction(const std::string& text) {
  if (ActionPanel) ActionPanel->GetObject().SetActive(true);
  if (ActionText) ActionText->SetText(text);
}

void ImageLoadTest::BuildList() {
  Engine::Object& prefab = ThemedCollectionPrefab.Required().GetObject();
  // The template is switched off for the whole loop, and each copy is switched on by itself once
  // it has its name.
  prefab.SetActive(false);
  Engine::Transform& viewport = CollectionScrollViewport.Required().GetTransform();
  for (int i = 0; i < ListedPanels; ++i) {
    Engine::Object& panel = Engine::Object::Instantiate(prefab, &viewport);
    panel.SetName(Kelvorin::Format("ThemedCollection ({0})", i));
    panel.SetActive(true);
    if (auto* text = panel.GetComponentInChildren<Engine::Text>(true)) text->SetText(panel.Name());
    // Views are appended panel by panel, and this order decides which file each view gets. With
    // nine views in a panel, index 9 is the first view of the second panel.
    for (Engine::RawImage* view : panel.GetComponentsInChildren<Engine::RawImage>(true)) _iconDisplays.push_back(view);
  }
  // The template can go only after the loop, as every copy is made from it. The scroll area is
  // shown once it is full.
  Engine::Object::Destroy(prefab);
  CollectionScroll.Required().GetObject().SetActive(true);
}

Engine::Routine ImageLoadTest::RunCR() {
  LogMessage(*this, "RunningTest");
  Engine::Transform& root = GetTransform();
  CollectionScroll = Named<Engine::RectTransform>(root, "CollectionScroll");
  CollectionScrollViewport = Named<Engine::RectTransform>(root, "CollectionScrollViewport");
  ThemedCollectionPrefab = Named<Engine::RectTransform>(root, "ThemedCollectionPrefab");
  ActionPanel = Named<Engine::RectTransform>(root, "ActionPanel");
  // The text is searched for below the action panel, so without the panel ActionText stays unset
  // too.
  if (ActionPanel) ActionText = ActionPanel->GetObject().GetComponentInChildren<Engine::Text>(true);
  BuildList();
  // The presence of the key counts, not its value.
  if (!Kelvorin::SDK::KelvorinPrefs::Contains(GeneratedImagesKey)) co_await GenerateCR();
  co_await LoadCR();
}

Engine::Routine ImageLoadTest::GenerateCR() {
  // With the default counts this is 50 * 9 = 450 files.
  const int total = TotalRequiredImages();
  ShowAction(Kelvorin::Format("Generating Images\n(0,{0})", total));
  std::vector<std::string> encoded;
  for (const auto& texture : Images) {
    if (!texture) continue;
    // Loaded pictures live on the GPU alone.
    const auto readable = texture->HasPixels() ? texture : GameUtils::TextureToReadable(texture);
    // Each source is encoded once, before the loop, so making a file costs a write and no further
    // encoding.
    encoded.push_back(Platform::EncodePng(
        {.Width = readable->Width(), .Height = readable->Height(), .Pixels = readable->GetImageBytes()}));
  }
  Platform::FileSystem& files = GetPersistentDataFileInfo::Files();
  // A failure here or in a write below throws before the key is stored, so the next run generates
  // again.
  if (const auto status = files.CreateFolders(ImageFolder()); !status.Ok())
    throw Engine::GeneralError("cannot make the test image folder: " + status.Describe());
  // With no usable source picture the loop does not start, which also keeps the random pick away
  // from an empty vector.
  for (int i = 0; i < total && !encoded.empty(); ++i) {
    const std::string& picture = encoded[Engine::Time::Random().Range(0, static_cast<int>(encoded.size()))];
    const auto path = ImageFolder() / (Kelvorin::Format("test_image_{0}", i) + ".png");
    if (const auto status = files.WriteFileDurably(path, picture); !status.Ok())
      throw Engine::GeneralError("cannot write " + path.string() + ": " + status.Describe());
    ShowAction(Kelvorin::Format("Generating Images\n({0},{1})", i + 1, total));
    // Giving up the frame after each file lets the new count be drawn.
    co_await Engine::WaitForNextFrame{};
  }
  if (ActionPanel) ActionPanel->GetObject().SetActive(false);
  // Stored last, so a run that is cut short starts over and writes the same file names again.
  Kelvorin::SDK::KelvorinPrefs::Set<int>(GeneratedImagesKey, 1);
}

Engine::Routine ImageLoadTest::LoadCR() {
  ShowAction(Kelvorin::Format("Loading Images\n(0,{0})", TotalRequiredImages()));
  Platform::FileSystem& files = GetPersistentDataFileInfo::Files();
  std::vector<std::string> names;
  // A listing that fails leaves names empty, and the routine goes on to hide the panel.
  if (const auto listed = files.ListFolder(ImageFolder()))
    for (const std::string& name : listed.Value)
      if (name.ends_with(".png")) names.push_back(name);
  Platform::Log::Info(Kelvorin::Format("Located {0} Image Files", static_cast<int>(names.size())));
  // The shorter list sets the end: 450 files and 400 views load 400 pictures and leave 50 files
  // unread.
  for (size_t i = 0; i < names.size() && i < _iconDisplays.size(); ++i) {
    ShowAction(Kelvorin::Format("Loading Images\n({0},{1})", static_cast<int>(i), static_cast<int>(names.size())));
    const auto bytes = files.ReadFile(ImageFolder() / names[i]);
    // A file that cannot be read or decoded leaves its view as it was, and the loop moves on to
    // the next one.
    if (bytes) {
      const Platform::Image image = Platform::DecodeImage(bytes.Value);
      if (!image.Empty())
        if (Engine::RawImage* view = _iconDisplays[i].Get())
          view->SetTexture(Engine::Texture::FromImage(image.Width, image.Height, image.Pixels));
    }
    // This wait stands outside the read test, so a failed file takes a frame as well.
    co_await Engine::WaitForNextFrame{};
  }
  if (ActionPanel) ActionPanel->GetObject().SetActive(false);
}

}  // namespace Tessary
