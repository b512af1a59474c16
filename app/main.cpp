#include <QApplication>

#include "ui/main_window.h"
#include "ui/program_faces.h"

int main(int argc, char** argv) {
  // Before Qt fills its font database: from four faces rather than from
  // every face installed on the system.
  UseProgramFaces();
  QApplication app(argc, argv);
  MainWindow window;
  window.ShowCentred();
  return QApplication::exec();
}
