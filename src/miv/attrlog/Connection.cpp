#include <miv/attrlog/Connection.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <limits>
#include <utility>

#include <miv/attrlog/Demuxer.h>
#include <miv/attrlog/In.h>
#include <miv/attrlog/Out.h>
#include <miv/attrlog/StreamAdapter.h>
#include <miv/attrlog/Wire.h>
#include <miv/types/MivType.h>

namespace Miv {

namespace {

[[noreturn]] void systemError(std::string const& what) { throwRangeException(what + ": " + std::strerror(errno)); }

void nonBlocking(int fd) {
  int const flags = fcntl(fd, F_GETFL, 0);
  if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) systemError("fcntl");
  fcntl(fd, F_SETFD, FD_CLOEXEC);
}

/// "host:port" (TCP) when the text has a colon and no slash; anything else is a socket path.
bool isTcp(std::string const& address) {
  return address.find(':') != std::string::npos && address.find('/') == std::string::npos;
}

sockaddr_in tcpAddress(std::string const& address) {
  std::size_t const colon = address.rfind(':');
  std::string host = address.substr(0, colon);
  std::string const port = address.substr(colon + 1);
  if (host.empty()) host = "127.0.0.1";
  if (host == "localhost") host = "127.0.0.1";
  sockaddr_in a{};
  a.sin_family = AF_INET;
  char* end = nullptr;
  unsigned long const p = std::strtoul(port.c_str(), &end, 10);
  if (port.empty() || *end || p > 65535) throwRangeException("bad port in " + address);
  a.sin_port = htons(static_cast<U16>(p));
  if (inet_pton(AF_INET, host.c_str(), &a.sin_addr) != 1) throwRangeException("bad IPv4 address in " + address);
  return a;
}

sockaddr_un unixAddress(std::string const& path) {
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof(a.sun_path)) throwRangeException("bad socket path " + path);
  std::memcpy(a.sun_path, path.c_str(), path.size());
  return a;
}

/// A descriptor closed when it goes, unless released.
struct OwnedFd {
  int fd = -1;
  explicit OwnedFd(int f) : fd(f) {}
  ~OwnedFd() {
    if (fd >= 0) ::close(fd);
  }
  OwnedFd(OwnedFd const&) = delete;
  OwnedFd& operator=(OwnedFd const&) = delete;
  int release() { return std::exchange(fd, -1); }
};

/// What every TCP connection of this side is given, connecting or accepted: no delay for small
/// frames, and the keepalive of `o` with a user timeout as long as its whole probing, so that a
/// peer that vanished without a close ends the connection in bounded time (ConnectionOptions).
/// Raises RangeException, after `what`, naming an option the system refuses.
void tcpOptionsAre(int fd, ConnectionOptions const& o, std::string const& what) {
  U64 const silentSeconds =
      U64(o.keepaliveIdleSeconds) + U64(o.keepaliveIntervalSeconds) * U64(o.keepaliveProbes);
  struct Option {
    int level;
    int name;
    char const* text;
    U64 value;
  };
  Option const options[] = {
      {IPPROTO_TCP, TCP_NODELAY, "TCP_NODELAY", 1},
      {SOL_SOCKET, SO_KEEPALIVE, "SO_KEEPALIVE", 1},
      {IPPROTO_TCP, TCP_KEEPIDLE, "TCP_KEEPIDLE", o.keepaliveIdleSeconds},
      {IPPROTO_TCP, TCP_KEEPINTVL, "TCP_KEEPINTVL", o.keepaliveIntervalSeconds},
      {IPPROTO_TCP, TCP_KEEPCNT, "TCP_KEEPCNT", o.keepaliveProbes},
      {IPPROTO_TCP, TCP_USER_TIMEOUT, "TCP_USER_TIMEOUT", silentSeconds * 1000},
  };
  for (Option const& option : options) {
    // A value beyond an int's range is given as the largest int: the system refuses what it
    // does not take, and the user timeout is then as long as it can be.
    int const value = static_cast<int>(std::min<U64>(option.value, std::numeric_limits<int>::max()));
    if (::setsockopt(fd, option.level, option.name, &value, sizeof value) != 0)
      systemError(what + ": setsockopt " + option.text);
  }
}

}  // namespace

