/*
 * Shows a banner with the pictures of two players and a face-down card between the show and hide
 * events. Both handlers build a sequence and return it to the dispatcher; the pictures, the card
 * and the starting alpha are set while the sequence is built, so only visibility, the banner's
 * movement and the fades happen as steps. The game context is the source for the player, suspect
 * and card-back lookups. The parts are optional, and a missing one just adds no step.
 */
#include "views/match/keyquestion/FollowUpCoinsTransferBannerView.h"

#include "app/ResourceManager.h"
#include "engine/assets/Sprite.h"
#include "engine/math/Quat.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"
#include "game/content/Suspect.h"
#include "game/content/VeskoDataStore.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/UPlayers.h"
#include "presentation/steps/common/FeedbackFadeAlpha.h"
#include "presentation/steps/common/FeedbackViewSteps.h"
#include "views/match/SuggestionCardView.h"
#include "views/match/infobanner/IInformationBannerView.h"

namespace Vesko::View {

FollowUpCoinsTransferBannerView::FollowUpCoinsTransferBannerView(const FollowUpCoinsTransferBannerView& other)
    : Engine::Cloneable<FollowUpCoinsTransferBannerView, BaseView>(other),
      m_BannerView(other.m_BannerView),
      m_ElementsCanvasGroup(other.m_ElementsCanvasGroup),
      m_ActivePlayer(other.m_ActivePlayer),
      m_PassivePlayer(other.m_PassivePlayer),
      m_CardView(other.m_CardView) {}

void FollowUpCoinsTransferBannerView::SetParts(IInformationBannerView* banner, Engine::UI::CanvasGroup* elements,
                                               Engine::UI::Image* activePlayer, Engine::UI::Image* passivePlayer,
                                               SuggestionCardView* cardView) {
  m_BannerView = banner;
  m_ElementsCanvasGroup = elements;
  m_ActivePlayer = activePlayer;
  m_PassivePlayer = passivePlayer;
  m_CardView = cardView;
}

void FollowUpCoinsTransferBannerView::Init(Logic::GameContext& gameContext) {
  // Drops the subscriptions of an earlier Init first, so that initialising twice does not leave
  // each handler subscribed twice.
  Cleanup();
  BaseView::Init(gameContext);
  if (Events::EventDispatcherRegistry* registry = gameContext.GetEventDispatcher()) {
    auto& views = registry->ViewFeedbackDispatchers;
    views.ShowTransferCoinsDispatcherBanner.Subscribe<&FollowUpCoinsTransferBannerView::CreateShowFeedback>(this);
    views.HideTransferCoinsDispatcherBanner.Subscribe<&FollowUpCoinsTransferBannerView::CreateHideFeedback>(this);
    // Set only once the handlers are subscribed, so a non-null value means there is something for
    // Cleanup to remove.
    m_Subscribed = &gameContext;
  }
}

void FollowUpCoinsTransferBannerView::Cleanup() {
  if (m_Subscribed)
    if (Events::EventDispatcherRegistry* registry = m_Subscribed->GetEventDispatcher()) {
      auto& views = registry->ViewFeedbackDispatchers;
      views.ShowTransferCoinsDispatcherBanner.Unsubscribe<&FollowUpCoinsTransferBannerView::CreateShowFeedback>(this);
      views.HideTransferCoinsDispatcherBanner.Unsubscribe<&FollowUpCoinsTransferBannerView::CreateHideFeedback>(this);
    }
  m_Subscribed = nullptr;
  // Init calls this before the base has received its context the first time, so the base clean-up
  // runs only when there is one.
  if (GameContext()) BaseView::Cleanup();
}

// Returns null without a game context, as neither the players nor the card could be looked up. The
// first name fills the active picture; the second fills the passive picture and also chooses the
// card back.
Feedback::FeedbackPtr FollowUpCoinsTransferBannerView::CreateShowFeedback(const std::string& activePlayer,
                                                                          const std::string& targetPlayer) {
  const Logic::GameContext* context = GameContext();
  if (!context) return nullptr;
  AssignPlayerPoseSpriteToImage(activePlayer, m_ActivePlayer.get());
  AssignPlayerPoseSpriteToImage(targetPlayer, m_PassivePlayer.get());
  SuggestionCardView* card = m_CardView.get();
  if (card && context->GetDataStore()) {
    // No face: only the receiving seat's card back shows.
    card->Setup(*context->GetDataStore(), std::string(), U::GetCardBackId(*context, targetPlayer));
    // Half a turn about the vertical axis puts the card's back to the front. The facing is
    // refreshed after the turn because it has to follow the new rotation.
    if (Engine::SceneObject* object = card->sceneObject())
      object->transform()->SetLocalRotation(Engine::Quat::Euler(0.0f, 180.0f, 0.0f));
    card->UpdateFacing();
  }
  // The elements start transparent, before the view is switched on, so they do not flash at full
  // alpha ahead of the fade.
  if (Engine::UI::CanvasGroup* elements = m_ElementsCanvasGroup.get()) elements->SetAlpha(0.0f);

  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  // The card is a view with its own visibility, so it gets its own step, placed ahead of the group
  // that shows the banner.
  if (card) steps->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(card, true));
  auto in = std::make_shared<Feedback::ParallelFeedback>();
  in->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, true));
  // The banner may return no step, and a null one is not added to the group.
  if (IInformationBannerView* banner = m_BannerView.get())
    if (auto step = banner->CreateShowFeedback(kShowSeconds, Feedback::EEasing::None)) in->Add(step);
  if (Engine::UI::CanvasGroup* elements = m_ElementsCanvasGroup.get())
    in->Add(std::make_shared<Feedback::Common::FeedbackFadeAlpha>(elements, 0.0f, 1.0f, kShowSeconds));
  steps->Add(in);
  return steps;
}

