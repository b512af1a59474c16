#pragma once

#include <QObject>
#include <QString>

// One program per user: a later start hands its design file (or nothing,
// to bring the program forward) to the program already running, over a
// local socket only the user can reach, and ends.
//
// The socket is a plain Unix-domain socket rather than Qt Network's
// QLocalServer, whose library brings nine more (Kerberos, libproxy) into
// every start of the program for a few bytes once in a while: two tenths of
// the start-up time of a bare window, and 2 MB.

// The socket's name for this user: in the user's runtime folder where there
// is one, else in the temporary folder, and named after the user's id.
QString InstanceServerName();

// Hands `path` ("" for none) to the program listening at `serverName`.
// True when it took it; false at once when no program listens.
bool HandToRunningProgram(const QString& serverName, const QString& path, int timeoutMs = 3000);

// The running program's end: listens at a name and tells of each file handed.
class InstanceServer : public QObject {
  Q_OBJECT

 public:
  explicit InstanceServer(QObject* parent = nullptr);
  ~InstanceServer() override;

  // Listens at `serverName`, taking over a socket left by a program that
  // ended without closing it. False when another program listens there, or
  // the name cannot be had.
  bool Listen(const QString& serverName);

 signals:
  // A later start handed `path` (absolute, or "" when it named no file).
  void Handed(const QString& path);

 private:
  void OnConnection();

  int listening_ = -1;  // the socket's descriptor while listening
  QByteArray name_;     // its file, removed when the program ends
};
