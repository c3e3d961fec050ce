/*
 * Runs the settings screen from building to saving, for the front end and for a match. BuildView
 * creates the controls and one of the Setup methods picks the layout; OnLoad then reads the stored
 * values and attaches the handlers, and OnUnload detaches them. Display options, volumes and the
 * language take effect as they are changed, while the switches, volumes and assist mode reach the
 * settings store in _SaveSettings, on back or when the application loses focus. The m_Previous
 * fields hold the loaded or current values that saving works from, and m_OpenTab steers
 * visibility, selection and navigation.
 */
#include "frontend/settings/VeskoSettingsMenu.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

#include "app/AppController.h"
#include "app/FrontendController.h"
#include "app/Platform.h"
#include "app/ResourceManager.h"
#include "app/VeskoAnalytics.h"
#include "app/audio/AudioSystem.h"
#include "engine/audio/AudioSource.h"
#include "app/settings/SettingsController.h"
#include "core/logging/M.h"
#include "engine/localization/Localizer.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/TextLabel.h"
#include "frontend/UFrontEnd.h"
#include "frontend/popups/ViriSheetAssistantInfoPopup.h"
#include "frontend/rooms/ReportPlayerFlow.h"
#include "frontend/settings/SettingsOptions.h"
#include "frontend/settings/SettingsQuitActions.h"
#include "frontend/settings/SettingsScreen.h"
#include "frontend/settings/SettingsWidgets.h"
#include "game/content/Theme.h"
#include "game/content/VeskoDataStore.h"
#include "game/content/ViriSheetAssistantMode.h"
#include "game/logic/GameContext.h"
#include "game/logic/GameLogic.h"
#include "game/state/GameData.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UPlayersLocalPlay.h"
#include "ui/controls/VeskoButton.h"
#include "ui/input/NavigationPress.h"
#include "ui/input/VeskoInputManager.h"
#include "ui/menus/GDPRFlow.h"
#include "ui/menus/MenuFactory.h"
#include "ui/menus/MenuManager.h"
#include "ui/popups/LocalPlayConnectionIssuesPopup.h"
#include "ui/popups/PopupView.h"
#include "ui/widgets/SelectionFrame.h"
#include "ui/widgets/VeskoDropdown.h"
#include "ui/widgets/VeskoSlider.h"
#include "ui/widgets/VeskoToggle.h"

