#include "ui/controls/colour.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace {

// The one place where the system colour roles meet Qt's palette. Qt has no
// role for the desktop: the dark desktop of current systems stands in, so
// the borderless result boxes blend into the black drawing panel.
QColor RoleColour(ColourRole role, const QPalette& palette) {
  switch (role) {
    case ColourRole::Desktop:
      return QColor(0x00, 0x00, 0x00);
    case ColourRole::Window:
      return palette.color(QPalette::Base);
    case ColourRole::WindowText:
      return palette.color(QPalette::Text);
    case ColourRole::Menu:
      return palette.color(QPalette::Window);
    case ColourRole::MenuText:
      return palette.color(QPalette::WindowText);
    case ColourRole::WindowFrame:
      return palette.color(QPalette::Shadow);
    case ColourRole::InactiveTitleBar:
      return palette.color(QPalette::Midlight);
    case ColourRole::ActiveBorder:
      return palette.color(QPalette::Mid);
    case ColourRole::HighlightedText:
      return palette.color(QPalette::HighlightedText);
    case ColourRole::ButtonText:
      return palette.color(QPalette::ButtonText);
  }
  return {};
}

}  // namespace

QColor ResolveColour(const Colour& colour) {
  switch (colour.kind) {
    case Colour::Kind::Rgb:
      return QColor::fromRgb(static_cast<QRgb>(colour.rgb));
    case Colour::Kind::Role:
      return RoleColour(colour.role, QGuiApplication::palette());
    case Colour::Kind::None:
      break;
  }
  return QColor(Qt::transparent);
}
