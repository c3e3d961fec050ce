// The profile screen over the authored test packs: which rows it builds and
// in which order, what a locked item shows, what pressing an item does on
// both applications, the header following the hub, and what leaving does.

#include <gtest/gtest.h>

#include <algorithm>

#include "ProfileTestSupport.h"
#include "engine/ui/core/Image.h"
#include "frontend/profile/PlatformAvatarEquippableItem.h"
#include "frontend/profile/ProfileAvatar.h"
#include "frontend/profile/ProfileEquippableItem.h"
#include "frontend/profile/ProfileVanityPack.h"
#include "frontend/profile/VanityEquipabbleItem.h"
#include "game/content/VanityPack.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerCustomisationData.h"
#include "game/state/avatar/EquippedAvatar.h"
#include "game/state/avatar/VanityItemAvatarProvider.h"
#include "game/utils/ULocalization.h"
#include "progression/User.h"
#include "ui/controls/VeskoButton.h"
#include "ui/widgets/PlayerAvatar.h"
#include "engine/localization/Localizer.h"
#include "support/UnlocalisedLabels.h"
#include "views/support/ShippedTexts.h"

namespace {

using namespace ProfileTesting;
using Qzt::Storage::PersistentStorage;
using Vesko::Profile::ProfileEquippableItem;
using Vesko::Profile::ProfileScreen;
using Vesko::Profile::ProfileVanityPack;
using EPageIcon = ProfileEquippableItem::EPageIcon;

using ProfileScreenTest = ProfileFixture;

// A missing image or sprite gives a readable text in place of a crash, so a failed comparison
// shows what was wrong.
std::string SpriteName(const Engine::UI::Image* image) {
  return image && image->sprite() ? image->sprite()->name() : std::string("<none>");
}

// A key that is absent reads as the empty string, so comparing with "" checks that nothing was
// stored.
std::string Stored(const std::string& key) { return PersistentStorage::GetString(key, ""); }

// Which cosmetic items the screen marks as equipped, sorted.
std::vector<std::string> Selected(const ProfileScreen& screen) {
  std::vector<std::string> ids;
  for (const ProfileVanityPack* row : screen.Packs())
    for (const ProfileEquippableItem* button : row->Buttons()) {
      // Null for a button without an item and also for the platform avatar's item, which is of
      // another type. With the platform avatar equipped, the list therefore holds no avatar at
      // all.
      const auto* item = dynamic_cast<const Vesko::Profile::VanityEquipabbleItem*>(button->Item().get());
      // Hidden buttons are left out, so only a mark the player can see counts.
      if (item && button->sceneObject()->activeSelf() && button->IsSelected()) ids.push_back(item->VanityItem()->UniqueId);
    }
  // The order is alphabetical and says nothing about the rows; expected lists must be written in
  // the same order.
  std::sort(ids.begin(), ids.end());
  return ids;
}

TEST_F(ProfileScreenTest, PacksComeThemesFirstThenProductsThenTheRestEachReversedWithoutPastOrMissingCaseFiles) {
  ProfileScreen* profile = Open();
  ASSERT_NE(profile, nullptr);
  ASSERT_TRUE(profile->IsFocused());
  std::vector<std::string> expected;
  // Written in the order the rows should have: the two Harrow packs, the two shop packs, then the
  // rest with the standard pack last.
  for (const char* id : {"HarrowPack2", "HarrowPack", "ShopPack2", "ShopPack", "BlankThemePack", "LanternPack", "BasePack"}) {
    const auto pack = dataStore->GetMetadata<Vesko::Data::VanityPack>(Vesko::DataStore::EVeskoDataType::VanityPack, id);
    ASSERT_TRUE(pack) << id;
    // The titles are taken from the same data the screen reads, so changing a pack's display name
    // does not break the test.
    expected.push_back(pack->GetDisplayName(*dataStore));
  }
  std::vector<std::string> titles;
  for (const ProfileVanityPack* row : profile->Packs()) titles.push_back(row->Title());
  EXPECT_EQ(titles, expected) << "no platform row while the hub is signed out; Frost (ended) and Nowhere are left out";
  // The platform pack is null, not an empty row, when the screen is built while signed out.
  EXPECT_EQ(profile->PlatformPack(), nullptr);

  // Seven items on ten buttons: the last three are hidden; a pack without items shows none.
  const ProfileVanityPack* base = profile->Packs().back();
  ASSERT_EQ(base->Buttons().size(), static_cast<std::size_t>(ProfileVanityPack::kButtonCount));
  for (std::size_t i = 0; i < base->Buttons().size(); ++i)
    EXPECT_EQ(base->Buttons()[i]->sceneObject()->activeSelf(), i < 7) << "button " << i;
  // The first row is HarrowPack2, the pack without items.
  for (const ProfileEquippableItem* button : profile->Packs().front()->Buttons())
    EXPECT_FALSE(button->sceneObject()->activeSelf());
  // Nothing stored: the default of every kind is the equipped one.
  EXPECT_EQ(Selected(*profile), (std::vector<std::string>{"BaseAvatar", "BaseCardBack", "BaseDice", "BaseViriSheet"}));
}

TEST_F(ProfileScreenTest, LockedItemsShowHalfAlphaAndTheirCaseFilesProgress) {
  ProfileScreen* profile = Open();
  ASSERT_NE(profile, nullptr);
  // What one button must show. The label is tasks done over tasks in total: HarrowBack counts only
  // the weapons page, 0/3, while HarrowLantern counts the whole case file, 3 + 1 = 4 and so 0/4.
  // An empty icon means that no page icon may be visible.
  struct Row {
    const char* id;
    bool locked;
    std::string label;
    std::optional<EPageIcon> icon;
    bool complete;
  };
  // Harrowmere's own tasks: three on the weapons page (one with a blank extra
  // case file), one on the rooms page; the theme has no suspect pages.
  const Row rows[] = {
      {"HarrowBack", true, "0/3", EPageIcon::Weapons, false},
      {"HarrowLantern", true, "0/4", std::nullopt, true},
      {"HarrowOdd", true, "???", std::nullopt, false},      // a page that does not read
      {"HarrowSuspects", true, "0/0", std::nullopt, false},  // the suspects' pages have no icon
      {"LanternBack", true, "0/0", EPageIcon::Weapons, false},  // an extra case file has no weapons page
      {"FoxAvatar", false, "", std::nullopt, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    const ProfileEquippableItem* button = profile->FindItemButton(r.id);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->IsLocked(), r.locked);
    // The lock shows in the picture's alpha alone: 0.5 for a locked item and 1 for one that can be
    // equipped.
    EXPECT_FLOAT_EQ(button->PictureColor().a, r.locked ? 0.5f : 1.0f);
    EXPECT_EQ(button->CaseFileLabel(), r.label);
    // Goes through every page icon and not just the expected one, so an icon wrongly left on
    // beside the right one fails too.
    for (int i = 0; i < ProfileEquippableItem::kPageIconCount; ++i)
      EXPECT_EQ(button->IsPageIconShown(static_cast<EPageIcon>(i)), r.icon && static_cast<int>(*r.icon) == i) << i;
    EXPECT_EQ(button->IsCompleteCaseFileShown(), r.complete);
    EXPECT_TRUE(button->HasPicture());
    // On the main application every button answers; a locked one offers to learn more.
    EXPECT_TRUE(button->Button()->IsInteractable());
    EXPECT_EQ(button->IsLearnMoreShown(), r.locked);
  }
}

TEST_F(ProfileScreenTest, ALockedItemOpensItsCaseFileOnTheMainApplicationAndEquipsNothing) {
  ProfileScreen* profile = Open();
  ASSERT_NE(profile, nullptr);
  // Capturing starts after the screen is open, so what is found below was logged by the presses.
  Testing::LogCapture log;
  profile->FindItemButton("HarrowBack")->HandleClick();
  EXPECT_TRUE(log.Contains("Opening the case file Harrowmere that unlocks HarrowBack"));
  // The case-file screens are not built yet: the factory's error is logged.
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "CaseFileMenu"));
  // An item of an extra case file leads to a different menu than one of a theme, which shows in
  // the menu name in the error.
  profile->FindItemButton("LanternBack")->HandleClick();
  EXPECT_TRUE(log.Contains("Opening the case file Lanterns that unlocks LanternBack"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "ExtraCaseFileMenu"));
  // A press on a locked card back must leave both the stored choice and the header picture alone:
  // the key stays unset and the default is still shown.
  EXPECT_EQ(Stored(Vesko::VanityController::GetStorageKeyForType(Vesko::DataStore::EVanityItemType::CardBack)), "");
  EXPECT_EQ(SpriteName(profile->EquippedCards().front()), "BaseCardBack");
  EXPECT_TRUE(profile->IsOpen());
}

