#pragma once

#include <QObject>
#include <QString>

// One program per user and display: a later start hands its design file
// (or nothing, to bring the program forward) to the program already
// running on the same display, over a local socket only the user can
// reach, and ends.
//
// The socket is a plain Unix-domain socket rather than Qt Network's
// QLocalServer, whose library brings nine more (Kerberos, libproxy) into
// every start of the program for a few bytes once in a while: two tenths of
// the start-up time of a bare window, and 2 MB.

// The display a window of this program goes to, as the hand-over names it:
// X11's (`x11`, DISPLAY parsed into its host and number, the screen
// dropped: ":71", "unix:71", ":0071" and ":71.0" are one display) where
// there is one, else Wayland's (`waylandDisplay`); "" for none, and then
// nothing is handed over.
QString HandOverDisplay(const QString& x11, const QString& waylandDisplay);

// The socket's name for this user and `display` (from HandOverDisplay): in
// the user's runtime folder where there is one, else in the temporary
// folder, named after the user's id and the display, escaped to a file
// name. A display too long for a socket's name is named by its hash.
// "" when `display` is "".
QString InstanceServerName(const QString& display);

// The desktop's startup notification of a start, handed on to the running
// program so that it comes to the front and the busy cursor ends.
struct StartupTokens {
  QString startupId;        // DESKTOP_STARTUP_ID (X11)
  QString activationToken;  // XDG_ACTIVATION_TOKEN (Wayland)
};

// The process's own startup notification.
StartupTokens ReadStartupTokens();

enum class HandOver {
  kNoProgram,  // none listens: this start is the program
  kTaken,      // the running program took the file
  kBusy,       // one listens but did not take it in time
};

// Hands `path` ("" for none) and `tokens` to the program listening at
// `serverName`, waiting at most `timeoutMs` in all.
HandOver HandToRunningProgram(const QString& serverName, const QString& path,
                              const StartupTokens& tokens = {}, int timeoutMs = 2000);

// The running program's end: listens at a name and tells of each file
// handed. Each later start is read as its bytes come, beside the window's
// events: one that connects and says nothing holds nobody up.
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
  // A later start came, with its startup notification: the window comes to
  // the front with it. Told before Handed.
  void Activated(const StartupTokens& tokens);
  // A later start handed `path` (absolute, or "" when it named no file).
  void Handed(const QString& path);

 private:
  void OnConnection();

  int listening_ = -1;  // the socket's descriptor while listening
  QByteArray name_;     // its file, removed when the program ends
};
