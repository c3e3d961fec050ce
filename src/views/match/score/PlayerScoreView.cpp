/*
 * Fills a player's score sheet and builds the steps that bring it on screen. Init subscribes the
 * Construct methods to the match's dispatchers; each show method fills the sheet at once, while it
 * builds its sequence, and leaves poses, visibility and buttons to steps that run when the
 * sequence is played. On a companion phone a small step state decides what the exit button says
 * and does, and messages to and from the main screen keep that state in line. Init must come
 * before any showing, and Cleanup releases the subscriptions and listeners through the same
 * registry and game context.
 */
#include "views/match/score/PlayerScoreView.h"

#include <functional>
#include <limits>
#include <utility>

#include "core/logging/M.h"
#include "engine/core/Random.h"
#include "engine/localization/Localize.h"
#include "engine/math/Quat.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RawImage.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/actions/ActionAccuse.h"
#include "game/content/Card.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/host/LocalPlayNetworkHandler.h"
#include "game/host/RemoteFeedbackEvent.h"
#include "game/logic/ActionFilter.h"
#include "game/logic/GameContext.h"
#include "game/state/EViriSheetNote.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/state/ScoreController.h"
#include "game/state/ViriSheetNotes.h"
#include "game/utils/SeededRandom.h"
#include "game/utils/ULocalization.h"
#include "game/utils/UPlayers.h"
#include "game/utils/UPlayersLocalPlay.h"
#include "presentation/settings/EndGameFeedbackSettings.h"
#include "presentation/settings/FeedbackAnimationSettings.h"
#include "presentation/steps/common/FeedbackFadeAlpha.h"
#include "presentation/steps/common/FeedbackPropertySteps.h"
#include "presentation/steps/common/FeedbackRotate.h"
#include "presentation/steps/common/FeedbackScaleAroundPoint.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "presentation/steps/localplay/LocalPlayBarrierSupport.h"
#include "presentation/steps/ui/FeedbackSceneObjectSteps.h"
#include "ui/controls/VeskoButton.h"
#include "ui/popups/IPopupTasks.h"
#include "views/board/PhotographerController.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/score/MurderCardView.h"
#include "views/match/score/PlayerScoreContentView.h"