Feedback::FeedbackPtr FollowUpCoinsTransferBannerView::CreateHideFeedback() {
  // Put at full alpha at the call, which matches the value the fade below starts from.
  if (Engine::UI::CanvasGroup* elements = m_ElementsCanvasGroup.get()) elements->SetAlpha(1.0f);
  auto steps = std::make_shared<Feedback::SequentialFeedback>();
  auto out = std::make_shared<Feedback::ParallelFeedback>();
  if (IInformationBannerView* banner = m_BannerView.get())
    if (auto step = banner->CreateHideFeedback(kShowSeconds, Feedback::EEasing::None)) out->Add(step);
  if (Engine::UI::CanvasGroup* elements = m_ElementsCanvasGroup.get())
    out->Add(std::make_shared<Feedback::Common::FeedbackFadeAlpha>(elements, 1.0f, 0.0f, kHideFadeSeconds));
  steps->Add(out);
  // Follows the parallel group, so the view stays on until the longer of the banner's closing and
  // the fade is over.
  steps->Add(std::make_shared<Feedback::Common::FeedbackViewSetVisible>(this, false));
  return steps;
}

// Goes from the player id to the player, from there to the suspect, and from the suspect to its
// default pose sprite in the bundle that suspect names.
void FollowUpCoinsTransferBannerView::AssignPlayerPoseSpriteToImage(const std::string& playerId,
                                                                    Engine::UI::Image* targetSprite) const {
  const Logic::GameContext* context = GameContext();
  if (!targetSprite || !context) return;
  const Data::GameData* gameData = context->GetGameData();
  const auto player = gameData ? gameData->GetPlayerById(playerId) : nullptr;
  const DataStore::VeskoDataStore* store = context->GetDataStore();
  // The player may have no suspect id, so it is tested before it is read. If the store, the
  // player, the id or the suspect is missing, the result is null and the image's sprite is
  // cleared, which keeps the picture of an earlier showing from staying under the wrong player.
  const auto suspect = store && player && player->SuspectId() ? store->GetSuspectById(*player->SuspectId()) : nullptr;
  targetSprite->SetSprite(suspect ? ResourceManager::TryLoadGameAssetResource<Engine::Sprite>(
                                        *suspect, suspect->PosesAssetBundle, kPoseContextTag, {"Pose", "Default"})
                                  : nullptr);
  // Comes after the sprite is assigned, since the native size is taken from the current sprite.
  targetSprite->SetNativeSize();
}

}  // namespace Vesko::View
