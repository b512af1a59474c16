#include "ui/main_window/recent_files_menu.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>

#include "design_file/isolated_text.h"
#include "ui/main_window/design_files.h"
#include "ui/main_window/remembered_files.h"

QPushButton* MakeRecentFilesButton(DesignFiles& files, QWidget& over) {
  auto* button = new QPushButton(QStringLiteral("فایل‌های اخیر"));
  button->setObjectName(QStringLiteral("recentDesigns"));
  auto* menu = new QMenu(button);
  menu->setObjectName(QStringLiteral("recentDesignsMenu"));
  // Made as it opens: the list may have changed in another window.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, &files, &over] {
    menu->clear();
    const QStringList recent = remembered_files::Recent();
    if (recent.isEmpty()) {
      menu->addAction(QStringLiteral("هنوز فایلی باز یا ذخیره نشده است"))->setEnabled(false);
      return;
    }
    for (const QString& path : recent) {
      // The name first, then its folder: the name is what the user looks for.
      // Each isolated for direction: a mark in a name turns only the name.
      QAction* action = menu->addAction(
          Isolated(QFileInfo(path).fileName()) + QStringLiteral("  (") +
          Isolated(QDir::toNativeSeparators(QFileInfo(path).absolutePath())) + QStringLiteral(")"));
      action->setData(path);
      QObject::connect(action, &QAction::triggered, menu, [&files, &over, path] {
        if (files.MayReplaceDesign(&over)) files.OpenAndTell(path, &over);
      });
    }
  });
  button->setMenu(menu);
  return button;
}
