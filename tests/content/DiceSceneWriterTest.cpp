// The dice scene and die templates the content build makes: the face
// records follow the generated model's axes, and a scene missing any object
// the game names fails the check, naming it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <set>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

#include "content/tools/Canvas.h"
#include "content/tools/ContentSet.h"
#include "content/tools/DiceSceneWriter.h"
#include "content/tools/DieFaceAtlas.h"
#include "content/tools/Inventory.h"

namespace {

using namespace Vesko::ContentBuild;
using Json = nlohmann::ordered_json;

// Axis indexes i and 5 - i are opposite faces, and their pips add up to seven as on a common die:
// 3 + 4 for z, 1 + 6 for y, 2 + 5 for x.
TEST(DiceSceneWriterTest, FaceRecordsFollowTheModelsAxes) {
  // +z, +y, +x, -x, -y, -z carry 3, 1, 2, 5, 6, 4 pips; out of range is none.
  const int expected[6] = {3, 1, 2, 5, 6, 4};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(DiceSceneWriter::PipsOnAxis(i), expected[i]) << "axis " << i;
  // The indexes just outside 0 to 5 on either side. 0 is the pip count of no face, so a caller can
  // tell it from a real answer.
  EXPECT_EQ(DiceSceneWriter::PipsOnAxis(-1), 0);
  EXPECT_EQ(DiceSceneWriter::PipsOnAxis(6), 0);
}

TEST(DiceSceneWriterTest, FaceRecordsOutOfAxisOrderAreFaultsOfThatRecord) {
  // The number in each id is the pip count of the axis at that position, so this list is itself in
  // axis order.
  const std::vector<std::string> pipIds = {"D_3", "D_1", "D_2", "D_5", "D_6", "D_4"};
  struct Case {
    const char* what;
    std::vector<std::string> ids;
    std::vector<int> values;
    // In the order the faults come back; empty means the records are accepted.
    std::vector<int> faulty;  // record indexes
  };
  // Ids and values can each be at fault. In the swapped case D_3 holds 1 and D_1 holds 3, so
  // records 0 and 1 are named. The drawn dice repeat values (2, 1, 1, 3, 3, 2), which are no pip
  // counts, so there the order of the ids decides. Five records give a single fault, on record 0,
  // though each of the five matches its axis.
  const Case cases[] = {
      {"pips in axis order", pipIds, {3, 1, 2, 5, 6, 4}, {}},
      {"pips listed 1 to 6", pipIds, {1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5}},
      {"two pip records swapped", pipIds, {1, 3, 2, 5, 6, 4}, {0, 1}},
      {"a drawn die named by its axes", pipIds, {2, 1, 1, 3, 3, 2}, {}},
      {"a drawn die out of axis order", {"D_1", "D_3", "D_2", "D_5", "D_6", "D_4"}, {1, 2, 1, 3, 3, 2}, {0, 1}},
      {"five records", {"D_3", "D_1", "D_2", "D_5", "D_6"}, {3, 1, 2, 5, 6}, {0}},
  };
  for (const Case& c : cases) {
    std::vector<int> faulty;
    for (const auto& [index, text] : DiceSceneWriter::FaceOrderFaults("D", c.ids, c.values)) {
      faulty.push_back(index);
      EXPECT_NE(text.find("the die D"), std::string::npos) << c.what << ": " << text;
    }
    // The whole list is compared, so a record reported twice, or faults out of rising order, fail
    // too.
    EXPECT_EQ(faulty, c.faulty) << c.what;
  }
}

// A skin's framed copy of a die's atlas is made from a 3 x 2 atlas of
// square cells and a frame of more than none and less than half a face.
TEST(DiceSceneWriterTest, AFramedAtlasRefusesWhatIsNotAnAtlasOrAFrame) {
  // One flat opaque colour is enough, as only the size matters here: 60 x 40 gives six cells of 20
  // x 20, while 60 x 30 gives cells of 20 x 15.
  auto picture = [](int w, int h) {
    Canvas c(w, h);
    c.Fill({0.9f, 0.88f, 0.8f, 1.0f});
    return c.EncodePng();
  };
  const std::string atlas = picture(60, 40);
  const struct {
    const char* what;
    std::string png;
    float share;
  } refused[] = {{"not a picture", "not a png", 0.1f},
                 {"cells not square", picture(60, 30), 0.1f},
                 {"no frame", atlas, 0.0f},
                 {"half a face", atlas, 0.5f}};
  // Both strings are new for each case, so an error left by an earlier refusal can't pass for this
  // one's.
  for (const auto& c : refused) {
    std::string png, error;
    EXPECT_FALSE(DieFaceAtlas::Framed(c.png, {0.4f, 0.1f, 0.1f, 1.0f}, c.share, png, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_TRUE(png.empty()) << c.what;
  }
  std::string png, error;
  // The same atlas and colour go through at a tenth of a face, so the last two refusals above come
  // from the share alone.
  EXPECT_TRUE(DieFaceAtlas::Framed(atlas, {0.4f, 0.1f, 0.1f, 1.0f}, 0.1f, png, error)) << error;
  EXPECT_FALSE(png.empty());
}

TEST(DiceSceneWriterTest, SceneHoldsEveryNamedObjectAndAMissFailsNamingIt) {
  const Json root = DiceSceneWriter::SceneRoot();
  Diagnostics clean;
  // The whole scene has to pass first; otherwise the failures below would not show that the
  // removed object caused them.
  EXPECT_TRUE(DiceSceneWriter::CheckScene(root, clean));
  EXPECT_FALSE(clean.HasErrors());

  for (const char* name : DiceSceneWriter::kSceneObjects) {
    // A copy for each name, so exactly one object is missing at a time. A name that is no direct
    // child of the root removes nothing, and the check then passes where a failure is expected.
    Json broken = root;
    Json& children = broken["children"];
    for (auto it = children.begin(); it != children.end(); ++it)
      if ((*it)["name"] == name) {
        // Erasing invalidates the iterator, so the loop has to end here.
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

// The input surface is what the pointer reaches the dice through: a scene
// whose surface could take no press fails the build, saying why.
TEST(DiceSceneWriterTest, AnInputSurfaceThatCannotTakeThePointerFailsTheCheck) {
  const Json root = DiceSceneWriter::SceneRoot();
  // The reference return type matters: without it the lambda would return a copy, and the edits
  // would never reach the scene under check.
  const auto surfaceOf = [](Json& scene) -> Json& {
    for (Json& child : scene["children"])
      if (child["name"] == "InputSurface") return child;
    throw std::runtime_error("no InputSurface");
  };
  const auto dropComponent = [](Json& object, const char* type) {
    Json& components = object["components"];
    for (auto it = components.begin(); it != components.end(); ++it)
      if ((*it)["type"] == type) {
        components.erase(it);
        return;
      }
  };
  // Each case breaks one link of the chain from the canvas through the handler to its graphic.
  // DiceParent is a real object of the scene, so that case fails for where the graphic lies, not
  // for a dangling name. The last case takes the surface's first child to be the graphic.
  const struct {
    const char* what;
    std::function<void(Json&)> breakIt;
    const char* says;
  } cases[] = {
      {"no canvas", [&](Json& s) { dropComponent(s, "Canvas"); }, "has no Canvas"},
      {"no raycaster", [&](Json& s) { dropComponent(s, "GraphicRaycaster"); }, "has no GraphicRaycaster"},
      {"no handler", [&](Json& s) { dropComponent(s, "DiceControllerInputHandler"); }, "has no DiceControllerInputHandler"},
      {"no graphic named",
       [](Json& s) {
         for (Json& c : s["components"])
           if (c["type"] == "DiceControllerInputHandler") c["fields"] = Json::object();
       },
       "names no graphic"},
      {"the graphic elsewhere",
       [](Json& s) {
         for (Json& c : s["components"])
           if (c["type"] == "DiceControllerInputHandler") c["fields"]["m_RaycastableGraphic"]["$object"] = "DiceParent";
       },
       "not a child of it"},
      {"the graphic without an image", [&](Json& s) { dropComponent(s["children"][0], "Image"); }, "has no RectTransform and Image"},
  };
  for (const auto& c : cases) {
    Json broken = root;
    c.breakIt(surfaceOf(broken));
    Diagnostics diag;
    EXPECT_FALSE(DiceSceneWriter::CheckScene(broken, diag)) << c.what;
    std::ostringstream out;
    diag.Print(out);
    EXPECT_NE(out.str().find("InputSurface "), std::string::npos) << c.what << ": " << out.str();
    EXPECT_NE(out.str().find(c.says), std::string::npos) << c.what << ": " << out.str();
  }
}

TEST(DiceSceneWriterTest, CameraIsOnTheDiceLayerAndTheControllerIsWiredToTheSceneObjects) {
  const Json root = DiceSceneWriter::SceneRoot();
  std::set<std::string> names;
  // Points into root, which is const and outlives it.
  const Json* controller = nullptr;
  for (const Json& child : root["children"]) {
    // Direct children only, so a controller field that names a deeper object fails below.
    names.insert(child["name"].get<std::string>());
    if (child["name"] == "DiceCamera") EXPECT_EQ(child["layer"], DiceSceneWriter::kDiceLayer);
    for (const Json& c : child["components"])
      if (c["type"] == "DiceController") controller = &c;
  }
  ASSERT_NE(controller, nullptr);
  // Fields holding a JSON object are references by name under "$object"; plain numbers and strings
  // are passed over.
  for (const auto& [field, value] : (*controller)["fields"].items())
    if (value.is_object()) EXPECT_TRUE(names.count(value["$object"].get<std::string>())) << field;
}

}  // namespace

namespace {

// The inventory's dice-scene rows name objects under the scene's root, with
// the layer, tag or component each must carry; a miss names the row.
TEST(DiceSceneWriterTest, TheInventoryChecksTheDiceScenesObjects) {
  Diagnostics diag;
  const auto entries = Inventory::Parse(
      "## Dice\n<!-- check: dice-scene -->\n\n| path | by |\n|---|---|\n"
      "| `DiceCamera#layer:Dice` | ok |\n| `Tray#tag:Tray` | ok |\n| `InputSurface#component:DiceControllerInputHandler` | ok |\n"
      "| `DiceParent` | ok |\n| `DiceCamera#layer:Default` | wrong layer |\n| `Tray#component:Camera` | wrong component |\n"
      "| `DiceCamera/Lens` | no such child |\n| `Cup` | no such object |\n",
      "INVENTORY.md", diag);
  // The heading, the check marker and the table's header and rule are no entries; the eight rows
  // are.
  ASSERT_EQ(entries.size(), 8u);
  const ContentSet content;
  EXPECT_FALSE(Inventory::Check(entries, content, diag));
  // The parser wrote to the same diagnostics, so a count of four also shows that parsing raised no
  // error. The first four rows pass; DiceCamera appears again with the wrong layer, which shows
  // that a found object still fails on its qualifier.
  EXPECT_EQ(diag.ErrorCount(), 4);
  for (const char* miss : {"'DiceCamera#layer:Default'", "'Tray#component:Camera'", "'DiceCamera/Lens'", "'Cup'"})
    EXPECT_TRUE(diag.Contains(std::string("the code needs the dice scene object ") + miss)) << miss;
}

}  // namespace
