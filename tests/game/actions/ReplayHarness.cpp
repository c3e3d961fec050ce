/*
 * Builds a match, plays each root action on an origin device and delivers the resulting message to
 * a mirror device, then compares the two matches. The constructor installs the storage and save
 * systems before it makes either device, and it fills the mirror from the origin's written state.
 * Run goes through register, capture, deliver, receive and compare in that order, and reports a
 * mismatch as a test failure as well as through its result. The comparison first takes the JSON
 * and then the text from DerivedState, which adds facts line by line. The storage is global, so
 * keep one harness alive at a time: destroying one uninstalls it for all.
 */
#include "ReplayHarness.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/storage/PersistentStorage.h"
#include "core/storage/ReadOnlyPersistentStorage.h"
#include "core/storage/SaveData.h"
#include "core/storage/savegame/FileSaveGameSystem.h"
#include "core/storage/serializers/JsonSerializer.h"
#include "game/state/LoadGameData.h"
#include "support/TestSupport.h"
#include "engine/codec/Bytes.h"
#include "game/actions/ActionTypes.h"
#include "game/actions/ReceiveValidator.h"
#include "game/ai/AIViriSheet.h"
#include "game/content/VeskoDataStore.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "game/state/PlayerData.h"
#include "game/state/StateJson.h"
#include "game/state/ViriSheetNotes.h"