namespace Vesko::View {

using QztLogger::M;
using Situation = Network::ERemoteFeedbackEventSituation;
using EndGame = Feedback::Settings::EndGameFeedbackSettings;

namespace {

// Runs its function on the view when it ends (the frame it starts);
// nothing once the view is gone.
class FeedbackRun : public Feedback::Feedback {
public:
  FeedbackRun(PlayerScoreView* view, std::function<void(PlayerScoreView&)> run) : m_View(view), m_Run(std::move(run)) {}
  void OnEnd() override {
    if (PlayerScoreView* view = m_View.get(); view && m_Run) m_Run(*view);
  }

private:
  Engine::Ref<PlayerScoreView> m_View;
  std::function<void(PlayerScoreView&)> m_Run;
};

void SetActive(Engine::Component* component, bool active) {
  if (component) component->sceneObject()->SetActive(active);
}

void SetText(Engine::UI::TextLabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

// Passes null through, so a missing wrapper simply yields no step later on.
Engine::Transform* TransformOf(Engine::UI::RectTransform* rect) { return rect ? rect->transform() : nullptr; }

const char* StepName(PlayerScoreView::ELocalPlayScoreStep step) {
  switch (step) {
    case PlayerScoreView::ELocalPlayScoreStep::GameScore:
      return "GameScore";
    case PlayerScoreView::ELocalPlayScoreStep::CompareViriSheet:
      return "CompareViriSheet";
    case PlayerScoreView::ELocalPlayScoreStep::CaseFile:
      return "CaseFile";
    case PlayerScoreView::ELocalPlayScoreStep::Passive:
      return "Passive";
  }
  return "?";
}

// Missing notes count as no tick, which lets the caller combine two sources without checking
// either for null.
bool HasTick(const Data::ViriSheetNotes::HandInfo* envelope, int card) {
  return envelope && envelope->CellHas(card, Data::EViriSheetNote::Tick);
}

}  // namespace

// Copies only the widget references and the settings. Listener ids, the subscribed registry and
// the local-play step stay behind: they belong to the original, and a clone holding them would
// remove listeners it never added. A clone therefore needs its own Init.
PlayerScoreView::PlayerScoreView(const PlayerScoreView& other)
    : Engine::Cloneable<PlayerScoreView, BaseView>(other),
      m_InstantiatedContent(other.m_InstantiatedContent),
      m_ExitButton(other.m_ExitButton),
      m_ContinueButton(other.m_ContinueButton),
      m_LocalPlayBackButton(other.m_LocalPlayBackButton),
      m_Canvas(other.m_Canvas),
      m_Shadow(other.m_Shadow),
      m_Settings(other.m_Settings) {}

// Cleanup lets go of the dispatchers; the listeners left on the buttons,
// the photographer and the link are bound to the view and die with it.
PlayerScoreView::~PlayerScoreView() = default;

void PlayerScoreView::Awake() { SetVisible(false); }

void PlayerScoreView::SetSettings(std::shared_ptr<const EndGame> settings) { m_Settings = std::move(settings); }

// Settings given to this view win. Otherwise the defaults are looked up on first use and kept in a
// function static that all views share, so the lookup happens once. The returned reference points
// into one of those two objects, so don't hold it across a SetSettings call.
const EndGame& PlayerScoreView::EndGameSettings() const {
  if (m_Settings) return *m_Settings;
  static const std::shared_ptr<const Feedback::Settings::EndGameFeedbackSettings> defaults =
      Feedback::Settings::FeedbackAnimationSettings::GetSettingsOrDefaults<Feedback::Settings::EndGameFeedbackSettings>();
  return *defaults;
}

void PlayerScoreView::Init(Logic::GameContext& gameContext) {
  // Makes a repeated Init harmless: without it each handler would be subscribed twice. It comes
  // before BaseView::Init because it finds the old local-play link through m_GameContext, which
  // must still be the context the listener was added under.
  _StopListening();
  BaseView::Init(gameContext);
  SetVisible(false);
  if (Events::EventDispatcherRegistry* registry = gameContext.GetEventDispatcher()) {
    auto& views = registry->ViewFeedbackDispatchers;
    views.ShowPlayerScoreDispatcher.Subscribe<&PlayerScoreView::ConstructShowFeedback>(this);
    views.ShowPlayerScoreCompanionAppDispatcher.Subscribe<&PlayerScoreView::ConstructCompanionAppShowFeedback>(this);
    views.ShowGameScoreView.Subscribe<&PlayerScoreView::ConstructFadeToFeedback>(this);
    // Only a phone with a local-play link has a step state that depends on who is the primary
    // player.
    if (U::IsCompanionApp(gameContext) && gameContext.GetLocalPlayNetworkHandler())
      views.LocalPlayPrimaryPlayerChangedDispatcher.Subscribe<&PlayerScoreView::OnPrimaryPlayerChanged>(this);
    // The registry itself is remembered, so that unsubscribing reaches the one subscribed to,
    // whatever context the view has by then.
    m_Subscribed = registry;
  } else {
    M::LogError(kLogChannel, "No dispatchers to listen to: the score sheet never shows");
  }
  // The photograph event is static and not tied to a match, so this listener is added even without
  // a registry and has to be removed by its id.
  m_PhotographListener = PhotographerController::OnPhotographTaken().Add(
      this, [this](const Engine::TextureRef& texture) { SetPolaroidSprite(texture); });
}

// Can be called at any time and more than once: each part is guarded by its pointer or id, which
// is cleared afterwards. Init uses it before subscribing anew and Cleanup when the view is let go.
void PlayerScoreView::_StopListening() {
  if (m_Subscribed) {
    auto& views = m_Subscribed->ViewFeedbackDispatchers;
    views.ShowPlayerScoreDispatcher.Unsubscribe<&PlayerScoreView::ConstructShowFeedback>(this);
    views.ShowPlayerScoreCompanionAppDispatcher.Unsubscribe<&PlayerScoreView::ConstructCompanionAppShowFeedback>(this);
    views.ShowGameScoreView.Unsubscribe<&PlayerScoreView::ConstructFadeToFeedback>(this);
    // Done whether or not Init subscribed this handler, since the condition there may no longer
    // give the same answer.
    views.LocalPlayPrimaryPlayerChangedDispatcher.Unsubscribe<&PlayerScoreView::OnPrimaryPlayerChanged>(this);
    m_Subscribed = nullptr;
  }
  if (m_PhotographListener != 0) PhotographerController::OnPhotographTaken().Remove(m_PhotographListener);
  m_PhotographListener = 0;
  // The link is reached through the game context, so this has to run before the base class cleans
  // up. Clearing the id also lets DeduceLocalPlayScoreState add a listener again in a later match.
  if (m_NetworkListener != 0 && m_GameContext && m_GameContext->GetLocalPlayNetworkHandler())
    m_GameContext->GetLocalPlayNetworkHandler()->OnMessageReceived.Remove(m_NetworkListener);
  m_NetworkListener = 0;
}

void PlayerScoreView::Cleanup() {
  if (PlayerScoreContentView* content = m_InstantiatedContent.get()) {
    for (const auto& card : content->m_MurderCardViews)
      if (MurderCardView* murder = card.get()) murder->Cleanup();
    // Envelope cards are initialised only while a sheet is filled, so those without a game context
    // have nothing to clean up.
    for (const auto& card : content->m_EnvelopeCards)
      if (SuggestionCardView* envelope = card.get(); envelope && envelope->GameContext()) envelope->Cleanup();
  }
  _StopListening();
  // The exit button's listener is replaced with each step and its id is not kept, so all of its
  // listeners go. The other two buttons lose just the listener this view added.
  if (UI::VeskoButton* exit = m_ExitButton.get()) exit->onClick().RemoveAll();
  if (UI::VeskoButton* next = m_ContinueButton.get(); next && m_ContinueListener != 0) next->onClick().Remove(m_ContinueListener);
  if (UI::VeskoButton* back = m_LocalPlayBackButton.get(); back && m_BackListener != 0) back->onClick().Remove(m_BackListener);
  // The zero ids tell the next showing that the continue and back listeners must be added again.
  m_ContinueListener = m_BackListener = 0;
  m_LocalPlayStep.reset();
  BaseView::Cleanup();
}

// Puts a new photograph into the polaroid and chooses the part of the texture that is drawn, by
// comparing the width-to-height ratios of the picture and the window.
void PlayerScoreView::SetPolaroidSprite(const Engine::TextureRef& texture) {
  PlayerScoreContentView* content = m_InstantiatedContent.get();
  Engine::UI::RawImage* polaroid = content ? content->m_Polaroid.get() : nullptr;
  if (!polaroid) return;
  polaroid->SetTexture(texture);
  // The photograph is wider than the polaroid's window: its middle fills
  // the window, cropped, never squeezed.
  Engine::Rect shown(0.0f, 0.0f, 1.0f, 1.0f);
  const Engine::UI::RectTransform* frame = polaroid->rectTransform();
  const Engine::Rect window = frame ? frame->rect() : Engine::Rect();
  // An empty texture or a window without a size would lead to a division by zero; in that case the
  // full texture is shown.
  if (texture.width() > 0 && texture.height() > 0 && window.width > 0.0f && window.height > 0.0f) {
    const float picture = static_cast<float>(texture.width()) / static_cast<float>(texture.height());
    const float hole = window.width / window.height;
    // With a 1600x900 picture and a square window, picture is 1.78 and hole is 1, so the shown
    // width is 0.5625 and it starts at 0.21875, cutting equal strips left and right. A picture
    // narrower than the window takes the other branch: ratio 0.5 against 1 shows the middle half
    // of the height, starting at 0.25.
    if (picture > hole) shown = Engine::Rect((1.0f - hole / picture) * 0.5f, 0.0f, hole / picture, 1.0f);
    else shown = Engine::Rect(0.0f, (1.0f - picture / hole) * 0.5f, 1.0f, picture / hole);
  }
  polaroid->SetUVRect(shown);
}

// Continue does not change the view itself. It sends the confirm-ready input, and what follows
// comes back through the dispatchers.
void PlayerScoreView::_OnConfirmReadyButtonPressed() {
  if (Events::EventDispatcherRegistry* registry = m_GameContext ? m_GameContext->GetEventDispatcher() : nullptr)
    registry->InputDispachers.ConfirmReadySelectedDispatcher.Dispatch();
}

void PlayerScoreView::QuitGame() {
  // Leaving is handed to the popup task runner instead of being done here, inside a click on a
  // button of the very match that is to be cleaned up. Without a runner or a context the player
  // stays on the sheet.
  UI::MenuSystem::IPopupTasks* tasks = UI::MenuSystem::IPopupTasks::Get();
  if (!tasks || !m_GameContext) {
    M::LogError(kLogChannel, "No task runner to leave the match");
    return;
  }
  if (U::IsCompanionApp(*m_GameContext))
    tasks->AppendCleanCurrentGameAndGoToMainMenu(*m_GameContext);
  else
    tasks->AppendCleanCurrentGameAndGoToCaseFileProgress(*m_GameContext);
}

// [SECTION] Filling the sheet

void PlayerScoreView::_Setup(const std::string& playerId) {
  // The caption depends on the match's last accusation, whoever made it, while the numbers, stamp
  // and solution cards belong to playerId. The two can be different players. The helpers called at
  // the end rely on the checks made here and use the context, game data and content without
  // testing them again.
  PlayerScoreContentView* content = m_InstantiatedContent.get();
  Data::GameData* gameData = m_GameContext ? m_GameContext->GetGameData() : nullptr;
  if (!content || !gameData) return;
  // Searching backwards finds the latest accusation, not the first one of the match.
  const auto last = gameData->GameHistory().FindAction(*Logic::ActionTypeFilter::Of<Action::ActionAccuse>(),
                                                       ActionHistory::ESearchDirection::Backwards,
                                                       ActionHistory::FilterList{});
  const auto* accusation = dynamic_cast<const Action::ActionAccuse*>(last.get());
  if (!accusation) return;  // the sheet keeps what it showed
  const Data::GameCardSet solution = gameData->Solution();

  if (Engine::SceneObject* polaroid = content->m_PolaroidScenode.get()) polaroid->SetActive(true);
  // The whole sets are compared, so one wrong card out of three already means that the murderer
  // got away.
  if (accusation->Accusation() == solution) {
    const auto accuser = gameData->GetPlayerById(accusation->PlayerId());
    const auto& deck = gameData->CardDeck();
    // Masking the solution with the suspect category leaves only its suspect card, and Lowest
    // turns that set into a single card id. Without a deck, category or data store there is no
    // culprit, and the caption falls back to the ordinary found-murderer text.
    const Data::GameCardDeck::Category* suspects = deck ? deck->GetCategory(DataStore::ECardCategory::Suspect) : nullptr;
    const auto culprit = suspects && m_GameContext->GetDataStore()
                             ? deck->GetCardByGameCardId(*m_GameContext->GetDataStore(), (solution & suspects->CardSet).Lowest())
                             : nullptr;
    // A surrender is a correct accuser whose own suspect is the culprit. The match is made by
    // finding the card's name inside the suspect id, so renaming either one breaks it. The check
    // for an empty name is needed because find reports an empty string at position 0, which would
    // turn every correct accusation into a surrender.
    const bool surrendered = accuser && accuser->SuspectId() && culprit && !culprit->Name.empty() &&
                             accuser->SuspectId()->find(culprit->Name) != std::string::npos;
    SetText(content->m_PolaroidLabel.get(),
            U::GetLocalizationWithParams(surrendered ? kSurrenderedTerm : kFoundMurdererTerm,
                                         {U::GetColorizedPlayerName(*m_GameContext, accusation->PlayerId())}));
  } else {
    SetText(content->m_PolaroidLabel.get(), U::GetLocalization(kMurdererGotAwayTerm));
  }

  const auto entry = Data::ScoreController::GetPlayerScoreEntry(playerId);
  if (!entry) {
    M::LogError(kLogChannel, "No score entry for '" + playerId + "': the sheet shows no score");
    return;
  }
  SetText(content->m_MurderCardsScore.get(), std::to_string(entry->AccusationCardsScore));
  SetText(content->m_AccusationScore.get(), std::to_string(entry->AccusationScore));
  SetText(content->m_FinalScore.get(), std::to_string(entry->FinalScore));

  const EndGame& settings = EndGameSettings();
  // Won is tested first, then whether there was an accusation at all: a player who accused and did
  // not win gets the incorrect colour, one who never accused the third. The term below uses the
  // same order, and the two must stay in step or the text and colour will disagree.
  const Engine::Color stamp = entry->Won              ? settings.CorrectStampColor
                              : entry->MadeAccusation ? settings.IncorrectStampColor
                                                      : settings.NoAccusationStampColor;
  const char* stampTerm = entry->Won              ? kCorrectAccusationTerm
                          : entry->MadeAccusation ? kIncorrectAccusationTerm
                                                  : kNoAccusationTerm;
  if (Engine::UI::Image* image = content->m_Stamp.get()) image->SetColor(stamp);
  SetText(content->m_StampText.get(), "<color=#" + stamp.ToHtmlRGB() + ">" + U::GetLocalization(stampTerm) + "</color>");
  if (Engine::UI::Image* marker = content->m_ScoreMarker.get())
    marker->SetColor(U::GetPlayerMarkerColorForPlayerId(*m_GameContext, playerId));
  // ConstructFadeToFeedback darkens the sheet starting from alpha 0, and an earlier showing may
  // have left the shadow dark. Only alpha is reset; the colour stays.
  if (Engine::UI::Image* shadow = m_Shadow.get()) {
    Engine::Color c = shadow->color();
    c.a = 0.0f;
    shadow->SetColor(c);
  }

  const std::string cardBack = U::GetCardBackId(*m_GameContext, playerId);
  _SetupEnvelopeCards(cardBack);
  _SetupMurderCards(playerId, entry->MadeAccusation, cardBack);
}

// The envelope cards are set dressing: they get random cards of the deck and say nothing about the
// solution.
void PlayerScoreView::_SetupEnvelopeCards(const std::string& cardBack) {
  Data::GameData* gameData = m_GameContext->GetGameData();
  const DataStore::VeskoDataStore* store = m_GameContext->GetDataStore();
  if (!gameData->CardDeck() || !store) return;
  for (const auto& card : m_InstantiatedContent->m_EnvelopeCards) {
    SuggestionCardView* view = card.get();
    if (!view) continue;
    // Each view draws with its own fresh seed and independently of the others, so two envelope
    // cards can end up with the same face.
    Utils::SeededRandom rng(Engine::Random::Range(0, std::numeric_limits<std::int32_t>::max()));
    const Data::GameCardSet drawn = gameData->CardDeck()->CardSet().PickRandom(rng);
    view->Init(*m_GameContext);
    view->Setup(*store, *gameData->CardDeck(), drawn.Lowest(), cardBack);
  }
}

// Returns one entry per card category, in deck order: the index of the card the player had ticked
// in the envelope column, or -1. It stands in for an accusation when the player made none. Without
// a deck the list is empty and the caller fills it up with -1.
std::vector<int> PlayerScoreView::_IdentifiedCardsFromNotes(const std::string& playerId) const {
  std::vector<int> identified;
  const Data::GameData* gameData = m_GameContext->GetGameData();
  const auto& deck = gameData->CardDeck();
  if (!deck) return identified;
  const auto player = gameData->GetPlayerById(playerId);
  const Data::ViriSheetNotes* automatic = player ? player->AssistedViriSheetNotes().get() : nullptr;
  const LocalGameData* local = m_GameContext->GetLocalGameData();
  // The notes on this device belong to one player. They count only when the sheet is about that
  // player; otherwise someone else's ticks would be credited here.
  const Data::ViriSheetNotes* own = local && local->LocalViriSheetNotes() && local->LocalViriSheetNotes()->PlayerId() == playerId
                                        ? local->LocalViriSheetNotes().get()
                                        : nullptr;
  const Data::ViriSheetNotes::HandInfo* autoEnvelope = automatic ? automatic->GetEnvelopeInfo() : nullptr;
  const Data::ViriSheetNotes::HandInfo* ownEnvelope = own ? own->GetEnvelopeInfo() : nullptr;
  for (const auto& category : deck->Categories()) {
    // The score counts a category only when its one tick is the answer:
    // with several ticks no card is identified, so the sheet never shows a
    // tick the score did not count.
    int first = -1;
    int ticks = 0;
    // A card ticked in both sets of notes counts once, as the two are joined by "or". For a
    // category with offset 6 and count 6, the cards are 6 to 11: a tick on 8 alone gives 8, ticks
    // on 8 and 10 give -1.
    for (int card = category.Offset; card < category.Offset + category.Count; ++card)
      if (HasTick(autoEnvelope, card) || HasTick(ownEnvelope, card)) {
        if (first < 0) first = card;
        ++ticks;
      }
    identified.push_back(ticks == 1 ? first : -1);
  }
  return identified;
}

// Compares what the player named, or ticked when there was no accusation, with the solution, and
// marks each solution card. The cards shown are the solution's in either case; the player's choice
// decides only between tick and cross.
void PlayerScoreView::_SetupMurderCards(const std::string& playerId, bool madeAccusation, const std::string& cardBack) {
  const Data::GameData* gameData = m_GameContext->GetGameData();
  std::vector<int> envelope;
  gameData->Solution().UnpackIndicesInto(envelope);
  if (madeAccusation) {
    // m_IdentifiedCards outlives the call, so the previous sheet's cards have to go first.
    m_IdentifiedCards.clear();
    // The filter takes this player's accusations only, unlike the search in _Setup, which accepts
    // anyone's.
    const auto own = gameData->GameHistory().FindAction(
        *Logic::PlayerActionTypeFilter::Of<Action::ActionAccuse>(playerId), ActionHistory::ESearchDirection::Backwards,
        ActionHistory::FilterList{});
    if (const auto* accuse = dynamic_cast<const Action::ActionAccuse*>(own.get()))
      accuse->Accusation().UnpackIndicesInto(m_IdentifiedCards);
  } else {
    m_IdentifiedCards = _IdentifiedCardsFromNotes(playerId);
  }
  // Brings the list to the solution's length so that the loop can index it. The -1 padding equals
  // no card index, so a category without an answer counts as wrong.
  m_IdentifiedCards.resize(envelope.size(), -1);
  m_MurderCardMatches = 0;
  const auto& views = m_InstantiatedContent->m_MurderCardViews;
  for (std::size_t i = 0; i < envelope.size(); ++i) {
    // The comparison goes by position, so both lists must hold their categories in the same order.
    // With a solution of 2, 8, 15 and an accusation of 2, 9, 15 the first and third cards match,
    // and m_MurderCardMatches becomes 2.
    const bool correct = m_IdentifiedCards[i] == envelope[i];
    if (correct) ++m_MurderCardMatches;
    // Matches are counted even when there are fewer views than solution cards, so the label stays
    // right. A card id is a single bit at the card's index: index 8 becomes 256. The shift is done
    // in 64 bits so that an index above 30 does not overflow an int.
    if (i < views.size())
      if (MurderCardView* view = views[i].get())
        view->Setup(*m_GameContext, Data::GameCardId(std::int64_t{1} << envelope[i]), correct, cardBack);
  }
  // The count is passed twice: once to choose the singular or plural form, once as the number in
  // the text.
  SetText(m_InstantiatedContent->m_MurderCardsLabel.get(),
          U::GetCountedLocalizationWithParams(kMurderCardsTerm, m_MurderCardMatches, {std::to_string(m_MurderCardMatches)}));
}

// Puts the wrappers into the pose the fly-in starts from. It has to run on every showing, since
// the previous one left them at their end pose. The background's scale is not set here: sequences
// with a fly-in do that in a step of their own, about the pivot.
void PlayerScoreView::SetInitialElementsPosition(const EndGame& settings) {
  PlayerScoreContentView* content = m_InstantiatedContent.get();
  if (!content) return;
  if (Engine::UI::RectTransform* polaroid = content->m_WrapperPolaroid.get()) {
    polaroid->SetAnchoredPosition(settings.PhotographStartPosition);
    const float s = settings.ElementsBeginScale;
    polaroid->transform()->SetLocalScale({s, s, s});
    polaroid->transform()->SetLocalEulerAngles(settings.ElementsInitialRotation);
  }
  if (Engine::UI::RectTransform* background = content->m_WrapperBackground.get())
    background->transform()->SetLocalEulerAngles(-settings.OverallEndRotation);
  if (Engine::UI::RectTransform* rotation = content->m_RotationWrapper.get())
    rotation->transform()->SetLocalEulerAngles(settings.OverallStartRotation);
}

// Keeps the player from leaving or continuing while the sheet is still on its way; the last steps
// of the show sequences bring back the button that applies.
void PlayerScoreView::_HideButtons() {
  SetActive(m_ExitButton.get(), false);
  SetActive(m_ContinueButton.get(), false);
  SetActive(m_LocalPlayBackButton.get(), false);
}

// Clearing first guarantees one action per click, but it also drops listeners added by anyone
// else. In local play this runs from inside an exit click, because the click changes the step, so
// the event has to bear its listeners being replaced while it fires.
void PlayerScoreView::_SetExitListener(std::function<void()> listener) {
  if (UI::VeskoButton* exit = m_ExitButton.get()) {
    exit->onClick().RemoveAll();
    exit->onClick().Add(this, std::move(listener));
  }
}

// [SECTION] Showing

namespace {

// What the fly-in moves: the paper and polaroid wrappers, scaled about the
// scale point, and the rotation wrapper.
struct FlyIn {
  // Each of the three is null when the content lacks that wrapper, and the step builders then
  // leave its step out.
  Engine::Transform* background = nullptr;
  Engine::Transform* polaroid = nullptr;
  Engine::Transform* rotation = nullptr;
  // The scale point's local position; it keeps its default when there is no scale point.
  Engine::Vector3 pivot{};
  Engine::Vector3 begin{};
};

// Collects the wrappers once, while the sequence is being built. The begin scale is uniform: a
// setting of 3 gives (3, 3, 3).
FlyIn FlyInOf(const PlayerScoreContentView* content, const EndGame& settings) {
  FlyIn parts;
  const float b = settings.ElementsBeginScale;
  parts.begin = Engine::Vector3(b, b, b);
  if (!content) return parts;
  parts.background = TransformOf(content->m_WrapperBackground.get());
  parts.polaroid = TransformOf(content->m_WrapperPolaroid.get());
  parts.rotation = TransformOf(content->m_RotationWrapper.get());
  if (content->m_ScalePoint.get()) parts.pivot = content->m_ScalePoint->transform()->localPosition();
  return parts;
}

// Every envelope card and solution card made visible.
Feedback::FeedbackPtr CardsVisible(const PlayerScoreContentView* content) {
  auto cards = std::make_shared<Feedback::ParallelFeedback>();
  // An empty group rather than null, so callers can add the result to a sequence unchecked.
  if (!content) return cards;
  for (const auto& card : content->m_EnvelopeCards)
    if (card.get()) cards->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(card.get(), true));
  for (const auto& card : content->m_MurderCardViews)
    if (card.get()) cards->Add(card->ConstructSetVisibleFeedback());
  return cards;
}

// At once: both wrappers scaled by the end scale about the negated pivot.
Feedback::FeedbackPtr RelativeEndScale(const FlyIn& parts, const EndGame& settings) {
  // On the main screen in local play this is the sequence's only scaling. Elsewhere Travel follows
  // and drives both wrappers from its own begin scale.
  auto relative = std::make_shared<Feedback::ParallelFeedback>();
  for (Engine::Transform* wrapper : {parts.background, parts.polaroid})
    if (wrapper)
      relative->Add(std::make_shared<Feedback::Common::FeedbackScaleAroundPoint>(wrapper, -parts.pivot, settings.ElementsEndScale));
  return relative;
}

// Linear, together: both wrappers from the begin to the end scale about the
// pivot, the rotation wrapper from the start to the end rotation.
Feedback::FeedbackPtr Travel(const FlyIn& parts, const EndGame& settings, float duration) {
  auto travel = std::make_shared<Feedback::ParallelFeedback>();
  for (Engine::Transform* wrapper : {parts.background, parts.polaroid})
    if (wrapper)
      travel->Add(std::make_shared<Feedback::Common::FeedbackScaleAroundPoint>(wrapper, parts.pivot, parts.begin,
                                                                               settings.ElementsEndScale, duration));
  // The starting rotation is the one SetInitialElementsPosition has set, so the wrapper does not
  // jump when the travel begins.
  if (parts.rotation)
    travel->Add(std::make_shared<Feedback::Common::FeedbackRotate>(parts.rotation, Engine::Quat::Euler(settings.OverallStartRotation),
                                                                   Engine::Quat::Euler(settings.OverallEndRotation), duration,
                                                                   false));
  return travel;
}

}  // namespace

// Builds the main screen's sequence. A correct accusation ends with Continue, anything else with
// Exit. In local play the steps that show the cards and the view, wait for the photograph and fly
// the sheet in are left out, and the phones are sent a message instead.
Feedback::FeedbackPtr PlayerScoreView::ConstructShowFeedback(const std::string& playerId, bool correctAccusation) {
  const EndGame& settings = EndGameSettings();
  _Setup(playerId);
  _HideButtons();
  if (correctAccusation) {
    // The id check keeps a second showing in the same match from adding the listener again, which
    // would confirm twice for one click.
    if (UI::VeskoButton* next = m_ContinueButton.get(); next && m_ContinueListener == 0)
      m_ContinueListener = next->onClick().Add(this, [this] { _OnConfirmReadyButtonPressed(); });
  } else {
    _SetExitListener([this] { QuitGame(); });
  }
  const bool localPlay = m_GameContext && m_GameContext->GetLocalPlayNetworkHandler() != nullptr;
  const FlyIn parts = FlyInOf(m_InstantiatedContent.get(), settings);

  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  if (!localPlay) sequence->Add(CardsVisible(m_InstantiatedContent.get()));
  // Posed by a step, not right here, so that the wrappers move only when the sequence gets to this
  // point.
  sequence->Add(std::make_shared<FeedbackRun>(this, [](PlayerScoreView& view) { view.SetInitialElementsPosition(view.EndGameSettings()); }));
  if (!localPlay) {
    if (parts.background)
      sequence->Add(std::make_shared<Feedback::Common::FeedbackScaleAroundPoint>(parts.background, parts.pivot, parts.begin));
    // Made visible only after the pose and the begin scale are in place; in the other order the
    // sheet could appear for a moment where the last showing left it.
    sequence->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, true));
    sequence->Add(std::make_shared<Feedback::FeedbackWait>(settings.TimeToViewPhotograph));
  }
  sequence->Add(RelativeEndScale(parts, settings));
  if (!localPlay) {
    sequence->Add(Travel(parts, settings, settings.TimeToTravel));
  } else {
    // The phones wait for the main screen's sheet to land.
    sequence->Add(std::make_shared<FeedbackRun>(this, [](PlayerScoreView& view) {
      // Context and link are looked up when the step runs, since the link present while the
      // sequence was built may be gone by then.
      Logic::GameContext* context = view.GameContext();
      Network::LocalPlayNetworkHandler* link = context ? context->GetLocalPlayNetworkHandler() : nullptr;
      if (!link) return;
      Network::RemoteFeedbackEvent finished;
      finished.Situation = Situation::EndCutsceneFinished;
      finished.ActionId = Feedback::LocalPlay::CurrentActionId(*context);
      link->SendRemoteFeedbackMessage(std::move(finished));
    }));
  }
  // The buttons come after the movement, and exactly one of the two is switched on. The lambda
  // carries its own copy of correctAccusation because the step runs long after this method has
  // returned.
  sequence->Add(std::make_shared<FeedbackRun>(this, [correctAccusation](PlayerScoreView& view) {
    SetActive(view.m_ExitButton.get(), !correctAccusation);
    SetActive(view.m_ContinueButton.get(), correctAccusation);
    M::Log(kLogChannel, std::string("The score screen is up with its ") + (correctAccusation ? "Continue" : "Exit") +
                            " button");
  }));
  sequence->Add(std::make_shared<Feedback::Common::FeedbackSetCanvasOverrideSorting>(m_Canvas.get(), !correctAccusation));
  return sequence;
}

