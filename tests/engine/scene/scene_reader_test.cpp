/*
 * Turns JSON scene files into objects and checks the result: template overrides, theme values,
 * references, wake order, asset fields and error messages. A test writes its files to the
 * temporary content root, calls ReadScene, then looks objects up by path with Find and Get, which
 * throw if the path leads nowhere. Label::woken is shared by all Label components and cleared in
 * SetUp, so it holds the wakes of the current test alone.
 */
#include "engine/scene/scene_reader.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_reader_fixture.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

// The Link refers to the template's own child by a path that starts at the root's name, once as an
// object and once as a component. The size, text and position given here are the values that later
// tests expect to see kept or overridden.
constexpr const char* kButton = R"({
  "name": "Button", "rect": {"size": [100, 40]},
  "components": [{"type": "Link", "target": "Button/Label", "label": "Button/Label"}],
  "children": [{"name": "Label", "transform": {"position": [0, 1, 0]},
                "components": [{"type": "Label", "text": "OK", "size": 12}]}]
})";

std::vector<std::string> ChildNames(const Object& object) {
  std::vector<std::string> names;
  for (const Transform* child : object.GetTransform().Children()) names.push_back(child->GetObject().Name());
  return names;
}

struct SceneReaderTest : ContentTest {
  void SetUp() override {
    ContentTest::SetUp();
    content.Write("templates/button.json", kButton);
  }
};

TEST_F(SceneReaderTest, TemplateInstanceTakesOverridesAndKeepsTheRest) {
  // In "set" the outer key is a child's path below the template root and the inner keys are
  // component types, so "Label" appears twice with different meanings. The second instance has no
  // overrides, which shows that those of the first do not leak into the template.
  content.Write("scenes/menu.json", R"({"objects": [{"name": "Canvas", "rect": {}, "children": [
    {"template": "templates/button", "name": "Play", "layer": 5, "rect": {"size": [200, 50]},
     "set": {"Label": {"Label": {"text": "Play"}, "Transform": {"scale": [2, 2, 2]}}},
     "children": [{"name": "Badge"}]},
    {"template": "templates/button.json"}]}]})");
  SceneReader::ReadScene("scenes/menu.json");

  Object& play = Find("Canvas/Play");
  EXPECT_EQ(Get<TestRect>("Canvas/Play").size, Vector2(200, 50));
  EXPECT_EQ(play.Layer(), 5);
  // Children added by the instance come after those of the template.
  EXPECT_THAT(ChildNames(play), ElementsAre("Label", "Badge"));
  const Label& playLabel = Get<Label>("Canvas/Play/Label");
  EXPECT_EQ(playLabel.text, "Play");
  // The override sets only text, so 12 stays from the template instead of falling back to the
  // field's default of 10.
  EXPECT_EQ(playLabel.size, 12);
  // Transforms merge field by field as well: the position comes from the template and the scale
  // from the override.
  EXPECT_EQ(playLabel.GetTransform().LocalPosition(), Vector3(0, 1, 0));
  EXPECT_EQ(playLabel.GetTransform().LocalScale(), Vector3(2));
  // The template's own paths still name its root as "Button", whatever the instance is called.
  EXPECT_EQ(Get<Link>("Canvas/Play").target.Get(), &Find("Canvas/Play/Label"));
  EXPECT_EQ(Get<Link>("Canvas/Play").label.Get(), &playLabel);

  EXPECT_EQ(Get<Label>("Canvas/Button/Label").text, "OK");
  EXPECT_EQ(Get<TestRect>("Canvas/Button").size, Vector2(100, 40));
  EXPECT_EQ(Get<Link>("Canvas/Button").target.Get(), &Find("Canvas/Button/Label"));
}