TEST_F(ProfileScreenTest, OnTheCompanionApplicationALockedItemIsNotInteractable) {
  // Set before the screen opens, so that its buttons are built for the companion application.
  services.companionApp = true;
  ProfileScreen* profile = Open();
  ASSERT_NE(profile, nullptr);
  ProfileEquippableItem* locked = profile->FindItemButton("HarrowBack");
  ASSERT_NE(locked, nullptr);
  EXPECT_FALSE(locked->Button()->IsInteractable());
  EXPECT_FALSE(locked->IsLearnMoreShown());
  Testing::LogCapture log;
  // Calls the item's handler directly and not through the button, so the item has to turn the
  // press down itself even if its button were enabled.
  locked->HandleClick();
  EXPECT_FALSE(log.Contains("Opening the case file"));
  EXPECT_TRUE(profile->FindItemButton("IndigoBack")->Button()->IsInteractable());
  profile->FindItemButton("IndigoBack")->HandleClick();
  // Equipping replaces the item of the same kind: IndigoBack takes the place of BaseCardBack, and
  // the other three kinds keep their defaults.
  EXPECT_EQ(Selected(*profile), (std::vector<std::string>{"BaseAvatar", "BaseDice", "BaseViriSheet", "IndigoBack"}));
}

TEST_F(ProfileScreenTest, EquippingRefreshesEveryRowTheHeaderAndEveryEquippedPicture) {
  ProfileScreen* profile = Open();
  ASSERT_NE(profile, nullptr);
  // Checked first, because the loop over the cards below would pass without testing anything if
  // the list were empty.
  ASSERT_EQ(profile->EquippedCards().size(), static_cast<std::size_t>(ProfileScreen::kEquippedCardCount));
  profile->FindItemButton("IndigoBack")->HandleClick();
  // The key is spelled out here on purpose: players' choices are stored under it, so a changed key
  // would lose them, and a test using the shared constant would not notice.
  EXPECT_EQ(Stored("equipped_vanity_card_back"), "IndigoBack");
  for (const Engine::UI::Image* card : profile->EquippedCards()) EXPECT_EQ(SpriteName(card), "IndigoBack");
  profile->FindItemButton("OxbloodDice")->HandleClick();
  // Dice and viri sheets show a separate preview sprite in the header, while a card back shows the
  // sprite named after the item itself.
  EXPECT_EQ(SpriteName(profile->EquippedDice()), "OxbloodDice/Preview");
  EXPECT_EQ(SpriteName(profile->EquippedViriSheet()), "BaseViriSheet/Preview");
  EXPECT_EQ(Selected(*profile), (std::vector<std::string>{"BaseAvatar", "BaseViriSheet", "IndigoBack", "OxbloodDice"}));

  // An avatar becomes the equipped provider; the header shows its picture.
  profile->FindItemButton("FoxAvatar")->HandleClick();
  // Compares the providers by value, hence the dereference; the equipped provider need not be the
  // same object.
  EXPECT_EQ(*Vesko::User::GetEquippedAvatarProvider(), Vesko::VanityItemAvatarProvider("FoxAvatar"));
  // The prefix of the sprite name tells which kind of provider supplied the picture: "vanity:" for
  // a cosmetic item, "platform:" for the signed-in account.
  EXPECT_EQ(SpriteName(profile->Avatar()->Avatar()->sceneObject()->GetComponent<Engine::UI::Image>()), "vanity:FoxAvatar");
  EXPECT_EQ(profile->Avatar()->Name(), "Detective Quill");
  const std::vector<std::string> withFox{"BaseViriSheet", "FoxAvatar", "IndigoBack", "OxbloodDice"};
  EXPECT_EQ(Selected(*profile), withFox);
  // Equipping again what is equipped changes nothing.
  profile->FindItemButton("FoxAvatar")->HandleClick();
  EXPECT_EQ(Selected(*profile), withFox);
}

