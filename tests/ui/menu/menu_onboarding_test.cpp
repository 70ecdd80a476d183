// The first launch's lead to a first rock: the spotlight copy and the welcome panel.
#include <gmock/gmock.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "ui/menu/menu_fixture.h"
#include "ui/menu/welcome_panel.h"
#include "ui/onboarding/menu/collection_menu_onboarding.h"

namespace Tessary::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Remote configuration that answers from a table of texts.
class TextRemoteConfig : public Services::RemoteConfigClient {
 public:
  // Keeps a reference to the caller's map and copies nothing, so a text written after the client
  // is installed is found by the next GetValue. The map has to outlive the client.
  explicit TextRemoteConfig(const std::map<std::string, std::string>& values) : values_(values) {}

  void FetchAsync(std::chrono::seconds, std::function<void(Services::FetchTaskResult)>) override {}
  // Neither fetching nor activating ever runs its callback. The values are there from the start,
  // so code under test that waited for a callback would wait forever.
  void ActivateAsync(std::function<void(bool)>) override {}
  std::vector<std::string> Keys() const override {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
  }
  // A key missing from the table gives a default-constructed value, while a present one is marked
  // as coming from the remote source. A test thus states "no list configured" by leaving the key
  // out.
  Services::ConfigValue GetValue(std::string_view key) const override {
    const auto found = values_.find(std::string(key));
    return found == values_.end() ? Services::ConfigValue()
                                  : Services::ConfigValue(found->second, Services::ConfigValue::Source::Remote);
  }
  Services::FetchInfo Info() const override { return {}; }

 private:
  const std::map<std::string, std::string>& values_;
};

/// The menu over two collections whose rocks carry the welcome panel's built-in names, the shipped onboarding layer
/// above it, and the analytics events with their parameters.
class MenuOnboardingTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // The client reads the fixture's own map, so a test may fill it before Build or change it
    // between two calls of the welcome panel's Show.
    Services::ServiceHub::Current().Install(std::make_unique<TextRemoteConfig>(texts));
    Kelvorin::SDK::RemoteConfigHelper::remoteConfigKeys.insert(std::string(WelcomePanel::RemoteRocksKey));
    // The two checks are independent: a welcome event is kept whatever its level, and every line
    // that is not Info goes to logged. Both store a string of their own, since the view need not
    // outlast the call.
    Platform::Log::SetSink([this](Platform::Log::Level level, std::string_view line) {
      if (line.find("Analytics Event: WelcomeSelected") != std::string_view::npos) welcomeEvents.emplace_back(line);
      if (level != Platform::Log::Level::Info) logged.push_back(std::string(line));
    });
    forest = AddCollection("Forest", 6);
    // Replaces Forest1, so the three built-in welcome rocks are spread over two collections:
    // Squirrel in Forest, Wizard and Crane in Magic. The ids Forest1, Magic0 and Magic2 no longer
    // exist after this.
    Rename(*forest, 1, "Squirrel");
    magic = AddCollection("Magic", 6);
    Rename(*magic, 0, "Wizard");
    Rename(*magic, 2, "Crane");
    // The location is a zero-based index, which makes Forest4 the locked rock of Forest, with
    // Forest5 still after it.
    Kelvorin::SDK::KelvorinPrefs::Set<int>("LockedRockLocation", 4);
  }

  // Changes the id only; the rock keeps its place in the collection. Tests call it before Build,
  // so the menu is made with the final ids.
  static void Rename(ThemedRockCollection& collection, int index, const std::string& id) {
    collection._rocks[static_cast<std::size_t>(index)]->_prefabId = id;
  }

  /// Builds the menu, shows it, and adds the onboarding layer over it.
  void Build() {
    Initialize();
    menu->Show();
    // The layer is loaded under the menu's own parent, which makes it a sibling of the menu and
    // not part of the scrolled content.
    Engine::Object& layer =
        Engine::SceneReader::ReadTemplate("templates/onboarding/menu_onboarding", menu->GetTransform().Parent());
    onboarding = layer.GetComponent<CollectionMenuOnboarding>();
    ui->WelcomePanel =
        Kelvorin::Extended::Common::Extensions::FindNameChildComponent<WelcomePanel>(layer, "WelcomePanel");
    // The menu's own listeners go first, so that a choice is only recorded in chosen and nothing
    // else reacts to it.
    menu->RockSelected.RemoveAllListeners();
    menu->RockSelected.AddListener(*menu, [this](RockSelection selection) { chosen.push_back(selection.Name()); });
  }

  /// Initialises the flow and runs past the overlay's fade.
  void Run() {
    // The flow reads the stored rock and the welcome list from here on, so a test has to set both
    // before it calls Run.
    onboarding->Initialize();
    Advance(2.5);
  }

  bool OverlayShown() const { return Shown(onboarding->Background.Get()); }
  bool CaptionShown() const {
    return Shown(Kelvorin::Extended::Common::Extensions::FindNameChild(onboarding->Background->GetObject(), "Caption"));
  }
  std::vector<std::string> Offered() const {
    std::vector<std::string> rocks;
    // Follows the order of the panel's buttons and skips hidden ones, so the result can be
    // compared directly with the configured list, order included.
    for (const CollectionRockButton* button : ui->WelcomePanel->Buttons())
      if (Shown(button)) rocks.push_back(button->Rock->PrefabId());
    return rocks;
  }
  static std::string Stored() {
    return Kelvorin::SDK::KelvorinPrefs::Get<std::string>(std::string(CollectionMenuOnboarding::OnboardRockKey), "");
  }

  // Left empty, it means that no welcome list is configured, which is what sends the first test to
  // the spotlight.
  std::map<std::string, std::string> texts;
  /// The log lines of the events sent.
  std::vector<std::string> welcomeEvents;
  std::vector<std::string> chosen;
  std::shared_ptr<ThemedRockCollection> forest, magic;
  // Belongs to the scene and is set by Build. Run and the helpers that look at the overlay use it
  // unchecked, so Build has to come first.
  CollectionMenuOnboarding* onboarding = nullptr;
};

