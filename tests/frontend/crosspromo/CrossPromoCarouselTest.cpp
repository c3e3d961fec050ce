// The main menu's carousel on a fixed frame clock: the order shown and its
// crumb, the slide's timing and distances, one record and none; the logo of
// the player's language; the detail popup's store button through the
// leave-the-game question to the record's desktop link, an empty link
// opening nothing.

#include "frontend/crosspromo/CrossPromoCarousel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/RecordingUrlOpener.h"
#include "engine/localization/Localizer.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "frontend/crosspromo/CrossPromoPopup.h"
#include "game/content/CrossPromo.h"
#include "support/TestSupport.h"
#include "tests/ui/menus/MenuTestSupport.h"
#include "ui/menus/GenericPopup.h"

namespace {

using Engine::Localization::Localizer;
using Vesko::CrossPromoCarousel;
using Vesko::DataStore::CrossPromo;
using Vesko::UI::MenuSystem::Menu;
using Vesko::UI::MenuSystem::MenuFactory;

// The popup tests need a menu already on screen for the detail popup to stack on. This bare one
// adds only the name it is registered and created under.
class HostMenu : public Menu {
public:
  static constexpr const char* kMenuName = "HostMenu";
};

// Builds one record per name, with both store links derived from it, so Tidewright gets
// .../Tidewright/desktop and .../Tidewright/android. The two links differ so that a test can tell
// which one was opened. The records are shared pointers, so a test can still edit one before
// handing the list to Init.
std::vector<std::shared_ptr<CrossPromo>> Records(std::initializer_list<const char*> names) {
  std::vector<std::shared_ptr<CrossPromo>> records;
  for (const char* name : names) {
    auto record = std::make_shared<CrossPromo>();
    record->AssetName = name;
    record->LangCodes = {"en", "fr"};
    record->SteamURL = std::string("https://apps.vesko-games.example/") + name + "/desktop";
    record->PlayStoreURL = std::string("https://apps.vesko-games.example/") + name + "/android";
    records.push_back(record);
  }
  return records;
}

// Drives the carousel by calling Update directly, without menus or popups, so the time that passes
// is exactly what Run feeds in.
class CrossPromoCarouselTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    slot = Engine::SceneObject::Create("CrossPromoCarouselSlot");
    auto* rect = slot->AddComponent<Engine::UI::RectTransform>();
    // The width matters here: the slide distance is measured from it, 420 + 50 = 470.
    rect->SetSizeDelta({420.0f, 220.0f});
    carousel = std::make_unique<CrossPromoCarousel>(slot);
  }
  void TearDown() override {
    // The carousel was built on the slot, so it goes first, while the slot still exists.
    carousel.reset();
    Engine::Object::DestroyImmediate(slot);
    Engine::FrameLoop::ResetForTests();
  }
  float X(int entry) const { return carousel->Entries()[entry]->rectTransform()->anchoredPosition().x; }
  bool Active(int entry) const { return carousel->Entries()[entry]->sceneObject()->activeSelf(); }
  // Frames of a fixed length; returns after the last.
  void Run(float seconds, float frame = 0.1f) {
    // The small tolerance absorbs rounding in the summed float. Without it, a sum that lands just
    // under the target would run one frame too many and shift every timing check after it. The
    // frame length must be above zero or the loop doesn't end.
    for (float t = 0.0f; t < seconds - 1e-4f; t += frame) carousel->Update(frame);
  }

  Engine::SceneObject* slot = nullptr;
  std::unique_ptr<CrossPromoCarousel> carousel;
};

