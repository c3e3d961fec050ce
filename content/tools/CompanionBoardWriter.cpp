#include "content/tools/CompanionBoardWriter.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/tools/BundleWriter.h"
#include "content/tools/ContentSet.h"
#include "content/tools/TextUtil.h"

namespace Vesko::ContentBuild {

namespace {

using Json = nlohmann::ordered_json;

// The colours the view does not set itself.
constexpr const char* kSquareColour = "#f4efe2";
constexpr const char* kLabelHighlightColour = "#ffe08a";
constexpr const char* kLabelTextColour = "#1e1a16";
// A room's floor at rest; the view's darkening falls over it.
constexpr const char* kRoomFloorColour = "#c9ad7f";
constexpr float kLabelTiles = 4.0f;
constexpr float kLabelFontSize = 22.0f;
// Viri-sheet modes as the game numbers them.
constexpr int kHide = 0, kEdit = 1, kOverview = 2;

Json Rect(float x, float y, float w, float h) {
  return {{"type", "RectTransform"}, {"fields", {{"m_AnchoredPosition", {x, y}}, {"m_SizeDelta", {w, h}}}}};
}

// Only the squares and the room outlines answer taps: whatever is drawn
// over a room (its floor, its label) lets them through to the outline.
enum class Taps { Take, PassThrough };

Json Image(const char* colour = nullptr, Taps taps = Taps::Take) {
  Json image = {{"type", "Image"}};
  if (colour) image["fields"] = {{"m_Color", colour}};
  if (taps == Taps::PassThrough) image["fields"]["m_RaycastTarget"] = false;
  return image;
}

// The components are a vector, never a braced Json: a one-element braced
// list makes an array with g++ but a copy of its element with clang.
Json Object(std::string name, std::vector<Json> components, Json children = Json::array()) {
  Json node = {{"name", std::move(name)}, {"components", Json(std::move(components))}};
  if (!children.empty()) node["children"] = std::move(children);
  return node;
}

struct Frame {
  float midX = 0.0f, midY = 0.0f;
  float X(int x) const { return (static_cast<float>(x) - midX) * CompanionBoardWriter::kTile; }
  float Y(int y) const { return (midY - static_cast<float>(y)) * CompanionBoardWriter::kTile; }
};

}  // namespace

std::string CompanionBoardWriter::Bundle(const std::string& boardId) { return ToLower(boardId) + kBundleSuffix; }

std::string CompanionBoardWriter::TemplateText(const BoardModel& board) {
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  if (!board.spaces.empty()) {
    minX = maxX = board.spaces.front().id.x;
    minY = maxY = board.spaces.front().id.y;
  }
  for (const BoardSquare& s : board.spaces) {
    minX = std::min(minX, s.id.x), maxX = std::max(maxX, s.id.x);
    minY = std::min(minY, s.id.y), maxY = std::max(maxY, s.id.y);
  }
  const Frame frame{(minX + maxX) * 0.5f, (minY + maxY) * 0.5f};

  Json squares = Json::array();
  for (const BoardSquare& s : board.spaces) {
    squares.push_back(Object(s.id.ToString(),
                             {Rect(frame.X(s.id.x), frame.Y(s.id.y), kTile - 2.0f, kTile - 2.0f), Image(kSquareColour),
                              {{"type", "CompanionBoardSpaceView"},
                               {"fields", {{"m_BoardSpaceId", {{"x", s.id.x}, {"y", s.id.y}}}}}}}));
  }

  Json highlights = Json::array();
  Json labels = Json::array();
  for (const BoardArea& area : board.areas) {
    if (area.isCorridor || area.spaces.empty()) continue;
    int ax = area.spaces.front().x, bx = ax, ay = area.spaces.front().y, by = ay;
    for (const Coord& c : area.spaces) {
      ax = std::min(ax, c.x), bx = std::max(bx, c.x);
      ay = std::min(ay, c.y), by = std::max(by, c.y);
    }
    const float x = (frame.X(ax) + frame.X(bx)) * 0.5f;
    const float y = (frame.Y(ay) + frame.Y(by)) * 0.5f;
    const float w = static_cast<float>(bx - ax + 1) * kTile;
    const float h = static_cast<float>(by - ay + 1) * kTile;
    // Drawn in this order: the glow under the outline, both showing as rims
    // around the floor, and the darkening over the floor.
    highlights.push_back(Object("RoomGlow_" + area.name, {Rect(x, y, w + 16.0f, h + 16.0f), Image()}));
    highlights.push_back(Object("RoomOutline_" + area.name,
                                {Rect(x, y, w + 6.0f, h + 6.0f), Image(), {{"type", "RoomInputHandler"}}}));
    highlights.push_back(Object("RoomFloor_" + area.name, {Rect(x, y, w, h), Image(kRoomFloorColour, Taps::PassThrough)}));
    highlights.push_back(Object("RoomOverlay_" + area.name, {Rect(x, y, w, h), Image(nullptr, Taps::PassThrough)}));
    const Coord at = area.labelLocation == Coord::UNINITIALISED ? Coord(ax, ay) : area.labelLocation;
    // The highlight first (the view takes the first child), the text over it.
    const float labelWidth = kLabelTiles * kTile;
    labels.push_back(Object(
        area.name, {Rect(frame.X(at.x), frame.Y(at.y), labelWidth, kTile)},
        {Object("Highlight", {Rect(0, 0, labelWidth, kTile), Image(kLabelHighlightColour, Taps::PassThrough)}),
         Object("Name", {Rect(0, 0, labelWidth, kTile),
                         {{"type", "TextLabel"},
                          {"fields",
                           {{"m_FontSize", kLabelFontSize}, {"m_Color", kLabelTextColour}, {"m_RaycastTarget", false}}}}})}));
  }

  const float width = static_cast<float>(maxX - minX + 1) * kTile;
  const float height = static_cast<float>(maxY - minY + 1) * kTile;
  // The root's rectangle, which the phone fits to its screen, leaves room
  // around the squares for the rooms' glow at the board's edges.
  const float outerWidth = width + 2.0f * kRim;
  const float outerHeight = height + 2.0f * kRim;
  Json adjustments = {{{"ViriSheetMode", kHide}, {"Position", {0, 0, 0}}},
                      {{"ViriSheetMode", kEdit}, {"Position", {0, kEditOffsetY, 0}}},
                      {{"ViriSheetMode", kOverview}, {"Position", {0, kOverviewOffsetY, 0}}}};
  Json root = Object(TemplateName(board.id),
                     {Rect(0, 0, outerWidth, outerHeight), {{"type", "CompanionBoardThemeData"}, {"fields", {{"Adjustments", adjustments}}}}},
                     {Object("Squares", {Rect(0, 0, width, height)}, std::move(squares)),
                      Object("RoomHighlight", {Rect(0, 0, width, height)}, std::move(highlights)),
                      Object("Labels", {Rect(0, 0, width, height)}, std::move(labels))});
  Json file = {{"name", TemplateName(board.id)}, {"root", std::move(root)}};
  return file.dump() + "\n";
}

void CompanionBoardWriter::Write(const ContentSet& content, BundleWriter& out) {
  for (const BoardModel& board : content.boards)
    out.Add(Bundle(board.id), std::string(kFolder) + "/" + board.id + ".template.json", TemplateText(board));
}

}  // namespace Vesko::ContentBuild
