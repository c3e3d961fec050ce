#pragma once
// A platform server that lives in memory, for tests and offline tools: it
// keeps every player's cloud saves and answers the reads and writes of the
// fake cloud-save providers of any number of devices. Each kind of call can
// be put off line, or left hanging (never answered, as a provider that
// ignores its time-out would), and replies arrive on the main thread after a
// chosen realtime delay, so tests control what is in flight.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "orbix/CloudSave.h"

namespace Qzt::Hub {

class FakeOrbixCloudServer {
public:
  using CloudSave = Orbix::Cloud::Shared::Domain::Values::CloudSave;
  using CloudSavePtr = std::shared_ptr<const CloudSave>;
  using TolleranHubGame = Orbix::Cloud::Shared::Domain::Values::TolleranHubGame;

  enum class EMode {
    Online,       // answers
    Unreachable,  // the request fails (the transport's network error)
    Hang,         // never answers
  };

  EMode ReadMode = EMode::Online;
  EMode WriteMode = EMode::Online;
  // Seconds of realtime before a reply arrives; 0: during the next Pump.
  double ReplyDelaySeconds = 0.0;

  CloudSavePtr GetSave(const std::string& tolleranId, TolleranHubGame game) const;
  // Puts a save on the server as another device would have (tests); gives it
  // a document id when it has none.
  CloudSavePtr PutSave(CloudSave save);
  // Every save stored by a write, oldest first.
  const std::vector<CloudSavePtr>& StoredSaves() const { return m_StoredSaves; }
  int ReadCount() const { return m_ReadCount; }
  int WriteCount() const { return m_WriteCount; }

  // Used by the fake providers.
  void CountRead() { ++m_ReadCount; }
  void CountWrite() { ++m_WriteCount; }
  CloudSavePtr Store(CloudSave save);

private:
  std::map<std::pair<std::string, TolleranHubGame>, CloudSavePtr> m_Saves;
  std::vector<CloudSavePtr> m_StoredSaves;
  int m_ReadCount = 0;
  int m_WriteCount = 0;
  int m_NextDocumentId = 1;
};

}  // namespace Qzt::Hub
