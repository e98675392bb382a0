// When a top entity's first sync ends on a busy connection: once its own tree went out, whatever
// else the output holds, and whatever changes come after the announcement. A writer and a reader
// joined by a socket in this process; small socket buffers and a window of one message stop the
// drain part-way, as a slow reader does.
#include <invryx/attrlog/MirrorFixture.h>

#include <sys/socket.h>

#include <exception>
#include <functional>
#include <set>

#include <invryx/attrlog/blocks/LedBlock.h>
#include <invryx/attrlog/blocks/TxEnableBlock.h>
#include <invryx/attrlog/fpga/RegisterGpo.h>
#include <invryx/attrlog/fpga/RegisterGpoBlock.h>
#include <invryx/attrlog/root/PciRyx.h>
#include <miv/attrlog/StreamAdapter.h>
#include <siblings/Fru/Gpo.h>
#include <siblings/Fru/Ham.h>
#include <siblings/Inventory/Port.h>

namespace {

using Miv::Entity;
using Miv::Ptr;
using namespace InvRyxTest;
using namespace Inventory;

// The writer changes twelve values of one controller each step, more than a reader that applies
// four messages a step takes, and mounts a block that nothing changes: the block turns synced while
// the load goes on, and so does the loaded controller, whose changes after its pass travel live.
TEST(FirstSyncTest, AQuietTopTurnsSyncedWhileAnotherTopIsLoaded) {
  Miv::ConnectionOptions slow;
  slow.messagesPerStep = 4;
  Mirror m({}, slow);
  throttle(m);
  Ptr<PciRyx> const ryx = new PciRyx("ryx0");
  for (U32 b = 0; b < 32; ++b) ryx->registerGpoBlockIs("rg0", 0x200)->bitIs(b);
  m.writer->mount(ryx);
  Ptr<RegisterGpoBlock> const quiet = new RegisterGpoBlock("quiet", 0x400);
  for (U32 b = 0; b < 32; ++b) quiet->bitIs(b);
  m.writer->mount(quiet);
  U32 n = 0;
  auto const load = [&] {
    ++n;
    PciRyx& r = *ryx;
    r.romOffsetIs(n);
    r.revisionRegisterIs(n);
    r.stateRegisterIs(n);
    r.moduleTypeRegisterIs(n);
    r.dmaApertureRegisterIs(n);
    r.chipIdIs(n);
    r.interruptIrqIs(n);
    r.crcErrorInterruptIrqIs(n);
    r.ptpHighOffsetIs(n);
    r.ptpLowOffsetIs(n);
    r.nmiGpioBitIs(n);
    r.msiRearmOffsetIs(n);
  };
  EXPECT_TRUE(stepUntil(m, [&] {
    load();
    return m.writer->isSynced(*quiet) && m.writer->isSynced(*ryx);
  }, 5000)) << "after " << n << " steps of load: quiet synced " << m.writer->isSynced(*quiet) << ", loaded synced "
      << m.writer->isSynced(*ryx);
  EXPECT_FALSE(m.writer->out()->drained()) << "the load left nothing waiting for room";
  m.pump(20000);
  Ptr<RegisterGpoBlock> const theirs = m.received<RegisterGpoBlock>("Inventory::RegisterGpoBlock", "quiet");
  ASSERT_TRUE(theirs);
  EXPECT_TRUE(m.reader->isSynced(*theirs));
  EXPECT_EQ(bitsOf(*theirs), bitsOf(*quiet));
  Ptr<PciRyx> const loaded = m.received<PciRyx>("Inventory::PciRyx", "ryx0");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->chipId(), n);
  EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
}

// A reference whose target no attribute log can carry: an entity of another library, or one of
// this model whose owner, between it and a mounted tree, is such an entity. Nothing can announce
// it, so it travels as no target: a reference as null, a member of a reference set as its key's
// deletion. Neither the mount nor a later change may raise out of the connection's steps or
// wait: the top turns synced on both sides, the reader refuses nothing, and its copy names
// nothing there, not what it named before.
TEST(FirstSyncTest, AReferenceThatNoAttributeLogCarriesTravelsAsNoTarget) {
  struct Scene {
    Ptr<PciRyx> ryx = new PciRyx("ryx0");
    Ptr<LedBlock> led = ryx->ledBlockIs("led0", 0x90, Units::Meters(1), Units::Meters(2));
    Ptr<TxEnableBlock> tx = ryx->phyTxEnableBlockIs("tx0", 0x70, 2);
    Ptr<Entity> bit = ryx->registerGpoBlockIs("rg0", 0x200)->bitIs(3);
    Ptr<Fru::Gpo> fru = new Fru::Gpo("fru");
    Ptr<Fru::Ham> ham = new Fru::Ham("ham");
    Ptr<Port> port = new Port("p7", PortId(7));
    Ptr<Port> free = new Port("q7", PortId(7));  ///< of no owner: it travels on its own
  };
  struct Case {
    char const* name;
    std::function<void(Scene&)> atMount, later;
  };
  auto const none = [](Scene&) {};
  Case const cases[] = {
      {"an LED names a FRU output when mounted", [](Scene& s) { s.led->objectIs(s.fru); }, none},
      {"an LED named a bit, then a FRU output", [](Scene& s) { s.led->objectIs(s.bit); },
       [](Scene& s) { s.led->objectIs(s.fru); }},
      {"an LED names a FRU output that the mounted controller owns",
       [](Scene& s) {
         s.fru->parentIs(s.ryx);
         s.led->objectIs(s.fru);
       },
       none},
      {"a set holds a port that a FRU entity owns",
       [](Scene& s) {
         s.port->parentIs(s.ham);
         s.tx->portIs(s.port);
       },
       none},
      {"a set holds a port under a FRU entity that the mounted controller owns",
       [](Scene& s) {
         s.port->parentIs(s.ham);
         s.ham->parentIs(s.ryx);
         s.tx->portIs(s.port);
       },
       none},
      {"a set's port that travels is replaced by one of its id that a FRU entity owns",
       [](Scene& s) { s.tx->portIs(s.free); },
       [](Scene& s) {
         s.port->parentIs(s.ham);
         s.tx->portIs(s.port);
       }},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    Mirror m;
    Scene s;
    try {
      c.atMount(s);
      m.writer->mount(s.ryx);
      m.pump();
      c.later(s);
      m.pump();
    } catch (std::exception const& e) {
      ADD_FAILURE() << "raised: " << e.what();
    }
    Ptr<PciRyx> const theirs = m.received<PciRyx>("Inventory::PciRyx", "ryx0");
    if (!theirs) {
      ADD_FAILURE() << "the controller never reached the reader";
      continue;
    }
    EXPECT_TRUE(theirs->registerGpoBlock("rg0"));
    if (Ptr<LedBlock> const led = theirs->ledBlock("led0"))
      EXPECT_FALSE(led->object()) << "the reader's LED still names something";
    else
      ADD_FAILURE() << "the LED never reached the reader";
    if (Ptr<TxEnableBlock> const tx = theirs->phyTxEnableBlock("tx0"))
      EXPECT_FALSE(tx->port(PortId(7))) << "the reader's set still holds the port";
    else
      ADD_FAILURE() << "the transmit-enable block never reached the reader";
    EXPECT_TRUE(m.writer->isSynced(*s.ryx));
    EXPECT_TRUE(m.reader->isSynced(*theirs));
    EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
  }
}

}  // namespace