// The phone's counterpart to ConstructShowFeedback, without the wait for the photograph and with a
// fixed travel time. The accusation's outcome changes only the canvas sorting here; which action
// the exit button has comes from the local-play step.
Feedback::FeedbackPtr PlayerScoreView::ConstructCompanionAppShowFeedback(const std::string& playerId,
                                                                        bool correctAccusation) {
  const EndGame& settings = EndGameSettings();
  _Setup(playerId);
  // Goes before the buttons are hidden: it gives the exit button its label and action, and the
  // button itself appears only at the end of the sequence.
  DeduceLocalPlayScoreState();
  _HideButtons();
  PlayerScoreContentView* content = m_InstantiatedContent.get();
  if (content) SetActive(content->m_WrapperPolaroid.get(), false);  // the phone has no photograph
  const FlyIn parts = FlyInOf(content, settings);

  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  sequence->Add(CardsVisible(content));
  sequence->Add(std::make_shared<FeedbackRun>(this, [](PlayerScoreView& view) { view.SetInitialElementsPosition(view.EndGameSettings()); }));
  if (parts.background)
    sequence->Add(std::make_shared<Feedback::Common::FeedbackScaleAroundPoint>(parts.background, parts.pivot, parts.begin));
  sequence->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, true));
  sequence->Add(RelativeEndScale(parts, settings));
  sequence->Add(Travel(parts, settings, kCompanionTravelTime));
  // The phone shows Exit for either outcome, since Continue is not used on it.
  sequence->Add(std::make_shared<FeedbackRun>(this, [](PlayerScoreView& view) { SetActive(view.m_ExitButton.get(), true); }));
  sequence->Add(std::make_shared<Feedback::Common::FeedbackSetCanvasOverrideSorting>(m_Canvas.get(), !correctAccusation));
  return sequence;
}

