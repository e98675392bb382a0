#pragma once
// Two processes joined by a real Unix-domain socket: this test process is the writer (a Listener
// in a temporary directory, the FPGA-side trees, a recorder on them); the reader is the peer
// program (peer/peer.cpp), started with posix_spawn and driven over a control channel.
//
// A quiet point: the writer sends until its output is empty and no adapter has anything left
// to drain, then changes the sentinel entity "quiet" (mounted last, never compared) to the next
// number and empties its output again. The connection keeps the order of its messages, so a
// reader that has applied that number has applied everything the writer sent before it; only
// then does the reader answer, with its dump and what its reactors heard.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <invryx/InvRyx.h>
#include <invryx/attrlog/Dump.h>
#include <miv/attrlog/Connection.h>
#include <miv/attrlog/Out.h>
#include <process/Control.h>
#include <process/Recorder.h>

extern char** environ;

namespace InvRyxTest {

inline constexpr std::chrono::seconds processTimeout{30};

/// A private temporary directory, removed with what it holds.
struct TempDir {
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "invryx-process-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    path = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  TempDir(TempDir const&) = delete;
  TempDir& operator=(TempDir const&) = delete;
  std::string path;
};

/// What the reader reports at a quiet point.
struct Report {
  bool answered = false;
  std::string dump;
  std::string controller;          ///< the canonical dump of each controller
  std::string blocks;              ///< every top entity but the trees, the controllers and the sentinel
  std::vector<std::string> heard;  ///< sorted
  std::vector<std::string> heardInOrder;
  std::vector<U64> heardBy;  ///< the reader's entity object that heard each line of heardInOrder
  /// Top entities that arrived inside a tree since the last report (see the peer's "quiet").
  std::vector<std::string> misplaced;
  /// Releases after which a copy still held or named the released copy (see the peer's top).
  std::vector<std::string> released;
  U64 sent = 0;
  U64 applied = 0;
  U64 dropped = 0;
  U64 refused = 0;
  U64 waitedUs = 0;  ///< from the reader's connect to the sentinel's number
  std::string lastError;
};

/// The reader process. It leaves when asked, or when the control channel closes; the destructor
/// waits for it and kills it (by its own pid) only if it does not leave in time.
class ReaderProcess {
 public:
  explicit ReaderProcess(std::string const& socketPath) {
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) throw std::runtime_error("socketpair");
    control_ = std::make_unique<Control>(fds[0]);
    constexpr int childFd = 3;
    int childEnd = fds[1];
    if (childEnd == childFd) {
      childEnd = ::fcntl(fds[1], F_DUPFD_CLOEXEC, childFd + 1);
      ::close(fds[1]);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, childEnd, childFd);
    std::string const program = INVRYX_TEST_PEER;
    std::string const fdText = std::to_string(childFd);
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(fdText.c_str()),
                    const_cast<char*>(socketPath.c_str()), nullptr};
    int const rc = ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(childEnd);
    if (rc != 0) throw std::runtime_error("posix_spawn " + program + ": " + std::strerror(rc));
  }

  ~ReaderProcess() {
    if (pid_ > 0) finish();
  }
  ReaderProcess(ReaderProcess const&) = delete;
  ReaderProcess& operator=(ReaderProcess const&) = delete;

  /// Sends one request and returns its reply; a reader that does not answer in time fails the
  /// test and gives {"error no answer"}.
  std::vector<std::string> request(std::string const& line) {
    std::vector<std::string> reply;
    if (!control_->send(line) || !control_->readReply(reply, processTimeout)) {
      ADD_FAILURE() << "the reader did not answer " << line;
      return {"error no answer"};
    }
    return reply;
  }
  /// A request whose whole answer is "ok".
  void expectOk(std::string const& line) {
    auto const reply = request(line);
    EXPECT_EQ(reply, std::vector<std::string>{"ok"}) << line;
  }

  Report quiet(double n) {
    Report r;
    std::ostringstream line;
    line << "quiet " << n;
    std::vector<std::string> reply = request(line.str());
    for (auto const& l : reply) {
      auto const space = l.find(' ');
      std::string const key = l.substr(0, space);
      std::string const value = space == std::string::npos ? std::string() : l.substr(space + 1);
      if (key == "dump") r.dump += value + "\n";
      if (key == "ctl") r.controller += value + "\n";
      if (key == "block") r.blocks += value + "\n";
      if (key == "heard") r.heard.push_back(value);
      if (key == "heardBy") r.heardBy.push_back(std::stoull(value));
      if (key == "misplaced") r.misplaced.push_back(value);
      if (key == "released") r.released.push_back(value);
      if (key == "sent") r.sent = std::stoull(value);
      if (key == "applied") r.applied = std::stoull(value);
      if (key == "dropped") r.dropped = std::stoull(value);
      if (key == "refused") r.refused = std::stoull(value);
      if (key == "waited") r.waitedUs = std::stoull(value);
      if (key == "lastError") r.lastError = value;
      if (key == "sent") r.answered = true;
    }
    r.heardInOrder = r.heard;
    std::sort(r.heard.begin(), r.heard.end());
    return r;
  }

  /// Kills the reader (SIGKILL, by its own pid) and waits for it: it leaves what it held as it was.
  void kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    control_.reset();
  }

  /// Asks the reader to leave and waits for it; its exit status (the sanitizers' reports make it
  /// non-zero), or -1 when it had to be killed.
  int finish() {
    if (pid_ <= 0) return -1;
    control_->send("exit");
    std::vector<std::string> ignored;
    control_->readReply(ignored, processTimeout);
    control_.reset();  // the reader also leaves on the end of the control stream
    auto const deadline = std::chrono::steady_clock::now() + processTimeout;
    int status = 0;
    for (;;) {
      pid_t const r = ::waitpid(pid_, &status, WNOHANG);
      if (r == pid_) break;
      if (std::chrono::steady_clock::now() > deadline) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return -1;
      }
      ::usleep(10 * 1000);
    }
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  std::unique_ptr<Control> control_;
};

