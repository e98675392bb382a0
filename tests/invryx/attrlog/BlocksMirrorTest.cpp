// One of every controller block (examples/SampleBlocks.h) mounted as an orphan on a writer, with
// the outputs, pins and ports they refer to; every logged attribute and collection changed, step
// by step; the reader's copies read back through the public getters.
#include <sys/socket.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <SampleBlocks.h>
#include <invryx/attrlog/Dump.h>
#include <invryx/attrlog/MirrorFixture.h>
#include <miv/attrlog/In.h>
#include <pattern/attrlog/Codec.h>
#include <siblings/Inventory/Gpo.h>
#include <siblings/Inventory/Port.h>
#include <siblings/Inventory/attrlog/PortId.h>

namespace {

using InvRyxTest::Mirror;
using namespace Inventory;

/// Every getter of the blocks and of the sibling types they use: the controller's canonical dump.
std::string dump(Miv::Entity const& e) { return InvRyxDump::dump(e); }

using InvRyxSample::Blocks;
using InvRyxSample::reason;

/// The set, with the GPO blocks its references name outside it, in a holder of their own.
struct Mounted : Blocks {
  Miv::Ptr<InvFpgaBogon> bogon = new InvFpgaBogon("bogon");
  Mounted() {
    auto outsideSc = bogon->dummySetClearGpoBlockIs("sc", 0x100);
    for (U32 b : {1u, 9u}) outsideSc->bitIs(b);
    auto outsideRg = bogon->dummyRegisterGpoBlockIs("rg", 0x200);
    for (U32 b : {2u, 3u, 4u}) outsideRg->bitIs(b);
    build(outsideSc, outsideRg);
  }
  /// The holder first, then the set.
  std::vector<Miv::Ptr<Miv::Entity>> all() const {
    std::vector<Miv::Ptr<Miv::Entity>> tops = {bogon};
    for (auto const& e : Blocks::all()) tops.push_back(e);
    return tops;
  }
};

void expectMirrored(Mirror& m, Mounted const& b) {
  ASSERT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
  for (auto const& e : b.all()) {
    auto copy = m.received<Miv::Entity>(e->fwkType()->fullTypeName().str().c_str(), e->name().str().c_str());
    ASSERT_TRUE(copy) << dump(*e);
    EXPECT_NE(copy.ptr(), e.ptr());
    EXPECT_EQ(dump(*copy), dump(*e));
  }
}

TEST(BlocksMirrorTest, EveryBlockMirrorsThroughChangesOfEveryLoggedAttribute) {
  // Blocks mounted before their targets send their references once the targets have ids.
  for (bool targetsFirst : {true, false})
  for (U32 window : {64u * 1024, 1u}) {
    SCOPED_TRACE(std::string(targetsFirst ? "targets first" : "blocks first") + ", window " + std::to_string(window));
    Miv::ConnectionOptions small;
    small.window = window;
    Mirror m(small);
    Mounted b;
    auto all = b.all();
    if (!targetsFirst) std::reverse(all.begin(), all.end());
    for (auto const& e : all) m.writer->mount(e);
    m.pump();
    expectMirrored(m, b);
    for (auto const& step : Blocks::steps()) {
      SCOPED_TRACE(step.what);
      step.run(b);
      m.pump();
      expectMirrored(m, b);
    }
    // The position that names no value is applied as it came, and counted.
    EXPECT_EQ(m.reader->demuxer()->unknownEnums(), 1u);
  }
}

/// A later connection to a reader that kept its replica: the reader's copies are brought up to
/// date by the writer's whole-collection passes, whose end sweeps what the pass did not carry.
struct Reconnected {
  explicit Reconnected(Miv::Ptr<Miv::NboAttrLog::Replica> const& replica) {
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) throw std::runtime_error("socketpair");
    writer = new Miv::ByteConnection(fds[0], {});
    writer->out()->sideIs(Miv::NboAttrLog::Out::Side::connecting);
    reader = new Miv::ByteConnection(fds[1], {}, replica);
    reader->out()->sideIs(Miv::NboAttrLog::Out::Side::accepting);
  }
  void pump() {
    for (int i = 0; i < 1000; ++i) {
      writer->writeStep();
      reader->readStep();
      reader->writeStep();
      writer->readStep();
    }
  }
  Miv::Ptr<Miv::ByteConnection> writer;
  Miv::Ptr<Miv::ByteConnection> reader;
};

TEST(BlocksMirrorTest, AReconnectedReaderSweepsTheValuesAndPortsThatAreGone) {
  Mirror m;
  Mounted b;
  for (auto const& e : b.all()) m.writer->mount(e);
  m.pump();
  expectMirrored(m, b);
  auto resets = m.received<ExtResetCauseBlock>("Inventory::ExtResetCauseBlock", "resets");
  auto tx = m.received<TxEnableBlock>("Inventory::TxEnableBlock", "tx");
  ASSERT_TRUE(resets && tx);
  ASSERT_EQ(resets->reasonsMap().members(), 3u);
  ASSERT_EQ(tx->ports().members(), 2u);

  // The writer changes while no connection carries its changes.
  m.writer->close("gone");
  m.reader->close("gone");
  b.resets->reasonsDel(1);
  b.resets->reasonsDel(3);
  b.resets->reasonsIs(reason(9, "late", "a late reset", 0x9));
  b.tx->portDel(PortId(3));
  b.tx->portIs(b.p511);

  Reconnected again(m.replica);
  for (auto const& e : b.all()) again.writer->mount(e);
  again.pump();
  EXPECT_EQ(again.reader->messagesRefused(), 0u) << again.reader->lastError();
  // The same copies, swept and brought up to date.
  EXPECT_EQ(m.received<ExtResetCauseBlock>("Inventory::ExtResetCauseBlock", "resets"), resets);
  EXPECT_EQ(dump(*resets), dump(*b.resets));
  EXPECT_EQ(dump(*tx), dump(*b.tx));
  EXPECT_FALSE(tx->port(PortId(3)));
  EXPECT_EQ(resets->reasonsMap().members(), 2u);
  // Nothing of the sweep travelled back: the writer's blocks are as it left them.
  EXPECT_EQ(b.resets->reasonsMap().members(), 2u);
  EXPECT_EQ(b.tx->ports().members(), 2u);
}

TEST(BlocksMirrorTest, AReceivedPortIdAboveItsMaximumIsRefused) {
  struct Case {
    U32 number;
    bool taken;
  };
  for (Case c : {Case{0, true}, Case{511, true}, Case{512, false}, Case{0xffffffff, false}}) {
    SCOPED_TRACE(c.number);
    U8 bytes[4] = {U8(c.number >> 24), U8(c.number >> 16), U8(c.number >> 8), U8(c.number)};
    Miv::Ptr<Miv::NboAttrLog::In> in = new Miv::NboAttrLog::In;
    in->messageIs(bytes, sizeof bytes);
    if (c.taken) {
      EXPECT_EQ(Pattern::AttrLog::Codec<PortId>::read(*in).value(), c.number);
    } else {
      EXPECT_THROW(Pattern::AttrLog::Codec<PortId>::read(*in), Miv::RangeException);
    }
  }
}

}  // namespace