// Runs when the game score screen comes up: the sheet stays visible behind it, darkened by the
// shadow, and Continue goes away so that it can't be pressed a second time. Missing widgets just
// make the group smaller.
Feedback::FeedbackPtr PlayerScoreView::ConstructFadeToFeedback() {
  const EndGame& settings = EndGameSettings();
  auto parallel = std::make_shared<Feedback::ParallelFeedback>();
  if (UI::VeskoButton* next = m_ContinueButton.get())
    parallel->Add(std::make_shared<Feedback::FeedbackScenodeChangeState>(next->sceneObject(), false));
  if (Engine::UI::Image* shadow = m_Shadow.get())
    parallel->Add(std::make_shared<Feedback::Common::FeedbackFadeAlpha>(shadow, 0.0f, settings.FinalPlayerScoreShadowAlpha,
                                                                        settings.TimeToFadePlayerScoreView));
  return parallel;
}

Feedback::FeedbackPtr PlayerScoreView::ConstructHideFeedback() {
  auto sequence = std::make_shared<Feedback::SequentialFeedback>();
  // The view disappears first; the wait then holds back whatever is queued behind this sequence.
  sequence->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, false));
  sequence->Add(std::make_shared<Feedback::FeedbackWait>(kHideWait));
  return sequence;
}

