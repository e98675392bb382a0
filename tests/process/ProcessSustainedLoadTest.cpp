// A writer that never stops changing, and a reader process that connects again and again: on
// each connection every top the writer mounted must turn synced on the reader within a counted
// number of messages applied, and in a time far beyond what those take, however fast the writer
// changes. Once the load stops, the reader holds what the writer holds.
//
// The writer (this process) mounts a controller of 20 register blocks of 32 bits, three user
// FPGAs and the sentinel; its socket's send buffer is as small as the kernel makes it, its window
// 8 KiB. Each of its rounds turns 100 bits, writes what the socket takes and reads what the
// reader sent, without waiting. The reader applies one message a step: fewer than the writer
// changes on any machine, so that changes wait for room all the time.
#include <LoadedController.h>
#include <invryx/attrlog/MirrorFixture.h>
#include <process/BlocksDump.h>
#include <process/ProcessFixture.h>

namespace {

using namespace InvRyxTest;
using Clock = std::chrono::steady_clock;

constexpr U32 kChangesARound = 100;
constexpr U32 kWindow = 8 * 1024;
constexpr U32 kPerStep = 1;
constexpr int kConnections = 4;
/// The time after which a connection's first announcement is given up besides: its messages
/// take a few milliseconds, under the sanitizers less than a second.
constexpr auto kSyncTime = std::chrono::seconds(5);
/// The frame of a bit's change of polarity.
constexpr std::size_t kChangeBytes = 32;

/// The number after `key` in a reply of the peer, or -1.
long long field(std::vector<std::string> const& reply, std::string const& key) {
  for (auto const& l : reply)
    if (l.rfind(key + " ", 0) == 0) return std::stoll(l.substr(key.size() + 1));
  return -1;
}

/// The two numbers after "all" (messages applied and microseconds), when the reply has them.
bool allSynced(std::vector<std::string> const& reply, long long& applied, long long& us) {
  for (auto const& l : reply)
    if (l.rfind("all ", 0) == 0) return std::sscanf(l.c_str(), "all %lld %lld", &applied, &us) == 2;
  return false;
}

/// The messages of the first announcement alone, the sentinel's included, on a connection that
/// nothing changes.
U64 firstAnnouncement() {
  InvRyxSample::LoadedController quiet;
  Mirror m;
  for (auto const& top : quiet.tops()) m.writer->mount(top);
  m.writer->mount(new Inventory::UserFpga("quiet"));  // as the sentinel
  m.pump(10'000);
  return m.writer->out()->messages();
}

TEST(ProcessSustainedLoadTest, EachConnectionTurnsSyncedWhileTheWriterKeepsChanging) {
  TempDir dir;
  std::string const path = dir.path + "/attrlog";
  InvRyxSample::LoadedController scene;
  Writer writer(path);
  writer.mountTrees = false;
  writer.mounts = scene.tops();
  std::size_t const tops = writer.mounts.size() + 1;  // and the sentinel
  int sendBuffer = 0;
  writer.accepted = [&sendBuffer](Miv::ByteConnection& c) {
    int const one = 1;  // the kernel raises it to its minimum
    ::setsockopt(c.fd(), SOL_SOCKET, SO_SNDBUF, &one, sizeof one);
    socklen_t size = sizeof sendBuffer;
    ::getsockopt(c.fd(), SOL_SOCKET, SO_SNDBUF, &sendBuffer, &size);
  };
  ReaderProcess reader(path);
  Miv::ConnectionOptions options;
  options.window = kWindow;
  U64 const announcement = firstAnnouncement();

  for (int connection = 1; connection <= kConnections; ++connection) {
    SCOPED_TRACE("connection " + std::to_string(connection));
    if (connection > 1) {
      reader.expectOk("drop");
      ASSERT_TRUE(writer.waitClosed());
    }
    reader.expectOk("connect " + std::to_string(kWindow) + " 0 writer 0 " + std::to_string(kPerStep));
    reader.request("synced " + std::to_string(tops));
    ASSERT_TRUE(writer.accept(options));
    // What the reader applies at most before every top is synced: the first announcement; as
    // many changes interleaved with it, as the drain takes the pass and the changes waiting for
    // room in turn; and what is in flight ahead of the live mode (the window and the socket's
    // buffer, in changes), twice over.
    long long const inFlight = static_cast<long long>((kWindow + static_cast<std::size_t>(sendBuffer)) / kChangeBytes);
    long long const allowed = 2 * static_cast<long long>(announcement) + 2 * inFlight;
    auto const deadline = Clock::now() + kSyncTime;
    auto nextAsk = Clock::now();
    U64 rounds = 0;
    long long applied = 0, us = 0;
    std::vector<std::string> reply;
    for (;;) {
      scene.change(kChangesARound);
      ASSERT_TRUE(writer.conn->writeStep()) << writer.conn->closeReason();
      pollfd p{writer.conn->fd(), POLLIN, 0};
      if (writer.conn->wantsRead() || ::poll(&p, 1, 0) > 0) writer.conn->readStep();
      ++rounds;
      if (Clock::now() < nextAsk) continue;
      nextAsk = Clock::now() + std::chrono::milliseconds(2);
      reply = reader.request("synced " + std::to_string(tops));
      if (allSynced(reply, applied, us) || field(reply, "applied") > allowed || Clock::now() > deadline) break;
    }
    bool const synced = allSynced(reply, applied, us);
    EXPECT_TRUE(synced)
        << "after " << rounds << " rounds of the writer, "
        << std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - (deadline - kSyncTime)).count()
        << " ms, the reader has " << field(reply, "synced") << " of " << tops << " tops synced, "
        << field(reply, "applied") << " messages applied (allowed " << allowed << "); the writer has "
        << writer.conn->out()->firstPasses() << " first passes going, " << writer.conn->out()->queued()
        << " bytes queued, " << writer.conn->out()->waiting() << " waiting";
    if (!synced) break;
    EXPECT_LE(applied, allowed) << "messages applied before every top was synced, in " << us << " us";
  }

  // The load stops: the reader holds what the writer holds.
  if (writer.conn->isOpen()) {
    Report r = writer.quietPoint(reader);
    EXPECT_EQ(r.refused, 0u) << r.lastError;
    EXPECT_EQ(firstDifference(r.controller, InvRyxDump::dump(*scene.root)), "");
    std::vector<Miv::Ptr<Miv::Entity>> users(scene.users.begin(), scene.users.end());
    EXPECT_EQ(firstDifference(r.blocks, blocksDump(users, writer.tops())), "");
  }
  EXPECT_EQ(reader.finish(), 0);
}

}  // namespace
