/*
 * Keeps the process-wide list of scenes, hands out their handles and decides which scene receives
 * new roots. Handles are plain ints with 0 for none, and a scene is found by a linear search for
 * its handle. Nothing here raises events, so code that changes the active scene has to announce it
 * itself.
 */
#include "engine/scene/SceneGraph.h"

#include <algorithm>

namespace Engine {

namespace {

struct Graph {
  // Held by pointer so that a SceneData& from Add or a pointer from Get survives later additions
  // that regrow the vector.
  std::vector<std::unique_ptr<SceneData>> scenes;
  int nextHandle = 1;
  int active = 0;
  int dontDestroyOnLoad = 0;
  int templateStorage = 0;
  // A stack, since a builder may load another scene while its own is being built; the innermost
  // build is on top.
  std::vector<int> buildTargets;
};

Graph& TheGraph() {
  static Graph graph;
  return graph;
}

}  // namespace

SceneData* SceneGraph::Get(int handle) {
  if (handle == 0) return nullptr;
  for (auto& s : TheGraph().scenes) {
    if (s->handle == handle) return s.get();
  }
  return nullptr;
}

SceneData& SceneGraph::Add(std::string name, int buildIndex, bool hidden) {
  Graph& g = TheGraph();
  auto data = std::make_unique<SceneData>();
  data->handle = g.nextHandle++;
  data->name = std::move(name);
  data->buildIndex = buildIndex;
  data->hidden = hidden;
  g.scenes.push_back(std::move(data));
  return *g.scenes.back();
}

void SceneGraph::Remove(int handle) {
  Graph& g = TheGraph();
  auto it = std::find_if(g.scenes.begin(), g.scenes.end(), [&](const auto& s) { return s->handle == handle; });
  if (it == g.scenes.end()) return;
  g.scenes.erase(it);
  // Forgetting the special handles lets the next request make a fresh scene instead of returning a
  // dead handle.
  if (g.dontDestroyOnLoad == handle) g.dontDestroyOnLoad = 0;
  if (g.templateStorage == handle) g.templateStorage = 0;
  if (g.active == handle) {
    // The first ordinary scene left takes over.
    g.active = 0;
    for (auto& s : g.scenes) {
      if (!s->hidden && s->handle != g.dontDestroyOnLoad) {
        g.active = s->handle;
        break;
      }
    }
  }
}

const std::vector<std::unique_ptr<SceneData>>& SceneGraph::All() { return TheGraph().scenes; }

int SceneGraph::ActiveHandle() { return TheGraph().active; }

void SceneGraph::SetActiveHandle(int handle) { TheGraph().active = handle; }

int SceneGraph::TargetForNewObjects() {
  Graph& g = TheGraph();
  // A build target that has been removed is passed over in favour of the active scene; entries
  // beneath it are not tried.
  if (!g.buildTargets.empty() && Get(g.buildTargets.back())) return g.buildTargets.back();
  if (g.active != 0 && Get(g.active)) return g.active;
  g.active = Add("Untitled", -1).handle;
  return g.active;
}

void SceneGraph::PushBuildTarget(int handle) { TheGraph().buildTargets.push_back(handle); }

void SceneGraph::PopBuildTarget() {
  Graph& g = TheGraph();
  if (!g.buildTargets.empty()) g.buildTargets.pop_back();
}

int SceneGraph::DontDestroyOnLoadHandle(bool create) {
  Graph& g = TheGraph();
  if (g.dontDestroyOnLoad == 0 && create) g.dontDestroyOnLoad = Add("DontDestroyOnLoad", -1).handle;
  return g.dontDestroyOnLoad;
}

int SceneGraph::TemplateStorageHandle() {
  Graph& g = TheGraph();
  if (g.templateStorage == 0) g.templateStorage = Add("Templates", -1, true).handle;
  return g.templateStorage;
}

void SceneGraph::ResetForTests() {
  Graph& g = TheGraph();
  g.scenes.clear();
  g.active = 0;
  g.dontDestroyOnLoad = 0;
  g.templateStorage = 0;
  g.buildTargets.clear();
  // Handles keep counting up so a Scene kept across a reset never matches
  // a new scene.
}

}  // namespace Engine