// Returns a step so that the change takes its turn in the presentation. The flag is ignored
// because DeduceLocalPlayScoreState asks the game context who is primary at the moment it runs.
Feedback::FeedbackPtr PlayerScoreView::OnPrimaryPlayerChanged(bool /*isPrimary*/) {
  return std::make_shared<FeedbackRun>(this, [](PlayerScoreView& view) { view.DeduceLocalPlayScoreState(); });
}

// [SECTION] Local play on a phone

void PlayerScoreView::DeduceLocalPlayScoreState() {
  // Sets the phone's step from its current role. Anything but a companion phone is left alone; a
  // phone that is not primary, or has no link, becomes Passive and can only quit; the primary one
  // starts at GameScore, whatever step it had before.
  if (!m_GameContext || !U::IsCompanionApp(*m_GameContext)) return;
  Network::LocalPlayNetworkHandler* link = m_GameContext->GetLocalPlayNetworkHandler();
  if (!link || !U::IsLocalPlayerPrimaryPlayer(*m_GameContext)) {
    ChangeLocalPlayScoreStep(ELocalPlayScoreStep::Passive);
    return;
  }
  // This method runs on each showing and each change of primary player, so the id check is what
  // keeps one message from being handled twice. The listener stays until _StopListening.
  if (m_NetworkListener == 0)
    m_NetworkListener = link->OnMessageReceived.Add(
        this, [this](const Network::RemoteFeedbackEventPtr& event) { OnNetworkMessageReceived(event); });
  ChangeLocalPlayScoreStep(ELocalPlayScoreStep::GameScore);
  if (UI::VeskoButton* back = m_LocalPlayBackButton.get(); back && m_BackListener == 0)
    m_BackListener = back->onClick().Add(this, [this] { LocalPlayGoToGameScore(); });
}