TEST_F(ProfileScreenTest, SigningInAndOutWhileTheHeaderShowsEquipsThePlatformPictureThenBaseAvatar) {
  ProfileScreen* profile = Open();
  ASSERT_NE(profile, nullptr);
  profile->FindItemButton("FoxAvatar")->HandleClick();
  // Held across signing in and out: the header has to change the picture on this same image,
  // without the screen being opened again.
  auto* headerImage = profile->Avatar()->Avatar()->sceneObject()->GetComponent<Engine::UI::Image>();

  // Signing in while the header shows replaces the avatar the player picked, here FoxAvatar, with
  // no button pressed.
  hub->SignIn("avatar-7");
  EXPECT_EQ(*Vesko::User::GetEquippedAvatarProvider(), Vesko::PlatformAvatarProvider("avatar-7"));
  EXPECT_EQ(SpriteName(headerImage), "platform:avatar-7");
  EXPECT_TRUE(profile->Avatar()->IsShowingPicture());

  hub->SignOut();
  // Signing out leads to BaseAvatar and not back to the FoxAvatar equipped before signing in.
  EXPECT_EQ(*Vesko::User::GetEquippedAvatarProvider(), Vesko::VanityItemAvatarProvider("BaseAvatar"));
  EXPECT_EQ(SpriteName(headerImage), "vanity:BaseAvatar");
  // The fallback is written to storage as well, so it is an equipped choice and not just what the
  // header shows for want of one.
  EXPECT_FALSE(PersistentStorage::GetString(Vesko::User::kEquippedAvatarProviderKey, "").empty());
}

