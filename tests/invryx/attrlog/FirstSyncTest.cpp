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
#include <invryx/attrlog/fpga/RegisterGpo.h>
#include <invryx/attrlog/fpga/RegisterGpoBlock.h>
#include <invryx/attrlog/root/PciRyx.h>
#include <miv/attrlog/StreamAdapter.h>
#include <siblings/Fru/Gpo.h>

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

// An LED names an entity of another library, which has no stream adapter: such an entity never
// travels, and the reference travels as no target. Neither the mount nor a later change of the
// reference may raise out of the connection's steps or wait: the rest of the tree reaches the
// reader, the top turns synced on both sides, and the reader's LED names nothing, not the bit it
// named before.
TEST(FirstSyncTest, AReferenceToAnEntityWithoutAStreamAdapterTravelsAsNoTarget) {
  for (bool atMount : {true, false}) {
    SCOPED_TRACE(atMount ? "named when mounted" : "named by a later change");
    Mirror m;
    Ptr<PciRyx> const ryx = new PciRyx("ryx0");
    Ptr<LedBlock> const led = ryx->ledBlockIs("led0", 0x90, Units::Meters(1), Units::Meters(2));
    Ptr<Entity> const bit = ryx->registerGpoBlockIs("rg0", 0x200)->bitIs(3);
    Ptr<Fru::Gpo> const fru = new Fru::Gpo("fru");
    led->objectIs(atMount ? Ptr<Entity>(fru) : bit);
    try {
      m.writer->mount(ryx);
      m.pump();
      if (!atMount) {
        led->objectIs(fru);
        m.pump();
      }
    } catch (std::exception const& e) {
      ADD_FAILURE() << "raised: " << e.what();
    }
    Ptr<PciRyx> const theirs = m.received<PciRyx>("Inventory::PciRyx", "ryx0");
    if (!theirs) {
      ADD_FAILURE() << "the controller never reached the reader";
      continue;
    }
    EXPECT_TRUE(theirs->registerGpoBlock("rg0"));
    if (Ptr<LedBlock> const copy = theirs->ledBlock("led0"))
      EXPECT_FALSE(copy->object()) << "the reader's LED still names something";
    else
      ADD_FAILURE() << "the LED never reached the reader";
    EXPECT_TRUE(m.writer->isSynced(*ryx));
    EXPECT_TRUE(m.reader->isSynced(*theirs));
    EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
  }
}

}  // namespace
