#include "single_instance/instance_server.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

namespace {

// A request is three fields, each in UTF-8 and ended by a NUL, which none
// holds: the path, the startup id and the activation token. The answer is
// one byte once the path has been taken.
constexpr char kEnd = '\0';
constexpr int kRequestFields = 3;
constexpr char kTaken = '1';
// Far more than any path; a longer request is not one of ours.
constexpr qsizetype kLongestRequest = 64 * 1024;
// A later start writes its request as soon as it connects; one that says
// nothing for this long is let go (the window runs on meanwhile).
constexpr int kRequestWait = 500;  // ms
// How often a later start tries again to connect while the running
// program's queue of connections is full.
constexpr int kConnectRetry = 10;  // ms

// A descriptor closed when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

std::optional<sockaddr_un> Address(const QByteArray& name) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (name.isEmpty() || name.size() >= static_cast<qsizetype>(sizeof(address.sun_path)))
    return std::nullopt;
  std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
  return address;
}

enum class Connection { kMade, kNobody, kQueueFull };

// Connects `socket` (not blocking) to the program listening at `name`.
// kQueueFull: it listens, but its queue of connections not yet taken is
// full, so it is busy (or frozen).
Connection Connect(int socket, const QByteArray& name) {
  const auto address = Address(name);
  if (!address) return Connection::kNobody;
  int result = 0;
  do {
    result = ::connect(socket, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address));
  } while (result != 0 && errno == EINTR);
  if (result == 0) return Connection::kMade;
  return errno == EAGAIN ? Connection::kQueueFull : Connection::kNobody;
}

int NewSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0); }

// Waits until `fd` is ready for `events` or `milliseconds` have passed.
bool Ready(int fd, short events, int milliseconds) {
  if (milliseconds <= 0) return false;
  pollfd watched{fd, events, 0};
  int result = 0;
  do {
    result = ::poll(&watched, 1, milliseconds);
  } while (result < 0 && errno == EINTR);
  return result > 0;
}

// Writes all of `bytes` before `deadline` runs out.
bool WriteAll(int fd, const QByteArray& bytes, const QDeadlineTimer& deadline) {
  qsizetype written = 0;
  while (written < bytes.size()) {
    if (!Ready(fd, POLLOUT, static_cast<int>(deadline.remainingTime()))) return false;
    const ssize_t n = ::send(fd, bytes.constData() + written,
                             static_cast<std::size_t>(bytes.size() - written), MSG_NOSIGNAL);
    if (n < 0 && errno != EINTR && errno != EAGAIN) return false;
    if (n > 0) written += n;
  }
  return true;
}

// True when the program at the other end runs as this user (or as root):
// another user's program cannot have a file opened here.
bool FromThisUser(int fd) {
  ucred sender{};
  socklen_t size = sizeof(sender);
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &sender, &size) != 0) return false;
  return sender.uid == ::getuid() || sender.uid == 0;
}

// The runtime folder where there is one, else the temporary folder.
QString SocketFolder() {
  const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return QDir::tempPath();
  return folder;
}

// One later start while its request comes: read as its bytes arrive, let
// go after kRequestWait or kLongestRequest bytes, whichever comes first.
class Client : public QObject {
 public:
  Client(int fd, InstanceServer& server) : QObject(&server), fd_(fd), server_(server) {
    auto* notifier = new QSocketNotifier(fd_.get(), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, notifier] {
      if (!Read()) {
        notifier->setEnabled(false);
        deleteLater();
      }
    });
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, notifier] {
      notifier->setEnabled(false);
      deleteLater();
    });
    timer->start(kRequestWait);
  }

 private:
  // Takes what has come; false once the client is done with.
  bool Read() {
    char chunk[4096];
    for (;;) {
      const ssize_t n = ::recv(fd_.get(), chunk, sizeof chunk, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && errno == EAGAIN) return true;
      if (n <= 0) return false;
      received_.append(chunk, n);
      if (received_.count(kEnd) >= kRequestFields) return Answer();
      if (received_.size() > kLongestRequest) return false;
    }
  }

  // Answered before the file opens: the later start may end at once,
  // while a notice about the file waits for the user here. One byte goes
  // into an empty socket's buffer without waiting.
  bool Answer() {
    const QList<QByteArray> fields = received_.split(kEnd);
    ::send(fd_.get(), &kTaken, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    emit server_.Activated(
        {QString::fromUtf8(fields.value(1)), QString::fromUtf8(fields.value(2))});
    emit server_.Handed(QString::fromUtf8(fields.value(0)));
    return false;
  }

  Descriptor fd_;
  InstanceServer& server_;
  QByteArray received_;
};

}  // namespace

namespace {

// X11's display "[protocol/][host]:number[.screen]" as the X server it
// reaches: the host ("" for this machine's, also written "unix" or with the
// protocol "unix/"), then the number as a number (":0071" is ":71"); the
// screen dropped (":0.1" and ":0" are one display). A text that does not
// parse so stays as it is: no X server takes it, and no two starts then meet
// but by the same text.
QString X11Server(const QString& display) {
  const qsizetype colon = display.lastIndexOf(':');
  if (colon < 0) return display;
  QString host = display.left(colon);
  const QString rest = display.mid(colon + 1);
  const qsizetype point = rest.indexOf('.');
  const QString number = point < 0 ? rest : rest.left(point);
  const bool digits = !number.isEmpty() && std::all_of(number.begin(), number.end(), [](QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
  });
  bool fits = false;
  const uint value = number.toUInt(&fits);
  if (!digits || !fits) return display;
  if (host.startsWith(QLatin1String("unix/"))) host.remove(0, 5);
  if (host == QLatin1String("unix")) host.clear();
  return host + QLatin1Char(':') + QString::number(value);
}

}  // namespace