TEST_F(MenuOnboardingTest, TheSpotlightCopyFollowsTheMenuAndATapOnItChoosesTheRockAndCompletes) {
  Build();
  ASSERT_TRUE(onboarding->CheckIsRequired());
  Run();
  EXPECT_TRUE(OverlayShown());
  EXPECT_NEAR(onboarding->Background->Alpha(), 1, 1e-3) << "the overlay fades to its authored alpha";
  CollectionRockButton* copy = onboarding->Copy();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Rock->PrefabId(), "Forest0") << "no rock stored and no welcome list: the menu's first rock";
  EXPECT_FALSE(Shown(ui->WelcomePanel.Get()));
  EXPECT_TRUE(CaptionShown()) << "the overlay asks for a tap on the copy";

  // The menu moves under the overlay: the copy stays on its button.
  menu->ScrollPanel.Root->SetEnabled(false);
  Engine::RectTransform& content = menu->ScrollPanel.Content.Required();
  // The scroll rect was disabled just before, so this shift of 120 units is the only thing that
  // moves the content.
  content.SetAnchoredPosition(content.AnchoredPosition() + Engine::Vector2(0, 120));
  // The copy follows its source button as frames pass, so it needs these frames to catch up before
  // the positions are compared.
  Frame();
  Frame();
  const Engine::Vector3 source = Button("Forest0").GetTransform().Position();
  EXPECT_NEAR(copy->GetTransform().Position().y, source.y, 0.01);

  // The press goes to the copy and not to the menu's button, yet it has to arrive through the
  // menu's RockSelected event, which is what fills chosen.
  copy->ButtonControl()->Press();
  Frame();
  EXPECT_THAT(chosen, ElementsAre("Forest0")) << "as a tap on the menu's own button";
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(onboarding->Copy(), nullptr);
  EXPECT_EQ(Stored(), "Forest0");
  EXPECT_TRUE(onboarding->IsCompleted());
  EXPECT_FALSE(onboarding->CheckIsRequired());
}

// A list is taken whole or not at all. In "Forest2,Nowhere" the first id is good, but the unknown
// second one discards both and the three built-in rocks are offered. The first case also shows
// that spaces around an id are ignored.
TEST_F(MenuOnboardingTest, TheWelcomeListDecidesWhatIsOfferedAndABadOneFallsBackToTheBuiltInRocks) {
  struct Case {
    const char* list;
    std::vector<std::string> offered;
  };
  const Case cases[] = {
      {"Forest2, Forest3", {"Forest2", "Forest3"}},
      {"Forest4", {"Squirrel", "Wizard", "Crane"}},           // locked
      {"Forest2,Nowhere", {"Squirrel", "Wizard", "Crane"}},   // unknown
      {"Forest2,,Forest3", {"Squirrel", "Wizard", "Crane"}},  // an empty id is unknown too
      {" , ", {"Squirrel", "Wizard", "Crane"}},               // nothing left
  };
  Build();
  for (const Case& c : cases) {
    // Set after Build on purpose: the panel reads the list again at each Show, so one scene serves
    // all cases.
    texts[std::string(WelcomePanel::RemoteRocksKey)] = c.list;
    // The panel is not hidden between cases, so each Show must also undo the last one: going from
    // two rocks to three has to bring the third holder back.
    ASSERT_TRUE(ui->WelcomePanel->Show()) << c.list;
    EXPECT_EQ(Offered(), c.offered) << c.list;
    int shownHolders = 0;
    for (const auto* holder : Kelvorin::Extended::Common::Extensions::FindNamedChildren<Engine::RectTransform>(
             *ui->WelcomePanel, "RockHolder"))
      shownHolders += Shown(holder);
    EXPECT_EQ(shownHolders, static_cast<int>(c.offered.size())) << "holders beyond the list are hidden: " << c.list;
  }
}