// The replica.

namespace NboAttrLog {

namespace {
std::string replicaKey(String8 const& typeName, String8 const& name) { return typeName.str() + '\0' + name.str(); }
}  // namespace

Ptr<Entity> Replica::entity(String8 const& typeName, String8 const& name) const {
  Top const* top = mivTop(typeName, name);
  return top ? top->entity : nullptr;
}

std::vector<Ptr<Entity>> Replica::entities() const {
  std::vector<std::pair<std::string_view, Entity*>> keyed;
  keyed.reserve(tops_.size());
  for (auto const& [key, top] : tops_) keyed.emplace_back(key, top.entity.ptr());
  std::sort(keyed.begin(), keyed.end());
  std::vector<Ptr<Entity>> all;
  all.reserve(keyed.size());
  for (auto const& [key, e] : keyed) all.emplace_back(e);
  return all;
}

Replica::Top const* Replica::mivTop(String8 const& typeName, String8 const& name) const {
  auto it = tops_.find(replicaKey(typeName, name));
  return it == tops_.end() ? nullptr : &it->second;
}

std::string Replica::mivTopIs(String8 const& typeName, Ptr<Entity> const& e, Demuxer const* server) {
  std::string key = replicaKey(typeName, String8(e->name()));
  auto const it = tops_.find(key);
  Demuxer const* const before = it == tops_.end() ? nullptr : it->second.server;
  // Only the insertions may throw, and the one into the new server's list comes first: one that
  // fails leaves the top as it was, at most with its key in the list of a connection that does not
  // serve it, which mivServerGone passes over. The bookkeeping is whole before anything runs a
  // callback, which may close a connection: the entity this one replaces goes only then (a
  // reactor may hear it go), and the arrival callback comes last.
  if (server && server != before) served_[server].insert(key);
  Ptr<Entity> replaced;
  if (it == tops_.end()) {
    tops_.emplace(std::move(key), Top{e, server});
  } else {
    if (before && before != server) served_[before].erase(key);
    replaced = std::exchange(it->second.entity, e);
    it->second.server = server;
  }
  replaced = nullptr;
  // The callable itself is called, held by this call: the callback may set another, or none,
  // while it runs. The top is the connection's whatever the callback does; one that throws is
  // told to the caller, which takes the top as if the callback had returned.
  std::shared_ptr<Arrival> const told = arrival_;
  if (!told) return {};
  try {
    (*told)(e);
  } catch (std::exception const& error) {
    return "the arrival callback of " + typeName.str() + " \"" + e->name().str() + "\" threw: " + error.what();
  } catch (...) {
    return "the arrival callback of " + typeName.str() + " \"" + e->name().str() + "\" threw";
  }
  return {};
}

void Replica::mivServerGone(Demuxer const* server) noexcept {
  auto const list = served_.find(server);
  if (list == served_.end()) return;
  for (std::string const& key : list->second) {
    auto const top = tops_.find(key);
    if (top != tops_.end() && top->second.server == server) top->second.server = nullptr;
  }
  served_.erase(list);
}

}  // namespace NboAttrLog

// The connection.

namespace {

/// A handle on `c` for an entry that runs callbacks, which may let go of the connection's last
/// handle: none for a connection that no handle counts (held by value or by std::unique_ptr, or in
/// its destructor), which a handle taken and dropped here would free.
Ptr<ByteConnection> holdWhileCounted(ByteConnection* c) noexcept {
  return c->references() > 0 ? Ptr<ByteConnection>(c) : nullptr;
}

}  // namespace

class ByteConnection::Stepping {
 public:
  Stepping(ByteConnection& c, char const* entry) : c_(c) {
    if (c_.stepping_)
      throwRangeException(std::string("ByteConnection::") + entry +
                          ": called from a callback of a step of this connection");
    c_.stepping_ = true;
  }
  ~Stepping() { c_.stepping_ = false; }
  Stepping(Stepping const&) = delete;
  Stepping& operator=(Stepping const&) = delete;