TEST_F(ProfileScreenTest, ThePlatformRowComesFirstWhileSignedInAndLosesItsItemWhenTheProfileGoes) {
  // Signed in before the profile opens, since the platform row is added only when the screen is
  // built with the hub signed in.
  hub->SignIn("avatar-7");
  // Starts before Open, because the error about the missing icon is logged while the row is being
  // built.
  Testing::LogCapture log;
  ProfileScreen* profile = Open();
  ASSERT_NE(profile, nullptr);
  ProfileVanityPack* platform = profile->PlatformPack();
  ASSERT_NE(platform, nullptr);
  EXPECT_EQ(profile->Packs().front(), platform);
  // The test content has no platform icon sheet: the name stands in for the icon.
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "[ProfileMenu] Sprite 'Steam' does not exist in Platforms spritesheet "
                           "(LoadableAssets/Spritesheets/PlatformIcons"));
  EXPECT_NE(platform->CenterLabel().find("<size=180%>Steam</size>"), std::string::npos) << platform->CenterLabel();
  EXPECT_EQ(platform->Title(), Vesko::U::GetLocalization("GeneralFrontend/Text/Avatar_Steam"));
  ProfileEquippableItem* button = platform->Buttons().front();
  EXPECT_TRUE(button->sceneObject()->activeSelf());
  // Having signed in before the visit does not equip the platform picture by itself, unlike
  // signing in while the header is showing; it takes the press below.
  EXPECT_FALSE(button->IsSelected());
  button->HandleClick();
  EXPECT_TRUE(button->IsSelected());
  EXPECT_EQ(*Vesko::User::GetEquippedAvatarProvider(), Vesko::PlatformAvatarProvider("avatar-7"));
  EXPECT_EQ(Selected(*profile), (std::vector<std::string>{"BaseCardBack", "BaseDice", "BaseViriSheet"}))
      << "no cosmetic avatar is marked";

  // Signed out during the visit: on the next focus the row keeps its place without its item.
  hub->SignOut();
  // Losing and regaining focus makes the screen look at the hub again. The row pointer from before
  // stays valid, because the row is emptied and not removed.
  profile->OnFocusLost();
  profile->OnFocusGained();
  EXPECT_TRUE(platform->Items().empty());
  for (const ProfileEquippableItem* b : platform->Buttons()) EXPECT_FALSE(b->sceneObject()->activeSelf());
  // An item made while signed out has no provider to offer. It must report itself as not equipped,
  // and equipping it must leave the BaseAvatar set by the sign-out in place.
  Vesko::Profile::PlatformAvatarEquippableItem gone(profile->Services());
  EXPECT_EQ(gone.GetAvatarProvider(), nullptr);
  EXPECT_FALSE(gone.IsEquipped());
  gone.Equip();
  EXPECT_EQ(*Vesko::User::GetEquippedAvatarProvider(), Vesko::VanityItemAvatarProvider("BaseAvatar"));
}