/// The writer's trees: a bogon holding both kinds of GPO block with their bits, and a user FPGA
/// with every child block, whose references point at those bits.
struct Trees {
  Miv::Ptr<Inventory::InvFpgaBogon> bogon = new Inventory::InvFpgaBogon("bogon");
  Miv::Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");

  Miv::Ptr<Inventory::SetClearGpoBlock> sc() const { return bogon->dummySetClearGpoBlock(Miv::Name("sc")); }
  Miv::Ptr<Inventory::RegisterGpoBlock> rg(char const* name = "rg") const {
    return bogon->dummyRegisterGpoBlock(Miv::Name(name));
  }

  void build() {
    auto sc = bogon->dummySetClearGpoBlockIs("sc", 0x100);
    for (U32 b : {0u, 1u, 5u, 9u}) sc->bitIs(b);
    sc->bit(5)->activeTypeIs(Inventory::ActiveType::activeLow);
    auto rg = bogon->dummyRegisterGpoBlockIs("rg", 0x200);
    for (U32 b : {2u, 3u, 4u}) rg->bitIs(b);
    rg->bit(4)->activeTypeIs(Inventory::ActiveType::activeLow);
    fpga->pollIntervalIs(5.5);
    fpga->errorBlockIs("err")->errorResetIs(rg->bit(2));
    fpga->scratchBlockIs("scratch", 0x40);
    fpga->programmingBlockIs("prog", 0x30)->programmingDoneIs(rg->bit(3));
    fpga->revisionBlockIs("rev", 0x60);
    auto status = fpga->statusBlockIs("status", 0x50);
    status->statusGpoIs("ready", rg->bit(3));
    status->statusGpoIs("fault", rg->bit(4));
    fpga->resetGpoIs("core", sc->bit(0));
    fpga->resetGpoIs("io", sc->bit(9));
    fpga->pcieAccessGpoIs(rg->bit(2));
  }

  std::string dump() const { return InvRyxTest::dump(*bogon) + InvRyxTest::dump(*fpga); }
};

/// The writer's side of the socket.
class Writer {
 public:
  explicit Writer(std::string const& socketPath) : listener_(socketPath) {
    // Below every number a quiet point waits for: a reader that holds the sentinel as it arrived
    // has not reached a quiet point yet (a user FPGA's default poll interval, 30, would let it
    // answer the first 30 at the sentinel's first announcement).
    quiet_->pollIntervalIs(0);
    recorder.topsIs([this](Miv::Entity const* e) {
      if (e == quiet_.ptr() || (mountTrees && (e == trees.bogon.ptr() || e == trees.fpga.ptr()))) return true;
      return std::any_of(mounts.begin(), mounts.end(), [e](auto const& m) { return m.ptr() == e; });
    });
    recorder.watch(trees.bogon.ptr());
    recorder.watch(trees.fpga.ptr());
  }

  /// Accepts the reader's connection, tells `accepted`, and mounts the trees (unless
  /// `mountTrees` is false), the further mounts and the sentinel on it.
  ::testing::AssertionResult accept(Miv::ConnectionOptions const& options) {
    auto const deadline = std::chrono::steady_clock::now() + processTimeout;
    while (!(conn = listener_.accept(options))) {
      if (std::chrono::steady_clock::now() > deadline) return ::testing::AssertionFailure() << "no reader connected";
      pollfd p{listener_.fd(), POLLIN, 0};
      ::poll(&p, 1, 100);
    }
    if (accepted) accepted(*conn);
    if (mountTrees) {
      conn->mount(trees.bogon);
      conn->mount(trees.fpga);
    }
    for (auto const& e : mounts) conn->mount(e);
    conn->mount(quiet_);
    return ::testing::AssertionSuccess();
  }

