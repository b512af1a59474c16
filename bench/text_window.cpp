// A second floor for start-up: the bare window with one line of Persian
// text in the program's face, to tell the cost of having any text at all
// (fontconfig, one face, shaping) from the cost of the program's own texts.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
  window.setFixedSize(1065, 649);  // 15975 x 9735 twips at 96 dots per inch
  QLabel label(
      QString::fromUtf8("\u0637\u0631\u0627\u062d\u064a \u062f\u064a\u0648\u0627\u0631 3m"),
      &window);
  QFont font;
  font.setFamilies({"Noto Sans Arabic UI", "Noto Sans"});
  font.setPointSizeF(9.75);
  label.setFont(font);
  window.move(window.screen()->availableGeometry().center() - window.rect().center());
  window.show();
  return QApplication::exec();
}
