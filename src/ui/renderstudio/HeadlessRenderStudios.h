#pragma once
// The render studios of headless runs and tests: they draw nothing and
// record what they are asked (rendering state, stack exclusion, the
// viewport point, the model shown). The token studio answers each
// photograph request with a 1 x 1 texture in the next frame. Hiding a
// studio is only recorded: its object stays active, so that requests made
// meanwhile are still answered.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/MathTypes.h"
#include "ui/renderstudio/RenderStudioSuspectView.h"
#include "ui/renderstudio/RenderStudioTokenView.h"

namespace Vesko::UI {

// What both studios record.
struct HeadlessStudioRecord {
  bool rendering = true;
  bool excludedFromStack = false;
  // The last viewport point asked for, and how many were.
  Engine::Vector3 viewportPoint{0.0f};
  int positionUpdates = 0;

  void MoveTo(float x, float y, float z) {
    viewportPoint = Engine::Vector3(x, y, z);
    ++positionUpdates;
  }
};

class HeadlessRenderStudioSuspectView
    : public Engine::Cloneable<HeadlessRenderStudioSuspectView, RenderStudioSuspectView> {
public:
  void ChangeRenderingState(bool rendering) override { m_Record.rendering = rendering; }
  void SetExcludedFromStack(bool excluded) override { m_Record.excludedFromStack = excluded; }
  void Init() override { ++m_InitCount; }
  void LoadModel(const DataStore::VeskoDataStore& dataStore, const std::string& suspectId) override;
  void ShowEmpty() override { m_SuspectId.reset(); }
  void SetStudioRenderOrder(ERenderOrder renderOrder) override { m_RenderOrder = renderOrder; }
  void UpdatePosition(float x, float y, float z) override { m_Record.MoveTo(x, y, z); }

  const HeadlessStudioRecord& record() const { return m_Record; }
  int initCount() const { return m_InitCount; }
  // The suspect shown; none in the empty state.
  const std::optional<std::string>& suspectId() const { return m_SuspectId; }
  ERenderOrder renderOrder() const { return m_RenderOrder; }

  std::string_view className() const override { return "HeadlessRenderStudioSuspectView"; }

private:
  HeadlessStudioRecord m_Record;
  int m_InitCount = 0;
  std::optional<std::string> m_SuspectId;
  ERenderOrder m_RenderOrder = ERenderOrder::RenderLast;
};

class HeadlessRenderStudioTokenView : public Engine::Cloneable<HeadlessRenderStudioTokenView, RenderStudioTokenView> {
public:
  void ChangeRenderingState(bool rendering) override { m_Record.rendering = rendering; }
  void SetExcludedFromStack(bool excluded) override { m_Record.excludedFromStack = excluded; }
  void LoadModel(const DataStore::VeskoDataStore& dataStore, const std::string& tokenId) override;
  void TokenHighlight(bool enable) override { m_Highlighted = enable; }
  void GetPhotograph(float width, float height) override;
  void UpdatePosition(float x, float y, float z) override { m_Record.MoveTo(x, y, z); }

  const HeadlessStudioRecord& record() const { return m_Record; }
  const std::optional<std::string>& tokenId() const { return m_TokenId; }
  bool highlighted() const { return m_Highlighted; }
  // The size in pixels of the last photograph asked for, and the requests not yet answered.
  Engine::Vector2 lastPhotographSize() const { return m_LastPhotographSize; }
  int pendingPhotographs() const { return static_cast<int>(m_PendingFrames.size()); }

  std::string_view className() const override { return "HeadlessRenderStudioTokenView"; }

protected:
  void Update() override;

private:
  HeadlessStudioRecord m_Record;
  std::optional<std::string> m_TokenId;
  bool m_Highlighted = false;
  Engine::Vector2 m_LastPhotographSize{0.0f};
  // The frame of each request not yet answered.
  std::vector<std::int64_t> m_PendingFrames;
};

}  // namespace Vesko::UI