QString HandOverDisplay(const QString& x11, const QString& waylandDisplay) {
  if (!x11.isEmpty()) return "x11-" + X11Server(x11);
  if (!waylandDisplay.isEmpty()) return "wayland-" + waylandDisplay;
  return {};
}

QString InstanceServerName(const QString& display) {
  if (display.isEmpty()) return {};
  const QString base = "/retaining_wall-" + QString::number(::getuid()) + "-";
  const QString escaped = QString::fromLatin1(display.toUtf8().toPercentEncoding());
  const QString hashed =
      "h" +
      QString::fromLatin1(
          QCryptographicHash::hash(display.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
  const auto fits = [](const QString& name) {
    return QFile::encodeName(name).size() < static_cast<qsizetype>(sizeof(sockaddr_un::sun_path));
  };
  for (const QString& folder : {SocketFolder(), QDir::tempPath()}) {
    for (const QString& name : {escaped, hashed}) {
      if (fits(folder + base + name)) return folder + base + name;
    }
  }
  return {};
}

StartupTokens ReadStartupTokens() {
  return {qEnvironmentVariable("DESKTOP_STARTUP_ID"), qEnvironmentVariable("XDG_ACTIVATION_TOKEN")};
}

HandOver HandToRunningProgram(const QString& serverName, const QString& path,
                              const StartupTokens& tokens, int timeoutMs) {
  const QByteArray name = QFile::encodeName(serverName);
  if (name.isEmpty()) return HandOver::kNoProgram;
  // No socket file, no program: the usual start costs one look-up.
  struct stat status {};
  if (::stat(name.constData(), &status) != 0 || !S_ISSOCK(status.st_mode))
    return HandOver::kNoProgram;
  // Where the runtime folder is missing the socket lies in the shared
  // temporary folder: a socket of another user's there gets no path of ours.
  if (status.st_uid != ::getuid()) return HandOver::kNoProgram;
  const QDeadlineTimer deadline(timeoutMs);
  Descriptor socket(NewSocket());
  if (socket.get() < 0) return HandOver::kNoProgram;
  for (;;) {
    const Connection connection = Connect(socket.get(), name);
    if (connection == Connection::kMade) break;
    if (connection == Connection::kNobody) return HandOver::kNoProgram;
    if (deadline.hasExpired()) return HandOver::kBusy;
    QThread::msleep(kConnectRetry);
  }
  const QString absolute = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
  const QByteArray request = absolute.toUtf8() + kEnd + tokens.startupId.toUtf8() + kEnd +
                             tokens.activationToken.toUtf8() + kEnd;
  if (!WriteAll(socket.get(), request, deadline)) return HandOver::kBusy;
  char answer = 0;
  for (;;) {
    if (!Ready(socket.get(), POLLIN, static_cast<int>(deadline.remainingTime())))
      return HandOver::kBusy;
    const ssize_t n = ::recv(socket.get(), &answer, 1, 0);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    // A program that listens and lets the request go did not take it.
    return n == 1 && answer == kTaken ? HandOver::kTaken : HandOver::kBusy;
  }
}

InstanceServer::InstanceServer(QObject* parent) : QObject(parent) {}

InstanceServer::~InstanceServer() {
  if (listening_ < 0) return;
  ::close(listening_);
  ::unlink(name_.constData());
}

bool InstanceServer::Listen(const QString& serverName) {
  if (listening_ >= 0) return false;
  const QByteArray name = QFile::encodeName(serverName);
  const auto address = Address(name);
  if (!address) return false;
  struct stat status {};
  if (::lstat(name.constData(), &status) == 0) {
    // A socket that nobody answers is left from a program that ended
    // abruptly; one that answers (or is too busy to) belongs to a program
    // that started alongside this one. Anything else is not ours to remove.
    if (!S_ISSOCK(status.st_mode)) return false;
    const Descriptor probe(NewSocket());
    if (probe.get() < 0 || Connect(probe.get(), name) != Connection::kNobody) return false;
    ::unlink(name.constData());
  }
  Descriptor socket(NewSocket());
  if (socket.get() < 0) return false;
  if (::bind(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0)
    return false;
  // Only the user may connect, whatever the umask and the folder; a
  // connection that came before the chmod is told apart by its sender.
  if (::chmod(name.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(socket.get(), 8) != 0) {
    ::unlink(name.constData());
    return false;
  }
  listening_ = socket.release();
  name_ = name;
  auto* notifier = new QSocketNotifier(listening_, QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, &InstanceServer::OnConnection);
  return true;
}

void InstanceServer::OnConnection() {
  for (;;) {
    Descriptor client(::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
    if (client.get() < 0) return;
    if (!FromThisUser(client.get())) continue;
    new Client(client.release(), *this);
  }
}
