// Listeners and the loop between processes: who serves a Unix-domain path (a killed listener's
// file taken over, a live one's path and other files refused, listeners started together on one
// path), what a refusal leaves open, what the two ends of a TCP connection are given to see a
// dead peer, and a loop whose callbacks change what it serves mid-round.
#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <fstream>
#include <memory>

#include <process/ProcessFixture.h>

namespace {

using namespace InvRyxTest;
using Clock = std::chrono::steady_clock;

/// The descriptors this process has open.
int openDescriptors() {
  int n = 0;
  if (DIR* d = ::opendir("/proc/self/fd")) {
    while (dirent const* e = ::readdir(d))
      if (e->d_name[0] != '.') ++n;
    ::closedir(d);
  }
  return n;
}

/// The next byte from `fd`, or 0 when nothing comes in time or the other end closed.
char readByte(int fd, int timeoutMs = 10000) {
  pollfd p{fd, POLLIN, 0};
  char c = 0;
  if (::poll(&p, 1, timeoutMs) != 1 || ::read(fd, &c, 1) != 1) return 0;
  return c;
}

/// A child process that runs `body` and leaves with its status, never returning into the tests.
pid_t forkChild(std::function<int()> const& body) {
  pid_t const pid = ::fork();
  if (pid == 0) ::_exit(body());
  return pid;
}

void killChild(pid_t pid) {
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
}

sockaddr_un unixAddress(std::string const& path) {
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  std::memcpy(a.sun_path, path.c_str(), path.size());
  return a;
}

/// A socket of `type` that a program taking no lock serves at `path`: bound, and listening
/// unless it is a datagram socket.
int serve(int type, std::string const& path) {
  int const fd = ::socket(AF_UNIX, type | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  sockaddr_un const a = unixAddress(path);
  if (::bind(fd, reinterpret_cast<sockaddr const*>(&a), sizeof a) != 0) ADD_FAILURE() << "bind " << path;
  if (type != SOCK_DGRAM && ::listen(fd, 64) != 0) ADD_FAILURE() << "listen " << path;
  return fd;
}

/// Whether a new client of `type` at `path` reaches `server`: a connection it accepts (after
/// those it held before), or a datagram it receives.
bool reaches(int type, std::string const& path, int server) {
  if (type != SOCK_DGRAM)
    for (int old; (old = ::accept4(server, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) ::close(old);
  int const client = ::socket(AF_UNIX, type | SOCK_CLOEXEC, 0);
  sockaddr_un const a = unixAddress(path);
  bool reached = ::connect(client, reinterpret_cast<sockaddr const*>(&a), sizeof a) == 0 &&
                 (type != SOCK_DGRAM || ::send(client, "x", 1, 0) == 1);
  pollfd p{server, POLLIN, 0};
  reached = reached && ::poll(&p, 1, 5000) == 1;
  if (reached && type == SOCK_DGRAM) {
    char c = 0;
    reached = ::recv(server, &c, 1, 0) == 1;
  } else if (reached) {
    int const accepted = ::accept4(server, nullptr, nullptr, SOCK_CLOEXEC);
    reached = accepted >= 0;
    if (reached) ::close(accepted);
  }
  ::close(client);
  return reached;
}

TEST(ProcessListenerTest, AListenerTakesOverTheSocketFileOfOneKilledButNeverALiveOnesOrAnotherFile) {
  TempDir dir;
  std::string const path = dir.path + "/attrlog";
  ReaderProcess holder(path);
  holder.expectOk("listen " + path);

  // Refused: the path of a live listener (another process, then this one), a file that is not
  // a socket, a link (even one to a socket). A refusal leaves nothing open, the live listeners
  // hear nothing of it, and the files stay.
  std::string const plain = dir.path + "/plain", link = dir.path + "/link";
  std::ofstream(plain) << "not a socket\n";
  ASSERT_EQ(::symlink(path.c_str(), link.c_str()), 0);
  // A program that serves its path and takes no lock (an older listener, another program) keeps
  // it too, whatever kind of socket it serves there, and its clients still reach it.
  struct Foreign {
    int type;
    std::string path;
    int fd = serve(type, path);
  };
  Foreign const foreign[] = {
      {SOCK_STREAM, dir.path + "/stream"},
      {SOCK_SEQPACKET, dir.path + "/seqpacket"},
      {SOCK_DGRAM, dir.path + "/dgram"},
  };
  {
    Miv::Listener mine(dir.path + "/mine");
    struct Refusal {
      std::string path;
      char const* says;
    };
    Refusal const refusals[] = {
        {path, "another listener serves the path"},
        {dir.path + "/mine", "another listener serves the path"},
        {plain, "the path exists and is not a socket"},
        {link, "the path exists and is not a socket"},
        {foreign[0].path, "another listener serves the path"},
        {foreign[1].path, "another program's socket is there (connect: Protocol wrong type for socket)"},
        {foreign[2].path, "another program's socket is there (connect: Protocol wrong type for socket)"},
    };
    constexpr int times = 25;
    int const before = openDescriptors();
    for (Refusal const& r : refusals) {
      SCOPED_TRACE(r.path);
      for (int n = 0; n < times; ++n) {
        try {
          Miv::Listener taken(r.path);
          ADD_FAILURE() << "a listener took the path";
          break;
        } catch (Miv::RangeException const& e) {
          if (n == 0) {
            EXPECT_EQ(std::string(e.what()), "bind " + r.path + ": " + r.says);
          }
        }
      }
      struct stat st {};
      EXPECT_EQ(::lstat(r.path.c_str(), &st), 0) << "the file went";
    }
    EXPECT_EQ(openDescriptors(), before) << "after " << times * std::size(refusals) << " refusals";
    EXPECT_FALSE(mine.accept()) << "the live listener was connected to";
    for (Foreign const& f : foreign)
      EXPECT_TRUE(reaches(f.type, f.path, f.fd)) << f.path << ": the other program no longer hears its clients";
    std::ifstream text(plain);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(text), {}), "not a socket\n");
    // The live listener still serves.
    auto c = Miv::ByteConnection::connectTo(dir.path + "/mine");
    EXPECT_TRUE(mine.accept());
  }

  for (Foreign const& f : foreign) ::close(f.fd);

  // Killed, the other process leaves its socket file; a new listener takes the path over.
  holder.kill();
  struct stat st {};
  ASSERT_EQ(::lstat(path.c_str(), &st), 0);
  ASSERT_TRUE(S_ISSOCK(st.st_mode));
  std::unique_ptr<Miv::Listener> again;
  ASSERT_NO_THROW(again = std::make_unique<Miv::Listener>(path));
  auto c = Miv::ByteConnection::connectTo(path);
  pollfd p{again->fd(), POLLIN, 0};
  ASSERT_EQ(::poll(&p, 1, 5000), 1);
  EXPECT_TRUE(again->accept());
  // Gone, it leaves the path free.
  again.reset();
  EXPECT_NE(::lstat(path.c_str(), &st), 0);
  EXPECT_NO_THROW(Miv::Listener{path});
}

/// The connection `l` accepts with `options`, waiting for one to come.
Miv::Ptr<Miv::ByteConnection> acceptOne(Miv::Listener& l, Miv::ConnectionOptions const& options) {
  pollfd p{l.fd(), POLLIN, 0};
  if (::poll(&p, 1, 5000) != 1) return nullptr;
  return l.accept(options);
}

TEST(ProcessListenerTest, EachEndOfATcpConnectionProbesASilentPeerAndBoundsUnacknowledgedDataByItsOptions) {
  // One end's options are the defaults, the other's shortened, then the other way round: each end
  // has its own keepalive, and a user timeout as long as the keepalive's whole probing. Options
  // the system refuses raise by name at either end, and leave nothing open.
  Miv::ConnectionOptions const defaults;
  Miv::ConnectionOptions shortened;
  shortened.keepaliveIdleSeconds = 1;
  shortened.keepaliveIntervalSeconds = 2;
  shortened.keepaliveProbes = 4;
  Miv::Listener listener("127.0.0.1:0");
  std::string const address = "127.0.0.1:" + std::to_string(listener.port());
  using Ends = std::pair<Miv::ConnectionOptions, Miv::ConnectionOptions>;
  for (auto const& [connecting, accepting] : {Ends{defaults, shortened}, Ends{shortened, defaults}}) {
    auto const c = Miv::ByteConnection::connectTo(address, connecting);
    auto const a = acceptOne(listener, accepting);
    ASSERT_TRUE(a);
    using End = std::pair<Miv::Ptr<Miv::ByteConnection>, Miv::ConnectionOptions>;
    for (auto const& [end, o] : {End{c, connecting}, End{a, accepting}}) {
      SCOPED_TRACE(end == c ? "connecting" : "accepted");
      auto option = [fd = end->fd()](int level, int name) {
        int value = -1;
        socklen_t length = sizeof value;
        return ::getsockopt(fd, level, name, &value, &length) == 0 ? value : -1;
      };
      EXPECT_EQ(option(SOL_SOCKET, SO_KEEPALIVE), 1);
      EXPECT_EQ(option(IPPROTO_TCP, TCP_KEEPIDLE), static_cast<int>(o.keepaliveIdleSeconds));
      EXPECT_EQ(option(IPPROTO_TCP, TCP_KEEPINTVL), static_cast<int>(o.keepaliveIntervalSeconds));
      EXPECT_EQ(option(IPPROTO_TCP, TCP_KEEPCNT), static_cast<int>(o.keepaliveProbes));
      EXPECT_EQ(option(IPPROTO_TCP, TCP_USER_TIMEOUT),
                static_cast<int>(1000 * (o.keepaliveIdleSeconds + o.keepaliveIntervalSeconds * o.keepaliveProbes)));
      EXPECT_EQ(option(IPPROTO_TCP, TCP_NODELAY), 1);
    }
  }

  Miv::ConnectionOptions refused;
  refused.keepaliveProbes = 0;
  int const before = openDescriptors();
  {
    auto const c = Miv::ByteConnection::connectTo(address);
    try {
      acceptOne(listener, refused);
      ADD_FAILURE() << "accepted with keepalive probes 0";
    } catch (Miv::RangeException const& e) {
      EXPECT_EQ(std::string(e.what()), "accept: setsockopt TCP_KEEPCNT: Invalid argument");
    }
    pollfd p{c->fd(), POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 5000), 1);
    EXPECT_FALSE(c->readStep());
    EXPECT_EQ(c->closeReason(), "the peer closed the connection");
  }
  try {
    Miv::ByteConnection::connectTo(address, refused);
    ADD_FAILURE() << "connected with keepalive probes 0";
  } catch (Miv::RangeException const& e) {
    EXPECT_EQ(std::string(e.what()), "connect to " + address + ": setsockopt TCP_KEEPCNT: Invalid argument");
  }
  EXPECT_EQ(openDescriptors(), before);
}

TEST(ProcessListenerTest, ListenersStartedTogetherOnAKilledOnesPathMakeExactlyOneAndThePathReachesIt) {
  // Each trial starts from the socket file of a listener killed with SIGKILL (the first one's,
  // then the last trial's winner's), releases several processes at once to make a listener on
  // the path, and checks that one alone made it and that a connect to the path reaches it.
  constexpr int trials = 50;
  constexpr int racers = 4;
  TempDir dir;
  std::string const path = dir.path + "/attrlog";
  {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t const first = forkChild([&] {
      Miv::Listener l(path);
      ::write(ready[1], "1", 1);
      ::pause();
      return 0;
    });
    ::close(ready[1]);
    ASSERT_EQ(readByte(ready[0]), '1');
    ::close(ready[0]);
    killChild(first);
  }
  int twice = 0, none = 0, unreached = 0;
  for (int trial = 0; trial < trials; ++trial) {
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    struct Racer {
      pid_t pid;
      int result;
    };
    std::vector<Racer> rs;
    for (int k = 0; k < racers; ++k) {
      int result[2];
      ASSERT_EQ(::pipe(result), 0);
      pid_t const pid = forkChild([&] {
        ::close(go[1]);
        ::close(result[0]);
        char ignored;
        ::read(go[0], &ignored, 1);  // the start: the parent closes its end
        std::unique_ptr<Miv::Listener> l;
        try {
          l = std::make_unique<Miv::Listener>(path);
        } catch (Miv::RangeException const&) {
          ::write(result[1], "0", 1);
          return 0;
        }
        ::write(result[1], "1", 1);
        pollfd p{l->fd(), POLLIN, 0};
        if (::poll(&p, 1, 10000) == 1 && l->accept()) ::write(result[1], "a", 1);
        ::pause();  // killed by the parent, the socket file stays for the next trial
        return 0;
      });
      ::close(result[1]);
      rs.push_back({pid, result[0]});
    }
    ::close(go[0]);
    ::close(go[1]);
    std::vector<int> made;
    for (std::size_t k = 0; k < rs.size(); ++k)
      if (readByte(rs[k].result) == '1') made.push_back(static_cast<int>(k));
    if (made.size() > 1) ++twice;
    if (made.empty()) ++none;
    if (made.size() == 1) {
      try {
        auto c = Miv::ByteConnection::connectTo(path);
        if (readByte(rs[made.front()].result) != 'a') ++unreached;
      } catch (Miv::RangeException const&) {
        ++unreached;
      }
    }
    for (Racer const& r : rs) {
      killChild(r.pid);
      ::close(r.result);
    }
  }
  EXPECT_EQ(twice, 0) << "trials with more than one listener made, of " << trials;
  EXPECT_EQ(none, 0) << "trials with no listener made, of " << trials;
  EXPECT_EQ(unreached, 0) << "trials whose listener the path did not reach, of " << trials;
}

TEST(ProcessListenerTest, ALoopsCallbacksAddListenersAndConnectionsForTheNextRoundAndDropListenersAtOnce) {
  // In one round: the hub's accepted callback adds a listener and drops (and destroys) another
  // that has a connection waiting; a replica's arrival, inside a readStep, adds connections.
  TempDir dir;
  Miv::Listener hub(dir.path + "/hub"), side(dir.path + "/side"), late(dir.path + "/late");
  auto doomed = std::make_unique<Miv::Listener>(dir.path + "/doomed");
  Miv::PollLoop loop;
  int lateAccepted = 0;
  bool hubAccepted = false;
  loop.listenerIs(&hub, {}, nullptr, [&](Miv::Ptr<Miv::ByteConnection> const&) {
    hubAccepted = true;
    loop.listenerIs(&late, {}, nullptr, [&](Miv::Ptr<Miv::ByteConnection> const&) { ++lateAccepted; });
    loop.listenerDel(doomed.get());
    doomed.reset();
  });
  loop.listenerIs(doomed.get(), {}, nullptr,
                  [](Miv::Ptr<Miv::ByteConnection> const&) { ADD_FAILURE() << "a dropped listener accepted"; });
  ReaderProcess writer(dir.path + "/hub");
  writer.expectOk("connect 0 0 writer");
  auto toDoomed = Miv::ByteConnection::connectTo(dir.path + "/doomed");
  auto toLate = Miv::ByteConnection::connectTo(dir.path + "/late");
  ASSERT_EQ(loop.runOnce(5000), 2) << "the hub and the doomed listener, ready together";
  ASSERT_TRUE(hubAccepted);
  EXPECT_EQ(lateAccepted, 0) << "a listener added in a round was served in it";
  EXPECT_EQ(loop.connections().size(), 1u);

  // The writer mounts its FPGA; its arrival adds connections, none of them served in that round:
  // each still holds its greeting.
  std::vector<Miv::Ptr<Miv::ByteConnection>> added;
  int arrivedInRound = -1;
  int round = 0;
  loop.connections().front()->replica()->onArrivalIs([&](Miv::Ptr<Miv::Entity> const&) {
    arrivedInRound = round;
    for (int k = 0; k < 3; ++k) {
      added.push_back(Miv::ByteConnection::connectTo(dir.path + "/side"));
      loop.connectionIs(added.back());
    }
  });
  writer.request("mount");
  auto const deadline = Clock::now() + processTimeout;
  while (arrivedInRound < 0) {
    ASSERT_LT(Clock::now(), deadline) << "the writer's FPGA did not arrive";
    ++round;
    loop.runOnce(100);
  }
  ASSERT_EQ(added.size(), 3u);
  for (auto const& c : added) EXPECT_TRUE(c->wantsWrite()) << "a connection added in a round was served in it";
  EXPECT_EQ(loop.connections().size(), 5u) << "the writer's, the late listener's and the three added";
  EXPECT_EQ(lateAccepted, 1);
  while (std::any_of(added.begin(), added.end(), [](auto const& c) { return c->wantsWrite(); })) {
    ASSERT_LT(Clock::now(), deadline) << "the added connections were not served";
    loop.runOnce(100);
  }
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(side.accept());
  EXPECT_EQ(writer.finish(), 0);
}

}  // namespace