namespace ReplayTesting {

using namespace Vesko;
using Data::GameData;

// NewMatch and each Device call this again, so one harness runs these steps several times and they
// must stay repeatable.
std::shared_ptr<const DataStore::VeskoDataStore> Content() {
  auto store = UPlayersTesting::BuiltContent();
  Action::RegisterActionTypes();
  UPlayersTesting::UseBuiltContentStrategies(false);
  return store;
}

std::shared_ptr<GameData> NewMatch(int seats, Data::EGameMode mode, Data::EGameType type) {
  const auto store = Content();
  auto match = std::make_shared<GameData>();
  match->ACTION_SetGameType(type);
  match->ACTION_SetGameMode(mode);
  match->ACTION_SetThemeId(std::string(kTheme));
  match->ACTION_SetBoardId(std::string(kTheme));
  const auto suspects = store->GetSuspectIdsForTheme(kTheme);
  std::vector<GameData::PlayerPtr> players;
  for (int i = 0; i < seats; ++i) {
    // Seat 0 is the host's human; every later seat comes from the generator, which is handed the
    // match with its type, mode, theme and board already set.
    auto seat = i == 0 ? std::make_shared<Data::PlayerData>(kHostId, Data::EPlayerType::Human, kHostId, kHostId,
                                                            std::string("LinuxPlayer"), std::nullopt)
                       : Data::PlayerData::GenerateAIPlayer(*match, *store, i);
    // Seats take suspects by index, so seat 2 gets the third id in the theme's list. The index is
    // not checked: seats must not exceed the number of suspects.
    seat->ACTION_SetSuspectId(suspects[static_cast<std::size_t>(i)], std::nullopt);
    players.push_back(seat);
  }
  match->ACTION_SetPlayers(players);
  match->ACTION_SetCurrentPhase(Data::EPhase::Board);
  // Setting the phase counts as a change; reading the flag here clears it, so the match is handed
  // over without a phase change still pending.
  match->CheckAndClearPhaseChanged();
  return match;
}

// The context is given local and the addresses of clock, multiplayer and registry, so the header
// must keep declaring these four before context, as members are built in declaration order. A
// Device must also stay where it was built, which is why the harness holds each one by unique_ptr.
Device::Device(std::shared_ptr<GameData> data, std::optional<std::string> localPlayer)
    : local(std::make_shared<LocalGameData>(std::move(localPlayer), nullptr)),
      context(data, local, nullptr, nullptr, nullptr, &clock, &multiplayer, Content(), &registry, nullptr, nullptr) {}

ReplayHarness::ReplayHarness(std::shared_ptr<GameData> initial) {
  // The start reads the device's settings; both devices read the same.
  Qzt::Storage::PersistentStorage::Init(std::make_shared<Qzt::Storage::ReadOnlyPersistentStorage<Qzt::Storage::SaveData>>(
      std::make_shared<Qzt::Storage::SaveData>()));
  // Every registration updates (here: deletes) the autosave.
  using Saves = Qzt::Storage::SaveGameSystem::SaveGameSystem<Data::LoadGameData>;
  Saves::Init(std::make_shared<Qzt::Storage::SaveGameSystem::FileSaveGameSystem<Data::LoadGameData>>(
      std::make_shared<Qzt::Storage::Serializers::JsonSerializer<Data::LoadGameData>>(Data::StateJsonOptions()),
      Testing::NewTempSubdir("replay-saves"), ".vz2"));
  // The mirror's match is rebuilt from text, so the two devices share no state objects and a
  // change on one cannot show up on the other by itself. A constructor cannot use ASSERT, so a
  // failed read is only recorded and construction goes on.
  auto copy = std::make_shared<GameData>();
  EXPECT_TRUE(Data::TryReadState(Data::WriteState(*initial), *copy));
  m_Origin = std::make_unique<Device>(initial, std::string(kHostId));
  m_Mirror = std::make_unique<Device>(copy, std::nullopt);
  m_MirrorRoom = std::make_shared<UPlayersTesting::FakeMultiplayerController>();
  // The host is the room's master under the same actor number that Run stamps on each message; the
  // mirror is the room's local player under its own number.
  m_MirrorRoom->Add(kHostId, kOriginActor)->IsMasterClient = true;
  m_MirrorRoom->localPlayer = m_MirrorRoom->Add("mirror", kMirrorActor);
  m_Mirror->multiplayer.SetController(m_MirrorRoom);
  // Every received root action passes the game's receive checks, as the
  // application's facade has them check on a real device.
  m_Mirror->multiplayer.SetMessageValidator(std::make_shared<Action::ReceiveValidator>());
}

// Only the persistent storage is uninstalled; the save system stays in place until the next Init.
ReplayHarness::~ReplayHarness() { Qzt::Storage::PersistentStorage::Init(nullptr); }

bool ReplayHarness::Run(Action::BaseAction::Ptr root) {
  auto& sink = m_Origin->multiplayer.MockController();
  // Clearing first makes the message count below cover this root alone.
  sink.ClearSentMessages();
  const int before = m_Mirror->Data().GameHistory().Count();
  m_Origin->phase->RegisterAction(m_Origin->context, root, true);
  m_Origin->clock.Update();
  Qzt::Network::NetworkMessage message;
  if (Origin().IsSimulation()) {
    // A simulation sends nothing (it is replayed from its saved history);
    // the mirror gets the root as a sending device would have written it.
    if (!sink.SentMessages().empty()) {
      ADD_FAILURE() << "a simulation sent " << sink.SentMessages().size() << " messages for " << root->ToString();
      return false;
    }
    message = Qzt::Network::NetworkMessage(static_cast<std::uint8_t>(Host::EMatchMessage::Action),
                                           Engine::ToBytes(Data::WriteState(root)));
  } else if (sink.SentMessages().size() != 1) {
    // Exactly one message is right: the root travels and its consequences do not. Two would mean
    // that a consequence was sent as well, none that the root never left.
    ADD_FAILURE() << "the origin sent " << sink.SentMessages().size() << " messages for " << root->ToString();
    return false;
  } else {
    message = sink.SentMessages().front();
  }
  // Stamped as the room's controller stamps what it relays.
  message.SenderActorNumber = kOriginActor;
  message.SenderUserId = kHostId;
  // Recorded before delivery, so SentRoots also holds a root that the mirror then refuses.
  m_SentRoots.push_back(Engine::ToString(message.Message));
  // Delivery only hands the message over; the phase's receive step on the next line is what runs
  // the action.
  m_Mirror->multiplayer.OnMessageReceived(message);
  m_Mirror->phase->_ReceiveIncomingActions(m_Mirror->context);
  ++m_ActionsRun;
  // With 4 entries before, the mirror must now have 5. Another count fails here only while both
  // devices are in the same phase; if the phases differ, it is left to the comparison below, which
  // reports the phase.
  if (m_Mirror->Data().GameHistory().Count() != before + 1 &&
      m_Mirror->Data().CurrentPhase() == m_Origin->Data().CurrentPhase()) {
    ADD_FAILURE() << "the mirror did not run " << root->ToString();
    return false;
  }
  // The whole state is written and compared after every action; the
  // sanitised build, whose run is there for memory faults, compares after
  // every eighth and at the match's end.
  const int compareEvery = Testing::UnderAddressSanitizer() ? 8 : 1;
  // With 8, actions 1 to 7 return here and action 8 is compared; with 1 the remainder is always 0,
  // so each action is compared. An ended match is never skipped.
  if (m_ActionsRun % compareEvery != 0 && !Origin().Ended()) return true;
  // Written once and used by both checks, as writing the whole state is the costly part.
  const std::string originJson = ComparableJson(Origin());
  if (const std::string difference = _Compare(originJson); !difference.empty()) {
    ADD_FAILURE() << "after " << root->ToString() << ": " << difference;
    return false;
  }
  if (const std::string problem = CheckRoundTrip(originJson); !problem.empty()) {
    ADD_FAILURE() << "after " << root->ToString() << ": " << problem;
    return false;
  }
  return true;
}

std::string ReplayHarness::Compare() const { return _Compare(ComparableJson(Origin())); }

std::string ReplayHarness::_Compare(const std::string& originJson) const {
  const std::string mirrorJson = ComparableJson(Mirror());
  if (originJson != mirrorJson) return "the JSON differs:\n" + originJson + "\n" + mirrorJson;
  std::istringstream origin(DerivedState(Origin()));
  std::istringstream mirror(DerivedState(Mirror()));
  std::string a;
  std::string b;
  while (true) {
    const bool more = static_cast<bool>(std::getline(origin, a));
    const bool moreMirror = static_cast<bool>(std::getline(mirror, b));
    if (!more && !moreMirror) return {};
    // The test on the two flags catches a leftover line on one side even when that line is empty
    // and so equals the cleared string of the side that ended.
    if (a != b || more != moreMirror) return "origin '" + a + "' but mirror '" + b + "'";
  }
}

std::string ReplayHarness::CheckRoundTrip(const std::string& first) const {
  GameData readBack;
  std::string error;
  if (!Data::TryReadState(first, readBack, &error)) return "the origin's state does not read back: " + error;
  const std::string second = Data::WriteState(readBack);
  if (first != second) return "written, read and written again the state differs:\n" + first + "\n" + second;
  return {};
}

std::string ComparableJson(const GameData& gameData) {
  // Nothing kept per device is serialised; the whole text must agree.
  return Data::WriteState(gameData);
}

namespace {

// A sheet's knowledge without the decision memory of the device that drives
// the seat: the hypothesis of its last turn-end choice and the cards it chose
// to reveal for viri cards are written by its pickers, not by actions.
std::string SharedKnowledge(const AI::AIViriSheet& sheet) {
  AI::AIViriSheet shared = sheet;
  shared.SetAccusationHypothesis({});
  shared.m_ViriCardsRevealsSet = {};
  return Data::WriteState(shared);
}

}  // namespace

// Both devices must print the same facts in the same order, since _Compare pairs the lines by
// position. A field added here is compared from then on, and the player id at the start of a line
// tells which seat differs.
std::string DerivedState(const GameData& g) {
  std::ostringstream out;
  out << "phase " << static_cast<int>(g.CurrentPhase()) << " ended " << g.Ended() << " winner "
      << g.WinnerPlayerId().value_or("-") << " turn " << g.CurrentPlayOrderIndex() << '\n';
  out << "solution " << g.Solution().Value() << " undealt " << g.NonDistributedCards().Value() << " deck "
      << (g.CardDeck() ? g.CardDeck()->CardSet().Value() : -1) << '\n';
  for (const auto& seat : g.Players()) {
    if (!seat) {
      // An empty seat still prints a line, so a seat missing on one device shows up as a
      // difference.
      out << "empty seat\n";
      continue;
    }
    const auto& p = *seat;
    out << p.PlayerId() << " at " << p.BoardPosition().ToString() << " from " << p.PreviousBoardPosition().ToString()
        << " locator " << p.RoomLocator().ToString() << " moves " << p.AllowedSpacesToMove() << '\n';
    out << p.PlayerId() << " hand " << p.CardHand().Value() << " coins " << p.NumCoins() << " out " << p.Out()
        << " state " << p.LogicStateIndex() << " next "
        << static_cast<int>(p.NextState()) << " turns " << p.Turn() << '/' << p.KeyQuestionTurn() << '/'
        << p.TurnsNoKeyQuestion() << " strategy " << static_cast<int>(p.AIStrat()) << '\n';
    out << p.PlayerId() << " reachable";
    // Squares are printed in the container's own order, so the same squares held in another order
    // count as a difference.
    for (const auto& square : p.GetReachableSpaces().Keys()) out << ' ' << square.ToString();
    out << '\n';
    out << p.PlayerId() << " notes " << (p.AssistedViriSheetNotes() ? Data::WriteState(*p.AssistedViriSheetNotes()) : "-")
        << '\n';
    out << p.PlayerId() << " knowledge " << (p.AIViriSheet() ? SharedKnowledge(*p.AIViriSheet()) : "-") << '\n';
  }
  return out.str();
}

}  // namespace ReplayTesting