// Sets the step together with the exit button's action and label, and sends nothing. That is why
// both a click and a message from the main screen can use it without the two devices answering
// each other endlessly. A primary phone goes from GameScore to CompareViriSheet to CaseFile with
// successive exit clicks, and the next click quits; Back leads from the comparison to GameScore.
void PlayerScoreView::ChangeLocalPlayScoreStep(ELocalPlayScoreStep step) {
  M::LogF(kLogChannel, "Changing step to {0}", StepName(step));
  m_LocalPlayStep = step;
  // The quit label is the default; only the two steps where exit leads on to another screen
  // replace it.
  const char* label = kQuitTerm;
  switch (step) {
    case ELocalPlayScoreStep::GameScore:
      SetActive(m_LocalPlayBackButton.get(), false);
      _SetExitListener([this] { LocalPlayGoToCompareViriSheets(); });
      label = kConfirmTerm;
      break;
    case ELocalPlayScoreStep::CompareViriSheet:
      SetActive(m_LocalPlayBackButton.get(), true);
      _SetExitListener([this] { LocalPlayGoToCaseFilesMenu(); });
      label = kConfirmTerm;
      break;
    case ELocalPlayScoreStep::CaseFile:
    case ELocalPlayScoreStep::Passive:
      SetActive(m_LocalPlayBackButton.get(), false);
      _SetExitListener([this] { QuitGame(); });
      break;
  }
  if (UI::VeskoButton* exit = m_ExitButton.get()) {
    // A label that translates its own term keeps the new one, so a
    // language change or the button's next showing keeps the step's label.
    if (Engine::UI::TextLabel* text = exit->Label())
      if (auto* localize = text->GetComponent<Engine::Localization::Localize>()) localize->SetTerm(label);
    // Written directly as well, for a label that has no Localize component.
    exit->SetText(U::GetLocalization(label));
  }
}

