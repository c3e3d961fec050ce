#pragma once
// Places its children side by side in vertical bands weighted by each
// child's flexible width (1 without one): with Left alignment the first
// child takes the left band, with Right the right one. Every child counts.
// Spacing is split half left and half right of each band.

#include <string_view>

#include "views/virisheet/old/Layout.h"

namespace Engine::Json {
class Archive;
}

namespace Vesko::View::ViriSheet {

class RowLayout : public Engine::Cloneable<RowLayout, Layout> {
public:
  enum class EDirection { Left = 0, Right = 1 };

  EDirection ChildAlignment() const { return m_ChildAlignment; }
  void SetChildAlignment(EDirection alignment) { m_ChildAlignment = alignment; }
  float Spacing() const { return m_Spacing; }
  void SetSpacing(float spacing) { m_Spacing = spacing; }

  void RecalculateLayout() override;

  // The authored fields, as templates give them.
  void Reflect(Engine::Json::Archive& a);
  // Makes the class known to content templates by its name.
  static void RegisterTemplateComponent();

  std::string_view className() const override { return "RowLayout"; }

private:
  EDirection m_ChildAlignment = EDirection::Left;
  float m_Spacing = 0.0f;
};

}  // namespace Vesko::View::ViriSheet
