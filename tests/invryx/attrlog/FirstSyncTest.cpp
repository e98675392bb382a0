// When a top entity's first sync ends on a busy connection: once its own tree went out, whatever
// else the output holds, and whatever changes come after the announcement. A writer and a reader
// joined by a socket in this process; small socket buffers and a window of one message stop the
// drain part-way, as a slow reader does.
#include <invryx/attrlog/MirrorFixture.h>

#include <sys/socket.h>

#include <exception>
#include <functional>
#include <set>
#include <string>

#include <LoadedController.h>

#include <invryx/attrlog/blocks/LedBlock.h>
#include <invryx/attrlog/blocks/TxEnableBlock.h>
#include <invryx/attrlog/blocks/VoltageRailBlock.h>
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
  EXPECT_TRUE(stepUntil(
      m,
      [&] {
        load();
        return m.writer->isSynced(*quiet) && m.writer->isSynced(*ryx);
      },
      5000))
      << "after " << n << " steps of load: quiet synced " << m.writer->isSynced(*quiet) << ", loaded synced "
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

// Whatever the load changes, each top turns synced within a bounded number of rounds: the
// controller of 20 blocks of 32 bits and three user FPGAs (examples/LoadedController.h), a reader
// that applies 8 messages a step, the smallest socket buffers, 100 bits turned a round, and beside
// them what the case changes. A member made while the announcement goes travels as a live change,
// so does a reference moved after the walk put it off for want of an entity id, and a text changed
// while its pieces go waits for the next walk: none holds the announcement.
// The passes have half of the drain's turns however many adapters the load queues, so the tops
// turn synced within the rounds that twice the announcement's messages take at the reader's pace,
// and 100 more; the announcement is counted on a connection that nothing else loads. Once the load
// stops the reader holds what the writer holds.
TEST(FirstSyncTest, EveryTopTurnsSyncedWhateverTheLoadChanges) {
  using Scene = InvRyxSample::LoadedController;
  constexpr U32 perStep = 8;
  auto const text = [](U32 n, std::size_t size) {
    std::string t(size, 'a');
    for (std::size_t i = 0; i < size; i += 97) t[i] = static_cast<char>('a' + (n + i) % 26);
    return Miv::String8(t);
  };
  struct Case {
    char const* name;
    U32 maxMessageSize;
    std::function<void(Scene&, U32 round)> load;
  };
  auto const replace = [](Scene& s, U32 b) {
    Miv::Name const name("rg" + std::to_string(b));
    s.root->registerGpoBlockDel(name);
    auto const block = s.root->registerGpoBlockIs(name, 0x100 * (b + 1));
    for (U32 i = 0; i < Scene::bitsPerBlock; ++i) s.bits[b * Scene::bitsPerBlock + i] = block->bitIs(i);
  };
  auto const grow = [](Scene& s, U32 n) {
    auto const block = s.root->registerGpoBlockIs(Miv::Name("grown" + std::to_string(n)), 0x10000 + 0x100 * n);
    for (U32 i = 0; i < Scene::bitsPerBlock; ++i) block->bitIs(i);
  };
  Case const cases[] = {
      {"values alone", 0, [](Scene&, U32) {}},
      {"a block replaced every 80 rounds", 0,
       [&](Scene& s, U32 r) {
         if (r % 80 == 0) replace(s, (r / 80) % Scene::blocks);
       }},
      {"a block added every 5 rounds", 0,
       [&](Scene& s, U32 r) {
         if (r % 5 == 0) grow(s, r / 5);
       }},
      {"a block added every 12 rounds", 0,
       [&](Scene& s, U32 r) {
         if (r % 12 == 0) grow(s, r / 12);
       }},
      {"a 40 KB text changed every round, 1,024-byte messages", 1024,
       [&](Scene& s, U32 r) { s.root->voltageRailBlock("rail")->descriptionIs(text(r, 40 * 1024)); }},
      {"a 5 KB text changed every round, 1,024-byte messages", 1024,
       [&](Scene& s, U32 r) { s.root->voltageRailBlock("rail")->descriptionIs(text(r, 5 * 1024)); }},
      {"an LED's object moved every round to a block made that round", 0,
       [&](Scene& s, U32 r) {
         auto const block = s.root->registerGpoBlockIs(Miv::Name("named" + std::to_string(r)), 0x20000 + 0x100 * r);
         s.root->ledBlock("led")->objectIs(block);
         if (r > 1) s.root->registerGpoBlockDel(Miv::Name("named" + std::to_string(r - 1)));
       }},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    Miv::ConnectionOptions writer;
    writer.maxMessageSize = c.maxMessageSize;
    auto const fill = [&](Scene& s) {
      s.root->voltageRailBlockIs("rail", 0x8000)->descriptionIs(text(0, 40 * 1024));
      s.root->ledBlockIs("led", 0x9000, Units::Meters(1), Units::Meters(2));
    };
    U64 announcement = 0;
    {
      Mirror quiet(writer);
      Scene s;
      fill(s);
      U64 const before = quiet.writer->out()->messages();
      for (auto const& top : s.tops()) quiet.writer->mount(top);
      quiet.pump();
      announcement = quiet.writer->out()->messages() - before;
    }
    U32 const bound = static_cast<U32>(2 * announcement / perStep) + 100;
    Miv::ConnectionOptions slow;
    slow.messagesPerStep = perStep;
    Mirror m(writer, slow);
    throttle(m);
    Scene s;
    fill(s);
    for (auto const& top : s.tops()) m.writer->mount(top);
    auto const copyOf = [&](Entity const& top) {
      return m.replica->entity(Miv::String8(top.fwkType()->fullTypeName().str()), Miv::String8(top.name().str()));
    };
    auto const synced = [&] {
      for (auto const& top : s.tops()) {
        Ptr<Entity> const copy = copyOf(*top);
        if (!m.writer->isSynced(*top) || !copy || !m.reader->isSynced(*copy)) return false;
      }
      return true;
    };
    U32 round = 0;
    bool done = false;
    while (!done && round < bound) {
      s.change(100);
      c.load(s, ++round);
      m.writer->writeStep();
      m.reader->readStep();
      m.reader->writeStep();
      m.writer->readStep();
      done = synced();
    }
    EXPECT_TRUE(done) << "not synced after " << round << " rounds of load (an announcement of " << announcement
                      << " messages): the controller "
                      << m.writer->isSynced(*s.root) << ", its copy "
                      << (copyOf(*s.root) && m.reader->isSynced(*copyOf(*s.root)));
    m.writer->out()->windowIs(Miv::Wire::defaultWindow);
    m.pump(100000);
    Ptr<PciRyx> const theirs = m.received<PciRyx>("Inventory::PciRyx", "ryx0");
    ASSERT_TRUE(theirs);
    std::set<std::string> mine, copied;
    for (auto it = s.root->registerGpoBlocks().iteratorConst(); it; ++it) mine.insert(it->name().str());
    for (auto it = theirs->registerGpoBlocks().iteratorConst(); it; ++it) copied.insert(it->name().str());
    EXPECT_EQ(copied, mine);
    ASSERT_TRUE(theirs->voltageRailBlock("rail"));
    EXPECT_TRUE(theirs->voltageRailBlock("rail")->description() == s.root->voltageRailBlock("rail")->description());
    EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
  }
}

}  // namespace