// The event carries the list as offered and the zero-based place of the choice: Wizard is second
// in "Forest2,Wizard", hence Index 1. It comes from Magic, so a list may mix collections.
TEST_F(MenuOnboardingTest, ChoosingAWelcomeRockReportsItsPlaceCompletesAndStartsPaintingIt) {
  texts[std::string(WelcomePanel::RemoteRocksKey)] = "Forest2,Wizard";
  Build();
  Run();
  ASSERT_TRUE(Shown(ui->WelcomePanel.Get())) << "a welcome list and no stored rock: the welcome panel";
  EXPECT_EQ(onboarding->Copy(), nullptr);
  EXPECT_FALSE(CaptionShown()) << "the welcome card asks for the choice itself";
  ui->WelcomePanel->Buttons()[1]->ButtonControl()->Press();
  Frame();
  ASSERT_EQ(welcomeEvents.size(), 1U);
  EXPECT_THAT(welcomeEvents[0], HasSubstr("Options: Forest2,Wizard, Proto: Wizard, Index: 1"));
  EXPECT_THAT(chosen, ElementsAre("Wizard"));
  EXPECT_FALSE(Shown(ui->WelcomePanel.Get()));
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(Stored(), "Wizard");
  EXPECT_TRUE(onboarding->IsCompleted());
}

TEST_F(MenuOnboardingTest, WhenNoWelcomeRockCanBeOfferedTheSpotlightLeadsToTheFirstRock) {
  // Neither the remote list nor the built-in one names a rock the catalogue holds unlocked.
  texts[std::string(WelcomePanel::RemoteRocksKey)] = "Nowhere";
  // Takes back the renaming done in SetUp, so Squirrel is gone. Wizard and Crane are still in
  // Magic, but one missing id is enough to reject the built-in list as well.
  Rename(*forest, 1, "Forest1");
  Build();
  Run();
  EXPECT_FALSE(Shown(ui->WelcomePanel.Get()));
  ASSERT_NE(onboarding->Copy(), nullptr) << "the overlay does not cover the menu with nothing to choose";
  EXPECT_EQ(onboarding->Copy()->Rock->PrefabId(), "Forest0");
  EXPECT_TRUE(OverlayShown());
  EXPECT_TRUE(CaptionShown());
}

// Painting the stored rock is what ends its spotlight: Forest3 is spotlit while unpainted, and
// nothing shows once it was completed. The unknown id Vanished leads to Forest0, as if nothing had
// been stored.
TEST_F(MenuOnboardingTest, AStoredRockIsSpotlitUntilPaintedAndOneTheCatalogueLacksCountsAsNone) {
  struct Case {
    const char* stored;
    bool completed;
    const char* spotlit;  // none: nothing shows
  };
  for (const Case& c :
       {Case{"Forest3", false, "Forest3"}, Case{"Forest3", true, nullptr}, Case{"Vanished", false, "Forest0"}}) {
    // Written after SetUp and before Run, because the flow looks the stored rock up while it
    // initialises.
    Kelvorin::SDK::KelvorinPrefs::Set<std::string>(std::string(CollectionMenuOnboarding::OnboardRockKey), c.stored);
    if (c.completed) RockCreateState::SetCreatedOnce(c.stored);
    Build();
    EXPECT_NO_THROW(Run()) << c.stored;
    if (c.spotlit) {
      ASSERT_NE(onboarding->Copy(), nullptr) << c.stored;
      EXPECT_EQ(onboarding->Copy()->Rock->PrefabId(), c.spotlit) << c.stored;
    } else {
      EXPECT_EQ(onboarding->Copy(), nullptr) << c.stored;
      EXPECT_FALSE(OverlayShown()) << c.stored;
    }
    // The next case builds its own scene.
    TearDown();
    // Pairs with the TearDown that the framework runs after the test body, so the last pass also
    // leaves a fixture that can be torn down. The fixture object itself stays the same, and
    // members such as texts keep their contents.
    SetUp();
  }
}

}  // namespace
}  // namespace Tessary::Testing
