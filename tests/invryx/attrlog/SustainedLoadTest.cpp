// A writer that changes its controller faster than the reader applies, for as long as the test
// runs. Each top's first announcement must still end, live mode on both sides, within a counted
// number of rounds after its own tree went out; a top that nothing changes must not wait for the
// others; and the release of a referenced entity that went must follow it under the load as
// without, so that the reader keeps no more copies than the writer binds entities.
//
// The scene: a controller of 20 register blocks of 32 bits and three user FPGAs, each mounted, on
// a socketpair whose buffers are as small as the kernel makes them, with a window of 8 KiB; the
// reader applies 64 messages a step. A round is one change of `rate` bits (each to the other
// polarity), then one step of each side: the writer writes, the reader reads and applies, the
// reader writes, the writer reads.
#include <sys/socket.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <ControllerDump.h>
#include <LoadedController.h>
#include <invryx/attrlog/Dump.h>
#include <invryx/attrlog/MirrorFixture.h>
#include <miv/attrlog/StreamAdapter.h>

namespace {

using namespace InvRyxTest;
using namespace Inventory;
using Miv::Entity;
using Miv::Ptr;

constexpr U32 kPerStep = 64;
constexpr U32 kWindow = 8 * 1024;

/// Rounds for a reader to apply `messages` at kPerStep a round.
int roundsFor(std::size_t messages) { return static_cast<int>((messages + kPerStep - 1) / kPerStep); }

/// What is in flight ahead of a message just written, in rounds: under load the window is full
/// (8 KiB), the sockets hold their minimum and the reader's inbox what it read ahead; measured,
/// that is about 500 change messages of 32 bytes, 8 rounds. Twice that.
constexpr int kInFlightRounds = 16;

struct Loaded : InvRyxSample::LoadedController {
  static Miv::ConnectionOptions options() {
    Miv::ConnectionOptions o;
    o.messagesPerStep = kPerStep;
    o.window = kWindow;
    return o;
  }

  Mirror m{options(), options()};

  Loaded() {
    // The kernel raises a buffer of 1 byte to its minimum.
    for (int fd : {m.writer->fd(), m.reader->fd()}) {
      int const one = 1;
      ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &one, sizeof one);
      ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &one, sizeof one);
    }
    for (auto const& top : tops()) m.writer->mount(top);
  }

  void round(U32 rate) {
    change(rate);
    m.writer->writeStep();
    m.reader->readStep();
    m.reader->writeStep();
    m.writer->readStep();
  }

  Ptr<Entity> copyOf(Entity const& top) const {
    return m.replica->entity(Miv::String8(top.fwkType()->fullTypeName().str()), Miv::String8(top.name().str()));
  }
  /// Live mode on both sides.
  bool synced(Entity const& top) const {
    Ptr<Entity> const copy = copyOf(top);
    return m.writer->isSynced(top) && copy && m.reader->isSynced(*copy);
  }
  std::string state() const {
    auto const& out = *m.writer->out();
    return "first passes going " + std::to_string(out.firstPasses()) + ", queued " + std::to_string(out.queued()) +
           " bytes, waiting " + std::to_string(out.waiting()) + ", messages written " + std::to_string(out.messages()) +
           ", applied " + std::to_string(m.reader->messagesApplied());
  }

  /// Once the load stopped: the reader holds what the writer holds, and refused nothing.
  void expectSameReplica() {
    m.pump(10'000);
    ASSERT_TRUE(m.writer->isOpen()) << m.writer->closeReason();
    ASSERT_TRUE(m.reader->isOpen()) << m.reader->closeReason();
    EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
    EXPECT_EQ(m.reader->messagesDropped(), 0u);
    for (auto const& top : tops()) {
      Ptr<Entity> const copy = copyOf(*top);
      ASSERT_TRUE(copy) << top->name().str() << " did not arrive";
      EXPECT_TRUE(synced(*top)) << top->name().str() << ": " << state();
      EXPECT_EQ(firstDifference(InvRyxDump::dump(*copy), InvRyxDump::dump(*top)), "") << top->name().str();
    }
  }
};