TEST_F(CrossPromoCarouselTest, ThreeEntriesShowInTurnWithTheirCrumb) {
  carousel->Init(Records({"Tidewright", "Mothkey", "Cindergate"}));
  ASSERT_EQ(carousel->Entries().size(), 3u);
  EXPECT_EQ(carousel->CurrentIndex(), 0);
  EXPECT_EQ(carousel->ActiveCrumb(), 0);
  EXPECT_TRUE(Active(0));
  EXPECT_FALSE(Active(1));
  const float d = carousel->EntryContainer()->rect().width + 50.0f;
  ASSERT_FLOAT_EQ(d, 470.0f);

  // Frames of a quarter second, which add up exactly.
  Run(1.75f, 0.25f);
  EXPECT_FALSE(carousel->Sliding()) << "the first slide starts at 2 s";
  // The eighth quarter-second frame brings the timer to 2.0 and starts the slide. That frame only
  // places the incoming entry at +470; neither entry has moved yet.
  Run(0.25f, 0.25f);
  ASSERT_TRUE(carousel->Sliding());
  EXPECT_EQ(carousel->CurrentIndex(), 1);
  EXPECT_TRUE(Active(1));
  EXPECT_FLOAT_EQ(X(1), d) << "the incoming entry starts on the right by the width + 50";
  EXPECT_FLOAT_EQ(X(0), 0.0f);
  EXPECT_EQ(carousel->ActiveCrumb(), 0) << "the crumb moves once the slide is done";
  Run(0.5f, 0.25f);
  EXPECT_GT(X(1), 0.0f);
  EXPECT_LT(X(1), d * 0.5f) << "eased out: past half way at half the time";
  // The gap between the two entries stays 470 during the slide, so the outgoing position follows
  // from the incoming one whatever the easing curve is.
  EXPECT_FLOAT_EQ(X(0), X(1) - d) << "both move together";
  Run(0.5f, 0.25f);
  EXPECT_FLOAT_EQ(X(1), 0.0f) << "in place after 1 s";
  EXPECT_FLOAT_EQ(X(0), -d) << "the outgoing entry left by the same distance";
  // The entries reach their places at 1 s, but it takes this further frame before the slide counts
  // as over, the old entry is hidden and the crumb moves.
  Run(0.25f, 0.25f);
  EXPECT_FALSE(carousel->Sliding());
  EXPECT_FALSE(Active(0));
  EXPECT_EQ(carousel->ActiveCrumb(), 1);
  EXPECT_FLOAT_EQ(carousel->Timer(), 1.25f) << "the next slide counts from the start of this one";

  // The timer stands at 1.25 here. Each 2 s pass uses three frames to reach 2.0 and start a slide,
  // then five more to end at 1.25 again, so each check falls just after a finished slide. From
  // entry 1 the order is 2, then round to 0, then 1.
  std::vector<int> shown;
  for (int i = 0; i < 3; ++i) {
    Run(2.0f, 0.25f);
    EXPECT_FALSE(carousel->Sliding());
    shown.push_back(carousel->CurrentIndex());
    EXPECT_EQ(carousel->ActiveCrumb(), carousel->CurrentIndex());
    EXPECT_TRUE(Active(carousel->CurrentIndex()));
  }
  EXPECT_EQ(shown, (std::vector<int>{2, 0, 1}));
}

TEST_F(CrossPromoCarouselTest, OneEntryStaysAndNoEntryNeverSlides) {
  carousel->Init(Records({"Tidewright"}));
  // Brings the timer to 2.0, so the loop below starts with a slide just begun. Each pass then runs
  // 1.25 s to finish it and 0.75 s to start the next, 2 s in all.
  Run(2.0f, 0.25f);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(carousel->Sliding());
    EXPECT_TRUE(Active(0)) << "it slides in over itself";
    Run(1.25f, 0.25f);
    EXPECT_FALSE(carousel->Sliding());
    EXPECT_EQ(carousel->CurrentIndex(), 0);
    // With one record the outgoing and incoming entry are the same object, so hiding the outgoing
    // one at the end of a slide would leave the carousel blank.
    EXPECT_TRUE(Active(0)) << "a carousel of one keeps showing it";
    EXPECT_FLOAT_EQ(X(0), 0.0f);
    EXPECT_EQ(carousel->ActiveCrumb(), 0);
    Run(0.75f, 0.25f);
  }

  // The loop's last 0.75 s has just started another slide, so this also checks that an empty Init
  // drops a slide in progress. Index and crumb both go to -1.
  carousel->Init({});
  EXPECT_TRUE(carousel->Entries().empty());
  EXPECT_EQ(carousel->CurrentIndex(), -1) << "no entry: idle";
  Run(10.0f);
  EXPECT_FALSE(carousel->Sliding());
  EXPECT_EQ(carousel->CurrentIndex(), -1);
  EXPECT_EQ(carousel->ActiveCrumb(), -1);

  carousel->Init(Records({"Tidewright", "Mothkey"}));
  carousel->Cleanup();
  EXPECT_EQ(carousel->CurrentIndex(), -1);
  EXPECT_TRUE(carousel->Entries().empty());
}

// Records list the codes en and fr. fr-FR therefore picks the fr logo, while de matches neither
// and falls back to en. The Localizer is shared state, so it is reset before and after.
TEST(CrossPromoLogo, TheLogoIsThatOfTheFirstCodeInTheCurrentLanguageElseEnglish) {
  Localizer::Reset();
  ASSERT_TRUE(Localizer::AddLanguagesText(
      R"j([{"name": "English", "code": "en-GB"}, {"name": "French", "code": "fr-FR"}, {"name": "German", "code": "de"}])j"));
  const auto record = Records({"Tidewright"}).front();
  for (const auto& [language, path] : std::vector<std::pair<std::string, std::string>>{
           {"fr-FR", "LoadableAssets/UI/CrossPromo/Logo/Tidewright/Tidewright_fr"},
           {"en-GB", "LoadableAssets/UI/CrossPromo/Logo/Tidewright/Tidewright_en"},
           {"de", "LoadableAssets/UI/CrossPromo/Logo/Tidewright/Tidewright_en"}}) {
    ASSERT_TRUE(Localizer::SetCurrentLanguageCode(language));
    EXPECT_EQ(Vesko::CrossPromoEntry::LogoPath(*record), path) << language;
  }
  Localizer::Reset();
}