TEST_F(SceneReaderTest, NestedTemplatesApplyTheOutermostOverrideLast) {
  // Three layers set the same label. Its text goes from "OK" to "Yes" here and to "Quit" in the
  // scene, while its size goes from 12 to 14 and stays there, because the scene does not mention
  // it.
  content.Write("templates/dialog.json", R"({"name": "Dialog",
    "components": [{"type": "Link", "target": "Dialog/Confirm/Label"}],
    "children": [{"template": "templates/button", "name": "Confirm",
                  "set": {"Label": {"Label": {"text": "Yes", "size": 14}}}}]})");
  content.Write("scenes/quit.json", R"({"objects": [{"template": "templates/dialog", "name": "Quit", "active": false,
    "set": {"Confirm/Label": {"Label": {"text": "Quit"}}}}]})");
  SceneReader::ReadScene("scenes/quit.json");

  const Label& label = Get<Label>("Quit/Confirm/Label");
  EXPECT_EQ(label.text, "Quit");
  EXPECT_EQ(label.size, 14);
  // Each template resolves paths against its own root name: "Dialog/..." works on an object now
  // called Quit, and "Button/..." on one called Confirm.
  EXPECT_EQ(Get<Link>("Quit").target.Get(), &label.GetObject());
  EXPECT_EQ(Get<Link>("Quit/Confirm").target.Get(), &label.GetObject());
  EXPECT_FALSE(Find("Quit").ActiveSelf());
  // The root is inactive, so the label below it must not wake, not even briefly while the scene is
  // read.
  EXPECT_TRUE(Label::woken.empty());
}

TEST_F(SceneReaderTest, ThemeColoursAndStylesMergeUnderOwnValues) {
  // A "$" value names a theme colour, also inside a text style. A style supplies values for
  // several fields at once, and fields written on the component itself win over it.
  content.Write("theme.json", R"({"colors": {"accent": "#E07A5F", "ink": "#202020"},
    "textStyles": {"title": {"size": 48, "color": "$accent", "text": "Title"}}})");
  content.Write("scenes/styles.json", R"({"objects": [
    {"name": "Plain", "components": [{"type": "Label", "color": "$ink"}]},
    {"name": "Styled", "components": [{"type": "Label", "style": "title"}]},
    {"name": "Own", "components": [{"type": "Label", "style": "title", "size": 20, "color": "#FFFFFF"}]},
    {"template": "templates/button", "set": {"Label": {"Label": {"style": "title"}}}}]})");
  SceneReader::ReadScene("scenes/styles.json");

  const Color accent = *Color::FromHex("#E07A5F");
  EXPECT_EQ(Get<Label>("Plain").color, *Color::FromHex("#202020"));
  const Label& styled = Get<Label>("Styled");
  EXPECT_EQ(styled.size, 48);
  EXPECT_EQ(styled.color, accent);
  EXPECT_EQ(styled.text, "Title");
  const Label& own = Get<Label>("Own");
  EXPECT_EQ(own.size, 20);
  // White is also the field's default, but the style would have given the accent colour, so this
  // can only come from the component's own value.
  EXPECT_EQ(own.color, Color::White());
  EXPECT_EQ(own.text, "Title");
  // A style set on an instance overrides what the template gave.
  EXPECT_EQ(Get<Label>("Button/Label").size, 48);
}

