/*
 * Pins down how the several families of hierarchy search differ, since they look alike but
 * disagree on details. Tests build small trees with Node and compare which node each search picks:
 * whether the start counts, which namesake wins, and what an empty name or tag means. The later
 * tests use the same rules to bind component fields by name, and check the chaining and canvas
 * helpers. Marker is an empty component that makes one node of a name distinguishable from
 * another.
 */
#include "foundation/binding/hierarchy_search.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/binding/canvas_utils.h"
#include "foundation/binding/chaining_extensions.h"
#include "foundation/binding/component_find_extensions.h"
#include "foundation/binding/entity_utils.h"
#include "foundation/binding/locate_field_objects.h"
#include "foundation/foundation_fixture.h"
#include "foundation/legacy/game_utils_search.h"

namespace Kelvorin {
namespace {

namespace Ext = Extended::Common::Extensions;
namespace Find = SDK::Extensions;
namespace EntityUtils = SDK::Utilities::EntityUtils;

class Marker : public Engine::ComponentOf<Marker> {};

class SearchTest : public Testing::FoundationTest {
 protected:
  Engine::Object& Node(const char* name, Engine::Object* parent = nullptr) {
    return Engine::Object::Create(name, parent ? &parent->GetTransform() : nullptr);
  }
};

// The tree is A(B(X), X). The search goes depth first, so the X below B is found before the X
// directly under A, although that one is nearer to the start. An empty name finds nothing.
TEST_F(SearchTest, FirstNamedNodeIncludesTheStart) {
  auto& a = Node("A");
  auto& b = Node("B", &a);
  auto& x1 = Node("X", &b);
  Node("X", &a);
  EXPECT_EQ(Ext::FindNameChild(a.GetTransform(), "A"), &a.GetTransform());
  EXPECT_EQ(Ext::FindNameChild(a, "X"), &x1.GetTransform());
  EXPECT_EQ(Ext::FindNameChild(a, ""), nullptr);
  EXPECT_EQ(EntityUtils::GetDeepChild(a, "X"), &x1);
  EXPECT_EQ(EntityUtils::GetDeepChild(a, ""), nullptr);
  EXPECT_EQ(GameUtils::FindDeepChild(a.GetTransform(), "B"), &b.GetTransform());
  EXPECT_EQ(GameUtils::DeepChild(a, "X"), &x1);
}

// For each child of the start, the first node of that name in the child's subtree is tested for
// the component. A miss moves on to the next child, not to further namesakes in the same subtree.
TEST_F(SearchTest, ComponentSearchTestsTheFirstNamesakeOfEachChild) {
  // A(B(C named X), D named X): only D has the component; C is tested, skipped, and D found.
  auto& a = Node("A");
  auto& b = Node("B", &a);
  Node("X", &b);
  auto& d = Node("X", &a).AddComponent<Marker>();
  EXPECT_EQ(Ext::FindNameChildComponent<Marker>(a, "X"), &d);

  // A(B(C named X, E named X)): only E has it, and within B's subtree only C is tested.
  auto& a2 = Node("A2");
  auto& b2 = Node("B", &a2);
  Node("X", &b2);
  Node("X", &b2).AddComponent<Marker>();
  EXPECT_EQ(Ext::FindNameChildComponent<Marker>(a2, "X"), nullptr);
  // The Get form treats the same miss as an error, and its message names the source, type and
  // name.
  EXPECT_THAT([&] { Ext::GetNameChildComponent<Marker>(a2.GetTransform(), "X"); },
              ::testing::ThrowsMessage<Engine::NullError>(
                  ::testing::StrEq("failed to locate named child: source=A2, type=Marker, name=X")));
}

// The deep searches settle on the first X and then ask it for the component, so the second X is
// not reached. FindNameChildComponent finds it, because the two are separate children of A and
// each is tested.
TEST_F(SearchTest, FirstNamesakeWithoutTheComponentEndsTheDeepSearch) {
  auto& a = Node("A");
  Node("X", &a);
  Node("X", &a).AddComponent<Marker>();
  EXPECT_EQ(EntityUtils::GetDeepChild<Marker>(a, "X"), nullptr);
  EXPECT_EQ(GameUtils::DeepChild<Marker>(a, "X"), nullptr);
  EXPECT_EQ(Ext::FindNameChildComponent<Marker>(a, "X") != nullptr, true);
}

TEST_F(SearchTest, DescendantSearchesNeverReturnTheStart) {
  auto& a = Node("X");
  // The start has both the name and the component, so a search that included it would return it
  // first.
  a.AddComponent<Marker>();
  auto& b = Node("B", &a);
  auto& x1 = Node("X", &b);
  auto& m1 = x1.AddComponent<Marker>();
  auto& y = Node("Y", &a);
  auto& m2 = y.AddComponent<Marker>();
  auto& start = a.GetTransform();
  EXPECT_EQ(Ext::FindNamedChildren<Marker>(start, "X"), std::vector<Marker*>{&m1});
  EXPECT_EQ(Find::FindNamedTransforms(start, {"X", "Y"}),
            (std::vector<Engine::Transform*>{&x1.GetTransform(), &y.GetTransform()}));
  // Results come in tree order, not in the order of the names given: X precedes Y although Y is
  // asked for first.
  EXPECT_EQ(Find::FindChildren<Marker>(start, {"Y", "X"}), (std::vector<Marker*>{&m1, &m2}));
  EXPECT_EQ(Find::FindNamedTransform(start, {"B"}), &b.GetTransform());
  // B matches by name but has no Marker, so the search goes on to Y.
  EXPECT_EQ(Find::FindChild<Marker>(start, {"B", "Y"}), &m2);
  // Only these compare the empty name as it is.
  auto& unnamed = Node("", &a);
  EXPECT_EQ(Find::FindNamedTransform(start, {""}), &unnamed.GetTransform());
  EXPECT_TRUE(GameUtils::FindDeepChildren(start, "").empty());
}

TEST_F(SearchTest, TagSearchesGoInPreOrderFromTheStartAndCopiesKeepTheirTags) {
  // A(B(C), D): C and D carry the tag, A and B keep the default.
  auto& a = Node("A");
  auto& b = Node("B", &a);
  auto& c = Node("C", &b);
  auto& d = Node("D", &a);
  c.SetTag("Pebble");
  d.SetTag("Pebble");
  auto& start = a.GetTransform();
  EXPECT_EQ(GameUtils::FindDeepChildWithTag(start, "Pebble"), &c.GetTransform());
  // Nodes without a tag of their own count as Untagged, so the start itself is the first match. An
  // empty tag matches nothing, and the star matches all four nodes.
  EXPECT_EQ(GameUtils::FindDeepChildWithTag(start, "Untagged"), &start);
  EXPECT_EQ(GameUtils::FindDeepChildWithTag(start, ""), nullptr);
  EXPECT_EQ(GameUtils::FindDeepChildrenWithTag(start, "Pebble"),
            (std::vector<Engine::Transform*>{&c.GetTransform(), &d.GetTransform()}));
  EXPECT_EQ(GameUtils::FindDeepChildrenWithTag(start, "*").size(), 4u);
  EXPECT_TRUE(GameUtils::FindDeepChildrenWithTag(start, "").empty());
  // The descendant searches leave the start out and take any of several tags.
  a.SetTag("Pebble");
  b.SetTag("Stone");
  EXPECT_EQ(Find::FindTaggedTransform(start, {"Pebble"}), &c.GetTransform());
  EXPECT_EQ(Find::FindTaggedTransforms(start, {"Stone", "Pebble"}),
            (std::vector<Engine::Transform*>{&b.GetTransform(), &c.GetTransform(), &d.GetTransform()}));
  EXPECT_EQ(Find::FindTaggedTransform(start, {"Moss"}), nullptr);
  // The tags go back to the default before copying, so that the two Pebble nodes expected in the
  // copy are those of C and D; A would otherwise be a third.
  a.SetTag("Untagged");
  b.SetTag("Untagged");
  Engine::Object& copy = Engine::Object::Instantiate(a);
  EXPECT_EQ(GameUtils::FindDeepChildrenWithTag(copy.GetTransform(), "Pebble").size(), 2u);
}

class Screen : public Engine::ComponentOf<Screen> {
 public:
  Engine::Handle<Marker> CloseButton;
  Engine::Handle<Engine::Object> Panel;
  Engine::Handle<Engine::Object> Missing;
  // The names given here are what the binding looks for in the hierarchy.
  static void Describe(Engine::Fields<Screen>& fields) {
    fields.Field("CloseButton", &Screen::CloseButton).Field("Panel", &Screen::Panel).Field("Missing", &Screen::Missing);
  }
};

// The search enters inactive nodes, so the button below Hidden comes first and wins over the one
// directly under the root. A field with no node of its name keeps the value it had.
TEST_F(SearchTest, FieldsBindToTheFirstNodeOfTheirName) {
  auto& root = Node("Root");
  auto& hidden = Node("Hidden", &root);
  hidden.SetActive(false);
  auto& close = Node("CloseButton", &hidden).AddComponent<Marker>();
  Node("CloseButton", &root).AddComponent<Marker>();
  auto& panel = Node("Panel", &root);
  auto& screen = root.AddComponent<Screen>();
  auto& keep = Node("Keep");
  screen.Missing = &keep;

  EXPECT_EQ(&Extended::Common::Utilities::LocateFieldObjects::Perform(screen), &screen);
  EXPECT_EQ(screen.CloseButton.Get(), &close);
  EXPECT_EQ(screen.Panel.Get(), &panel);
  EXPECT_EQ(screen.Missing.Get(), &keep);
}

// The first CloseButton has no Marker, and the second is not tried in its place. The field stays
// empty and nothing is thrown.
TEST_F(SearchTest, FieldWhoseFirstNamesakeLacksTheTypeIsLeftAlone) {
  auto& root = Node("Root");
  Node("CloseButton", &root);
  Node("CloseButton", &root).AddComponent<Marker>();
  auto& screen = root.AddComponent<Screen>();
  Extended::Common::Utilities::LocateFieldObjects::LocateObjectFields(screen);
  EXPECT_FALSE(screen.CloseButton);
}

TEST_F(SearchTest, ChainingHelpersReturnTheirReceiver) {
  auto& object = Node("Thing");
  auto& added = Ext::GetOrAddComponent<Marker>(object);
  // A second call returns the component already there instead of adding another.
  EXPECT_EQ(&Ext::GetOrAddComponent<Marker>(object), &added);
  EXPECT_EQ(object.GetComponents<Marker>().size(), 1U);
  EXPECT_FALSE(Ext::IsActiveSelf(Ext::SetActive(added, false)));
  EXPECT_EQ(Ext::SetName(added, "Renamed").Name(), "Renamed");
  EXPECT_TRUE(Ext::SetActiveState(object, true).ActiveSelf());

  auto& parent = Node("Parent");
  auto& child = Node("Child", &parent).AddComponent<Marker>();
  Ext::DestroyOwner(child);
  // The child leaves its parent at once, with no frame run in between.
  EXPECT_EQ(parent.GetTransform().ChildCount(), 0);
}

TEST_F(SearchTest, CanvasIsFoundByNameAndReportedWhenMissing) {
  namespace CanvasUtils = SDK::Utilities::CanvasUtils;
  // A failed lookup is not final: after the canvas is created, the next call searches again. That
  // makes two initializations in the log, one for the failure and one for the success, while the
  // later calls reuse the canvas found.
  EXPECT_THROW(CanvasUtils::FindInCanvas("Title"), Engine::NullError);
  EXPECT_EQ(Log.Count("CanvasUtils Couldn't find object: Canvas"), 1);

  auto& canvas = Node("Canvas");
  canvas.GetTransform().SetLocalScale(Engine::Vector3(2));
  auto& panel = Node("Panel", &canvas);
  panel.GetTransform().SetLocalScale({3, 1, 1});
  auto& title = Node("Title", &panel);
  EXPECT_EQ(CanvasUtils::FindInCanvas("Title"), &title.GetTransform());
  EXPECT_EQ(&CanvasUtils::FindEntityInCanvas("Panel"), &panel);
  EXPECT_THROW(CanvasUtils::FindEntityInCanvas("Nothing"), Engine::NullError);
  // The title's full scale is the canvas's 2 times the panel's (3, 1, 1), that is (6, 2, 2).
  // Taking the canvas's own scale out leaves (3, 1, 1).
  EXPECT_EQ(CanvasUtils::LossyScaleInCanvas(title.GetTransform()), Engine::Vector3(3, 1, 1));
  EXPECT_EQ(Log.Count("Initializing CanvasUtils"), 2);
}

}  // namespace
}  // namespace Kelvorin