// The number is cast straight back to the enum, so callers must pass a value of Situation. The
// current action's id goes along with the message.
void PlayerScoreView::_SendToMainScreen(int situation) {
  Network::LocalPlayNetworkHandler* link = m_GameContext ? m_GameContext->GetLocalPlayNetworkHandler() : nullptr;
  if (!link) {
    M::LogError(kLogChannel, "No local-play link: the main screen is not told");
    return;
  }
  Network::RemoteFeedbackEvent toSend;
  toSend.Situation = static_cast<Situation>(situation);
  toSend.ActionId = Feedback::LocalPlay::CurrentActionId(*m_GameContext);
  link->SendRemoteFeedbackMessageToPlatform(std::move(toSend));
}

// The phone changes its own step right away and does not wait for the main screen to answer. The
// two methods below work the same way.
void PlayerScoreView::LocalPlayGoToCompareViriSheets() {
  _SendToMainScreen(static_cast<int>(Situation::ShowCompareViriSheet));
  ChangeLocalPlayScoreStep(ELocalPlayScoreStep::CompareViriSheet);
}

void PlayerScoreView::LocalPlayGoToCaseFilesMenu() {
  _SendToMainScreen(static_cast<int>(Situation::ShowCaseFile));
  ChangeLocalPlayScoreStep(ELocalPlayScoreStep::CaseFile);
}

