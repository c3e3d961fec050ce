// Avatar providers as seats carry them: their JSON by kind, equality, text
// that is no provider, the read event the application's pictures hang on,
// and the local player's stored avatar.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "engine/core/Prefs.h"
#include "game/state/StateTypes.h"
#include "game/state/avatar/AvatarTypes.h"
#include "game/state/avatar/EquippedAvatar.h"
#include "game/state/avatar/GameCoreAvatarProvider.h"
#include "game/state/avatar/PlatformAvatarProvider.h"
#include "game/state/avatar/VanityItemAvatarProvider.h"
#include "support/TestSupport.h"

namespace {

using Qzt::Avatar::AvatarProvider;
using Vesko::GameCoreAvatarProvider;
using Vesko::PlatformAvatarProvider;
using Vesko::VanityItemAvatarProvider;

class AvatarProviderTest : public ::testing::Test {
protected:
  // Runs before each test, so the registrations are repeated within one process and have to
  // tolerate that. They come first because reading a provider starts from the type name in its
  // JSON.
  void SetUp() override {
    QztLogger::M::Init();
    Vesko::RegisterAvatarTypes();
    Vesko::Data::RegisterStateTypes();
  }
};

// Reads each kind back through the base class, so the type name in the text is all that tells
// Deserialize which class to build.
TEST_F(AvatarProviderTest, EachKindRoundTripsThroughItsTypeName) {
  VanityItemAvatarProvider vanity("Avatar_Owl");
  PlatformAvatarProvider social("orbix-42");
  social.SetExtraData("https://avatars.example/42.png");
  GameCoreAvatarProvider console("console-7");
  console.SetExtraData("iVBORw0KGgo=");

  struct Case {
    const AvatarProvider* provider;
    const char* typeName;
  } cases[] = {{&vanity, "Vesko.VanityItemAvatarProvider, Vesko"},
               {&social, "Vesko.PlatformAvatarProvider, Vesko"},
               {&console, "Vesko.GameCoreAvatarProvider, Vesko"}};
  for (const Case& c : cases) {
    const std::string json = AvatarProvider::Serialize(*c.provider);
    // rfind with position 0 matches only at the very start, making this a prefix check. It stops
    // before the extra data's value, which is null for one kind and a string for the others.
    EXPECT_EQ(json.rfind(std::string(R"({"$type":")") + c.typeName + R"(","m_AvatarId":")" + c.provider->AvatarId() +
                             R"(","m_ExtraData":)",
                         0),
              0u)
        << json.substr(0, 120);
    auto back = AvatarProvider::Deserialize(json);
    ASSERT_NE(back, nullptr) << c.typeName;
    EXPECT_EQ(back->JsonTypeName(), std::string(c.typeName));
    EXPECT_TRUE(*back == *c.provider);
    // Extra data is compared separately, so the test does not depend on whether equality looks at
    // it.
    EXPECT_EQ(back->ExtraData(), c.provider->ExtraData());
    EXPECT_EQ(back->GetHashCode(), c.provider->GetHashCode());
    EXPECT_EQ(AvatarProvider::Serialize(*back), json);
  }
  // Absent extra data is written as an explicit null, not left out.
  EXPECT_EQ(AvatarProvider::Serialize(vanity),
            R"({"$type":"Vesko.VanityItemAvatarProvider, Vesko","m_AvatarId":"Avatar_Owl","m_ExtraData":null})");
}

// The same id under two kinds is two different avatars, so comparing ids alone would not be
// enough.
TEST_F(AvatarProviderTest, EqualityNeedsTheSameKindAndId) {
  EXPECT_TRUE(VanityItemAvatarProvider("a") == VanityItemAvatarProvider("a"));
  EXPECT_FALSE(VanityItemAvatarProvider("a") == VanityItemAvatarProvider("b"));
  EXPECT_FALSE(VanityItemAvatarProvider("a") == PlatformAvatarProvider("a"));
  EXPECT_FALSE(PlatformAvatarProvider("a") == GameCoreAvatarProvider("a"));
}

