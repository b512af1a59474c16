// The startup notification a later start hands on: the message that ends
// it on X11, and the launch's time it carries, as the desktop's protocol
// writes them.

#include "ui/desktop/startup_notice.h"

#include <QTest>

class StartupNoticeTest : public QObject {
  Q_OBJECT

 private slots:
  void theRemovalIsCutIntoTwentyBytePieces_data();
  void theRemovalIsCutIntoTwentyBytePieces();
  void theLaunchTimeIsTheIdsTimeSuffix_data();
  void theLaunchTimeIsTheIdsTimeSuffix();
};

void StartupNoticeTest::theRemovalIsCutIntoTwentyBytePieces_data() {
  QTest::addColumn<QString>("id");
  QTest::addColumn<QByteArrayList>("pieces");
  // "remove: ID=abc_TIME42" is 21 bytes and its NUL the 22nd: two pieces,
  // the second padded with 18 NULs.
  QTest::newRow("a plain id") << "abc_TIME42"
                              << QByteArrayList{"remove: ID=abc_TIME4",
                                                QByteArray("2\0", 2) + QByteArray(18, '\0')};
  // 19 bytes of text and the NUL: exactly one piece.
  QTest::newRow("one piece exactly")
      << "abcdefgh" << QByteArrayList{QByteArray("remove: ID=abcdefgh\0", 20)};
  // A space or a quote: the value is quoted and its quotes escaped.
  QTest::newRow("quoted") << "a b\"c"
                          << QByteArrayList{QByteArray("remove: ID=\"a b\\\"c\"\0", 20)};
}

void StartupNoticeTest::theRemovalIsCutIntoTwentyBytePieces() {
  QFETCH(QString, id);
  QFETCH(QByteArrayList, pieces);
  const std::vector<QByteArray> made = StartupRemovalPieces(id);
  QCOMPARE(QByteArrayList(made.begin(), made.end()), pieces);
}

void StartupNoticeTest::theLaunchTimeIsTheIdsTimeSuffix_data() {
  QTest::addColumn<QString>("id");
  QTest::addColumn<qlonglong>("time");  // -1: none
  QTest::newRow("a launcher's id")
      << "xfce4-panel-12-host-retaining_wall-0_TIME4071522" << 4071522LL;
  QTest::newRow("no time") << "launcher-12" << -1LL;
  QTest::newRow("a time suffix without digits") << "launcher_TIME" << -1LL;
  QTest::newRow("not at the end") << "launcher_TIME12x" << -1LL;
}

void StartupNoticeTest::theLaunchTimeIsTheIdsTimeSuffix() {
  QFETCH(QString, id);
  QFETCH(qlonglong, time);
  const std::optional<std::uint32_t> read = StartupTime(id);
  QCOMPARE(read ? static_cast<qlonglong>(*read) : -1LL, time);
}

QTEST_GUILESS_MAIN(StartupNoticeTest)
#include "startup_notice_test.moc"
