#pragma once
// A match dealt purely through actions on an "origin" device: a
// single-player lobby of n seats of one theme, closed, then started. The
// engine's shared generator is seeded first, so the origin's own decisions
// (computer colours, order of play, start squares, the dealer seed) follow
// from the seed too. DealText is the deal as a peer must rebuild it.

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ActionTestSupport.h"
#include "engine/core/Random.h"
#include "game/actions/ActionCloseLobby.h"
#include "game/actions/ActionCreateLobby.h"
#include "game/actions/ActionStartGame.h"
#include "game/ai/AIViriSheet.h"
#include "game/state/GameCardDeck.h"
#include "game/state/ViriSheetNotes.h"

namespace ActionTesting {

struct Deal {
  std::shared_ptr<GameData> game = std::make_shared<GameData>();
  // The root actions in order: create, close, start.
  std::vector<BaseAction::Ptr> roots;
};

inline Deal DealOnOrigin(const VeskoDataStore& store, const std::string& theme, int seats, std::int32_t seed,
                         Vesko::Data::EGameMode mode = Vesko::Data::EGameMode::Classic) {
  Engine::Random::InitState(seed);
  Deal deal;
  Vesko::Action::CreateLobbyPreferences prefs;
  prefs.FillPlayerSlots = seats;
  deal.roots.push_back(std::make_shared<Vesko::Action::ActionCreateLobby>(
      "me", Vesko::Data::EGameType::SinglePlayer, mode, theme, seats, "Easy", "Assisted", prefs));
  deal.roots.push_back(std::make_shared<Vesko::Action::ActionCloseLobby>());
  deal.roots.push_back(std::make_shared<Vesko::Action::ActionStartGame>());
  for (const auto& root : deal.roots) RunAction(*deal.game, store, root, true);
  return deal;
}

// The same roots on another device, from their JSON only.
inline std::shared_ptr<GameData> Replay(const VeskoDataStore& store, const std::vector<std::string>& rootsJson) {
  auto game = std::make_shared<GameData>();
  for (const std::string& text : rootsJson) {
    BaseAction::Ptr action;
    if (!Vesko::Data::TryReadState(text, action)) return nullptr;
    RunAction(*game, store, action, false);
  }
  return game;
}

// A short stable digest of a long text (the knowledge sheets are large).
inline std::string Digest(const std::string& text) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return std::to_string(h);
}

// fullSheets: the knowledge sheets' whole JSON (slow), else what each hand
// of each sheet is known to have and to lack.
inline std::string DealText(const GameData& game, bool fullSheets = false) {
  std::ostringstream out;
  if (const auto& deck = game.CardDeck()) {
    for (const std::string& card : deck->GetDataStoreCards()) out << card << ",";
  }
  out << "|envelope " << game.Solution().ToString() << "|order";
  if (game.PlayOrder())
    for (int seat : *game.PlayOrder()) out << " " << seat;
  for (const auto& seat : game.Players()) {
    out << "|" << seat->PlayerId() << " " << seat->SuspectId().value_or("-") << " hand " << seat->CardHand().ToString()
        << " strategy " << static_cast<int>(seat->AIStrat()) << " at " << seat->BoardPosition().ToString() << " room "
        << seat->RoomLocator().ToString();
    if (seat->AssistedViriSheetNotes()) out << " notes " << Digest(Vesko::Data::WriteState(*seat->AssistedViriSheetNotes()));
    if (const auto& sheet = seat->AIViriSheet()) {
      if (fullSheets) {
        out << " sheet " << Digest(Vesko::Data::WriteState(*sheet));
      } else {
        out << " sheet";
        for (const auto& hand : sheet->Players()) out << " " << hand.GetHas().ToString() << "/" << hand.GetLacks().ToString();
        out << " envelope " << sheet->Envelope().GetHas().ToString() << "/" << sheet->Envelope().GetLacks().ToString();
      }
    }
  }
  return out.str();
}

}  // namespace ActionTesting
