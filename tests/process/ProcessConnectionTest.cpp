// The connection itself between two processes: what it counts of the messages it receives, what
// it does with a message of its own too large to send, and a loop that serves a flooding peer and
// another reader side by side.
#include <atomic>
#include <thread>

#include <process/ProcessFixture.h>

namespace {

using namespace InvRyxTest;
using Clock = std::chrono::steady_clock;

/// The number after `key` in a reply of the peer, or -1.
long long field(std::vector<std::string> const& reply, std::string const& key) {
  for (auto const& l : reply)
    if (l.rfind(key + " ", 0) == 0) return std::stoll(l.substr(key.size() + 1));
  return -1;
}

U64 received(Miv::ByteConnection const& c) { return c.messagesApplied() + c.messagesDropped() + c.messagesRefused(); }

TEST(ProcessConnectionTest, TwoWritersJoinedCountTheirOrphansRefusedAndTheRestDroppedOneStepAtATime) {
  // Each side mounts its own trees on a read-only connection: each refuses the other's orphan
  // records, and every later message of those entities names an id it does not hold.
  TempDir dir;
  std::string const path = dir.path + "/attrlog";
  Miv::Listener listener(path);
  Trees trees;
  trees.build();
  ReaderProcess peer(path);
  peer.expectOk("connect 0 0 writer");
  auto const mounted = peer.request("mount");
  long long const peerSent = field(mounted, "sent");
  ASSERT_GT(peerSent, 2) << mounted.front();

  Miv::ConnectionOptions options;
  options.messagesPerStep = 1;
  Miv::PollLoop loop;
  Miv::Ptr<Miv::ByteConnection> conn;
  loop.listenerIs(&listener, options, nullptr, [&](Miv::Ptr<Miv::ByteConnection> const& c) {
    conn = c;
    c->mount(trees.bogon);
    c->mount(trees.fpga);
  });
  // The peer's messages are all on the socket before the first read: after it, one a round, and
  // the loop does not sleep on poll for those it holds already.
  constexpr int longWaitMs = 10000;
  auto const deadline = Clock::now() + processTimeout;
  while (!conn || received(*conn) < static_cast<U64>(peerSent) || conn->wantsWrite() || !conn->out()->drained()) {
    ASSERT_LT(Clock::now(), deadline) << "the peer's messages did not arrive";
    U64 const before = conn ? received(*conn) : 0;
    bool const buffered = conn && conn->wantsRead();
    auto const start = Clock::now();
    loop.runOnce(buffered ? longWaitMs : 100);
    if (!conn) continue;
    ASSERT_TRUE(conn->isOpen()) << conn->closeReason();
    EXPECT_LE(received(*conn) - before, 1u) << "one step applied more than its bound";
    if (buffered) {
      EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(longWaitMs / 2)) << "the loop slept";
    }
  }
  EXPECT_EQ(conn->messagesApplied(), 0u);
  EXPECT_EQ(conn->messagesRefused(), 1u);
  EXPECT_EQ(conn->lastError(), "write-update from readonly proxy: orphan record peerName: peer");
  EXPECT_EQ(conn->messagesDropped(), static_cast<U64>(peerSent) - 1);

  U64 const sent = conn->out()->messages();
  std::vector<std::string> counters;
  while (field(counters = peer.request("counters"), "applied") + field(counters, "dropped") +
             field(counters, "refused") <
         static_cast<long long>(sent)) {
    ASSERT_LT(Clock::now(), deadline) << "the writer's messages did not arrive";
    ::usleep(10 * 1000);
  }
  EXPECT_EQ(field(counters, "applied"), 0);
  EXPECT_EQ(field(counters, "refused"), 2) << "the two orphan records";
  EXPECT_EQ(field(counters, "dropped"), static_cast<long long>(sent) - 2);
  EXPECT_EQ(peer.finish(), 0);
}

class ProcessTooLargeTest : public ::testing::TestWithParam<U32> {};

