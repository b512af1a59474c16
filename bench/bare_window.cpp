// The floor for start-up: a Qt 6 window and nothing else, as large as the
// program's main window, frameless and centred like it, built with the same
// toolchain and flags.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
  window.setFixedSize(1065, 649);  // 15975 x 9735 twips at 96 dots per inch
  window.move(window.screen()->availableGeometry().center() - window.rect().center());
  window.show();
  return QApplication::exec();
}
