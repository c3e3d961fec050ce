/*
 * Stands in for real studios by keeping the ids it is given and queueing photograph requests by
 * frame number, which a later Update answers through the texture event.
 */
#include "ui/renderstudio/HeadlessRenderStudios.h"

#include <memory>

#include "engine/assets/Texture2D.h"
#include "engine/runtime/Time.h"

namespace Vesko::UI {

void HeadlessRenderStudioSuspectView::LoadModel(const DataStore::VeskoDataStore& /*dataStore*/,
                                                const std::string& suspectId) {
  m_SuspectId = suspectId;
}

void HeadlessRenderStudioTokenView::LoadModel(const DataStore::VeskoDataStore& /*dataStore*/,
                                              const std::string& tokenId) {
  m_TokenId = tokenId;
}

void HeadlessRenderStudioTokenView::GetPhotograph(float width, float height) {
  m_LastPhotographSize = Engine::Vector2(static_cast<float>(PhotographDimension(width)),
                                         static_cast<float>(PhotographDimension(height)));
  m_PendingFrames.push_back(Engine::Time::frameCount());
}

void HeadlessRenderStudioTokenView::Update() {
  const std::int64_t now = Engine::Time::frameCount();
  // Requests are appended as frames pass, so the due ones form the front of the list: one made in
  // frame 10 is answered from frame 11 on.
  int due = 0;
  while (due < static_cast<int>(m_PendingFrames.size()) && m_PendingFrames[static_cast<std::size_t>(due)] < now) ++due;
  if (due == 0) return;
  // Removed before the event fires, so a listener that asks for another photograph only appends to
  // the list, and that request waits for a later frame.
  m_PendingFrames.erase(m_PendingFrames.begin(), m_PendingFrames.begin() + due);
  for (int i = 0; i < due; ++i) {
    auto picture = std::make_shared<Engine::Texture2D>(1, 1);
    picture->SetName("TokenPhotograph");
    picture->Apply();
    m_OnTextureReady.Invoke(Engine::TextureRef(picture));
  }
}

}  // namespace Vesko::UI
