/*
 * Gives objects handles that can be checked after the object is gone. The constructors register in
 * a slot table and the destructor unregisters; a handle pairs a slot index with a generation, and
 * resolves only while both match. A slot may also own its object, from Adopt until Release.
 * Destroy requests go on to Lifecycle, and class names come from a cache of demangled type names.
 */
#include "engine/scene/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectTable.h"

namespace Engine {

// ---------------------------------------------------------------------------
// [SECTION] Object table

namespace {

// owned stays empty for an object that something else owns; object is set either way while it is
// registered.
struct Slot {
  Object* object = nullptr;
  std::unique_ptr<Object> owned;
  std::uint32_t generation = 1;
};

struct Table {
  // Slot 0 stays unused so a zeroed handle never resolves.
  std::vector<Slot> slots = std::vector<Slot>(1);
  std::vector<std::uint32_t> freeList;
  std::size_t live = 0;
};

// Never destroyed: objects still alive at exit would otherwise unregister
// from a table that is being torn down.
Table& TheTable() {
  static Table* table = new Table;
  return *table;
}

// Raising the generation is what makes old handles fail: after slot 5 goes from 3 to 4, the handle
// {5, 3} resolves to null even once slot 5 is used again.
void FreeSlot(Table& t, std::uint32_t index) {
  Slot& slot = t.slots[index];
  slot.object = nullptr;
  // Skipping 0 keeps the "no object" generation unique.
  if (++slot.generation == 0) slot.generation = 1;
  t.freeList.push_back(index);
  --t.live;
}

}  // namespace

ObjectHandle ObjectTable::Register(Object* object) {
  Table& t = TheTable();
  std::uint32_t index;
  if (!t.freeList.empty()) {
    index = t.freeList.back();
    t.freeList.pop_back();
  } else {
    index = static_cast<std::uint32_t>(t.slots.size());
    // May move the slots in memory, so no Slot reference may be held across the creation of an
    // object.
    t.slots.emplace_back();
  }
  t.slots[index].object = object;
  ++t.live;
  return ObjectHandle{index, t.slots[index].generation};
}

void ObjectTable::Unregister(ObjectHandle handle) {
  Table& t = TheTable();
  if (handle.index == 0 || handle.index >= t.slots.size()) return;
  Slot& slot = t.slots[handle.index];
  // An object that went through Release ends here when deleted, because its generation has already
  // moved on.
  if (slot.generation != handle.generation || slot.object == nullptr) return;
  // The object is being deleted by whoever owns it; never delete it twice.
  (void)slot.owned.release();
  FreeSlot(t, handle.index);
}

Object* ObjectTable::Resolve(ObjectHandle handle) {
  const Table& t = TheTable();
  if (handle.index == 0 || handle.index >= t.slots.size()) return nullptr;
  const Slot& slot = t.slots[handle.index];
  return slot.generation == handle.generation ? slot.object : nullptr;
}

void ObjectTable::Adopt(std::unique_ptr<Object> object) {
  if (!object) return;
  Table& t = TheTable();
  const ObjectHandle h = object->handle();
  // On a stale handle the parameter still owns the object and deletes it on return.
  if (h.index == 0 || h.index >= t.slots.size() || t.slots[h.index].generation != h.generation) return;
  t.slots[h.index].owned = std::move(object);
}

std::unique_ptr<Object> ObjectTable::Release(Object* object) {
  Table& t = TheTable();
  const ObjectHandle h = object->handle();
  if (h.index == 0 || h.index >= t.slots.size()) return nullptr;
  Slot& slot = t.slots[h.index];
  if (slot.generation != h.generation || slot.object != object) return nullptr;
  // Moved out before the slot is freed, which leaves owned empty for the next object. The result
  // is null if the table was not the owner.
  std::unique_ptr<Object> owned = std::move(slot.owned);
  FreeSlot(t, h.index);
  return owned;
}

std::size_t ObjectTable::LiveCount() { return TheTable().live; }

// ---------------------------------------------------------------------------
// [SECTION] Object

void* Object::operator new(std::size_t size) { return std::memset(::operator new(size), 0, size); }

void* Object::operator new(std::size_t size, std::align_val_t alignment) {
  return std::memset(::operator new(size, alignment), 0, size);
}

void Object::operator delete(void* memory) noexcept { ::operator delete(memory); }

void Object::operator delete(void* memory, std::align_val_t alignment) noexcept { ::operator delete(memory, alignment); }

Object::Object() : m_Handle(ObjectTable::Register(this)) {}

// A copy gets a slot of its own; with the source's handle, the first destructor to run would
// unregister both.
Object::Object(const Object&) : m_Handle(ObjectTable::Register(this)) {}

Object::~Object() { ObjectTable::Unregister(m_Handle); }

Object* Object::Resolve(ObjectHandle handle) { return ObjectTable::Resolve(handle); }

std::string_view Object::className() const { return BareTypeName(typeid(*this)); }

void Object::Destroy(Object* object, float delaySeconds) {
  if (object == nullptr) return;
  Lifecycle::QueueDestroy(object, delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
  if (object == nullptr) return;
  Lifecycle::DestroyNow(object);
}

std::string_view BareTypeName(const std::type_info& type) {
  static std::mutex mutex;
  static std::unordered_map<std::type_index, std::string> names;
  std::lock_guard<std::mutex> lock(mutex);
  auto it = names.find(std::type_index(type));
  // The view stays valid after the lock is released, as entries are never removed and a rehash
  // does not move them.
  if (it != names.end()) return it->second;
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string full = (status == 0 && demangled) ? demangled : type.name();
  std::free(demangled);
  // Strip the namespaces of the outermost name only, so "A::Box<B::C>"
  // becomes "Box<B::C>".
  const std::size_t templateStart = full.find('<');
  const std::string_view head = std::string_view(full).substr(0, templateStart);
  const std::size_t lastColon = head.rfind("::");
  // In "Engine::Transform" the last "::" is at 6, so the name starts at 8: "Transform".
  std::string bare = lastColon == std::string_view::npos ? full : full.substr(lastColon + 2);
  return names.emplace(std::type_index(type), std::move(bare)).first->second;
}

}  // namespace Engine