namespace Vesko {

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::TextLabel;
using QztLogger::M;
using namespace UI::PopupView;
namespace W = SettingsWidgets;

constexpr float kPanelWidth = 1700.0f;
constexpr float kPanelHeight = 1000.0f;
constexpr float kTabsY = 340.0f;
// Rows go down from here in steps of 98: row 0 is at 230, row 1 at 132, and row 5, the last of the
// display tab, at -260, which leaves it above the bottom line at -420.
constexpr float kFirstRowY = 230.0f;
constexpr float kRowStep = 98.0f;
constexpr float kBottomY = -420.0f;
constexpr const char* kHeaderTerm = "Settings/Text/Header";
const Engine::Color kTabOff(0.20f, 0.23f, 0.31f, 1.0f);

// Saves the screen's settings when the application loses focus.
class SettingsFocusWatcher : public Engine::Component {
public:
  // May be empty; the focus handler checks it before the call.
  std::function<void()> onFocusLost;
  std::string_view className() const override { return "SettingsFocusWatcher"; }
  void OnApplicationFocus(bool focused) override {
    if (!focused && onFocusLost) onFocusLost();
  }
};

// Null while there is no application, so callers have to check.
Audio::AudioSystem* Sound() {
  AppController* app = AppController::Instance();
  return app ? app->AudioSystem() : nullptr;
}

std::shared_ptr<const DataStore::VeskoDataStore> Content() {
  AppController* app = AppController::Instance();
  return app ? app->m_DataStore : nullptr;
}

std::vector<std::shared_ptr<DataStore::ViriSheetAssistantMode>> AssistModes() {
  const auto content = Content();
  return content ? content->GetViriSheetAssistantModes() : std::vector<std::shared_ptr<DataStore::ViriSheetAssistantMode>>{};
}

std::string Lower(std::string text) {
  // The parameter is an unsigned char because std::tolower is undefined for negative values, which
  // plain char can hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// "pt-BR" and "pt_BR" both give "pt". Without a separator find_first_of returns npos and the whole
// code comes back.
std::string LanguagePart(const std::string& code) { return code.substr(0, code.find_first_of("-_")); }

// The table's code for the package's current language: its code when the
// table has it; else the stored language's entry when it is of the same
// language (the start-up keeps only the language part of the code); else
// the entry of the package's own code for its language.
std::string CurrentTableCode() {
  using Engine::Localization::Localizer;
  // The code can be less exact than the table's entries, so the steps below go from the surest
  // match to the weakest and take the first that holds.
  const std::string code = Localizer::CurrentLanguageCode();
  if (SettingsOptions::LanguageIndex(code) >= 0) return code;
  // Stored is the English name that ChangeLanguage writes. It counts only if its language part
  // agrees with the current code, so a stale entry for another language is passed over.
  const std::string stored = SettingsController::GetString(SettingsController::KEY_LANGUAGE, "");
  for (const SettingsLanguage& language : SettingsOptions::Languages())
    if (stored == language.englishName && LanguagePart(language.code) == LanguagePart(code)) return language.code;
  const std::string listed = Localizer::GetLanguageCode(Localizer::CurrentLanguage(), false);
  if (SettingsOptions::LanguageIndex(listed) >= 0 && LanguagePart(listed) == LanguagePart(code)) return listed;
  // No entry fits. ChangeLanguage then finds a negative index for this code and logs it.
  return code;
}

// The value is moved into the event, so the text for the log line comes separately in shown.
void LogAnalytics(const std::string& name, Analytics::AnalyticsEvent::Value value, const std::string& shown) {
  Analytics::AnalyticsEvent event(name);
  event.AddParameter("Value", std::move(value));
  VeskoAnalytics::LogEvent(std::move(event));
  M::Log(VeskoSettingsMenu::kSettingsChannel, "analytics event " + name + " Value=" + shown);
}

// [SECTION] Navigation helpers

using Engine::UI::Selectable;
// The controls of one line of the screen, left to right.
using Line = std::vector<Selectable*>;

// Read from the transform's position, so controls with different parents can be compared in one
// space.
Engine::Vector3 Centre(const Selectable* control) { return control->transform()->position(); }

// The shown controls of a row, left to right (not those inside another
// control, as a dropdown's list rows).
Line ControlsOf(SceneObject* row) {
  Line line;
  for (Selectable* control : row->GetComponentsInChildren<Selectable>()) {
    bool inner = false;
    // Climbs from the control to the row; a selectable on the way means the control is a part of
    // that one and is left out. The row's own object is not tested.
    for (SceneObject* at = control->sceneObject()->parent(); at && at != row; at = at->parent())
      if (at->GetComponent<Selectable>()) inner = true;
    if (!inner && control->enabled()) line.push_back(control);
  }
  // Link takes the neighbour in the list as the neighbour on screen, so the order has to follow x.
  std::sort(line.begin(), line.end(), [](const Selectable* a, const Selectable* b) { return Centre(a).x < Centre(b).x; });
  return line;
}

// The control of the line nearest to x across; of two about as near, the
// left one (a stepper under a slider: its previous button).
Selectable* Nearest(const Line& line, float x) {
  // Stays null for an empty line.
  Selectable* best = nullptr;
  float distance = 0.0f;
  for (Selectable* control : line) {
    const float d = std::abs(Centre(control).x - x);
    // A later control has to be more than one unit nearer to win. With the left button 265 away
    // and the right one 264.5 away, the left one stays, so rounding in the positions cannot flip
    // the choice.
    if (!best || d < distance - 1.0f) {
      best = control;
      distance = d;
    }
  }
  return best;
}

// Up and down to the nearest control of the line above and below (from the
// first line below the tabs, up is the open tab), left and right along the
// line; nothing past the ends.
void Link(const std::vector<Line>& lines, Selectable* openTab) {
  // Lines must come from top to bottom, with the tabs first, and none may be empty, or up and down
  // would end at a line without a target. SetupNavigation sees to both.
  for (std::size_t r = 0; r < lines.size(); ++r) {
    const Line& line = lines[r];
    for (std::size_t c = 0; c < line.size(); ++c) {
      Engine::UI::Navigation navigation;
      // Explicit mode takes just the neighbours set here, so a side left unset leads nowhere.
      navigation.mode = Engine::UI::Navigation::Mode::Explicit;
      const float x = Centre(line[c]).x;
      if (c > 0) navigation.selectOnLeft = line[c - 1];
      if (c + 1 < line.size()) navigation.selectOnRight = line[c + 1];
      if (r > 0) navigation.selectOnUp = r == 1 && openTab ? openTab : Nearest(lines[r - 1], x);
      if (r + 1 < lines.size()) navigation.selectOnDown = Nearest(lines[r + 1], x);
      line[c]->SetNavigation(navigation);
    }
  }
}

// The root counts as being under itself.
bool IsUnder(const SceneObject* object, const SceneObject* root) {
  for (const SceneObject* at = object; at; at = at->parent())
    if (at == root) return true;
  return false;
}

// Clears the selection when the selected object is root or lies inside it, and leaves a selection
// elsewhere alone.
void Unselect(SceneObject* root) {
  auto* events = Engine::UI::EventSystem::current();
  if (!events || !root) return;
  for (SceneObject* at = events->currentSelectedGameObject(); at; at = at->parent())
    if (at == root) {
      events->SetSelectedGameObject(nullptr);
      return;
    }
}

}  // namespace

VeskoSettingsMenu::VeskoSettingsMenu() = default;

VeskoSettingsMenu::~VeskoSettingsMenu() {
  Engine::RoutineScheduler::StopAll(this);
  // OnUnload sets the subscription to 0, so this removes it only when the menu goes away without
  // having been unloaded.
  if (m_LanguageSubscription) Engine::Localization::Localizer::LanguageChanged().Remove(m_LanguageSubscription);
}

// [SECTION] Layouts

void VeskoSettingsMenu::SetupFrontEndMenu() {
  // Cleared before the layout is chosen, because SetAvailableOptions reads the context.
  m_GameContext = nullptr;
  SetAvailableOptions(false);
}

void VeskoSettingsMenu::SetupInGameMenu(Logic::GameContext* gameContext) {
  // OnLoad copies this tag into the handlers of the legal links, so the setup has to come before
  // loading for them to get it.
  m_AssetBundleContextTag = "ingame";
  if (Engine::UI::Canvas* own = canvas()) {
    own->SetOverrideSorting(true);
    own->SetSortingOrder(kInGameSortOrder);
  }
  // Has to be set before SetAvailableOptions, which takes the theme and the report-player choice
  // from it.
  m_GameContext = gameContext;
  // Without a context or game logic this stays false and the match layout is used.
  bool inLobby = false;
  if (gameContext && gameContext->GetGameLogic())
    inLobby = gameContext->GetGameLogic()->GetCurrentPhaseType() == Data::EPhase::Lobby;
  const auto* manager = UI::MenuSystem::MenuManager::Instance();
  const auto active = manager ? manager->GetActiveMenu() : nullptr;
  const bool connectionPopup = dynamic_cast<UI::MenuSystem::LocalPlayConnectionIssuesPopup*>(active.get()) != nullptr;
  // A lobby gets the front-end layout, with back in place of resume and quit. When the active menu
  // is the connection issues popup, even a lobby gets the match layout.
  SetAvailableOptions(!inLobby || connectionPopup);
}

// Switches the shared view between its two layouts by turning objects on and off; nothing is built
// or destroyed, so it can be called again. Each control is checked first, as its reference may be
// empty.
void VeskoSettingsMenu::SetAvailableOptions(bool isInGame) {
  m_InGameLayout = isInGame;
  // The report-player row shows in matches with other people in them.
  if (UI::VeskoButton* report = m_ReportPlayerButton.get())
    report->sceneObject()->SetActive(isInGame && Rooms::OffersPlayerReports(m_GameContext));
  for (const auto& row : m_OptionsInFrontEnd)
    if (SceneObject* object = row.get()) object->SetActive(!isInGame);
  for (const auto& row : m_OptionsInGame)
    if (SceneObject* object = row.get()) object->SetActive(isInGame);
  if (UI::VeskoButton* privacy = m_PrivacyPolicyButton.get())
    privacy->sceneObject()->SetActive(!isInGame && U::IsShowingPrivacyPolicyButton());
  if (UI::VeskoButton* terms = m_ToSButton.get()) terms->sceneObject()->SetActive(!isInGame);
  if (UI::VeskoButton* quit = m_QuitButton.get()) quit->sceneObject()->SetActive(isInGame);
  if (UI::VeskoButton* resume = m_ResumeButton.get()) resume->sceneObject()->SetActive(isInGame);
  if (Engine::UI::Image* background = m_backgroundImage.get()) {
    background->sceneObject()->SetActive(isInGame);
    // The themed background needs a context, its game data, a theme id, the content store and a
    // theme found under that id. If one is missing the image keeps the look it had.
    const Data::GameData* data = m_GameContext ? m_GameContext->GetGameData() : nullptr;
    const auto content = Content();
    if (isInGame && data && data->ThemeId() && content) {
      if (auto theme = content->GetThemeById(*data->ThemeId())) {
        background->SetSprite(ResourceManager::TryLoadGameAssetResource<Engine::Sprite>(
            *theme, Lower(*data->ThemeId()) + "_frontend", m_AssetBundleContextTag, {"FrontendBackground", "Blurred"}));
        // BuildView makes the image fully transparent; white at full alpha lets the sprite show in
        // its own colours.
        background->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
      }
    }
  }
  if (UI::VeskoButton* back = m_BackButton.get()) back->sceneObject()->SetActive(!isInGame);
}

// [SECTION] Building

SceneObject* VeskoSettingsMenu::_BuildTab(int index, const char* name, const char* term, SceneObject* panel) {
  // Tabs are 480 wide with gaps of 40, so index 0, 1 and 2 are centred at -520, 0 and 520.
  const float width = 480.0f;
  STab tab;
  UI::VeskoButton* button =
      Button(name, panel, U::GetLocalization(term), {(static_cast<float>(index) - 1.0f) * (width + 40.0f), kTabsY},
             {width, kButtonHeight});
  tab.Button = button;
  // Remembered with its term so that _Relabel can translate it again after a language change.
  if (auto* label = button->sceneObject()->GetComponentInChildren<TextLabel>()) m_Labels.emplace_back(label, term);
  SceneObject* content = Element((std::string(name) + "Content").c_str(), panel, {0.0f, 0.0f},
                                 {kPanelWidth, kPanelHeight})
                             ->sceneObject();
  tab.Content = content;
  // The place in this list is the index OnClickTab gets, so tabs have to be built in the order of
  // their index.
  m_Tabs.push_back(tab);
  return content;
}

void VeskoSettingsMenu::BuildView(SceneObject* root) {
  if (!root) return;
  SceneObject* focus = SceneObject::Create("FocusWatcher", root);
  auto* watcher = focus->AddComponent<SettingsFocusWatcher>();
  // Callbacks hold the menu weakly and do nothing once it is gone. weak_from_this needs the menu
  // to be owned by a shared_ptr already; otherwise the pointer is empty for good.
  std::weak_ptr<Menu> weak = weak_from_this();
  auto self = [weak] { return std::dynamic_pointer_cast<VeskoSettingsMenu>(weak.lock()); };
  watcher->onFocusLost = [self] {
    if (auto menu = self()) menu->OnApplicationFocusLost();
  };

  // The match's blurred background behind everything, in a match only.
  auto* back = SceneObject::Create("Background", root)->AddComponent<Engine::UI::RectTransform>();
  back->SetAnchors(Vector2(0.0f), Vector2(1.0f));
  back->SetSizeDelta(Vector2(0.0f));
  m_backgroundImage = back->sceneObject()->AddComponent<Engine::UI::Image>();
  m_backgroundImage->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
  back->sceneObject()->SetActive(false);
  // Later siblings draw over earlier ones, so the background, the shade and the panel are added in
  // this order.
  Shade(root);
  SceneObject* panel = Panel(root, {kPanelWidth, kPanelHeight});
  TextLabel* header = Label(Element("Header", panel, {0.0f, kPanelHeight / 2.0f - 50.0f}, {kPanelWidth, 80.0f})
                                ->sceneObject(),
                            U::GetLocalization(kHeaderTerm), kTitleSize, kTitle);
  m_Header = header;
  m_Labels.emplace_back(header, kHeaderTerm);

  // Makes a named row at a place counted from the top of its tab and returns the object its
  // control goes into. It also registers the label for _Relabel.
  auto row = [this](const char* name, SceneObject* parent, int at, const char* term) {
    TextLabel* label = nullptr;
    SceneObject* made = W::Row(name, parent, kFirstRowY - kRowStep * static_cast<float>(at), &label);
    label->SetText(U::GetLocalization(term));
    m_Labels.emplace_back(label, term);
    return made;
  };

  // Sound and language.
  SceneObject* general = _BuildTab(0, "GeneralTab", "Settings/Text/TabGeneral", panel);
  m_MusicSlider = W::Slider("MusicSlider", row("MusicRow", general, 0, "Settings/Text/Music"));
  m_SfxSlider = W::Slider("SfxSlider", row("SfxRow", general, 1, "Settings/Text/Sfx"));
  W::Stepper language = W::MakeStepper("LanguageSelector", "PrevLanguageButton", "NextLanguageButton", row("LanguageRow", general, 2, "Settings/Text/Language"));
  m_PrevLanguageButton = language.Previous;
  m_NextLanguageButton = language.Next;
  m_LanguageLabel = language.Value;
  m_RumbleToggle = W::Toggle("RumbleToggle", row("RumbleRow", general, 3, "Settings/Text/Vibration"));
  m_CrossPlayToggle = W::Toggle("CrossPlayToggle", row("CrossPlayRow", general, 4, "Settings/Text/CrossPlay"));

  // Play aids.
  SceneObject* play = _BuildTab(1, "GameplayTab", "Settings/Text/TabGameplay", panel);
  m_ViriSheetAutoHideToggle = W::Toggle("AutoHideToggle", row("AutoHideRow", play, 0, "Settings/Text/AutoHide"));
  m_ViriSheetAutoEditToggle = W::Toggle("AutoEditToggle", row("AutoEditRow", play, 1, "Settings/Text/AutoEdit"));
  m_GameHintsToggle = W::Toggle("GameHintsToggle", row("GameHintsRow", play, 2, "Settings/Text/GameHints"));
  SceneObject* assistRow = row("AssistRow", play, 3, "Settings/Text/Assist");
  // The stepper takes up the control area on the right of the row; the info button added below
  // shares the row, to the left of it.
  W::Stepper assist = W::MakeStepper("AssistSelector", "PrevAssistButton", "NextAssistButton", assistRow);
  m_PrevViriSheetAssistButton = assist.Previous;
  m_NextViriSheetAssistButton = assist.Next;
  m_ViriSheetAssistLabel = assist.Value;
  // 750 - 600 - 60 = 90. At 70 wide the button covers 55 to 125 and ends before the stepper, which
  // starts at 150.
  m_AssistInfoButton = Button("AssistInfoButton", assistRow, "?", {W::kRowWidth / 2.0f - W::kControlWidth - 60.0f, 0.0f},
                              {W::kControlHeight, W::kControlHeight});

  // The window.
  SceneObject* display = _BuildTab(2, "DisplayTab", "Settings/Text/TabDisplay", panel);
  m_DisplayDropdown = W::Dropdown("DisplayDropdown", row("DisplayRow", display, 0, "Settings/Text/Display"));
  m_ResolutionDropdown = W::Dropdown("ResolutionDropdown", row("ResolutionRow", display, 1, "Settings/Text/Resolution"));
  m_VsyncToggle = W::Toggle("VsyncToggle", row("VsyncRow", display, 2, "Settings/Text/Vsync"));
  m_FramerateDropdown = W::Dropdown("FramerateDropdown", row("FramerateRow", display, 3, "Settings/Text/FrameRate"));
  m_GraphicsDropdown = W::Dropdown("GraphicsDropdown", row("GraphicsRow", display, 4, "Settings/Text/Graphics"));
  m_AntiAliasingDropdown =
      W::Dropdown("AntiAliasingDropdown", row("AntiAliasingRow", display, 5, "Settings/Text/AntiAliasing"));
  // Rows further down draw over the lists that open above them otherwise:
  // the last row first, so each list covers the rows below its own.
  for (int i = static_cast<int>(display->children().size()) - 1; i >= 0; --i)
    display->children()[static_cast<std::size_t>(i)]->SetAsLastSibling();

  // The bottom line: links and back, or resume and quit.
  auto button = [this, panel](const char* name, const char* term, float x) {
    // Like row, this also registers the button's label, so a language change reaches the bottom
    // line too.
    UI::VeskoButton* made = Button(name, panel, U::GetLocalization(term), {x, kBottomY}, {440.0f, kButtonHeight});
    if (auto* label = made->sceneObject()->GetComponentInChildren<TextLabel>()) m_Labels.emplace_back(label, term);
    return made;
  };
  // Front-end buttons stand at -480, 0 and 480 and match buttons at -250 and 250. They overlap,
  // which works because SetAvailableOptions shows just one of the two groups.
  m_PrivacyPolicyButton = button("PrivacyPolicyButton", "LEGAL/Text/PrivacyPolicy", -480.0f);
  m_ToSButton = button("ToSButton", "LEGAL/Text/TermsOfUse", 0.0f);
  m_BackButton = button("BackButton", "Buttons/Button/Back", 480.0f);
  m_QuitButton = button("QuitButton", "Buttons/Button/Quit", -250.0f);
  m_ResumeButton = button("ResumeButton", "Settings/Text/Resume", 250.0f);
  // Centred at -850 + 170 = -680 and 300 wide, it covers -830 to -530. That clears quit, which
  // starts at -470, but not the privacy button, so it belongs to the match layout alone.
  m_ReportPlayerButton = Button("ReportPlayerButton", panel, U::GetLocalization(Rooms::kReportPlayerTerm),
                                {-kPanelWidth / 2.0f + 170.0f, kBottomY}, {300.0f, kButtonHeight});
  if (auto* label = m_ReportPlayerButton->sceneObject()->GetComponentInChildren<TextLabel>())
    m_Labels.emplace_back(label, Rooms::kReportPlayerTerm);
  TextLabel* changelist =
      Label(Element("ChangeList", panel, {kPanelWidth / 2.0f - 110.0f, -kPanelHeight / 2.0f + 24.0f}, {200.0f, 40.0f})
                ->sceneObject(),
            "", 24.0f, kText);
  m_ChangeListLabel = changelist;
  // SetAvailableOptions walks both lists, so they are filled before the layout is set at the end.
  m_OptionsInGame = {m_QuitButton->sceneObject(), m_ResumeButton->sceneObject()};
  m_OptionsInFrontEnd = {m_BackButton->sceneObject()};
  UI::SelectionFrame::Add(root, kTitle);

  // The view starts in the front-end layout; a match calls SetupInGameMenu afterwards to change
  // it.
  SetupFrontEndMenu();
}

// Puts the texts of the current language into the registered labels and the state words of the
// switches. Dropdown entries are not covered here; ChangeLanguage refills those through
// _BuildDisplayDropdowns.
void VeskoSettingsMenu::_Relabel() {
  for (auto& [label, term] : m_Labels)
    if (TextLabel* text = label.get()) text->SetText(U::GetLocalization(term));
  for (UI::VeskoToggle* toggle : {m_ViriSheetAutoHideToggle.get(), m_ViriSheetAutoEditToggle.get(),
                                  m_GameHintsToggle.get(), m_CrossPlayToggle.get(), m_RumbleToggle.get(),
                                  m_VsyncToggle.get()})
    if (toggle) toggle->UpdateStateLocalisation();
}

// [SECTION] Loading

bool VeskoSettingsMenu::_ShownInLayout(const Engine::Component* control) const {
  if (!control) return false;
  // The walk stops below the menu's own object and tests each object's own flag, so a control
  // counts as shown even while the menu as a whole is still hidden.
  const SceneObject* root = sceneObject();
  for (const SceneObject* at = control->sceneObject(); at && at != root; at = at->parent())
    if (!at->activeSelf()) return false;
  return true;
}

void VeskoSettingsMenu::_LoadToggle(UI::VeskoToggle* toggle, const char* key, int defaultValue, bool& previous) {
  // A switch that is not in the current layout is not loaded, and previous keeps its value.
  if (!_ShownInLayout(toggle)) return;
  // Just 1 means on; other stored numbers read as off.
  previous = SettingsController::GetInt(key, defaultValue) == 1;
  toggle->SetIsOnWithoutNotify(previous);
  toggle->UpdateStateLocalisation();
}

void VeskoSettingsMenu::_LoadSlider(UI::VeskoSlider* slider, const char* key, float& previous, bool music) {
  if (!slider) return;
  // Rounded in the same way as in _StoreSlider, so an untouched slider compares equal when the
  // settings are saved.
  previous = SettingsOptions::RoundVolume(SettingsController::GetFloat(key, 1.0f));
  slider->SetValueWithoutNotify(previous);
  // Changes are heard at once but stored only in _SaveSettings. The slider is its own receiver
  // key, which is what OnUnload removes the handler by. The handler holds no reference to the
  // menu.
  slider->onValueChanged().Add(slider, [music](float value) {
    Audio::AudioSystem* audio = Sound();
    if (!audio) return;
    if (music)
      audio->SetMusicVolume(value);
    else
      audio->SetSfxVolume(value);
  });
}

// Fills the controls from the stored settings and then attaches their handlers. The order matters
// in places: the switches are read while all tabs are active, and the first tab is opened after
// that.
void VeskoSettingsMenu::OnLoad() {
  UI::MenuSystem::SettingsMenu::OnLoad();
  std::weak_ptr<Menu> weak = weak_from_this();
  auto self = [weak] { return std::dynamic_pointer_cast<VeskoSettingsMenu>(weak.lock()); };
  // The tabs' contents are all active while the switches read their state.
  for (const STab& tab : m_Tabs)
    if (SceneObject* content = tab.Content.get()) content->SetActive(true);

  _LoadToggle(m_ViriSheetAutoHideToggle.get(), SettingsController::KEY_VIRISHEET_AUTO_HIDE, 1,
              m_PreviousViriSheetAutoHideValue);
  _LoadToggle(m_ViriSheetAutoEditToggle.get(), SettingsController::KEY_VIRISHEET_AUTO_EDIT, 0,
              m_PreviousViriSheetAutoEditValue);
  // A disabled hints switch is left alone, so its stored value is neither shown nor taken over.
  if (UI::VeskoToggle* hints = m_GameHintsToggle.get(); hints && hints->enabled())
    _LoadToggle(hints, SettingsController::KEY_GAME_HINTS, 0, m_PreviousGameHintValue);
  _LoadToggle(m_RumbleToggle.get(), SettingsController::KEY_VIBRATION, 0, m_PreviousRumbleValue);

  if (UI::VeskoToggle* crossPlay = m_CrossPlayToggle.get(); _ShownInLayout(crossPlay)) {
    Qzt::Platforms::Platform* platform = Qzt::Platforms::Platform::Get();
    // The starting state comes from the platform and not from the settings store; without a
    // platform it is off.
    m_PreviousCrossPlayValue = platform && platform->CrossplayEnabled();
    crossPlay->SetIsOnWithoutNotify(m_PreviousCrossPlayValue);
    crossPlay->UpdateStateLocalisation();
    crossPlay->onValueChanged.Add(crossPlay, [self](bool on) {
      if (auto menu = self()) menu->_OnCrossPlayChanged(on);
    });
  }
  _LoadSlider(m_MusicSlider.get(), SettingsController::KEY_MUSIC, m_PreviousMusicValue, true);
  _LoadSlider(m_SfxSlider.get(), SettingsController::KEY_SFX, m_PreviousSfxValue, false);

  // Attaches an action with the button as the receiver key. The menu is looked up at the click, so
  // a click after its end does nothing.
  auto click = [self](UI::VeskoButton* button, std::function<void(VeskoSettingsMenu&)> action) {
    if (!button) return;
    button->onClick().Add(button, [self, action] {
      if (auto menu = self()) action(*menu);
    });
  };
  // A copy, because the link handlers below may not reach back into the menu for it.
  const std::string context = m_AssetBundleContextTag;
  click(m_PrivacyPolicyButton.get(), [context](VeskoSettingsMenu&) {
    UI::MenuSystem::GDPRFlow::CreateTwoButtonPopupForURL(UI::MenuSystem::GDPRFlow::GetPrivacyPolicyURL(), context);
  });
  click(m_ToSButton.get(), [context](VeskoSettingsMenu&) {
    UI::MenuSystem::GDPRFlow::CreateTwoButtonPopupForURL(UI::MenuSystem::GDPRFlow::GetToSURL(), context);
  });
  click(m_BackButton.get(), [](VeskoSettingsMenu& menu) { menu.OnBackPressed(); });
  click(m_ResumeButton.get(), [](VeskoSettingsMenu& menu) { menu.OnBackPressed(); });
  click(m_QuitButton.get(), [](VeskoSettingsMenu& menu) { menu.OnClickQuit(); });
  click(m_ReportPlayerButton.get(), [](VeskoSettingsMenu& menu) {
    if (menu.m_GameContext) Rooms::OpenReportPlayerPopup(*menu.m_GameContext);
  });
  click(m_AssistInfoButton.get(), [](VeskoSettingsMenu& menu) { menu.PressedViriSheetAssistanceInfo(); });

  // The stored assist mode; none when no content mode has its id.
  const std::string storedMode =
      SettingsController::GetString(SettingsController::KEY_ASSIST_MODE, DataStore::ViriSheetAssistantMode::DEFAULT);
  // Reset first, so an id that matches nothing leaves no mode selected. _SaveSettings then does
  // not touch the stored id.
  m_PreviousAssistMode = nullptr;
  for (const auto& mode : _AssistModes())
    if (mode && mode->UniqueId == storedMode) {
      m_PreviousAssistMode = mode;
      break;
    }
  _ShowAssistMode();

  // The code from which ChangeLanguage counts its steps.
  m_PreviousLanguageCode = CurrentTableCode();
  if (TextLabel* label = m_LanguageLabel.get()) label->SetText(SettingsOptions::LanguageLabel(m_PreviousLanguageCode));

  click(m_NextLanguageButton.get(), [](VeskoSettingsMenu& menu) { menu.ChangeLanguage(1); });
  click(m_PrevLanguageButton.get(), [](VeskoSettingsMenu& menu) { menu.ChangeLanguage(-1); });
  click(m_NextViriSheetAssistButton.get(), [](VeskoSettingsMenu& menu) { menu.ChangeViriSheetAssist(1); });
  click(m_PrevViriSheetAssistButton.get(), [](VeskoSettingsMenu& menu) { menu.ChangeViriSheetAssist(-1); });

  if (TextLabel* changelist = m_ChangeListLabel.get()) changelist->SetText(kChangelist);

  if (UI::VeskoToggle* vsync = m_VsyncToggle.get()) {
    vsync->SetIsOnWithoutNotify(SettingsController::GetInt(SettingsController::KEY_VSYNC, 1) == 1);
    vsync->UpdateStateLocalisation();
    vsync->onValueChanged.Add(vsync, [self](bool on) {
      if (auto menu = self()) menu->_OnVsyncChanged(on);
    });
  }
  // Filling comes before wiring: the entries and shown values are complete by the time the change
  // handlers are attached.
  _BuildResolutionDropdown();
  _BuildDisplayDropdowns();
  _WireDropdowns();

  for (std::size_t i = 0; i < m_Tabs.size(); ++i)
    click(m_Tabs[i].Button.get(), [i](VeskoSettingsMenu& menu) { menu.OnClickTab(static_cast<int>(i)); });
  if (!m_Tabs.empty()) {
    // Must come after the switches are loaded. It deactivates the other tabs, and _LoadToggle
    // skips controls inside inactive objects.
    OnClickTab(0);
    const auto* input = UI::Input::VeskoInputManager::Instance();
    if (input && input->IsUsingGamePad()) _SelectDefault();
  }
  // Kept apart from m_PreviousAssistMode, which follows each step of the selector, so that saving
  // can tell whether the choice differs from the one on entry.
  m_OnEnterPreviousAssistMode = m_PreviousAssistMode;

  // The id is kept because OnUnload and the destructor need it to end the subscription.
  m_LanguageSubscription = Engine::Localization::Localizer::LanguageChanged().Add([self] {
    if (auto menu = self()) menu->OnLocalizeCallback();
  });
  // From here on, back and a loss of focus may save; before it the controls might not hold the
  // stored values.
  m_Loaded = true;
}

void VeskoSettingsMenu::_BuildResolutionDropdown() {
  UI::VeskoDropdown* dropdown = m_ResolutionDropdown.get();
  if (!dropdown) return;
  std::vector<std::string> texts;
  // The texts go to the dropdown and the sizes stay here under the same index, which
  // _OnResolutionChanged uses to find the size again.
  m_SupportedResolutions = SettingsOptions::ResolutionEntries(SettingsScreen::SupportedResolutions(), &texts);
  _FillDropdown(dropdown, texts, SettingsController::KEY_RESOLUTION, 0);
}

void VeskoSettingsMenu::_FillDropdown(UI::VeskoDropdown* dropdown, const std::vector<std::string>& texts,
                                      const char* key, int defaultValue) {
  if (!dropdown) return;
  dropdown->ClearOptions();
  dropdown->AddOptions(texts);
  int index = SettingsController::GetInt(key, defaultValue);
  // With 4 entries a stored 7 is reported and entry 0 is shown. The stored number itself is not
  // corrected here. An empty list ends up here too, since no index is below 0 entries.
  if (index < 0 || index >= static_cast<int>(texts.size())) {
    M::LogWarning(kLogChannel, std::string("The stored ") + key + " " + std::to_string(index) + " is not one of the " +
                                   std::to_string(texts.size()) + " entries; showing the first");
    index = 0;
  }
  // Set without notifying, since a refill also happens after a language change, when the handlers
  // are attached; raising a change would apply and store the setting again.
  dropdown->SetValueWithoutNotify(index);
  dropdown->RefreshShownValue();
}

// Fills the four dropdowns other than the resolution. It can be run again at any time, as
// _FillDropdown clears the old entries and takes the selection from the store.
void VeskoSettingsMenu::_BuildDisplayDropdowns() {
  std::vector<std::string> display;
  for (const char* term : SettingsOptions::DisplayTerms()) display.push_back(U::GetLocalization(term));
  _FillDropdown(m_DisplayDropdown.get(), display, SettingsController::KEY_DISPLAYMODE, 0);
  std::vector<std::string> graphics;
  for (const std::string& name : SettingsOptions::GraphicsLevels(Engine::QualitySettings::names()))
    graphics.push_back(U::GetLocalization(SettingsOptions::GraphicsTerm(name)));
  // The default is the last level, but at most index 3: six levels give 3, two give 1, and none
  // gives -1, which is raised to 0.
  _FillDropdown(m_GraphicsDropdown.get(), graphics, SettingsController::KEY_GRAPHICS,
                std::clamp(static_cast<int>(graphics.size()) - 1, 0, 3));
  const auto& rates = SettingsOptions::FrameRateTexts();
  _FillDropdown(m_FramerateDropdown.get(), std::vector<std::string>(rates.begin(), rates.end()),
                SettingsController::KEY_FPS, 1);
  // The default, index 2, is the entry "4X". SettingsScreen::StoredAntiAliasing falls back on the
  // same index at start, so both have to change together.
  _FillDropdown(m_AntiAliasingDropdown.get(), {U::GetLocalization("GeneralFrontend/Text/SettingNoAssist"), "2X", "4X", "8X"},
                SettingsController::KEY_ANTIALIASING, 2);
}

void VeskoSettingsMenu::_WireDropdowns() {
  std::weak_ptr<Menu> weak = weak_from_this();
  // Pairs a dropdown with a member function. The menu is held weakly and looked up at each change,
  // as with the buttons.
  auto wire = [weak](UI::VeskoDropdown* dropdown, void (VeskoSettingsMenu::*handler)(int)) {
    if (!dropdown) return;
    dropdown->onValueChanged().Add(dropdown, [weak, handler](int index) {
      if (auto menu = std::dynamic_pointer_cast<VeskoSettingsMenu>(weak.lock())) ((*menu).*handler)(index);
    });
  };
  wire(m_ResolutionDropdown.get(), &VeskoSettingsMenu::_OnResolutionChanged);
  wire(m_DisplayDropdown.get(), &VeskoSettingsMenu::_OnDisplayChanged);
  wire(m_GraphicsDropdown.get(), &VeskoSettingsMenu::_OnGraphicsChanged);
  wire(m_FramerateDropdown.get(), &VeskoSettingsMenu::_OnFramerateChanged);
  wire(m_AntiAliasingDropdown.get(), &VeskoSettingsMenu::_OnAntiAliasingChanged);
}

// Undoes OnLoad: what gets a handler there has to be listed here as well, or a second load would
// attach it twice.
void VeskoSettingsMenu::OnUnload() {
  for (UI::VeskoButton* button : {m_PrivacyPolicyButton.get(), m_ToSButton.get(), m_BackButton.get(),
                                  m_ResumeButton.get(), m_QuitButton.get(), m_AssistInfoButton.get(), m_ReportPlayerButton.get(),
                                  m_NextLanguageButton.get(), m_PrevLanguageButton.get(),
                                  m_NextViriSheetAssistButton.get(), m_PrevViriSheetAssistButton.get()})
    if (button) button->onClick().RemoveReceiver(button);
  for (const STab& tab : m_Tabs)
    if (UI::VeskoButton* button = tab.Button.get()) button->onClick().RemoveReceiver(button);
  // The other switches get no handler in OnLoad; their state is read when the settings are saved.
  for (UI::VeskoToggle* toggle : {m_CrossPlayToggle.get(), m_VsyncToggle.get()})
    if (toggle) toggle->onValueChanged.RemoveReceiver(toggle);
  for (UI::VeskoSlider* slider : {m_MusicSlider.get(), m_SfxSlider.get()})
    if (slider) slider->onValueChanged().RemoveReceiver(slider);
  for (UI::VeskoDropdown* dropdown : {m_ResolutionDropdown.get(), m_DisplayDropdown.get(), m_GraphicsDropdown.get(),
                                      m_FramerateDropdown.get(), m_AntiAliasingDropdown.get()})
    if (dropdown) dropdown->onValueChanged().RemoveReceiver(dropdown);
  if (m_LanguageSubscription) Engine::Localization::Localizer::LanguageChanged().Remove(m_LanguageSubscription);
  // Zero marks the subscription as gone, so the destructor does not remove it a second time.
  m_LanguageSubscription = 0;
  // Ends a cross-play request that is still running, which was started with this menu as its
  // owner.
  Engine::RoutineScheduler::StopAll(this);
  // Stops OnBackPressed and OnApplicationFocusLost from saving once the screen is unloaded.
  m_Loaded = false;
  // The base class is taken down last, the reverse of OnLoad, where it comes first.
  UI::MenuSystem::SettingsMenu::OnUnload();
}

void VeskoSettingsMenu::OnPreShow() {
  UI::MenuSystem::SettingsMenu::OnPreShow();
  // The companion phone keeps its own background.
  if (m_GameContext && U::IsCompanionApp(*m_GameContext)) return;
  AppController* app = AppController::Instance();
  // Skipped without an application or a front-end controller; the menu then shows over whatever
  // background is there.
  if (FrontendController* frontend = app ? app->FrontendController() : nullptr)
    frontend->SetBackgroundMode(FrontendController::EBackground::ThemedBlurred);
}

void VeskoSettingsMenu::OnFocusGained() {
  UI::MenuSystem::SettingsMenu::OnFocusGained();
  // Turns the buttons back on each time focus returns, for example after a popup over the screen
  // has closed.
  for (const STab& tab : m_Tabs)
    if (UI::VeskoButton* button = tab.Button.get()) button->SetInteractable(true);
  for (UI::VeskoButton* button : {m_PrivacyPolicyButton.get(), m_ToSButton.get(), m_BackButton.get(),
                                  m_ResumeButton.get(), m_QuitButton.get(), m_AssistInfoButton.get(), m_ReportPlayerButton.get(),
                                  m_NextLanguageButton.get(), m_PrevLanguageButton.get(),
                                  m_NextViriSheetAssistButton.get(), m_PrevViriSheetAssistButton.get()})
    if (button) button->SetInteractable(true);
  // Rebuilt here because the layout may have changed since the last time, which alters the set of
  // shown buttons.
  SetupNavigation();
  auto* input = UI::Input::VeskoInputManager::Instance();
  if (input) input->RequestInputSelectableProviderActivation(this);
  // A pad starts on the open tab's button; the keyboard and the mouse select
  // something at their first navigation key.
  if (input && input->IsUsingGamePad()) _SelectDefault();
  _LogPrompt();
}

void VeskoSettingsMenu::OnFocusLost() {
  UI::MenuSystem::SettingsMenu::OnFocusLost();
  // Drops a selection still waiting for the next frame, so the screen does not take it from the
  // menu that now has focus.
  m_SelectNextFrame = false;
}

// Writes the header and tab texts as the player sees them, together with the layout, to the log.
void VeskoSettingsMenu::_LogPrompt() {
  std::string words;
  if (TextLabel* header = m_Header.get()) words = header->text();
  for (const STab& tab : m_Tabs)
    if (UI::VeskoButton* button = tab.Button.get())
      if (auto* label = button->sceneObject()->GetComponentInChildren<TextLabel>()) words += " | " + label->text();
  M::Log("VQA", std::string("[VQA: PROMPT Settings] ") + words + (m_InGameLayout ? " (in game)" : " (front end)"));
}

void VeskoSettingsMenu::_SelectDefault() {
  auto* events = Engine::UI::EventSystem::current();
  // A negative m_OpenTab means that no tab is open, and the index below may then not be used.
  if (!events || m_Tabs.empty() || m_OpenTab < 0) return;
  UI::VeskoButton* button = m_Tabs[static_cast<std::size_t>(m_OpenTab)].Button.get();
  // A button that takes no input is not selected, and the current selection stays as it is.
  if (button && button->IsInteractable()) events->SetSelectedGameObject(button->sceneObject());
}

// [SECTION] Gamepad navigation

void VeskoSettingsMenu::SetupNavigation() {
  // Gathers the shown controls as lines from top to bottom (tabs, rows of the open tab, bottom
  // buttons) and lets Link join them. It has to run again whenever the tab or layout changes,
  // since links to hidden controls would otherwise remain.
  std::vector<Line> lines;
  Line tabs;
  for (const STab& tab : m_Tabs)
    if (UI::VeskoButton* button = tab.Button.get(); button && button->sceneObject()->activeInHierarchy())
      tabs.push_back(button);
  lines.push_back(tabs);
  if (m_OpenTab >= 0 && m_OpenTab < static_cast<int>(m_Tabs.size()))
    if (SceneObject* content = m_Tabs[static_cast<std::size_t>(m_OpenTab)].Content.get()) {
      std::vector<Line> rows;
      // The layout and platform can hide rows, and hidden ones are passed over. So are rows
      // without a usable control, which would give the sort below no front element.
      for (SceneObject* row : content->children())
        if (row->activeInHierarchy())
          if (Line line = ControlsOf(row); !line.empty()) rows.push_back(std::move(line));
      // Sorted by height, because the order of the children is not the order on screen: BuildView
      // reverses the display tab's rows so that open lists draw over the rows below.
      std::sort(rows.begin(), rows.end(), [](const Line& a, const Line& b) { return Centre(a.front()).y > Centre(b.front()).y; });
      lines.insert(lines.end(), rows.begin(), rows.end());
    }
  Line bottom;
  for (UI::VeskoButton* button : {m_PrivacyPolicyButton.get(), m_ToSButton.get(), m_BackButton.get(),
                                  m_QuitButton.get(), m_ResumeButton.get(), m_ReportPlayerButton.get()})
    if (button && button->sceneObject()->activeInHierarchy()) bottom.push_back(button);
  // The list above is not in screen order: the report button comes last in it but stands furthest
  // left, at -680.
  std::sort(bottom.begin(), bottom.end(), [](const Selectable* a, const Selectable* b) { return Centre(a).x < Centre(b).x; });
  lines.push_back(bottom);
  // Link expects lines with at least one control; with the empty ones gone, up and down skip
  // straight to the next line that has something.
  std::erase_if(lines, [](const Line& line) { return line.empty(); });
  Selectable* openTab = nullptr;
  if (m_OpenTab >= 0 && m_OpenTab < static_cast<int>(m_Tabs.size()))
    openTab = m_Tabs[static_cast<std::size_t>(m_OpenTab)].Button.get();
  Link(lines, openTab);
}

// The open tab's button, the same target as in _SelectDefault, or null when no tab is open.
SceneObject* VeskoSettingsMenu::GetDefaultNavigable() {
  if (m_OpenTab < 0 || m_OpenTab >= static_cast<int>(m_Tabs.size())) return nullptr;
  UI::VeskoButton* button = m_Tabs[static_cast<std::size_t>(m_OpenTab)].Button.get();
  return button ? button->sceneObject() : nullptr;
}

void VeskoSettingsMenu::UpdateTrackedNavigable(SceneObject* selectable) {
  // Selections outside this menu, such as those in a popup over it, are not tracked.
  if (selectable && IsUnder(selectable, sceneObject())) m_TrackedNavigable = selectable;
}

bool VeskoSettingsMenu::HasPriorityOver(const UI::Input::INavigableProvider* other) const {
  // Over a view (the board's); never over another screen or popup.
  return other == nullptr || dynamic_cast<const Menu*>(other) == nullptr;
}

void VeskoSettingsMenu::HandleSelectionLost(UI::Input::INavigable* /*previousSelection*/) {
  // A popup over the screen keeps the selection it takes.
  m_TrackedNavigable = nullptr;
  // While another menu has the input the selection is not pulled back here.
  if (!IsOpen() || !CanAcceptInput()) return;
  _SelectDefault();
}

void VeskoSettingsMenu::_LogTarget() {
  auto* events = Engine::UI::EventSystem::current();
  SceneObject* selected = events ? events->currentSelectedGameObject() : nullptr;
  // Compared with the last logged object, so a selection that stays put is written once and not on
  // each update.
  if (!selected || !IsUnder(selected, sceneObject()) || m_LoggedTarget.get() == selected) return;
  m_LoggedTarget = selected;
  std::string words = selected->name();
  if (auto* label = selected->GetComponentInChildren<TextLabel>(); label && !label->text().empty())
    words += " (" + label->text() + ")";
  M::Log("VQA", "[VQA: TARGETS Settings] " + words);
}

void VeskoSettingsMenu::Update() {
  UI::MenuSystem::SettingsMenu::Update();
  auto* events = Engine::UI::EventSystem::current();
  // A waiting selection is not lost here; it is made once the screen accepts input again, unless
  // OnFocusLost drops it.
  if (!events || !CanAcceptInput()) return;
  _LogTarget();
  // Second half of the delayed selection: the flag is cleared before selecting, so one key press
  // selects once.
  if (m_SelectNextFrame) {
    m_SelectNextFrame = false;
    _SelectDefault();
    return;
  }
  // With nothing selected, a navigation press in this update asks for a selection in the next one.
  // The press itself then has nothing to move from, and the player starts on the open tab's
  // button.
  if (events->currentSelectedGameObject() == nullptr && UI::Input::NavigationPressedThisFrame()) m_SelectNextFrame = true;
}

// [SECTION] Actions

void VeskoSettingsMenu::OnBackPressed() {
  // Also the action of the resume button. Before loading there is nothing to save and nothing to
  // close.
  if (!m_Loaded) return;
  // Saved before closing, while the controls that _SaveSettings reads still exist.
  _SaveSettings();
  if (auto* manager = UI::MenuSystem::MenuManager::Instance(); manager && IsOpen())
    manager->CloseMenu(SharedAs<Menu>(), false);
}

void VeskoSettingsMenu::OnApplicationFocusLost() {
  // Covers a player who switches away and does not come back: the changes so far are saved while
  // the screen stays open.
  if (m_Loaded && IsOpen()) _SaveSettings();
}

void VeskoSettingsMenu::OnClickTab(int idx) {
  // An index without a tab changes nothing.
  if (idx < 0 || idx >= static_cast<int>(m_Tabs.size())) return;
  m_OpenTab = idx;
  for (std::size_t i = 0; i < m_Tabs.size(); ++i) {
    const bool open = static_cast<int>(i) == idx;
    if (SceneObject* content = m_Tabs[i].Content.get()) {
      // Done before the content is hidden, or the selection would stay on a control the player can
      // no longer see.
      if (!open) Unselect(content);
      content->SetActive(open);
    }
    if (UI::VeskoButton* button = m_Tabs[i].Button.get())
      if (auto* face = button->sceneObject()->GetComponent<Engine::UI::Image>())
        face->SetColor(open ? kButton : kTabOff);
  }
  // The rows between the tabs and the bottom line are now those of another tab, so the links are
  // made anew.
  SetupNavigation();
}

// Moves through the language table by delta, switches the game to the entry found and refreshes
// the texts of this screen. The new language is in force and stored under its key at once, ahead
// of _SaveSettings.
void VeskoSettingsMenu::ChangeLanguage(int delta) {
  using Engine::Localization::Localizer;
  const auto& languages = SettingsOptions::Languages();
  int index = SettingsOptions::LanguageIndex(m_PreviousLanguageCode);
  // Logged only; the step is still taken from the negative index, and Wrap gives the index used
  // below.
  if (index < 0) M::LogError(kLogChannel, "Player had invalid language setting " + m_PreviousLanguageCode);
  index = SettingsOptions::Wrap(index, delta, static_cast<int>(languages.size()));
  const SettingsLanguage& language = languages[static_cast<std::size_t>(index)];
  // The package lists some languages under a longer English name ("English
  // (United States)"): then it is switched by the code.
  if (!Localizer::HasLanguage(language.englishName, false) ||
      !Localizer::SetLanguageAndCode(language.englishName, language.code))
    Localizer::SetCurrentLanguage(Localizer::GetLanguageFromCode(language.code, false), language.code);
  M::Log(kSettingsChannel, "new lang index: " + std::to_string(index) + " # new lang: " + language.code + " (" +
                               language.englishName + ") # i2l: " + Localizer::CurrentLanguageCode());
  m_PreviousLanguageCode = language.code;
  if (TextLabel* label = m_LanguageLabel.get()) label->SetText(SettingsOptions::LanguageLabel(language.code));
  // Stored by English name, while the menu itself counts by code. CurrentTableCode compares this
  // name with the table on the next load.
  SettingsController::SetString(SettingsController::KEY_LANGUAGE, language.englishName);
  // A step of 0 is there to write the assist mode's name again in the new language.
  ChangeViriSheetAssist(0);
  _Relabel();
  // The entries are translated texts, so they are made again. The selection survives because the
  // change handlers store each index at once. The resolution list is not refilled.
  _BuildDisplayDropdowns();
}

void VeskoSettingsMenu::_ShowAssistMode() {
  TextLabel* label = m_ViriSheetAssistLabel.get();
  if (!label) return;
  // With no mode selected the label is emptied, so it does not keep an older name.
  label->SetText(m_PreviousAssistMode ? U::GetLocalization(m_PreviousAssistMode->LocKey) : std::string());
}

// Steps through the assist modes and shows the result. The choice lives in m_PreviousAssistMode
// until _SaveSettings writes its id.
void VeskoSettingsMenu::ChangeViriSheetAssist(int delta) {
  const auto modes = _AssistModes();
  if (modes.empty()) return;
  // Modes are compared by pointer and not by id, so the selected one has to come from the same
  // list of objects as modes.
  int index = -1;
  for (std::size_t i = 0; i < modes.size(); ++i)
    if (modes[i] == m_PreviousAssistMode) index = static_cast<int>(i);
  // Also the case when the stored id matched no mode on load. Counting then starts from the first
  // entry.
  if (index < 0) {
    M::LogError(kLogChannel, std::string("Previous assist mode not found. ") +
                                 (m_PreviousAssistMode ? m_PreviousAssistMode->UniqueId : std::string("null")));
    index = 0;
  }
  index = SettingsOptions::Wrap(index, delta, static_cast<int>(modes.size()));
  m_PreviousAssistMode = modes[static_cast<std::size_t>(index)];
  _ShowAssistMode();
}

std::vector<std::shared_ptr<DataStore::ViriSheetAssistantMode>> VeskoSettingsMenu::_AssistModes() const {
  // A list set on the menu goes ahead of the content store's modes; an empty one means the store
  // is asked.
  return m_AssistModes.empty() ? AssistModes() : m_AssistModes;
}

std::string VeskoSettingsMenu::SelectedAssistModeId() const {
  return m_PreviousAssistMode ? m_PreviousAssistMode->UniqueId : std::string();
}

void VeskoSettingsMenu::PressedViriSheetAssistanceInfo() {
  auto* manager = UI::MenuSystem::MenuManager::Instance();
  // Without a manager no popup is made, so past the check below both the manager and the popup are
  // there.
  auto popup = manager ? ViriSheetAssistantInfoPopup::Create(m_AssetBundleContextTag) : nullptr;
  if (!popup) {
    M::LogError(kLogChannel, "No viri-sheet assistant information popup to show");
    return;
  }
  manager->Show(popup, UI::MenuSystem::MenuOptions::Overlay(SharedAs<Menu>()));
}

void VeskoSettingsMenu::OnLocalizeCallback() {
  TextLabel* header = m_Header.get();
  // Just writes a log line. The labels are translated by _Relabel, which ChangeLanguage calls
  // itself.
  M::Log(kSettingsChannel, "Called on localize callback. Updated Header Text: " + (header ? header->text() : ""));
}

void VeskoSettingsMenu::OnClickQuit() { CreateAndDisplayQuitPopup(std::nullopt); }

void VeskoSettingsMenu::CreateAndDisplayQuitPopup(std::optional<UI::MenuSystem::MenuOptions> popupDisplayOptions) {
  // Without options from the caller the popup is shown with default MenuOptions. A null
  // m_GameContext is allowed: the popup then uses the wording without a save.
  SettingsQuitActions::ShowQuitPopup(SharedAs<VeskoSettingsMenu>(), m_GameContext, m_AssetBundleContextTag,
                                     popupDisplayOptions.value_or(UI::MenuSystem::MenuOptions()));
}

// [SECTION] Changes

void VeskoSettingsMenu::_OnCrossPlayChanged(bool on) {
  // Switching off needs no request to the platform. The new state is written by _SaveSettings when
  // it differs from the loaded one.
  if (!on) return;
  Qzt::Platforms::Platform* platform = Qzt::Platforms::Platform::Get();
  if (!platform) return;
  std::weak_ptr<Menu> weak = weak_from_this();
  // The answer can come after the screen has closed, so the menu is held weakly. Passing this as
  // the owner lets OnUnload and the destructor stop the routine.
  Engine::RoutineScheduler::Start(platform->TryEnableCrossPlay([weak](bool enabled) {
                                    auto menu = std::dynamic_pointer_cast<VeskoSettingsMenu>(weak.lock());
                                    if (!menu || enabled) return;
                                    M::Log(kSettingsChannel, "cross-play could not be enabled: the switch goes off");
                                    // Should this raise the change event, _OnCrossPlayChanged
                                    // returns at once for false, so no second request is started.
                                    if (UI::VeskoToggle* toggle = menu->m_CrossPlayToggle.get()) toggle->SetIsOn(false);
                                  }),
                                  this);
}

void VeskoSettingsMenu::_OnVsyncChanged(bool on) {
  // Applied and stored right here; _SaveSettings has no entry for this switch.
  Engine::QualitySettings::SetVSyncCount(on ? 1 : 0);
  SettingsController::SetInt(SettingsController::KEY_VSYNC, on ? 1 : 0);
}

void VeskoSettingsMenu::_OnResolutionChanged(int index) {
  // The index is stored first and in any case, but a size is applied only if the list from
  // _BuildResolutionDropdown has one at that place.
  SettingsController::SetInt(SettingsController::KEY_RESOLUTION, index);
  if (index >= 0 && index < static_cast<int>(m_SupportedResolutions.size()))
    SettingsScreen::ApplyResolution(m_SupportedResolutions[static_cast<std::size_t>(index)]);
}

void VeskoSettingsMenu::_OnDisplayChanged(int index) {
  // The index is stored even when it has no display mode; ApplyDisplay then leaves the window
  // alone.
  SettingsController::SetInt(SettingsController::KEY_DISPLAYMODE, index);
  SettingsScreen::ApplyDisplay(index);
}

void VeskoSettingsMenu::_OnGraphicsChanged(int index) {
  SettingsController::SetInt(SettingsController::KEY_GRAPHICS, index);
  // The index is used as the quality level directly, so the entries have to keep the order of the
  // engine's levels.
  Engine::QualitySettings::SetQualityLevel(index);
}

void VeskoSettingsMenu::_OnFramerateChanged(int index) {
  SettingsController::SetInt(SettingsController::KEY_FPS, index);
  // An entry without a rate is stored, but the frame rate in force stays.
  if (const auto rate = SettingsOptions::FrameRate(index)) {
    Engine::QualitySettings::SetTargetFrameRate(*rate);
    M::Log(kSettingsChannel, "target frame rate " + std::to_string(*rate));
  }
}

void VeskoSettingsMenu::_OnAntiAliasingChanged(int index) {
  // Nothing changes in the running window. SettingsScreen::StoredAntiAliasing reads this key from
  // the store file at the next start.
  SettingsController::SetInt(SettingsController::KEY_ANTIALIASING, index);
  if (const auto samples = SettingsOptions::AntiAliasingSamples(index))
    M::Log(kSettingsChannel, "anti-aliasing " + std::to_string(*samples) + " samples from the next start");
}

void VeskoSettingsMenu::_StoreSlider(UI::VeskoSlider* slider, const char* key, float previous) {
  if (!slider) return;
  const float value = SettingsOptions::RoundVolume(slider->value());
  // Writes a changed volume, and also one whose stored value is missing or not above 0. On a first
  // run the slider shows 1 and previous is 1, but the read gives -1, so 1 is stored. The negated
  // test also catches a value that is not a number.
  if (value != previous || !(SettingsController::GetFloat(key, -1.0f) > 0.0f)) SettingsController::SetFloat(key, value);
}

// Gathers what the controls hold into the settings, reports the changes and writes the store. It
// relies on the previous values set in OnLoad, so callers check m_Loaded first.
void VeskoSettingsMenu::_SaveSettings() {
  struct Switch {
    UI::VeskoToggle* toggle;
    const char* key;
    bool previous;
  };
  const Switch switches[] = {
      {m_GameHintsToggle.get(), SettingsController::KEY_GAME_HINTS, m_PreviousGameHintValue},
      {m_CrossPlayToggle.get(), SettingsController::KEY_CROSSPLAY_ENABLED, m_PreviousCrossPlayValue},
      {m_RumbleToggle.get(), SettingsController::KEY_VIBRATION, m_PreviousRumbleValue},
      {m_ViriSheetAutoHideToggle.get(), SettingsController::KEY_VIRISHEET_AUTO_HIDE, m_PreviousViriSheetAutoHideValue},
      {m_ViriSheetAutoEditToggle.get(), SettingsController::KEY_VIRISHEET_AUTO_EDIT, m_PreviousViriSheetAutoEditValue},
  };
  // Compares with the state found on load and writes just the switches that differ, so a default
  // that was merely shown does not become a stored choice.
  for (const Switch& entry : switches)
    if (entry.toggle && entry.toggle->isOn() != entry.previous)
      SettingsController::SetInt(entry.key, entry.toggle->isOn() ? 1 : 0);
  _StoreSlider(m_MusicSlider.get(), SettingsController::KEY_MUSIC, m_PreviousMusicValue);
  _StoreSlider(m_SfxSlider.get(), SettingsController::KEY_SFX, m_PreviousSfxValue);
  // With no mode selected (the stored id matched no content mode) the
  // stored id stays as it was.
  if (m_PreviousAssistMode)
    SettingsController::SetString(SettingsController::KEY_ASSIST_MODE, m_PreviousAssistMode->UniqueId);

  // Applies the same comparison as the loop above to the three switches that are reported to
  // analytics.
  auto changed = [](UI::VeskoToggle* toggle, bool previous) { return toggle && toggle->isOn() != previous; };
  if (changed(m_ViriSheetAutoHideToggle.get(), m_PreviousViriSheetAutoHideValue))
    LogAnalytics("ViriSheetAutoHideSettingChanged", m_ViriSheetAutoHideToggle->isOn(),
                 m_ViriSheetAutoHideToggle->isOn() ? "true" : "false");
  if (changed(m_ViriSheetAutoEditToggle.get(), m_PreviousViriSheetAutoEditValue))
    LogAnalytics("ViriSheetAutoEditModeSettingChanged", m_ViriSheetAutoEditToggle->isOn(),
                 m_ViriSheetAutoEditToggle->isOn() ? "true" : "false");
  if (changed(m_GameHintsToggle.get(), m_PreviousGameHintValue))
    LogAnalytics("GameHintsSettingChanged", m_GameHintsToggle->isOn(), m_GameHintsToggle->isOn() ? "true" : "false");
  // Reported once the mode differs from the one on entry, whatever number of steps led there.
  if (m_PreviousAssistMode != m_OnEnterPreviousAssistMode && m_PreviousAssistMode)
    LogAnalytics("SettingsViriSheetAssistanceHelpAccessed", m_PreviousAssistMode->UniqueId,
                 m_PreviousAssistMode->UniqueId);

  SettingsController::SaveSettings();
  M::Log(kSettingsChannel, "settings saved");
  // Raised after the save, so listeners that read the settings find the new values.
  SettingsController::SettingsSavedEvent().Invoke();
}

}  // namespace Vesko
