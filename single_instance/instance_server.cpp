#include "single_instance/instance_server.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

namespace {

// A request is the path in UTF-8 and a NUL, which no path holds; the answer
// is one byte once the path has been taken.
constexpr char kEnd = '\0';
constexpr char kTaken = '1';
// Far more than any path; a longer request is not one of ours.
constexpr qsizetype kLongestRequest = 64 * 1024;
// A later start writes its request as soon as it connects; one that says
// nothing for this long is not waited for (the window waits meanwhile).
constexpr int kRequestWait = 500;  // ms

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

// A socket connected to the program listening at `name`, or -1.
int Connect(const QByteArray& name) {
  const auto address = Address(name);
  if (!address) return -1;
  Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (socket.get() < 0) return -1;
  if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0)
    return -1;
  return socket.release();
}

// Waits until `fd` is ready for `events` or `milliseconds` have passed.
bool Ready(int fd, short events, int milliseconds) {
  pollfd watched{fd, events, 0};
  int result = 0;
  do {
    result = ::poll(&watched, 1, milliseconds);
  } while (result < 0 && errno == EINTR);
  return result > 0;
}

bool WriteAll(int fd, const QByteArray& bytes, int timeoutMs) {
  qsizetype written = 0;
  while (written < bytes.size()) {
    if (!Ready(fd, POLLOUT, timeoutMs)) return false;
    const ssize_t n = ::send(fd, bytes.constData() + written,
                             static_cast<std::size_t>(bytes.size() - written), MSG_NOSIGNAL);
    if (n < 0 && errno != EINTR && errno != EAGAIN) return false;
    if (n > 0) written += n;
  }
  return true;
}

// The request on a fresh connection, or nothing when none came in time.
std::optional<QByteArray> ReadRequest(int fd) {
  QByteArray received;
  QElapsedTimer waited;
  waited.start();
  char chunk[4096];
  while (received.size() <= kLongestRequest) {
    const int left = kRequestWait - static_cast<int>(waited.elapsed());
    if (left <= 0 || !Ready(fd, POLLIN, left)) return std::nullopt;
    const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
    if (n == 0) return std::nullopt;
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return std::nullopt;
    }
    received.append(chunk, n);
    if (const qsizetype end = received.indexOf(kEnd); end >= 0) return received.left(end);
  }
  return std::nullopt;
}

// True when the program at the other end runs as this user (or as root):
// another user's program cannot have a file opened here.
bool FromThisUser(int fd) {
  ucred sender{};
  socklen_t size = sizeof(sender);
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &sender, &size) != 0) return false;
  return sender.uid == ::getuid() || sender.uid == 0;
}

}  // namespace

QString InstanceServerName() {
  QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::tempPath();
  return folder + "/retaining_wall-" + QString::number(::getuid());
}

bool HandToRunningProgram(const QString& serverName, const QString& path, int timeoutMs) {
  const QByteArray name = QFile::encodeName(serverName);
  // No socket file, no program: the usual start costs one look-up.
  struct stat status {};
  if (::stat(name.constData(), &status) != 0 || !S_ISSOCK(status.st_mode)) return false;
  // Where the runtime folder is missing the socket lies in the shared
  // temporary folder: a socket of another user's there gets no path of ours.
  if (status.st_uid != ::getuid()) return false;
  Descriptor socket(Connect(name));
  if (socket.get() < 0) return false;
  const QString absolute = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
  if (!WriteAll(socket.get(), absolute.toUtf8() + kEnd, timeoutMs)) return false;
  char answer = 0;
  if (!Ready(socket.get(), POLLIN, timeoutMs)) return false;
  return ::recv(socket.get(), &answer, 1, 0) == 1 && answer == kTaken;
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
    // abruptly; one that answers belongs to a program that started
    // alongside this one. Anything else is not ours to remove.
    if (!S_ISSOCK(status.st_mode)) return false;
    if (const int other = Connect(name); other >= 0) {
      ::close(other);
      return false;
    }
    ::unlink(name.constData());
  }
  Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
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
    const std::optional<QByteArray> request = ReadRequest(client.get());
    if (!request) continue;
    // Answered before the file opens: the later start may end at once,
    // while a notice about the file waits for the user here.
    WriteAll(client.get(), QByteArray(1, kTaken), kRequestWait);
    emit Handed(QString::fromUtf8(*request));
  }
}
