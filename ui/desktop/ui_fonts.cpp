#include "ui/desktop/ui_fonts.h"

#include <QFont>
#include <QStringList>

namespace {

// The faces the program prefers, best first; scripts/setup.sh installs them
// (fonts-noto-ui-core, fonts-noto-core). The UI cuts of Noto Arabic keep
// their line height close to Latin text, so Persian fits boxes sized for
// the layout's 8 to 14 pt texts. Latin falls through to Noto Sans.
QStringList Faces(Script script) {
  switch (script) {
    case Script::Persian:
      return {"Noto Sans Arabic UI", "Noto Sans Arabic", "Noto Sans", "DejaVu Sans"};
    case Script::Western:
      return {"Noto Sans", "DejaVu Sans"};
  }
  return {};
}

}  // namespace

QFont MakeFont(const FontStyle& style) {
  QFont font;
  font.setFamilies(Faces(style.script));
  font.setPointSizeF(style.points);
  font.setWeight(style.bold ? QFont::Bold : QFont::Normal);
  return font;
}