 private:
  ByteConnection& c_;
};

ByteConnection::ByteConnection(int fd, ConnectionOptions const& options, Ptr<NboAttrLog::Replica> replica)
    : fd_(fd), options_(options), replica_(replica ? replica : Ptr<NboAttrLog::Replica>(new NboAttrLog::Replica)) {
  if (options_.maxMessageSize == 0) options_.maxMessageSize = Wire::defaultMaxMessageSize;
  if (options_.window == 0) options_.window = Wire::defaultWindow;
  if (options_.messagesPerStep == 0) options_.messagesPerStep = defaultMessagesPerStep;
  nonBlocking(fd_);
  out_ = new NboAttrLog::Out(options_.maxMessageSize, options_.window);
  out_->onTooLargeIs([this](std::string const& error) { lastError_ = error; });
  in_ = new NboAttrLog::In;
  demuxer_ = new NboAttrLog::Demuxer(out_.ptr(), in_.ptr(), replica_.ptr());
  in_->demuxerIs(demuxer_.ptr());
  out_->reverseLogIs(in_);
  out_->writableIs(options_.writable);
  out_->peerNameIs(String8(options_.peerName));
  char greeting[Wire::greetingSize] = {};
  std::memcpy(greeting, Wire::magic, 4);
  greeting[4] = static_cast<char>(Wire::version >> 8);
  greeting[5] = static_cast<char>(Wire::version & 0xff);
  out_->rawBytesIs(std::string_view(greeting, sizeof greeting));
}

ByteConnection::~ByteConnection() {
  close("connection released");
  // Adapters that outlive the connection may hold the demultiplexer; it lets go of every adapter,
  // and an output kept elsewhere no longer leads to it.
  demuxer_->clear();
  in_->demuxerIs(nullptr);
  out_->onTooLargeIs(nullptr);
}

