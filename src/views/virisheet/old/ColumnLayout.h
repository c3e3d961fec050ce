#pragma once
// Stacks its children in equal horizontal bands: with Top alignment the
// first child fills the top band, with Bottom the bottom one. Children whose
// layout element asks to be ignored get no band. Spacing is split half
// above and half below each band.

#include <string_view>

#include "views/virisheet/old/Layout.h"

namespace Engine::Json {
class Archive;
}

namespace Vesko::View::ViriSheet {

class ColumnLayout : public Engine::Cloneable<ColumnLayout, Layout> {
public:
  enum class EDirection { Top = 0, Bottom = 1 };

  EDirection ChildAlignment() const { return m_ChildAlignment; }
  void SetChildAlignment(EDirection alignment) { m_ChildAlignment = alignment; }
  float Spacing() const { return m_Spacing; }
  void SetSpacing(float spacing) { m_Spacing = spacing; }

  void RecalculateLayout() override;

  // The authored fields, as templates give them.
  void Reflect(Engine::Json::Archive& a);
  // Makes the class known to content templates by its name.
  static void RegisterTemplateComponent();

  std::string_view className() const override { return "ColumnLayout"; }

private:
  EDirection m_ChildAlignment = EDirection::Top;
  float m_Spacing = 0.0f;
};

}  // namespace Vesko::View::ViriSheet
