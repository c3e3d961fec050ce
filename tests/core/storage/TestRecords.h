/*
 * Builds a fixed sample graph for JSON round trips and checks the text such a trip writes. Reflect
 * hands each member to the archive under its name, and a derived shape calls the base's first, so
 * the label comes ahead of its own members. MakeDrawing registers the types before it builds
 * anything.
 */
#pragma once
// A tiny polymorphic hierarchy for the serializer and save-game tests: a
// drawing holds a list of shapes behind base pointers.

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Archive.h"
#include "engine/json/TypeRegistry.h"

namespace TestRecords {

class Shape : public Engine::Json::Polymorphic {
public:
  ENGINE_JSON_TYPE("Tests.Shape, Tests")
  std::string m_Label;
  void Reflect(Engine::Json::Archive& a) override { a("m_Label", m_Label); }
};

class Circle : public Shape {
public:
  ENGINE_JSON_TYPE("Tests.Circle, Tests")
  float m_Radius = 0;
  void Reflect(Engine::Json::Archive& a) override {
    Shape::Reflect(a);
    a("m_Radius", m_Radius);
  }
};

class Group : public Shape {
public:
  ENGINE_JSON_TYPE("Tests.Group, Tests")
  std::vector<std::shared_ptr<Shape>> m_Children;
  void Reflect(Engine::Json::Archive& a) override {
    Shape::Reflect(a);
    a("m_Children", m_Children);
  }
};

struct Drawing {
  ENGINE_JSON_VALUE_TYPE("Tests.Drawing, Tests")
  int Version = 0;
  std::vector<std::shared_ptr<Shape>> Shapes;
  void Reflect(Engine::Json::Archive& a) {
    a("Version", Version);
    a("Shapes", Shapes);
  }
};

// Not registered: reading its name must fail.
class Unregistered : public Shape {
public:
  ENGINE_JSON_TYPE("Tests.Unregistered, Tests")
};

inline void RegisterTypes() {
  auto& r = Engine::Json::TypeRegistry::Instance();
  r.Register<Shape>();
  r.Register<Circle>();
  r.Register<Group>();
}

inline Drawing MakeDrawing() {
  RegisterTypes();
  Drawing d;
  d.Version = 3;
  auto c = std::make_shared<Circle>();
  // UTF-8 bytes outside ASCII: six characters in eight bytes.
  c->m_Label = "r\xC3\xA9sum\xC3\xA9";
  c->m_Radius = 2.5f;
  auto g = std::make_shared<Group>();
  g->m_Label = "g";
  auto inner = std::make_shared<Circle>();
  // Unlike 2.5, 0.3 has no exact binary form, so it tests how floats are printed and read back.
  inner->m_Radius = 0.3f;
  g->m_Children = {inner, std::make_shared<Shape>()};
  // Covers a nested group and a null entry in one list.
  d.Shapes = {c, g, nullptr};
  return d;
}

// Every object in the text begins with "$type".
inline bool TypeFirstOnEveryObject(const std::string& json) {
  int objects = 0;
  // Looks at raw characters, so a brace inside a string value counts as an object too.
  for (std::size_t i = json.find('{'); i != std::string::npos; i = json.find('{', i + 1)) {
    ++objects;
    // The eight characters must follow the brace directly; a space or newline there fails.
    if (json.compare(i + 1, 8, "\"$type\":") != 0) return false;
  }
  // Text without a single object fails instead of passing by default.
  return objects > 0;
}

}  // namespace TestRecords
