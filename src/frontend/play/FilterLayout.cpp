/*
 * Lays out the room filter under a given root and hands back pointers to the pieces its owner has
 * to drive. Element and Text are the building blocks, Tab assembles one entry with its value
 * slots, and BuildFilterParts places the tabs, the pages and the two buttons. No click handlers
 * are attached here beyond the tabs' own, and no page is hidden: choosing which page shows is left
 * to the caller, through the page list in the result.
 */
#include "frontend/play/FilterLayout.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/mainmenu/MainMenuLayout.h"
#include "frontend/play/GameModeSelectionView.h"
#include "frontend/play/GameParamSelectionView.h"
#include "frontend/play/NumberOfPlayersSelectionView.h"
#include "frontend/play/PlayScreen.h"
#include "frontend/play/ThemeCardRow.h"

namespace Vesko::Play {

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::RectTransform;
using Engine::UI::TextLabel;
using EPage = GameParamEntry::EGameParamSetupPage;

constexpr float kTabWidth = 540.0f;
constexpr float kTabHeight = 190.0f;
constexpr float kTabsY = 300.0f;
const Engine::Color kName(0.22f, 0.13f, 0.04f, 1.0f);
const Engine::Color kValue(0.98f, 0.96f, 0.90f, 1.0f);

RectTransform* Element(const char* name, SceneObject* parent, Vector2 position, Vector2 size) {
  auto* rect = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

TextLabel* Text(SceneObject* parent, const char* name, Vector2 position, Vector2 size, float fontSize,
                const Engine::Color& colour) {
  auto* label = Element(name, parent, position, size)->sceneObject()->AddComponent<TextLabel>();
  label->SetFontSize(fontSize);
  label->SetColor(colour);
  label->SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
  // The labels take no pointer hits, so a press on a tab's text still reaches the button beneath
  // it.
  label->SetRaycastTarget(false);
  return label;
}

GameParamEntry* Tab(SceneObject* row, EPage page, float x, int slots) {
  // Cuts the 15 characters of "Buttons/Button/" off the term, so the Theme page's
  // "Buttons/Button/CrimeScene" names its object "CrimeSceneTab". A term shorter than 15
  // characters would make substr throw.
  const std::string name = std::string(GameParamSelectionView::NameTerm(page)).substr(15) + "Tab";
  PlayScreen::EntryLook look = PlayScreen::EntryButton(row, name.c_str(), {x, 0.0f}, {kTabWidth, kTabHeight}, "", 40.0f);
  // The entry component sits on the button's parent, which also carries the name label and the
  // value slots.
  SceneObject* tabObject = look.button->sceneObject()->parent();
  auto* tab = tabObject->AddComponent<GameParamEntry>();
  tab->SetButton(look.button);
  tab->SetFrames(look.normal, look.selected);
  tab->SetPage(page);
  tab->SetNameLabel(Text(tabObject, "ParamName", {0.0f, 55.0f}, {kTabWidth - 20.0f, 60.0f}, 40.0f, kName));
  std::vector<GameParamEntry::ValueEntry> values;
  const float slotWidth = (kTabWidth - 30.0f) / static_cast<float>(slots);
  for (int i = 0; i < slots; ++i) {
    // Centres the slots around the middle of the tab. Three slots are 510 / 3 = 170 wide and sit
    // at -170, 0 and 170; two are 255 wide and sit at -127.5 and 127.5.
    const float sx = (static_cast<float>(i) - (slots - 1) / 2.0f) * slotWidth;
    SceneObject* slot = Element("Value", tabObject, {sx, -30.0f}, {slotWidth - 10.0f, 70.0f})->sceneObject();
    TextLabel* label = Text(slot, "Label", {0.0f, 0.0f}, {slotWidth - 10.0f, 70.0f}, 34.0f, kValue);
    // The label is a child of its slot, so GameParamEntry hides both by switching off the
    // container alone.
    values.push_back({slot, label});
  }
  tab->SetValueEntries(std::move(values));
  return tab;
}

SceneObject* Page(SceneObject* root, const char* name) {
  SceneObject* page = Element(name, root, {0.0f, -170.0f}, {1800.0f, 640.0f})->sceneObject();
  return page;
}

}  // namespace

FilterParts BuildFilterParts(SceneObject* root) {
  FilterParts parts;
  SceneObject* row = Element("GameSetupPageSelection", root, {0.0f, kTabsY}, {3.0f * kTabWidth, kTabHeight})->sceneObject();
  parts.tabs = row->AddComponent<GameParamSelectionView>();
  // The tab centres at -580, 0 and 580 leave a gap of 40 between tabs that are 540 wide.
  parts.tabs->SetTabs({Tab(row, EPage::Theme, -kTabWidth - 40.0f, 2), Tab(row, EPage::GameMode, 0.0f, 2),
                       Tab(row, EPage::NumberOfPlayers, kTabWidth + 40.0f, 3)});

  SceneObject* themePage = Page(root, "ThemePage");
  SceneObject* themeObject = SceneObject::Create("ThemeSelectionView", themePage);
  themeObject->AddComponent<RectTransform>();
  parts.themes = themeObject->AddComponent<ThemeCardRow>();
  // The theme cards are built at once, whereas the mode list stays empty until its own Init
  // creates the entries.
  parts.themes->Build(themeObject);

  SceneObject* modePage = Page(root, "GameModePage");
  SceneObject* modeObject = SceneObject::Create("GameModeSelectionView", modePage);
  modeObject->AddComponent<RectTransform>();
  parts.modes = modeObject->AddComponent<GameModeSelectionView>();

  SceneObject* seatPage = Page(root, "NumberOfPlayersPage");
  SceneObject* seatObject = SceneObject::Create("NumberOfPlayersSelectionView", seatPage);
  seatObject->AddComponent<RectTransform>();
  parts.seats = seatObject->AddComponent<NumberOfPlayersSelectionView>();

  // Each page value is paired with the outer page object, not with the list inside it, so
  // switching a page leaves the list object's own active flag alone.
  parts.pages = {{EPage::Theme, themePage}, {EPage::GameMode, modePage}, {EPage::NumberOfPlayers, seatPage}};
  parts.anyButton = MainMenuLayout::Button(root, "AnyButton", {{560.0f, -460.0f}, {260.0f, 100.0f}}, "Buttons/Button/Any", 44.0f);
  parts.closeButton =
      MainMenuLayout::Button(root, "CloseButton", {{840.0f, -460.0f}, {260.0f, 100.0f}}, "Buttons/Button/Close", 44.0f);
  return parts;
}

}  // namespace Vesko::Play
