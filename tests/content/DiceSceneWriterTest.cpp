// The dice scene and die templates the content build makes: the face
// records follow the generated model's axes, and a scene missing any object
// the game names fails the check, naming it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <sstream>

#include "content/tools/DiceSceneWriter.h"

namespace {

using namespace Vesko::ContentBuild;
using Json = nlohmann::ordered_json;

TEST(DiceSceneWriterTest, FaceRecordsFollowTheModelsAxes) {
  // +z, +y, +x, -x, -y, -z carry 3, 1, 2, 5, 6, 4 pips; out of range is none.
  const int expected[6] = {3, 1, 2, 5, 6, 4};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(DiceSceneWriter::PipsOnAxis(i), expected[i]) << "axis " << i;
  EXPECT_EQ(DiceSceneWriter::PipsOnAxis(-1), 0);
  EXPECT_EQ(DiceSceneWriter::PipsOnAxis(6), 0);
}

TEST(DiceSceneWriterTest, SceneHoldsEveryNamedObjectAndAMissFailsNamingIt) {
  const Json root = DiceSceneWriter::SceneRoot();
  Diagnostics clean;
  EXPECT_TRUE(DiceSceneWriter::CheckScene(root, clean));
  EXPECT_FALSE(clean.HasErrors());

  for (const char* name : DiceSceneWriter::kSceneObjects) {
    Json broken = root;
    Json& children = broken["children"];
    for (auto it = children.begin(); it != children.end(); ++it)
      if ((*it)["name"] == name) {
        children.erase(it);
        break;
      }
    Diagnostics diag;
    EXPECT_FALSE(DiceSceneWriter::CheckScene(broken, diag)) << name;
    std::ostringstream out;
    diag.Print(out);
    EXPECT_NE(out.str().find(std::string("has no object ") + name), std::string::npos) << out.str();
  }
}

TEST(DiceSceneWriterTest, CameraIsOnTheDiceLayerAndTheControllerIsWiredToTheSceneObjects) {
  const Json root = DiceSceneWriter::SceneRoot();
  std::set<std::string> names;
  const Json* controller = nullptr;
  for (const Json& child : root["children"]) {
    names.insert(child["name"].get<std::string>());
    if (child["name"] == "DiceCamera") EXPECT_EQ(child["layer"], DiceSceneWriter::kDiceLayer);
    for (const Json& c : child["components"])
      if (c["type"] == "DiceController") controller = &c;
  }
  ASSERT_NE(controller, nullptr);
  for (const auto& [field, value] : (*controller)["fields"].items())
    if (value.is_object()) EXPECT_TRUE(names.count(value["$object"].get<std::string>())) << field;
}

}  // namespace