/// The messages of the scene's first announcement alone, on a connection that nothing changes.
std::size_t firstAnnouncement() {
  static std::size_t const messages = [] {
    Loaded quiet;
    quiet.m.pump(10'000);
    return static_cast<std::size_t>(quiet.m.writer->out()->messages());
  }();
  return messages;
}

/// Rounds in which every top of the scene must be synced under load: the reader applies the
/// first announcement alone in roundsFor(firstAnnouncement()) rounds (24); the drain takes the
/// pass and the changes waiting for room in turn, so the changes may take as many of the reader's
/// messages as the pass does: twice that; then the live mode has what is in flight ahead of it.
int syncBound() { return 2 * roundsFor(firstAnnouncement()) + kInFlightRounds; }

/// The adapters of the scene, one for each entity the connection binds: the controller, its
/// blocks and their bits, and the user FPGAs (one more, mounted later, in the first test). The
/// drain takes at most one turn of each ahead of an adapter it queues: roundsFor(kAdapters), 11.
constexpr std::size_t kAdapters = InvRyxSample::LoadedController::treeEntities + 4;

/// Rounds in which the pass of a top that nothing changes and that has no children must be out
/// on the writer, from its mount: the messages its mount found queued (the window's worth, of
/// 32 bytes or more each), then one turn of each adapter queued ahead of it, twice, as a pass
/// that the window cut short goes back behind them; and 2.
int quietPassBound() { return roundsFor(kWindow / 32) + 2 * roundsFor(kAdapters) + 2; }

/// Whether the writer has written the whole pass of `top`, a top without children that nothing
/// changes: its adapter holds no flow-out record any more.
bool passOut(Loaded const& s, Entity const& top) {
  auto const sa = top.mivNboAttrLogSa(Ptr<Miv::NboAttrLog::Out const>(s.m.writer->out()));
  return sa && !sa->flowOut();
}

/// The rounds at which something first held, for each top.
using Rounds = std::map<Entity const*, int>;

/// Records in `at` the round at which `holds` first held for each of `tops`.
template <class Holds>
void firstRound(Rounds& at, std::vector<Ptr<Entity>> const& tops, int round, Holds const& holds) {
  for (auto const& top : tops)
    if (!at.count(top.ptr()) && holds(*top)) at[top.ptr()] = round;
}

std::string roundText(Rounds const& at, Entity const& top) {
  auto const it = at.find(&top);
  return it == at.end() ? std::string("no round") : "round " + std::to_string(it->second);
}

/// A user FPGA that nothing changes: its pass out within quietPassBound() rounds of its mount, and
/// synced within kInFlightRounds of that, whatever the others wait for.
void expectQuietTop(Loaded const& s, Entity const& top, int mountedAt, Rounds const& out, Rounds const& synced) {
  auto const o = out.find(&top);
  auto const y = synced.find(&top);
  bool const passInTime = o != out.end() && o->second - mountedAt <= quietPassBound();
  bool const syncInTime = passInTime && y != synced.end() && y->second - o->second <= kInFlightRounds;
  EXPECT_TRUE(passInTime && syncInTime) << top.name().str() << ", mounted at round " << mountedAt
                                        << ": its pass out at " << roundText(out, top) << " (allowed "
                                        << quietPassBound() << " rounds), synced at " << roundText(synced, top)
                                        << " (allowed " << kInFlightRounds << " rounds after its pass); " << s.state();
}

class SustainedLoadTest : public ::testing::TestWithParam<U32> {};

// Every top turns synced on both sides within the bound whatever the rate: 0 and 40 changes a
// round leave the drain's queue empty now and then, 60 and more never do. The user FPGAs, which
// nothing changes, turn synced within a few rounds of their own passes going out, and so does one
// mounted once the load runs. When the load stops, the reader holds what the writer holds.
TEST_P(SustainedLoadTest, EveryTopTurnsSyncedWithinItsBoundWhileTheWriterKeepsChanging) {
  U32 const rate = GetParam();
  Loaded s;
  int const bound = syncBound();
  Rounds out, synced;
  auto const tops = s.tops();
  for (int round = 1; round <= bound; ++round) {
    s.round(rate);
    firstRound(out, tops, round, [&](Entity const& e) { return passOut(s, e); });
    firstRound(synced, tops, round, [&](Entity const& e) { return s.synced(e); });
  }
  auto const at = synced.find(s.root.ptr());
  EXPECT_TRUE(at != synced.end() && at->second <= bound)
      << "the controller is synced at " << roundText(synced, *s.root) << ", allowed " << bound << " (on the writer "
      << s.m.writer->isSynced(*s.root) << "); " << s.state();
  for (auto const& u : s.users) expectQuietTop(s, *u, 0, out, synced);

  // A top mounted while the load runs.
  Ptr<UserFpga> const late = new UserFpga("late");
  s.m.writer->mount(late);
  s.users.push_back(late);
  for (int round = bound + 1; round <= bound + quietPassBound() + kInFlightRounds; ++round) {
    s.round(rate);
    firstRound(out, {late}, round, [&](Entity const& e) { return passOut(s, e); });
    firstRound(synced, {late}, round, [&](Entity const& e) { return s.synced(e); });
  }
  expectQuietTop(s, *late, bound, out, synced);

  s.expectSameReplica();
}

INSTANTIATE_TEST_SUITE_P(ChangesARound, SustainedLoadTest, ::testing::Values(0u, 40u, 60u, 100u, 400u));

class SustainedReleasesTest : public ::testing::TestWithParam<U32> {};

// Each round something goes that the reader's copies hold or name: a user FPGA's PCIe access GPO
// names a bit made for it that round, outside every tree and held by nothing else, so that the bit
// it named before goes (one release a round); or the controller gets a block of 4 bits and loses
// the oldest of 20 (five releases a round, which wait for the block's removal among the
// controller's pending keys). Sampled each round of the load, the writer holds no more releases
// than a few rounds bring, and the reader binds within a counted distance of what the writer binds;
// once the load stops, both bind the same.
TEST_P(SustainedReleasesTest, ReleasesFollowTheLoadAndTheReaderBindsWhatTheWriterBinds) {
  struct Load {
    char const* what;
    std::size_t releases;  ///< a round's
    std::function<void(Loaded&, int round)> go;
  };
  std::deque<Miv::Name> blocks;
  Load const loads[] = {
      {"a bit named by a GPO", 1,
       [](Loaded& s, int round) { s.users[0]->pcieAccessGpoIs(Ptr<RegisterGpo>(new RegisterGpo(static_cast<U32>(round)))); }},
      {"a block made and the oldest of 20 removed", 5,
       [&](Loaded& s, int round) {
         Miv::Name const name("made" + std::to_string(round));
         auto const block = s.root->registerGpoBlockIs(name, 0x100000 + 0x100 * static_cast<U32>(round));
         for (U32 i = 0; i < 4; ++i) block->bitIs(i);
         blocks.push_back(name);
         if (blocks.size() > 20) {
           s.root->registerGpoBlockDel(blocks.front());
           blocks.pop_front();
         }
       }},
  };
  for (Load const& load : loads) {
  SCOPED_TRACE(load.what);
  blocks.clear();
  U32 const rate = GetParam();
  constexpr int kRounds = 1500;
  Loaded s;
  // The message that lets go of a copy waits at most one turn of each adapter queued ahead of it
  // (one for each entity bound, a round for every kPerStep of them), the release at most until it
  // is written: a round's releases meanwhile, twice over, and the round itself.
  std::size_t const pendingBound = load.releases * (2 * static_cast<std::size_t>(roundsFor(kAdapters)) + 2);
  // Once the first announcement is in (syncBound() rounds), the reader binds the bits whose
  // releases are pending or in flight (one a round), or does not bind yet those whose records are
  // in flight.
  int const announced = syncBound();
  long long const distanceBound = static_cast<long long>(pendingBound) + kInFlightRounds;
  std::size_t maxPending = 0;
  long long maxDistance = 0;
  int pendingOverAt = 0, distanceOverAt = 0;
  for (int round = 1; round <= kRounds; ++round) {
    load.go(s, round);
    s.round(rate);
    std::size_t const pending = s.m.writer->out()->releasesPending();
    long long const distance = std::llabs(static_cast<long long>(s.m.reader->demuxer()->reactors()) -
                                          static_cast<long long>(s.m.writer->demuxer()->reactors()));
    if (pending > pendingBound && !pendingOverAt) pendingOverAt = round;
    maxPending = std::max(maxPending, pending);
    if (round <= announced) continue;
    if (distance > distanceBound && !distanceOverAt) distanceOverAt = round;
    maxDistance = std::max(maxDistance, distance);
  }
  EXPECT_EQ(pendingOverAt, 0) << "pending releases over " << pendingBound << " from round " << pendingOverAt
                              << ", at most " << maxPending << "; after " << kRounds << " rounds "
                              << s.m.writer->out()->releasesPending();
  EXPECT_EQ(distanceOverAt, 0) << "the reader's bindings more than " << distanceBound
                               << " from the writer's from round " << distanceOverAt << ", at most " << maxDistance
                               << "; after " << kRounds << " rounds the reader binds "
                               << s.m.reader->demuxer()->reactors() << ", the writer "
                               << s.m.writer->demuxer()->reactors();

  s.expectSameReplica();
  EXPECT_EQ(s.m.writer->out()->releasesPending(), 0u);
  EXPECT_EQ(s.m.reader->demuxer()->reactors(), s.m.writer->demuxer()->reactors());
  }
}

INSTANTIATE_TEST_SUITE_P(ChangesARound, SustainedReleasesTest, ::testing::Values(20u, 100u, 400u));

}  // namespace