TEST_P(ProcessTooLargeTest, AMessageTooLargeToSendIsDroppedAndNamedAndTheRestFlows) {
  // A reset output's name travels whole in its entry's message: one longer than the largest
  // message cannot travel. It is dropped where it is written, by the mount (window 0) or by the
  // drain in writeStep (window 1), and by a live change; everything else arrives.
  constexpr U32 largest = 256;
  std::string const tooLong(300, 'x');
  TempDir dir;
  std::string const path = dir.path + "/attrlog";
  Writer writer(path);
  writer.trees.build();
  writer.trees.fpga->resetGpoIs(Miv::String8(tooLong), writer.trees.sc()->bit(1));
  ReaderProcess reader(path);
  reader.expectOk("connect 0 0 writer");
  Miv::ConnectionOptions options;
  options.maxMessageSize = largest;
  options.window = GetParam();
  ASSERT_NO_THROW(EXPECT_TRUE(writer.accept(options)));
  Report r;
  ASSERT_NO_THROW(r = writer.quietPoint(reader));
  EXPECT_EQ(writer.conn->messagesTooLarge(), 1u);
  EXPECT_NE(writer.conn->lastError().find("exceeds the maximum of 256: dropped"), std::string::npos)
      << writer.conn->lastError();

  ASSERT_NO_THROW(writer.trees.fpga->resetGpoIs(Miv::String8(tooLong + "y"), writer.trees.sc()->bit(0)));
  writer.trees.fpga->pollIntervalIs(8.25);
  ASSERT_NO_THROW(r = writer.quietPoint(reader));
  EXPECT_EQ(writer.conn->messagesTooLarge(), 2u);
  EXPECT_TRUE(writer.conn->isOpen()) << writer.conn->closeReason();
  EXPECT_EQ(r.refused, 0u) << r.lastError;

  // The reader holds the writer's trees but for the two entries that could not travel.
  Trees expected;
  expected.build();
  expected.fpga->pollIntervalIs(8.25);
  EXPECT_EQ(lines(r.dump), lines(expected.dump()));
  EXPECT_EQ(reader.finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, ProcessTooLargeTest, ::testing::Values(0u, 1u),
                         [](auto const& info) { return info.param == 0 ? std::string("Default") : std::to_string(info.param) + "Bytes"; });

/// The writer of the flood test: a loop in a thread of its own, owning everything it serves, over
/// a writable listener (the flooding peer) and a read-only one (the other reader).
struct FloodedWriter {
  FloodedWriter(std::string const& writablePath, std::string const& readOnlyPath)
      : writable(writablePath), readOnly(readOnlyPath) {
    trees.build();
    quiet->pollIntervalIs(1);
    auto mountAll = [this](Miv::Ptr<Miv::ByteConnection> const& c) {
      c->mount(trees.bogon);
      c->mount(trees.fpga);
      c->mount(controller);
      c->mount(quiet);  // last: its number 1 ends the first announcement
    };
    Miv::ConnectionOptions flooding;
    flooding.writable = true;
    loop.listenerIs(&writable, flooding, nullptr, [this, mountAll](Miv::Ptr<Miv::ByteConnection> const& c) {
      flooder = c;
      mountAll(c);
    });
    loop.listenerIs(&readOnly, {}, nullptr, mountAll);
    thread = std::thread([this] { run(); });
  }
  ~FloodedWriter() { stop(); }

  void stop() {
    done = true;
    if (thread.joinable()) thread.join();
  }

  void run() {
    while (!done) {
      U64 const before = flooder ? received(*flooder) : 0;
      auto const start = Clock::now();
      loop.runOnce(1);
      auto const took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
      longestRoundUs = std::max<long long>(longestRoundUs, took);
      if (!flooder) continue;
      U64 const now = received(*flooder);
      mostInOneRound = std::max<U64>(mostInOneRound, now - before);
      floodReceived = now;
      if (!flooder->isOpen()) closed = flooder->closeReason();
    }
  }

  Trees trees;
  Miv::Ptr<Inventory::PciRyx> controller = new Inventory::PciRyx(Miv::Name("ryx0"));
  Miv::Ptr<Inventory::UserFpga> quiet = new Inventory::UserFpga("quiet");
  Miv::Listener writable;
  Miv::Listener readOnly;
  Miv::PollLoop loop;
  Miv::Ptr<Miv::ByteConnection> flooder;
  std::atomic<bool> done{false};
  std::atomic<long long> longestRoundUs{0};
  std::atomic<U64> mostInOneRound{0};
  std::atomic<U64> floodReceived{0};
  std::string closed;  ///< read once the thread is gone
  std::thread thread;
};

TEST(ProcessConnectionTest, AFloodingWritablePeerDelaysAnotherReaderByBoundedStepsOnly) {
  TempDir dir;
  FloodedWriter writer(dir.path + "/writable", dir.path + "/readonly");
  ReaderProcess flooder(dir.path + "/writable");
  flooder.expectOk("connect 0 1 flooder");
  ASSERT_TRUE(flooder.quiet(1).answered);
  flooder.expectOk("flood");
  // The writer falls behind: what the flood sent waits in its socket.
  ::usleep(300 * 1000);

  ReaderProcess reader(dir.path + "/readonly");
  reader.expectOk("connect 0 0 reader");
  Report const r = reader.quiet(1);
  ASSERT_TRUE(r.answered);
  EXPECT_EQ(r.refused, 0u) << r.lastError;
  EXPECT_NE(r.dump.find("fpga0"), std::string::npos);
  // The flood goes on after the reader has its first announcement: the writer applies more of it
  // (a round of a loaded writer may take longer than a fixed pause).
  U64 const atArrival = writer.floodReceived;
  auto const deadline = Clock::now() + processTimeout;
  while (writer.floodReceived.load() <= atArrival && Clock::now() < deadline) ::usleep(10 * 1000);
  EXPECT_GT(writer.floodReceived.load(), atArrival) << "the flood stopped";
  auto const unflood = flooder.request("unflood");
  writer.stop();

  EXPECT_TRUE(writer.closed.empty()) << writer.closed;
  EXPECT_EQ(writer.flooder->messagesRefused(), 0u) << writer.flooder->lastError();
  EXPECT_GT(writer.flooder->messagesApplied(), 0u);
  EXPECT_LE(writer.mostInOneRound.load(), Miv::ByteConnection::defaultMessagesPerStep);
  std::printf("flood: %lld changes; the other reader waited %.1f ms for its first announcement; the loop's "
              "longest round %.1f ms; at most %llu of the flood's messages in one round\n",
              field(unflood, "flooded"), static_cast<double>(r.waitedUs) / 1000,
              static_cast<double>(writer.longestRoundUs.load()) / 1000,
              static_cast<unsigned long long>(writer.mostInOneRound.load()));
  EXPECT_EQ(reader.finish(), 0);
  EXPECT_EQ(flooder.finish(), 0);
}

}  // namespace
