#pragma once
// Reusable widget instances made from one template: Get hands out a
// released instance (reset) before it makes a new copy, Release puts one
// back, hidden. T is the widget's component, which implements
// IPrefabInstance.

#include <algorithm>
#include <vector>

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"

namespace Qzt::Hub {

class IPrefabInstance {
public:
  virtual ~IPrefabInstance() = default;
  // Back to how a new copy starts, before it is handed out again.
  virtual void ResetInstance() = 0;
  virtual void Dispose() = 0;
};

template <class T>
class IPrefabPool {
public:
  virtual ~IPrefabPool() = default;
  virtual T* Get() = 0;
  virtual void Release(T* instance) = 0;
  virtual void ReleaseAllUsedInstances() = 0;
  virtual void Dispose() = 0;
};

template <class T>
class PrefabPool : public IPrefabPool<T> {
public:
  // prefab: the widget of the template; parent: where new copies go.
  PrefabPool(const T* prefab, Engine::SceneObject* parent) : m_Parent(parent), m_Prefab(prefab) {}

  T* Get() override {
    T* instance = nullptr;
    if (!m_UnusedInstances.empty()) {
      instance = m_UnusedInstances.front();
      m_UnusedInstances.erase(m_UnusedInstances.begin());
      instance->ResetInstance();
    } else {
      instance = Engine::Instantiate(m_Prefab, m_Parent);
      if (instance == nullptr) return nullptr;
    }
    m_UsedInstances.push_back(instance);
    instance->sceneObject()->SetActive(true);
    return instance;
  }

  void Release(T* instance) override {
    if (instance == nullptr) return;
    instance->sceneObject()->SetActive(false);
    auto it = std::find(m_UsedInstances.begin(), m_UsedInstances.end(), instance);
    if (it != m_UsedInstances.end()) m_UsedInstances.erase(it);
    if (std::find(m_UnusedInstances.begin(), m_UnusedInstances.end(), instance) == m_UnusedInstances.end())
      m_UnusedInstances.push_back(instance);
  }

  void ReleaseAllUsedInstances() override {
    for (T* instance : m_UsedInstances) {
      instance->sceneObject()->SetActive(false);
      m_UnusedInstances.push_back(instance);
    }
    m_UsedInstances.clear();
  }

  void Dispose() override {
    for (T* instance : m_UsedInstances) instance->Dispose();
    m_UsedInstances.clear();
    for (T* instance : m_UnusedInstances) instance->Dispose();
    m_UnusedInstances.clear();
  }

  const std::vector<T*>& UsedInstances() const { return m_UsedInstances; }
  const std::vector<T*>& UnusedInstances() const { return m_UnusedInstances; }

private:
  Engine::SceneObject* m_Parent;
  const T* m_Prefab;
  std::vector<T*> m_UnusedInstances;
  std::vector<T*> m_UsedInstances;
};

}  // namespace Qzt::Hub