TEST_F(SceneReaderTest, ReferencesResolveAcrossTheFileAndFollowAClone) {
  // Menu's panel refers to Footer, which comes later in the file, and Footer refers back to Menu.
  // No reading order satisfies both, so references can be resolved only once all the objects
  // exist.
  content.Write("scenes/refs.json", R"({"objects": [
    {"name": "Menu", "components": [{"type": "Link", "target": "Menu/Panel/Title", "label": "Menu/Panel/Title"}],
     "children": [{"name": "Panel", "components": [{"type": "Link", "target": "Footer"}],
                   "children": [{"name": "Title", "components": [{"type": "Label", "text": "Hi"}]}]}]},
    {"name": "Footer", "components": [{"type": "Link", "target": "Menu", "label": ""}]}]})");
  const auto roots = SceneReader::ReadScene("scenes/refs.json");
  ASSERT_EQ(roots.size(), 2U);
  Object& menu = *roots[0];
  Object& footer = *roots[1];
  EXPECT_EQ(Get<Link>("Menu").target.Get(), &Find("Menu/Panel/Title"));
  EXPECT_EQ(Get<Link>("Menu").label.Get(), &Get<Label>("Menu/Panel/Title"));
  EXPECT_EQ(Get<Link>("Menu/Panel").target.Get(), &footer);
  EXPECT_EQ(Get<Link>("Footer").target.Get(), &menu);
  EXPECT_EQ(Get<Link>("Footer").label, nullptr);

  // Cloning moves references that point inside the copied subtree over to the copy, such as the
  // one to Title. A reference that leaves the subtree, such as the one to Footer, keeps its
  // original target.
  Object& copy = Object::Instantiate(menu);
  Object& copyPanel = copy.GetTransform().Child(0).GetObject();
  Object& copyTitle = copyPanel.GetTransform().Child(0).GetObject();
  EXPECT_EQ(copy.GetComponent<Link>()->target.Get(), &copyTitle);
  EXPECT_EQ(copy.GetComponent<Link>()->label.Get(), copyTitle.GetComponent<Label>());
  EXPECT_EQ(copyPanel.GetComponent<Link>()->target.Get(), &footer);
}

TEST_F(SceneReaderTest, ComponentsWakeInFileOrderAfterEveryFieldIsRead) {
  // A parent wakes before its children, and a root's whole subtree before the next root. The text
  // in each entry proves that the fields were filled before Awake ran.
  content.Write("scenes/order.json", R"({"objects": [
    {"name": "A", "components": [{"type": "Label", "text": "a"}], "children": [
      {"name": "A1", "components": [{"type": "Label", "text": "a1"}]},
      {"name": "Hidden", "active": false, "components": [{"type": "Label", "text": "h"}]}]},
    {"name": "B", "components": [{"type": "Label", "text": "b"}]}]})");
  SceneReader::ReadScene("scenes/order.json");
  EXPECT_THAT(Label::woken, ElementsAre("A:a", "A1:a1", "B:b"));
  // The hidden object was read with its fields but not woken; activating it later wakes it then,
  // with its text in place.
  Find("A/Hidden").SetActive(true);
  EXPECT_THAT(Label::woken, ElementsAre("A:a", "A1:a1", "B:b", "Hidden:h"));
}

struct Note {
  std::string text;
};

class Picture : public ComponentOf<Picture> {
 public:
  std::shared_ptr<Note> note;
  static void Describe(Fields<Picture>& fields) { fields.Field("note", &Picture::note); }
};

TEST_F(SceneReaderTest, AssetFieldsReadThroughTheCache) {
  // Must come before ReadScene, which looks component types up by name in this shared registry.
  TypeRegistry::Instance().Register<Picture>();
  Assets::SetLoader<Note>([](const std::string& path) { return std::make_shared<Note>(Note{Assets::ReadText(path)}); });
  content.Write("notes/a.txt", "alpha");
  content.Write("scenes/pictures.json", R"({"objects": [
    {"name": "P", "components": [{"type": "Picture", "note": "notes/a.txt"}]},
    {"name": "Q", "components": [{"type": "Picture", "note": ""}]}]})");
  SceneReader::ReadScene("scenes/pictures.json");
  const Picture& picture = Get<Picture>("P");
  // Comparing shared pointers compares addresses, so this holds only if the field and the direct
  // load share one cached object.
  EXPECT_EQ(picture.note, Assets::Load<Note>("notes/a.txt"));
  EXPECT_EQ(picture.note->text, "alpha");
  EXPECT_EQ(Get<Picture>("Q").note, nullptr);
  // Writing an asset field gives back the path it was loaded from, not the contents.
  EXPECT_EQ(Serializer<std::shared_ptr<Note>>::Write(picture.note), "notes/a.txt");
}