TEST_F(ProfileScreenTest, AnEquippedAvatarThatDoesNotReadFallsBackToBaseAvatarWithAWarning) {
  // Well-formed JSON whose type name matches no provider, so it is the reading of the provider
  // that fails and not the parsing. It is stored before Open, which has to cope with it.
  PersistentStorage::SetString(Vesko::User::kEquippedAvatarProviderKey, R"({"$type":"No.Such.Provider"})");
  Testing::LogCapture log;
  ProfileScreen* profile = Open();
  ASSERT_NE(profile, nullptr);
  // The list is sorted, and BaseAvatar comes before the other default items, so it is the first
  // entry whenever it is marked.
  EXPECT_EQ(Selected(*profile).front(), "BaseAvatar");
  EXPECT_TRUE(profile->FindItemButton("BaseAvatar")->IsSelected());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "[ProfileMenu] The equipped avatar under "
                                                      "'vz2_equipped_avatar_provider' cannot be read; BaseAvatar is "
                                                      "shown instead"));
  EXPECT_EQ(SpriteName(profile->Avatar()->Avatar()->sceneObject()->GetComponent<Engine::UI::Image>()), "vanity:BaseAvatar");
}

// Records each customisation event. The shared pointer is kept as received, so the test can check
// that the very object of the lobby seat was sent and not an equal copy.
struct CustomisationListener {
  void On(std::string playerId, std::shared_ptr<Vesko::Data::PlayerCustomisationData> data) {
    calls.emplace_back(std::move(playerId), std::move(data));
  }
  std::vector<std::pair<std::string, std::shared_ptr<Vesko::Data::PlayerCustomisationData>>> calls;
};