void PlayerScoreView::LocalPlayGoToGameScore() {
  _SendToMainScreen(static_cast<int>(Situation::ShowGameScore));
  ChangeLocalPlayScoreStep(ELocalPlayScoreStep::GameScore);
}

// Follows the main screen when the step is changed there, so that this phone's exit button fits
// the screen shown.
void PlayerScoreView::OnNetworkMessageReceived(const std::shared_ptr<const Network::RemoteFeedbackEvent>& remoteEvent) {
  if (!remoteEvent) return;
  std::optional<ELocalPlayScoreStep> next;
  switch (remoteEvent->Situation) {
    case Situation::ShowCompareViriSheet:
      next = ELocalPlayScoreStep::CompareViriSheet;
      break;
    case Situation::ShowGameScore:
      next = ELocalPlayScoreStep::GameScore;
      break;
    case Situation::ShowCaseFile:
      next = ELocalPlayScoreStep::CaseFile;
      break;
    default:
      // Other situations are not meant for this view; returning here leaves the event in place for
      // whoever handles it.
      return;
  }
  // next always holds a value here, because the cases that reach this line assign it and the
  // default has returned.
  ChangeLocalPlayScoreStep(*next);
  // Only an event that was acted on is taken off the link.
  if (Network::LocalPlayNetworkHandler* link = m_GameContext ? m_GameContext->GetLocalPlayNetworkHandler() : nullptr)
    link->RemoveEvent(remoteEvent);
}

}  // namespace Vesko::View
