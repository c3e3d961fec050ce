/*
 * Feeds JSON text to the bundle manifest parser and checks what comes out: the lookups on a good
 * manifest, the reason given for a bad one, and both again with 100,000 bundles. A parse gives
 * either a manifest or a null pointer with the reason in the caller's error string, so the pointer
 * is checked before the manifest or the message is used.
 */
#include "engine/assets/AssetBundleManifest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::AssetBundleManifest;

std::shared_ptr<AssetBundleManifest> Parse(const std::string& text, std::string& error) {
  return AssetBundleManifest::Parse(text, "pc", error);
}

// "fonts" is a bare string and the others are objects, and both forms must end up in one list in
// file order. menus and ui name each other, as do ui and atlas, so a walk that forgot which
// bundles it had visited would not end.
TEST(AssetBundleManifest, ReadsNamesObjectsAndFollowsDependenciesOnce) {
  std::string error;
  const auto manifest = Parse(R"({"bundles": [
      {"name": "menus", "dependencies": ["ui", "fonts"], "hash": "9f2c"},
      "fonts",
      {"name": "ui", "dependencies": ["fonts", "menus", "atlas"]},
      {"name": "atlas", "dependencies": ["ui"]}]})",
                              error);
  ASSERT_TRUE(manifest) << error;
  EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"menus", "fonts", "ui", "atlas"}));
  EXPECT_TRUE(manifest->Contains("atlas"));
  // One letter short of a real name, so a prefix match would show up here.
  EXPECT_FALSE(manifest->Contains("atla"));
  EXPECT_EQ(manifest->GetAssetBundleHash("menus"), "9f2c");
  EXPECT_EQ(manifest->GetAssetBundleHash("fonts"), "");
  // An unknown bundle gives the same empty hash as a known one without a hash; Contains tells the
  // two apart.
  EXPECT_EQ(manifest->GetAssetBundleHash("nothing"), "");
  // Nearest first, each once, the cycle back to the bundle itself left out.
  EXPECT_EQ(manifest->GetAllDependencies("menus"), (std::vector<std::string>{"ui", "fonts", "atlas"}));
  // atlas names ui, ui then adds fonts and menus, and its link back to atlas is dropped.
  EXPECT_EQ(manifest->GetAllDependencies("atlas"), (std::vector<std::string>{"ui", "fonts", "menus"}));
  EXPECT_TRUE(manifest->GetAllDependencies("nothing").empty());
}

TEST(AssetBundleManifest, RefusesWhatIsNoManifestWithTheReason) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"[]", "expected an object"},
      {R"({"bundles": {}})", "\"bundles\" must be an array"},
      {R"({"bundles": [1]})", "a bundle must be a name or an object"},
      {R"({"bundles": [{"dependencies": []}]})", "every bundle needs a \"name\""},
      {R"({"bundles": [""]})", "a bundle has an empty name"},
      {R"({"bundles": ["a", {"name": "a"}]})", "the bundle a is listed twice"},
      {R"({"bundles": [{"name": "a", "dependencies": "b"}]})", "\"dependencies\" of a must be an array"},
      {R"({"bundles": [{"name": "a", "dependencies": [2]}]})", "\"dependencies\" of a must be names"},
      {R"({"bundles": [{"name": "a", "hash": 2}]})", "\"hash\" of a must be a string"},
      {R"({"bundles": [)", "JSON"},
  };
  for (const auto& [text, reason] : cases) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(Parse(text, error));
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
  // A name from the download is quoted cut short, its control characters escaped.
  std::string error;
  // A raw newline is not legal inside a JSON string, so the text below carries it as an escape and
  // substr(2) skips the real one. The list has two faults, a repeated name and a numeric hash, and
  // the checks hold whichever is reported.
  const std::string name = "x\n[Forged] line" + std::string(100000, 'y');
  EXPECT_FALSE(Parse(R"({"bundles": [")" + name.substr(0, 1) + "\\n" + name.substr(2) + R"(", {"name": ")" +
                         name.substr(0, 1) + "\\n" + name.substr(2) + R"(", "hash": 1}]})",
                     error));
  EXPECT_LT(error.size(), 400u) << "the whole name was quoted";
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

TEST(AssetBundleManifest, ALongManifestIsReadWhole) {
  // Many bundles, each depending on the one before: the last one's closure is
  // the whole list, and a name repeated at the very end is still found.
  constexpr int kBundles = 100000;
  // The list is left open so that it can be closed in two ways: as it stands, and with a repeated
  // b5 added.
  std::string text = R"({"bundles": [{"name": "b0"})";
  for (int i = 1; i < kBundles; ++i)
    text += R"(, {"name": "b)" + std::to_string(i) + R"(", "dependencies": ["b)" + std::to_string(i - 1) + "\"]}";
  std::string error;
  const auto manifest = Parse(text + "]}", error);
  ASSERT_TRUE(manifest) << error;
  // The chain runs from b99999 through b99998 down to b0, 99,999 names without the start itself. A
  // walk that recursed per link would nest as deep.
  const auto all = manifest->GetAllDependencies("b" + std::to_string(kBundles - 1));
  ASSERT_EQ(all.size(), static_cast<std::size_t>(kBundles - 1));
  EXPECT_EQ(all.front(), "b" + std::to_string(kBundles - 2));
  EXPECT_EQ(all.back(), "b0");
  // b5 was an object the first time and is a bare string here, so the duplicate check has to span
  // both forms.
  EXPECT_FALSE(Parse(text + R"(, "b5"]})", error));
  EXPECT_NE(error.find("the bundle b5 is listed twice"), std::string::npos) << error;
}

}  // namespace