TEST_F(ProfileScreenTest, BackClearsEveryNewItemBadgeSavesAndGivesTheLobbySeatTheNewLook) {
  // FoxAvatar is given twice but listed once: the ids are kept without duplicates and in the order
  // they were first added. The alert count of 2 further down follows from this.
  Vesko::VanityController::AddNotificationsForVanityItems({"FoxAvatar", "IndigoBack", "FoxAvatar"});
  EXPECT_EQ(Vesko::VanityController::GetVanityNotificationIDs(), (std::vector<std::string>{"FoxAvatar", "IndigoBack"}));
  auto seat = Vesko::Data::PlayerCustomisationData::WithStoredAvatar("BaseViriSheet", "IndigoBack", "BaseDice");
  // The lambda holds its own shared pointer and hands out the same object on each call, which is
  // what the pointer comparison after leaving relies on.
  services.localCustomisation = [seat] { return seat; };

  Vesko::Events::EventDispatcherRegistry registry;
  // The local player's id; the event sent on leaving must carry it, so that the new look goes to
  // the right seat.
  auto local = std::make_shared<Vesko::LocalGameData>(std::optional<std::string>("player_2"), nullptr);
  Vesko::Logic::GameContext context(std::make_shared<Vesko::Data::GameData>(), dataStore, local);
  // The event goes out through the context's dispatcher, so this has to be the registry the
  // listener subscribes to.
  context.SetEventDispatcher(&registry);
  CustomisationListener listener;
  registry.InputDispachers.LobbyPlayerCustomisationChanged.Subscribe<&CustomisationListener::On>(&listener);

  ProfileScreen* profile = Open();
  ASSERT_NE(profile, nullptr);
  // Given after opening but before leaving: the context is needed when the back press announces
  // the new look.
  profile->SetGameContext(&context);
  EXPECT_TRUE(profile->FindItemButton("FoxAvatar")->IsNew());
  EXPECT_TRUE(profile->FindItemButton("IndigoBack")->IsNew());
  EXPECT_FALSE(profile->FindItemButton("OxbloodDice")->IsNew());
  EXPECT_EQ(profile->ProfileAlertCount(), 2);
  // Equipping an item takes its badge away on the spot.
  profile->FindItemButton("IndigoBack")->HandleClick();
  EXPECT_FALSE(profile->FindItemButton("IndigoBack")->IsNew());

  profile->OnBackPressed();
  // Lets the menu system finish closing the screen before its state is read.
  menus->Settle();
  EXPECT_FALSE(profile->IsOpen());
  // IndigoBack lost its badge when it was equipped, FoxAvatar only by leaving. The list must be
  // empty and its key gone, not stored as an empty list.
  EXPECT_TRUE(Vesko::VanityController::GetVanityNotificationIDs().empty());
  EXPECT_FALSE(PersistentStorage::HasKey(Vesko::VanityController::kNewVanityItemsKey));
  // One event for the whole visit, sent on leaving; equipping IndigoBack during it must not add
  // another.
  ASSERT_EQ(listener.calls.size(), 1u);
  EXPECT_EQ(listener.calls[0].first, "player_2");
  EXPECT_EQ(listener.calls[0].second, seat);
  // The registry was given the listener's address, so the subscription ends while both still
  // exist; the listener is destroyed before the registry at the end of the test.
  registry.InputDispachers.LobbyPlayerCustomisationChanged.Unsubscribe<&CustomisationListener::On>(&listener);

  // Opened again, no badge is left.
  screen.reset();
  ProfileScreen* again = Open();
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->FindItemButton("FoxAvatar")->IsNew());
  EXPECT_EQ(again->ProfileAlertCount(), 0);
}

}  // namespace

namespace {

// The standard set and the Harrowmere set under their shipped names, for
// the walk in the pseudo-language.
class ProfileWordsTest : public ProfileTesting::ProfileFixture {
protected:
  // Both packs carry a LocKey, so their titles can be looked up in the term tables. A pack title
  // written as plain text would be reported by the walk as an unlocalised word.
  void EditContent(std::map<std::string, std::string>& files) override {
    using ProfileTesting::Collection;
    using ProfileTesting::Record;
    files["DataStore/VanityPacks.json"] = Collection(
        "VanityPack",
        Record("Vesko.Data.VanityPack, Vesko", R"("UniqueId":"BasePack","LocKey":"Vanity/Text/BasePack")") + "," +
            Record("Vesko.Data.VanityPack, Vesko",
                   R"("UniqueId":"HarrowPack","ThemeId":"Harrowmere","LocKey":"Harrowmere/Vanity/PackName")"));
  }
};

// Shown in the pseudo-language, signed in (so the platform row shows too),
// the profile carries no word that is not from the term tables: only the
// player's name and the locked items' "???" stand as they are.
TEST_F(ProfileWordsTest, EveryWordComesFromTheTermTables) {
  // Switched on before the screen is opened, so that the labels are already filled from the
  // pseudo-language when they are built.
  ASSERT_TRUE(Testing::UseShippedPseudo({"GeneralFrontend", "Buttons", "Vanity"}));
  hub->SignIn("avatar-7");
  Vesko::Profile::ProfileScreen* profile = Open();
  ASSERT_NE(profile, nullptr);
  ASSERT_NE(profile->PlatformPack(), nullptr);
  EXPECT_EQ(Testing::UnlocalisedLabels(*profile->sceneObject(), {"Detective Quill", "???"}), std::vector<std::string>{});
  // Guards the check above, which would also pass on a screen showing no labels at all.
  EXPECT_GT(Testing::PseudoLabelCount(*profile->sceneObject()), 5);
  // The localizer is shared by the whole process, so the pseudo-language must not stay on for the
  // tests that follow.
  Engine::Localization::Localizer::Reset();
}

}  // namespace
