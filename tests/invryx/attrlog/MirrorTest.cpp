/*
 * Mounts inventory trees on the writer of an in-process connection and checks the copies that the
 * reader builds from the messages. A test changes the source entities through their ordinary
 * setters and then calls pump(), since bytes move only when the two ends are stepped by hand.
 * Copies are looked up in the reader's replica by type name and entity name. Trees supplies two
 * trees joined by references and one batch of changes, and expectMirrored() compares their dumps
 * with those of the copies. The last test sends in the other direction and expects a refusal.
 */
#include <invryx/attrlog/Dump.h>
#include <invryx/attrlog/MirrorFixture.h>

namespace {

using InvRyxTest::Mirror;

TEST(MirrorTest, UserFpgaArrivesWithItsBlocksAndFollowsChanges) {
  Mirror m;
  Miv::Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  fpga->pollIntervalIs(5.5);
  fpga->scratchBlockIs("scratch", 0x40);
  m.writer->mount(fpga);
  m.pump();
  ASSERT_EQ(m.reader->lastError(), "");
  auto copy = m.received<Inventory::UserFpga>("Inventory::UserFpga", "fpga0");
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->pollInterval(), 5.5);
  ASSERT_TRUE(copy->scratchBlock());
  EXPECT_EQ(copy->scratchBlock()->offset(), 0x40u);

  fpga->pollIntervalIs(7.0);
  fpga->errorBlockIs("err");
  m.pump();
  // The pointer is the one taken after the first pump: the reader applies changes to the copy it
  // already has, so no second lookup is needed.
  EXPECT_EQ(copy->pollInterval(), 7.0);
  ASSERT_TRUE(copy->errorBlock());
  EXPECT_EQ(copy->errorBlock()->name(), Miv::Name("err"));
  fpga->scratchBlockDel();
  m.pump();
  EXPECT_FALSE(copy->scratchBlock());
  EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
}

}  // namespace