TEST_F(AvatarProviderTest, TextThatIsNoProviderReadsAsNone) {
  // Empty text and a JSON null are read before the log capture starts, so they are not part of the
  // count below.
  EXPECT_EQ(AvatarProvider::Deserialize(""), nullptr);
  EXPECT_EQ(AvatarProvider::Deserialize("null"), nullptr);
  Testing::LogCapture log;
  EXPECT_EQ(AvatarProvider::Deserialize("{\"$type\":"), nullptr);
  EXPECT_EQ(AvatarProvider::Deserialize(R"({"$type":"Vesko.Data.GameData, Vesko"})"), nullptr);
  EXPECT_EQ(AvatarProvider::Deserialize(R"({"$type":"Vesko.SomeOtherProvider, Vesko","m_AvatarId":"x"})"), nullptr);
  EXPECT_EQ(AvatarProvider::Deserialize(R"({"$type":"Vesko.VanityItemAvatarProvider, Vesko","m_AvatarId":7})"),
            nullptr);
  // One error for each text read since the capture began: cut-off JSON, a type that is no
  // provider, an unknown type name, and an id that is a number.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 4);
}

TEST_F(AvatarProviderTest, EveryReadIsAnnouncedWithItsFieldsAndWritingIsNot) {
  std::vector<std::string> seen;
  // The event is reached through the class, not through one provider, so this listener hears each
  // provider read while it is attached. A dash in the recorded text stands for missing extra data.
  const auto listener = AvatarProvider::ReadEvent().Add([&](const AvatarProvider& provider) {
    seen.push_back(std::string(provider.JsonTypeName()) + " " + provider.AvatarId() + " " +
                   provider.ExtraData().value_or("-"));
  });
  PlatformAvatarProvider social("peer");
  social.SetExtraData("https://avatars.example/peer.png");
  const std::string json = AvatarProvider::Serialize(social);
  EXPECT_TRUE(seen.empty());
  ASSERT_NE(AvatarProvider::Deserialize(json), nullptr);
  ASSERT_NE(AvatarProvider::Deserialize(AvatarProvider::Serialize(VanityItemAvatarProvider("Avatar_Owl"))), nullptr);
  // The listener holds a reference to the local vector, so it must be detached before the test
  // ends; a later read would otherwise write to a destroyed object.
  AvatarProvider::ReadEvent().Remove(listener);
  EXPECT_EQ(seen, (std::vector<std::string>{"Vesko.PlatformAvatarProvider, Vesko peer https://avatars.example/peer.png",
                                            "Vesko.VanityItemAvatarProvider, Vesko Avatar_Owl -"}));
}

// Goes through the fallbacks in turn: no storage, storage without an entry, a valid entry, and
// text that cannot be read. The avatar is dereferenced each time, so a null result would break the
// test.
TEST_F(AvatarProviderTest, TheStoredEquippedAvatarFallsBackToTheBaseAvatar) {
  using Qzt::Storage::PersistentStorage;
  PersistentStorage::Init(nullptr);
  EXPECT_EQ(Vesko::Data::StoredEquippedAvatarText(), "") << "no storage";
  EXPECT_TRUE(*Vesko::Data::StoredEquippedAvatar() == VanityItemAvatarProvider("BaseAvatar"));

  // Wipes the preferences first, since an avatar left there by an earlier run would defeat the
  // "nothing stored" case.
  Engine::Prefs::DeleteAll();
  PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
  EXPECT_TRUE(*Vesko::Data::StoredEquippedAvatar() == VanityItemAvatarProvider("BaseAvatar")) << "nothing stored";
  const std::string mine = AvatarProvider::Serialize(PlatformAvatarProvider("me"));
  PersistentStorage::SetString(Vesko::Data::kEquippedAvatarProviderKey, mine);
  EXPECT_EQ(Vesko::Data::StoredEquippedAvatarText(), mine);
  EXPECT_TRUE(*Vesko::Data::StoredEquippedAvatar() == PlatformAvatarProvider("me"));
  {
    Testing::LogCapture log;
    // Unreadable text gives the base avatar, as a missing entry does, but it also leaves an error
    // in the log.
    PersistentStorage::SetString(Vesko::Data::kEquippedAvatarProviderKey, "{broken");
    EXPECT_TRUE(*Vesko::Data::StoredEquippedAvatar() == VanityItemAvatarProvider("BaseAvatar"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "not an avatar provider"));
  }
  // The storage is global, so it is taken away again for the tests that follow.
  PersistentStorage::Init(nullptr);
}

}  // namespace