  /// Reads and writes until `done` holds, waiting on the socket in between.
  ::testing::AssertionResult pumpUntil(std::function<bool()> const& done, char const* what) {
    auto const deadline = std::chrono::steady_clock::now() + processTimeout;
    for (;;) {
      if (conn->isOpen()) conn->writeStep();
      if (done()) return ::testing::AssertionSuccess();
      if (!conn->isOpen())
        return ::testing::AssertionFailure() << "the connection closed (" << conn->closeReason() << ") before " << what;
      if (std::chrono::steady_clock::now() > deadline)
        return ::testing::AssertionFailure() << "timed out before " << what << ": queued " << conn->out()->queued()
                                             << ", drained " << conn->out()->drained() << ", waiting "
                                             << conn->out()->waiting();
      pollfd p{conn->fd(), static_cast<short>(POLLIN | (conn->wantsWrite() ? POLLOUT : 0)), 0};
      bool const buffered = conn->wantsRead();
      ::poll(&p, 1, buffered ? 0 : 100);
      if (buffered || (p.revents & (POLLIN | POLLHUP | POLLERR))) conn->readStep();
    }
  }

  /// Everything sent: nothing queued, nothing left to drain, no adapter waiting for an id.
  bool sentAll() const {
    return conn->isOpen() && !conn->wantsWrite() && conn->out()->drained() && conn->out()->waiting() == 0;
  }

  /// A quiet point (see above); the reader's report.
  Report quietPoint(ReaderProcess& reader) {
    EXPECT_TRUE(pumpUntil([this] { return sentAll(); }, "the output emptied"));
    quiet_->pollIntervalIs(++quietCount_);
    EXPECT_TRUE(pumpUntil([this] { return sentAll(); }, "the sentinel was sent"));
    Report r = reader.quiet(quietCount_);
    EXPECT_TRUE(r.answered) << "the reader's report is incomplete";
    for (auto const& m : r.misplaced) ADD_FAILURE() << "a top entity arrived inside a tree: " << m;
    for (auto const& m : r.released) ADD_FAILURE() << "a release came before what let go of its entity: " << m;
    // What the reader wrote before it answered is on the socket now.
    while (conn->isOpen() && (conn->readStep(), conn->wantsRead())) {
    }
    return r;
  }

  /// Waits until the reader's connection is gone (it dropped it).
  ::testing::AssertionResult waitClosed() {
    auto const deadline = std::chrono::steady_clock::now() + processTimeout;
    while (conn->isOpen()) {
      if (std::chrono::steady_clock::now() > deadline) return ::testing::AssertionFailure() << "the reader stayed";
      pollfd p{conn->fd(), POLLIN, 0};
      ::poll(&p, 1, conn->wantsRead() ? 0 : 100);
      conn->readStep();
    }
    return ::testing::AssertionSuccess();
  }

  /// What the writer's reactors heard since the last call, sorted, its references' targets named
  /// as they stand now (see Recorder.h): at a quiet point, as the reader names its copies.
  std::vector<std::string> heard() {
    auto h = recorder.take(Recorder::namer(tops()));
    std::sort(h.begin(), h.end());
    return h;
  }

  /// The top entities that `accept` mounts, but for the sentinel.
  std::vector<Miv::Ptr<Miv::Entity>> tops() const {
    std::vector<Miv::Ptr<Miv::Entity>> t;
    if (mountTrees) t = {trees.bogon, trees.fpga};
    t.insert(t.end(), mounts.begin(), mounts.end());
    return t;
  }

  Trees trees;
  bool mountTrees = true;
  /// Told of each accepted connection before anything is mounted on it.
  std::function<void(Miv::ByteConnection&)> accepted;
  /// Further top entities, mounted after the trees and before the sentinel.
  std::vector<Miv::Ptr<Miv::Entity>> mounts;
  Recorder recorder;
  Miv::Ptr<Miv::ByteConnection> conn;

 private:
  Miv::Listener listener_;
  Miv::Ptr<Inventory::UserFpga> quiet_ = new Inventory::UserFpga("quiet");
  double quietCount_ = 0;
};

/// The lines of `text`, for readable failures.
inline std::vector<std::string> lines(std::string const& text) {
  std::vector<std::string> out;
  std::istringstream s(text);
  for (std::string l; std::getline(s, l);) out.push_back(l);
  return out;
}

}  // namespace InvRyxTest