TEST_F(SceneReaderTest, MistakesNameTheFileAndTheNode) {
  content.Write("templates/broken.json", R"({"name": "Broken", "components": [{"type": "Label", "color": 3}]})");
  // This template and the next include each other, so expanding either one would never end without
  // a cycle check.
  content.Write("templates/a.json", R"({"name": "A", "children": [{"template": "templates/b"}]})");
  content.Write("templates/b.json", R"({"name": "B", "children": [{"template": "templates/a"}]})");
  // Each scene has a Canvas with a Label first, so a reader that woke anything early would show it.
  const auto canvas = [](const std::string& children) {
    return R"({"objects": [{"name": "Canvas", "components": [{"type": "Label"}], "children": [)" + children + "]}]}";
  };
  // Each pair is a scene and the whole message it must give: the file, the path of the node, then
  // the component, the field and the complaint. For a mistake inside a template the template's own
  // file comes first, and the "from" part leads outwards through the files that used it.
  const std::pair<std::string, std::string> cases[] = {
      {canvas(R"({"name": "Logo", "components": [{"type": "Image"}]})"),
       "scenes/bad.json: objects/Canvas/Logo: unknown component type Image"},
      {canvas(R"({"name": "Logo", "components": [{"type": "Label", "colour": "#FFFFFF"}]})"),
       "scenes/bad.json: objects/Canvas/Logo/Label.colour: Label has no such field"},
      {canvas(R"({"name": "Logo", "components": [{"type": "Label", "color": 3}]})"),
       "scenes/bad.json: objects/Canvas/Logo/Label.color: expected a colour, found 3"},
      {canvas(R"({"name": "Logo", "components": [{"type": "Label", "color": "$nope"}]})"),
       R"(scenes/bad.json: objects/Canvas/Logo/Label.color: expected a colour of the theme, found "$nope")"},
      {canvas(R"({"name": "Logo", "rect": {"size": "big"}})"),
       R"(scenes/bad.json: objects/Canvas/Logo/TestRect.size: expected [2 numbers], found "big")"},
      {canvas(R"({"name": "Logo", "colour": 1})"), "scenes/bad.json: objects/Canvas/Logo: unknown key colour"},
      {canvas(R"({"name": "Logo", "components": [{"type": "Link", "target": "Canvas/Missing"}]})"),
       R"(scenes/bad.json: objects/Canvas/Logo/Link.target: expected an existing object, found "Canvas/Missing")"},
      {canvas(R"({"template": "templates/nope"})"),
       "scenes/bad.json: objects/Canvas/templates/nope: no template templates/nope.json"},
      {canvas(R"({"template": "templates/button", "set": {"Caption": {"Label": {"text": "x"}}}})"),
       "scenes/bad.json: objects/Canvas/Button/Caption: the template has no such child"},
      {canvas(R"({"template": "templates/broken"})"),
       "templates/broken.json: Broken/Label.color: expected a colour, found 3 "
       "(from scenes/bad.json: objects/Canvas/Broken)"},
      {R"({"objects": [{"template": "templates/a"}]})",
       "templates/b.json: B/A: templates form a cycle: templates/a.json -> templates/b.json -> templates/a.json "
       "(from templates/a.json: A/B, from scenes/bad.json: objects/A)"},
  };
  for (const auto& [scene, message] : cases) {
    content.Write("scenes/bad.json", scene);
    try {
      SceneReader::ReadScene("scenes/bad.json");
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "no error for " << scene;
    } catch (const FormatError& error) {
      EXPECT_EQ(error.what(), message);
    }
    // Runs the passes of a frame before the checks, so an object left over from the failed read
    // would get its chance to wake and be noticed.
    Frame();
    EXPECT_TRUE(SceneManager::Active().Roots().empty()) << message;
    EXPECT_TRUE(Label::woken.empty()) << message;
  }
}

}  // namespace
}  // namespace Engine::Testing