// Runs the carousel inside a real menu system, because the store button's path goes through two
// stacked popups. The URL opener is replaced by one that records, so links can be checked without
// leaving the test.
class CrossPromoPopupTest : public ::testing::Test {
protected:
  void SetUp() override {
    Engine::FrameLoop::ResetForTests();
    Engine::Prefs::DeleteAll();
    Qzt::Storage::PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
    menus = std::make_unique<MenuTesting::MenuTestSystem>(MenuFactory::EMenuType::Steam);
    for (const char* name : {HostMenu::kMenuName, Vesko::CrossPromoPopup::kMenuName, "GenericPopup"})
      menus->AddContent(name);
    host = MenuFactory::CreateInstance<HostMenu>("frontend");
    menus->manager.Show(host);
    ASSERT_TRUE(menus->Settle());
    opener = std::make_shared<Engine::RecordingUrlOpener>();
    Engine::Application::SetUrlOpener(opener);
    // The slot is a child of the host menu's object, so unlike in the carousel tests it is not
    // destroyed by hand.
    slot = Engine::SceneObject::Create("Slot", host->sceneObject());
    slot->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({420.0f, 220.0f});
    carousel = std::make_unique<CrossPromoCarousel>(slot);
  }
  void TearDown() override {
    // Undoes SetUp from the inside out: the carousel before the host that holds its slot, and the
    // host before the menu system that shows it.
    carousel.reset();
    Engine::Application::SetUrlOpener(nullptr);
    host.reset();
    menus.reset();
    Qzt::Storage::PersistentStorage::Init(nullptr);
    Engine::FrameLoop::ResetForTests();
  }
  // Presses the visible entry, then the popup's store button; the question.
  std::shared_ptr<Vesko::UI::MenuSystem::GenericPopup> AskToLeave() {
    carousel->Entries()[0]->Button()->onClick().Invoke();
    EXPECT_TRUE(menus->Settle());
    EXPECT_EQ(menus->Shown(), "HostMenu[CrossPromoPopup]");
    auto popup = std::dynamic_pointer_cast<Vesko::CrossPromoPopup>(menus->manager.GetActiveMenu());
    if (!popup) return nullptr;
    popup->BuyButton()->onClick().Invoke();
    EXPECT_TRUE(menus->Settle());
    EXPECT_EQ(menus->Shown(), "HostMenu[CrossPromoPopup GenericPopup]");
    return std::dynamic_pointer_cast<Vesko::UI::MenuSystem::GenericPopup>(menus->manager.GetActiveMenu());
  }

  std::unique_ptr<MenuTesting::MenuTestSystem> menus;
  std::shared_ptr<HostMenu> host;
  std::shared_ptr<Engine::RecordingUrlOpener> opener;
  Engine::SceneObject* slot = nullptr;
  std::unique_ptr<CrossPromoCarousel> carousel;
};

TEST_F(CrossPromoPopupTest, TheStoreButtonAsksThenOpensTheDesktopLink) {
  carousel->Init(Records({"Tidewright", "Mothkey"}));
  // Declared before the presses, since the line it looks for is logged on the way to the question.
  Testing::LogCapture log;
  auto question = AskToLeave();
  ASSERT_NE(question, nullptr);
  EXPECT_TRUE(log.Contains("Pressed CrossPromo asset Tidewright"));
  EXPECT_TRUE(opener->Urls().empty()) << "nothing opens before the answer";
  question->ClickButton(1);  // Yes
  ASSERT_TRUE(menus->Settle());
  EXPECT_EQ(menus->Shown(), "HostMenu");
  // Comparing the whole list shows that exactly one link was opened and that it was not the
  // record's android one.
  EXPECT_EQ(opener->Urls(), std::vector<std::string>{"https://apps.vesko-games.example/Tidewright/desktop"});
}

TEST_F(CrossPromoPopupTest, AnEmptyLinkClosesBothAndOpensNothing) {
  auto records = Records({"Tidewright"});
  // Cleared before Init, so the entry is built from a record that already lacks its desktop link.
  // The android link stays filled and must not be used in its place.
  records[0]->SteamURL.clear();
  carousel->Init(records);
  auto question = AskToLeave();
  ASSERT_NE(question, nullptr);
  // Started only once the question is up, so the message found below comes from the answer and not
  // from the earlier presses.
  Testing::LogCapture log;
  question->ClickButton(1);
  ASSERT_TRUE(menus->Settle());
  EXPECT_EQ(menus->Shown(), "HostMenu");
  EXPECT_TRUE(log.Contains("Null or empty URL"));
  EXPECT_TRUE(opener->Urls().empty());
}

}  // namespace