Ptr<ByteConnection> ByteConnection::connectTo(std::string const& address, ConnectionOptions const& options,
                                              Ptr<NboAttrLog::Replica> replica) {
  bool const tcp = isTcp(address);
  sockaddr_storage a{};
  socklen_t length = 0;
  if (tcp) {
    sockaddr_in const in = tcpAddress(address);
    length = sizeof in;
    std::memcpy(&a, &in, length);
  } else {
    sockaddr_un const un = unixAddress(address);
    length = sizeof un;
    std::memcpy(&a, &un, length);
  }
  OwnedFd sock(::socket(a.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (sock.fd < 0) systemError("socket");
  if (::connect(sock.fd, reinterpret_cast<sockaddr const*>(&a), length) != 0) systemError("connect to " + address);
  if (tcp) tcpOptionsAre(sock.fd, options, "connect to " + address);
  Ptr<ByteConnection> c = new ByteConnection(sock.release(), options, std::move(replica));
  c->out_->sideIs(NboAttrLog::Out::Side::connecting);
  return c;
}

void ByteConnection::mount(Ptr<Entity> const& entity) {
  // The write at the end may close the connection, whose close may run callbacks (see close).
  Ptr<ByteConnection> const self = holdWhileCounted(this);
  if (stepping_) throwRangeException("ByteConnection::mount: called from a callback of a step of this connection");
  if (!entity) throwNullValidPtr();
  if (!isOpen()) throwRangeException("mount on a closed connection");
  // An entity inside a tree travels with its tree: a mount of its own would have the peer take
  // the copy out of its owner's copy while this side keeps it in.
  if (entity->parent()) throwRangeException("mount of " + entity->fullName().str() + ": it has an owner");
  U32 const bits = StreamAdapter::Flag::enabled | (options_.writable ? 0 : StreamAdapter::Flag::readOnlyProxy);
  out_->mountingIs(true);
  out_->topIs(*entity, bits, false);
  writeStep();
}

bool ByteConnection::wantsWrite() const noexcept {
  return isOpen() && (out_->queued() > 0 || out_->releasesDue() > 0);
}

U64 ByteConnection::messagesTooLarge() const noexcept { return out_->tooLarge(); }

U64 ByteConnection::callbackErrors() const noexcept { return demuxer_->callbackErrors(); }

Entity::HandlerErrorWatch ByteConnection::handlerErrorsCounted() noexcept {
  return {[](void* connection, std::string error) {
            auto* const c = static_cast<ByteConnection*>(connection);
            c->lastError_ = error;
            c->demuxer_->callbackErrorIs(std::move(error));
          },
          this};
}

bool ByteConnection::readStep() {
  // A callback that a received message runs may close the connection and let go of its last
  // handle: the step holds one of its own, so that what it reads after the callback is still the
  // connection's, until it returns.
  Ptr<ByteConnection> const self = holdWhileCounted(this);
  {
    Stepping const step(*this, "readStep");
    if (!readSome()) return false;
  }
  return writeStep();
}

bool ByteConnection::readSome() {
  if (!isOpen()) return false;
  // The frames an earlier step left in the inbox go first; the socket is read only while the
  // step's budget lasts, so the inbox holds at most one step's bytes beyond an incomplete frame.
  U32 budget = options_.messagesPerStep;
  std::size_t bytesLeft = readBytesPerStep;
  bool dry = false;
  moreToRead_ = false;
  if (!applyFrames(budget)) return false;
  while (budget > 0 && bytesLeft > 0) {
    std::size_t const want = inboxUsed_ + bytesLeft;
    if (inbox_.size() < want) inbox_.resize(want);
    ssize_t const n = ::recv(fd_, inbox_.data() + inboxUsed_, bytesLeft, 0);
    if (n > 0) {
      inboxUsed_ += static_cast<std::size_t>(n);
      bytesLeft -= static_cast<std::size_t>(n);
      if (!applyFrames(budget)) return false;
      continue;
    }
    if (n == 0) {
      close("the peer closed the connection");
      return false;
    }
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      dry = true;
      break;
    }
    close(std::string("read: ") + std::strerror(errno));
    return false;
  }
  moreToRead_ = !dry;
  return true;
}

bool ByteConnection::readGreeting() {
  if (inboxUsed_ < Wire::greetingSize) return false;
  char const* g = inbox_.data();
  U16 const version = static_cast<U16>((U8(g[4]) << 8) | U8(g[5]));
  if (std::memcmp(g, Wire::magic, 4) != 0) {
    close("the peer is not an attribute-log peer");
    return false;
  }
  if (version != Wire::version) {
    close("the peer speaks attribute-log version " + std::to_string(version) + ", this side " +
          std::to_string(Wire::version));
    return false;
  }
  greeted_ = true;
  return true;
}

bool ByteConnection::applyFrames(U32& budget) {
  std::size_t at = 0;
  if (!greeted_) {
    if (!readGreeting()) return isOpen();
    at = Wire::greetingSize;
  }
  // A reactor's exception handler that throws is taken as a reactor that threw: delivery goes on,
  // and its error is counted and named as an arrival callback's.
  Entity::HandlerErrorWatch const handlers = handlerErrorsCounted();
  while (isOpen() && budget > 0 && inboxUsed_ - at >= Wire::frameLengthSize) {
    U32 const length = Wire::big32At(inbox_.data() + at);
    if (length < Wire::minimumMessage || length > options_.maxMessageSize) {
      close("the peer sent a frame of " + std::to_string(length) + " bytes (accepted: " +
            std::to_string(Wire::minimumMessage) + " to " + std::to_string(options_.maxMessageSize) + ")");
      return false;
    }
    if (inboxUsed_ - at - Wire::frameLengthSize < length) break;
    auto* message = reinterpret_cast<U8*>(inbox_.data() + at + Wire::frameLengthSize);
    at += Wire::frameLengthSize + length;
    --budget;
    // The demultiplexer drops a message for an entity id it does not hold and counts it.
    U64 const unknownBefore = demuxer_->unknownEntityMessages();
    U64 const callbackErrorsBefore = demuxer_->callbackErrors();
    try {
      NboAttrLog::receiveMessage(*in_, message, length);
      ++(demuxer_->unknownEntityMessages() == unknownBefore ? applied_ : dropped_);
      if (demuxer_->callbackErrors() != callbackErrorsBefore) lastError_ = demuxer_->lastCallbackError();
    } catch (std::exception const& e) {
      ++refused_;
      lastError_ = e.what();
    } catch (...) {
      // Nothing of the message's own application throws this, but it leaves the step no more than
      // a refusal does: the inbox moves on past the frame.
      ++refused_;
      lastError_ = "the message raised an exception that is no std::exception";
    }
  }
  if (!isOpen()) return false;
  // Only the bytes not yet applied move to the front; the room after them is kept for the next
  // read, so a stream of small frames costs no more than its own bytes.
  if (at > 0) std::memmove(inbox_.data(), inbox_.data() + at, inboxUsed_ - at);
  inboxUsed_ -= at;
  return true;
}

bool ByteConnection::writeStep() {
  // A failed write closes the connection, whose close may run callbacks (see close).
  Ptr<ByteConnection> const self = holdWhileCounted(this);
  Stepping const step(*this, "writeStep");
  if (!isOpen()) return false;
  for (;;) {
    out_->drain();
    std::string_view const bytes = out_->queuedBytes();
    if (bytes.empty()) break;
    ssize_t const n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n > 0) {
      out_->bytesTaken(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    close(std::string("write: ") + std::strerror(errno));
    return false;
  }
  out_->finishFirstPasses();
  return true;
}

bool ByteConnection::isSynced(Entity const& e) const {
  if (!isOpen()) return false;
  Ptr<Entity::MivNboAttrLogSa const> const sa = e.mivNboAttrLogSa(Ptr<NboAttrLog::Out const>(out_));
  // An entity served only for a reference (announced for one, or left by its tree) is no top
  // entity of the connection, on either side.
  return sa && sa->mivTopMount() && !sa->mivReferenced() && sa->syncMode() == StreamAdapter::syncLive;
}

void ByteConnection::close(std::string const& reason) {
  if (fd_ < 0) return;
  // The adapters go, and with them an entity that only the connection held (one received for a
  // reference, or that left its tree; a mounted top the application let go of): an application's
  // reactor told of it may let go of the connection's last handle. The close holds one until it
  // returns, unless no handle counts the connection: run from the destructor, or for a connection
  // held by value, it takes none.
  Ptr<ByteConnection> const self = holdWhileCounted(this);
  // Nothing leaves the going of an entity: what its reactors' exception handlers throw is counted
  // and named here, wherever the close comes from.
  Entity::HandlerErrorWatch const handlers = handlerErrorsCounted();
  ::close(fd_);
  fd_ = -1;
  moreToRead_ = false;
  closeReason_ = reason;
  demuxer_->clear();
  out_->mivClear();
}

// Listening.

namespace {

/// Refuses the socket file at `a` unless nobody serves it: only a refused connect (ECONNREFUSED)
/// says so. A connect that reaches a listener, or finds its backlog full, finds one alive; any
/// other error (a socket of another type, such as another program's datagram or sequenced-packet
/// socket, no permission, ...) leaves the file to whoever made it, and the refusal names the error.
void refuseUnlessNobodyServes(std::string const& address, sockaddr_un const& a) {
  OwnedFd probe(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (probe.fd < 0) systemError("socket");
  int const error = ::connect(probe.fd, reinterpret_cast<sockaddr const*>(&a), sizeof a) == 0 ? 0 : errno;
  if (error == ECONNREFUSED) return;
  if (error == 0 || error == EAGAIN || error == EINPROGRESS)
    throwRangeException("bind " + address + ": another listener serves the path");
  throwRangeException("bind " + address + ": another program's socket is there (connect: " + std::strerror(error) + ")");
}

}  // namespace

Listener::Listener(std::string const& address) {
  if (isTcp(address)) {
    sockaddr_in a = tcpAddress(address);
    OwnedFd sock(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (sock.fd < 0) systemError("socket");
    int one = 1;
    setsockopt(sock.fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (::bind(sock.fd, reinterpret_cast<sockaddr const*>(&a), sizeof a) != 0) systemError("bind " + address);
    if (::listen(sock.fd, 16) != 0) systemError("listen");
    socklen_t len = sizeof a;
    getsockname(sock.fd, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    fd_ = sock.release();
    return;
  }
  sockaddr_un const a = unixAddress(address);
  // Whoever holds the lock file's lock serves the path: a listener that dies, however it dies,
  // lets go of the lock with its last descriptor, and the next one to take it owns the socket file
  // it left. Only the holder removes that file and binds, so no two listeners ever both take over
  // one path, and none connects to another to learn whether it is there. The lock file is never
  // removed: a listener that unlinked it would let a later one lock a new file of that name while
  // a third still held the old one, and both would serve the path.
  std::string const lockPath = address + ".lock";
  OwnedFd lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
  if (lock.fd < 0) systemError("bind " + address + ": open " + lockPath);
  if (::flock(lock.fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) throwRangeException("bind " + address + ": another listener serves the path");
    systemError("bind " + address + ": lock " + lockPath);
  }
  OwnedFd sock(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (sock.fd < 0) systemError("socket");
  // The socket file is made accessible to its owner only.
  auto bindPath = [&] {
    mode_t const before = ::umask(0177);
    int const rc = ::bind(sock.fd, reinterpret_cast<sockaddr const*>(&a), sizeof a);
    ::umask(before);
    return rc;
  };
  if (bindPath() != 0) {
    if (errno != EADDRINUSE) systemError("bind " + address);
    // The file of a listener that died without closing (killed, or crashed): it is this one's to
    // replace, as it holds the lock. Anything but a socket is not, nor a socket that a program
    // taking no lock (an older listener, another program) serves, of whatever type: only such a
    // program can answer a connect here, since every listener that takes the lock is refused above.
    struct stat st {};
    if (::lstat(address.c_str(), &st) != 0) systemError("bind " + address + ": lstat");
    if (!S_ISSOCK(st.st_mode)) throwRangeException("bind " + address + ": the path exists and is not a socket");
    refuseUnlessNobodyServes(address, a);
    if (::unlink(address.c_str()) != 0 && errno != ENOENT) systemError("bind " + address + ": unlink");
    if (bindPath() != 0) systemError("bind " + address);
  }
  if (::listen(sock.fd, 16) != 0) {
    int const e = errno;
    ::unlink(address.c_str());
    errno = e;
    systemError("listen");
  }
  ::chmod(address.c_str(), 0600);
  path_ = address;
  fd_ = sock.release();
  lockFd_ = lock.release();
}

Listener::~Listener() {
  if (fd_ >= 0) ::close(fd_);
  // The socket file goes while the lock is held: the next listener finds the path free, or its own.
  if (!path_.empty()) ::unlink(path_.c_str());
  if (lockFd_ >= 0) ::close(lockFd_);
}

Ptr<ByteConnection> Listener::accept(ConnectionOptions const& options, Ptr<NboAttrLog::Replica> replica) {
  OwnedFd accepted(::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
  if (accepted.fd < 0) return nullptr;
  if (path_.empty()) tcpOptionsAre(accepted.fd, options, "accept");
  Ptr<ByteConnection> c = new ByteConnection(accepted.release(), options, std::move(replica));
  c->out()->sideIs(NboAttrLog::Out::Side::accepting);
  return c;
}

// The loop.

PollLoop::PollLoop(PollLoop const& other) : connections_(other.connections_) {
  listeners_.reserve(other.listeners_.size());
  for (auto const& s : other.listeners_) listeners_.push_back(std::make_shared<Served>(*s));
}

PollLoop::PollLoop(PollLoop&& other)
    : connections_(std::exchange(other.connections_, {})), listeners_(std::exchange(other.listeners_, {})) {
  ++other.alive_.listsReplaced;
}

PollLoop& PollLoop::operator=(PollLoop const& other) {
  if (this == &other) return *this;
  PollLoop copy(other);  // what may fail comes first, and leaves the loop as it was
  return *this = std::move(copy);
}

PollLoop& PollLoop::operator=(PollLoop&& other) {
  if (this == &other) return *this;
  // What the loop held goes once both loops' lists are whole and their rounds told: its going may
  // run callbacks, which may use either loop or destroy it.
  std::vector<Ptr<ByteConnection>> const formerConnections =
      std::exchange(connections_, std::exchange(other.connections_, {}));
  std::vector<std::shared_ptr<Served>> const formerListeners =
      std::exchange(listeners_, std::exchange(other.listeners_, {}));
  ++alive_.listsReplaced;
  ++other.alive_.listsReplaced;
  return *this;
}

PollLoop::~PollLoop() {
  // The token goes first, so that a round of the loop that runs ends and a round begun from now on
  // is refused. What the loop holds goes once its lists are whole, empty, as an assignment lets go:
  // its going may run callbacks, which may give the loop more (a connection, a listener, the lists
  // of another loop), and that goes too before the loop does. Only what a going runs gives more.
  alive_.token.reset();
  while (!connections_.empty() || !listeners_.empty()) {
    std::vector<Ptr<ByteConnection>> const formerConnections = std::exchange(connections_, {});
    std::vector<std::shared_ptr<Served>> const formerListeners = std::exchange(listeners_, {});
  }
}

void PollLoop::connectionIs(Ptr<ByteConnection> const& c) {
  if (c && std::find(connections_.begin(), connections_.end(), c) == connections_.end()) connections_.push_back(c);
}

void PollLoop::listenerIs(Listener* l, ConnectionOptions options, Ptr<NboAttrLog::Replica> replica, Accepted accepted) {
  listeners_.push_back(std::make_shared<Served>(Served{l, std::move(options), std::move(replica), std::move(accepted)}));
}

void PollLoop::listenerDel(Listener const* l) {
  // What a dropped listener's entry holds (its replica, its callback) goes once the loop's list is
  // whole: its going may run callbacks, which may use the loop or destroy it.
  std::vector<std::shared_ptr<Served>> dropped;
  for (auto const& s : listeners_)
    if (s->listener == l) dropped.push_back(s);
  for (auto const& s : dropped) s->dropped = true;
  std::erase_if(listeners_, [](std::shared_ptr<Served> const& s) { return s->dropped; });
}

PollLoop::Liveness::Liveness() : token(std::make_shared<char>()) {}

/// Marks the loop's round while it runs, and refuses a round begun from inside one. It leaves the
/// mark, when the round ends or throws, only on a loop that still lives.
class PollLoop::Round {
 public:
  explicit Round(PollLoop& loop) : loop_(loop), alive_(loop.alive_.token), listsReplaced_(loop.alive_.listsReplaced) {
    if (!loop_.alive_.token) throwRangeException("PollLoop::runOnce: the loop is being destroyed");
    if (loop_.alive_.running) throwRangeException("PollLoop::runOnce: called from a callback of its own round");
    loop_.alive_.running = true;
  }
  ~Round() {
    if (!alive_.expired()) loop_.alive_.running = false;
  }
  Round(Round const&) = delete;
  Round& operator=(Round const&) = delete;
  /// True once a callback destroyed the loop or gave it other lists: nothing the round began with
  /// is the loop's any more, and a loop that went is touched no more.
  bool servesNoMore() const noexcept { return alive_.expired() || loop_.alive_.listsReplaced != listsReplaced_; }

 private:
  PollLoop& loop_;
  std::weak_ptr<char> const alive_;
  U64 const listsReplaced_;
};

int PollLoop::runOnce(int timeoutMs) {
  // The round serves what the loop held when it began, each by a counted handle of its own: a
  // callback may add to the loop (served from the next round) or drop a listener (marked, so that
  // the round leaves it from then on, destroyed or not). A callback may destroy the loop itself or
  // give it other lists: the round asks after each callback whether the loop still lives and holds
  // the lists it began with, and ends at once when not, touching nothing of a loop that went.
  Round const round(*this);
  std::vector<std::shared_ptr<Served>> const listeners = listeners_;
  std::vector<Ptr<ByteConnection>> const connections = connections_;
  std::vector<pollfd> fds;
  for (auto const& s : listeners) fds.push_back({s->listener->fd(), POLLIN, 0});
  // A connection whose last step stopped at its bound is served again at once: its read bytes
  // wait in its inbox, where poll does not see them. One that closed since the last round leaves
  // in this one, and poll does not see its descriptor either: the round waits for neither.
  std::vector<bool> buffered;
  int waiting = 0;
  for (auto const& c : connections) {
    fds.push_back({c->fd(), static_cast<short>(POLLIN | (c->wantsWrite() ? POLLOUT : 0)), 0});
    buffered.push_back(c->wantsRead());
    if (buffered.back() || !c->isOpen()) ++waiting;
  }
  int ready = ::poll(fds.data(), fds.size(), waiting ? 0 : timeoutMs);
  if (ready < 0) ready = 0;
  // A round that finds nothing ready serves nothing, and still lets go of the connections that
  // closed (below).
  //
  // The error of an `accepted` that throws, or of an accept that the system refused, is kept, and
  // leaves runOnce once the round has served its connections and let go of the closed ones: a
  // client refused so at every round holds back nothing else. The round accepts no more after it,
  // so that no second error is lost; what waits is accepted in a later round, which begins at the
  // next listener. A round that ends early (its loop went or let go of its lists) lets the error
  // leave at once.
  std::exception_ptr refused;
  auto const end = [&refused](int n) {
    if (refused) std::rethrow_exception(refused);
    return n;
  };
  std::size_t const first = listeners.empty() ? 0 : firstListener_++ % listeners.size();
  for (std::size_t n = 0; n < listeners.size() && !refused; ++n) {
    std::size_t const j = (first + n) % listeners.size();
    Served const& s = *listeners[j];
    if (!(fds[j].revents & POLLIN)) continue;
    while (!s.dropped && !refused) {
      Ptr<ByteConnection> c;
      try {
        c = s.listener->accept(s.options, s.replica);
        if (c && s.accepted) s.accepted(c);
      } catch (...) {
        refused = std::current_exception();
      }
      if (!c) break;
      if (round.servesNoMore()) return end(ready);
      if (!refused) {
        connectionIs(c);
        continue;
      }
      c = nullptr;  // refused: its going may run callbacks too
      if (round.servesNoMore()) return end(ready);
    }
  }
  std::size_t i = listeners.size();
  for (std::size_t k = 0; k < connections.size(); ++k) {
    Ptr<ByteConnection> const& c = connections[k];
    short const ev = fds[i++].revents;
    if (c->stepping_) continue;  // its own step runs this round: the next one serves it
    if (buffered[k] && !(ev & (POLLIN | POLLHUP | POLLERR))) ++ready;
    if (buffered[k] || (ev & (POLLIN | POLLHUP | POLLERR))) c->readStep();
    if (round.servesNoMore()) return end(ready);
    if (ev & POLLOUT) c->writeStep();
    if (round.servesNoMore()) return end(ready);
  }
  {
    // The closed connections leave the list first and go only after it, as the round's own copies
    // go: a connection's going may run callbacks (its replica's copies go with it), which may use
    // the loop or destroy it, and nothing of the loop is touched after them but the round's mark,
    // on a loop that lives. One that a callback added meanwhile is in no copy of the round:
    // `closed` holds it until then.
    std::vector<Ptr<ByteConnection>> closed;
    for (Ptr<ByteConnection> const& c : connections_)
      if (!c->isOpen()) closed.push_back(c);
    std::erase_if(connections_, [](Ptr<ByteConnection> const& c) { return !c->isOpen(); });
  }
  return end(ready);
}

}  // namespace Miv