namespace {

using InvRyxTest::dump;

/// A bogon with both kinds of GPO block and bits, and a user FPGA whose references point into it.
struct Trees {
  Miv::Ptr<Inventory::InvFpgaBogon> bogon = new Inventory::InvFpgaBogon("bogon");
  Miv::Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  // The bogon's bits are made first, since the user FPGA's references need them as targets. Bit 2
  // of rg is named by both errorReset and pcieAccess, and bit 3 by both programmingDone and the
  // ready status.
  Trees() {
    auto sc = bogon->dummySetClearGpoBlockIs("sc", 0x100);
    for (U32 b : {0u, 1u, 5u, 9u}) sc->bitIs(b);
    sc->bit(5)->activeTypeIs(Inventory::ActiveType::activeLow);
    auto rg = bogon->dummyRegisterGpoBlockIs("rg", 0x200);
    for (U32 b : {2u, 3u}) rg->bitIs(b);
    fpga->errorBlockIs("err")->errorResetIs(rg->bit(2));
    fpga->programmingBlockIs("prog", 0x30)->programmingDoneIs(rg->bit(3));
    fpga->statusBlockIs("status", 0x50)->statusGpoIs("ready", rg->bit(3));
    fpga->revisionBlockIs("rev", 0x60);
    fpga->resetGpoIs("core", sc->bit(0));
    fpga->resetGpoIs("io", sc->bit(9));
    fpga->pcieAccessGpoIs(rg->bit(2));
  }
  // Bit 12 of sc and bit 7 of rg2 must exist before the references to them are set. Deleting rg
  // removes the block whose bits the user FPGA was given as targets; pcieAccess then moves to rg2,
  // while programmingDone and the ready status are not set anew here.
  void change() {
    bogon->dummySetClearGpoBlock("sc")->bitDel(1);
    bogon->dummySetClearGpoBlock("sc")->bitIs(12)->activeTypeIs(Inventory::ActiveType::activeLow);
    bogon->dummyRegisterGpoBlockDel("rg");
    bogon->dummyRegisterGpoBlockIs("rg2", 0x210)->bitIs(7);
    fpga->pollIntervalIs(2.5);
    fpga->resetGpoDel("core");
    fpga->resetGpoIs("aux", bogon->dummySetClearGpoBlock("sc")->bit(12));
    fpga->pcieAccessGpoIs(bogon->dummyRegisterGpoBlock("rg2")->bit(7));
    fpga->scratchBlockIs("scratch", 0x70);
    fpga->errorBlockIs("err2");
  }
};

// A failed ASSERT leaves only this helper, so the calling test goes on. Refusals are checked
// besides the dumps, because a refused message need not show in the final state.
void expectMirrored(Mirror& m, Trees const& t) {
  auto bogon = m.received<Inventory::InvFpgaBogon>("Inventory::InvFpgaBogon", "bogon");
  auto fpga = m.received<Inventory::UserFpga>("Inventory::UserFpga", "fpga0");
  ASSERT_TRUE(bogon && fpga);
  EXPECT_EQ(dump(*bogon), dump(*t.bogon));
  EXPECT_EQ(dump(*fpga), dump(*t.fpga));
  EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
}

TEST(MirrorTest, TreesOfEveryFpgaSideTypeMirrorThroughChanges) {
  // The final copies must be the same for windows of 65536, 64 and 1. Mirror and Trees are built
  // inside the loop because change() alters the trees, and each window has to carry a full first
  // announcement as well as the changes.
  for (U32 window : {64u * 1024, 64u, 1u}) {
    SCOPED_TRACE(window);
    Miv::ConnectionOptions small;
    small.window = window;
    Mirror m(small);
    Trees t;
    m.writer->mount(t.bogon);
    m.writer->mount(t.fpga);
    m.pump();
    expectMirrored(m, t);
    t.change();
    m.pump();
    expectMirrored(m, t);
  }
}

TEST(MirrorTest, EachSideTellsWhenTheFirstAnnouncementOfATopEntityIsComplete) {
  // The user FPGA mounted alone: its references name bits of the bogon, which no mounted tree
  // holds. The bogon is announced for them, so the announcement completes on both sides before
  // the bogon's own mount, and the reader's copy is whole.
  Mirror m;
  Trees t;
  Miv::Ptr<Inventory::UserFpga> other = new Inventory::UserFpga("other");
  EXPECT_FALSE(m.writer->isSynced(*t.fpga)) << "not mounted yet";
  m.writer->mount(t.fpga);
  EXPECT_TRUE(m.writer->isSynced(*t.fpga)) << "sent whole";
  EXPECT_FALSE(m.received<Inventory::UserFpga>("Inventory::UserFpga", "fpga0")) << "nothing read yet";
  m.pump();
  auto copy = m.received<Inventory::UserFpga>("Inventory::UserFpga", "fpga0");
  ASSERT_TRUE(copy);
  EXPECT_TRUE(m.reader->isSynced(*copy));
  EXPECT_EQ(dump(*copy), dump(*t.fpga));
  EXPECT_FALSE(m.received<Inventory::InvFpgaBogon>("Inventory::InvFpgaBogon", "bogon"))
      << "announced for the references, not as a top entity";

  m.writer->mount(t.bogon);
  m.pump();
  auto bogon = m.received<Inventory::InvFpgaBogon>("Inventory::InvFpgaBogon", "bogon");
  ASSERT_TRUE(bogon);
  EXPECT_TRUE(m.writer->isSynced(*t.fpga));
  EXPECT_TRUE(m.writer->isSynced(*t.bogon));
  EXPECT_TRUE(m.reader->isSynced(*copy));
  EXPECT_TRUE(m.reader->isSynced(*bogon));
  EXPECT_EQ(dump(*copy), dump(*t.fpga));
  EXPECT_FALSE(m.reader->isSynced(*t.fpga)) << "the writer's own entity was not received";
  EXPECT_FALSE(m.writer->isSynced(*other)) << "never mounted";
  m.reader->close();
  EXPECT_FALSE(m.reader->isSynced(*copy)) << "a closed connection syncs nothing";
}

}  // namespace

namespace {

TEST(MirrorTest, AWriterTakesNoEntityFromItsReadOnlyPeer) {
  Mirror m;
  Miv::Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  m.writer->mount(fpga);
  m.pump();
  // The reader announces an entity of its own back: its orphan record is refused by name.
  m.reader->mount(new Inventory::UserFpgaError("intruder"));
  m.pump();
  EXPECT_TRUE(m.writer->replica()->entities().empty());
  EXPECT_EQ(m.writer->lastError(), "write-update from readonly proxy: orphan record peerName: peer");
}

}  // namespace
