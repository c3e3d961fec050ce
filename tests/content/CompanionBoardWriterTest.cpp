// The companion's 2D board templates the content build makes from the
// board maps: a square view per square, three images and a label per room
// under the names the game looks up, the three mode placements, the same
// bytes every time, and the board's UI bundle.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "content/tools/BoardCompiler.h"
#include "content/tools/CompanionBoardWriter.h"
#include "content/tools/Diagnostics.h"

namespace {

using namespace Vesko::ContentBuild;
using Json = nlohmann::ordered_json;

BoardModel Board(const std::string& theme) {
  Diagnostics diag;
  const std::string file = std::string(VESKO_CONTENT_SOURCE_DIR) + "/" + theme + "/board.map";
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  auto board = BoardCompiler::Compile(text.str(), file, diag);
  EXPECT_TRUE(board.has_value()) << file;
  return board ? *board : BoardModel{};
}

const Json* Child(const Json& node, const std::string& name) {
  if (!node.contains("children")) return nullptr;
  for (const Json& c : node["children"])
    if (c["name"] == name) return &c;
  return nullptr;
}

std::set<std::string> Types(const Json& node) {
  std::set<std::string> types;
  for (const Json& c : node["components"]) types.insert(c["type"].get<std::string>());
  return types;
}

// A drawn part takes taps unless it says otherwise.
bool TakesTaps(const Json& node) {
  for (const Json& c : node["components"])
    if ((c["type"] == "Image" || c["type"] == "TextLabel") && c.contains("fields") &&
        c["fields"].contains("m_RaycastTarget"))
      return c["fields"]["m_RaycastTarget"].get<bool>();
  return true;
}

TEST(CompanionBoardWriter, EachBoardGivesEverySquareAndRoomUnderTheNamesTheViewLooksUp) {
  for (const char* theme : {"Harrowmere", "Saltmarsh"}) {
    SCOPED_TRACE(theme);
    const BoardModel board = Board(theme);
    ASSERT_FALSE(board.spaces.empty());
    const std::string text = CompanionBoardWriter::TemplateText(board);
    EXPECT_EQ(text, CompanionBoardWriter::TemplateText(board));  // the same bytes every time
    const Json file = Json::parse(text);
    const Json& root = file["root"];
    EXPECT_EQ(file["name"], CompanionBoardWriter::TemplateName(board.id));
    EXPECT_EQ(CompanionBoardWriter::Bundle(board.id), [&] {
      std::string lower = board.id;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return lower + "_ui";
    }());

    // The three modes, Hide 0, Edit 1 and Overview 2, once each.
    std::set<int> modes;
    for (const Json& c : root["components"])
      if (c["type"] == "CompanionBoardThemeData")
        for (const Json& a : c["fields"]["Adjustments"]) modes.insert(a["ViriSheetMode"].get<int>());
    EXPECT_EQ(modes, (std::set<int>{0, 1, 2}));

    const Json* squares = Child(root, "Squares");
    ASSERT_NE(squares, nullptr);
    ASSERT_EQ((*squares)["children"].size(), board.spaces.size());
    for (const BoardSquare& s : board.spaces) {
      const Json* square = Child(*squares, s.id.ToString());
      ASSERT_NE(square, nullptr) << s.id.ToString();
      EXPECT_EQ(Types(*square), (std::set<std::string>{"RectTransform", "Image", "CompanionBoardSpaceView"}));
    }

    const Json* highlights = Child(root, "RoomHighlight");
    const Json* labels = Child(root, "Labels");
    ASSERT_NE(highlights, nullptr);
    ASSERT_NE(labels, nullptr);
    int rooms = 0;
    for (const BoardArea& area : board.areas) {
      if (area.isCorridor) continue;
      SCOPED_TRACE(area.name);
      ++rooms;
      for (const char* prefix : {"RoomOverlay_", "RoomGlow_", "RoomFloor_"})
        EXPECT_NE(Child(*highlights, prefix + area.name), nullptr) << prefix;
      const Json* outline = Child(*highlights, "RoomOutline_" + area.name);
      ASSERT_NE(outline, nullptr);
      EXPECT_TRUE(Types(*outline).count("RoomInputHandler"));
      EXPECT_TRUE(TakesTaps(*outline));
      const Json* label = Child(*labels, area.name);
      ASSERT_NE(label, nullptr);
      EXPECT_EQ((*label)["children"][0]["name"], "Highlight");  // the label's highlight comes first
      // What lies over the outline lets a tap through to it: the floor, the
      // darkening, and the label drawn over everything.
      for (const char* prefix : {"RoomFloor_", "RoomOverlay_"})
        EXPECT_FALSE(TakesTaps(*Child(*highlights, prefix + area.name))) << prefix;
      for (const Json& part : (*label)["children"]) EXPECT_FALSE(TakesTaps(part)) << part["name"];
    }
    EXPECT_EQ((*highlights)["children"].size(), static_cast<std::size_t>(4 * rooms));
  }
}

}  // namespace
