// A reader that connects again with the replica it kept: the writer's first announcement on
// the new connection must leave every member that is still there in place, whatever the send
// window, and sweep only what is gone.
#include <ControllerDump.h>
#include <invryx/attrlog/Dump.h>
#include <invryx/attrlog/MirrorFixture.h>
#include <miv/attrlog/StreamAdapter.h>
#include <process/Recorder.h>

namespace {

using InvRyxTest::dump;
using InvRyxTest::Mirror;

/// Counts every callback of the bogon and of one of its blocks.
struct Heard : Inventory::InvFpgaBogon::NotifieeConst {
  int calls = 0;
  void onDummySetClearGpoBlock(Miv::Name) override { ++calls; }
  void onDummyRegisterGpoBlock(Miv::Name) override { ++calls; }
};
struct HeardUser : Inventory::UserFpga::NotifieeConst {
  int calls = 0;
  void onResetGpo(Miv::String8) override { ++calls; }
};

template <class R, class E>
Miv::Ptr<R> attach(Miv::Ptr<E> const& e) {
  Miv::Ptr<R> r = new R;
  r->notifierIs(e);
  r->isRegisteredNotifieeIs(true);
  return r;
}

TEST(ReconnectTest, MembersStillThereAreKeptWhateverTheWindow) {
  for (U32 window : {64u * 1024, 64u, 1u}) {
    SCOPED_TRACE(window);
    Miv::Ptr<Inventory::InvFpgaBogon> bogon = new Inventory::InvFpgaBogon("bogon");
    Miv::Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
    auto sc = bogon->dummySetClearGpoBlockIs("sc", 0x100);
    sc->bitIs(0);
    sc->bitIs(1);
    bogon->dummyRegisterGpoBlockIs("rg", 0x200)->bitIs(2);
    fpga->resetGpoIs("core", sc->bit(0));
    fpga->resetGpoIs("io", sc->bit(1));

    Miv::ConnectionOptions small;
    small.window = window;
    Mirror first(small);
    first.writer->mount(bogon);
    first.writer->mount(fpga);
    first.pump();
    auto copy = first.received<Inventory::InvFpgaBogon>("Inventory::InvFpgaBogon", "bogon");
    auto copyFpga = first.received<Inventory::UserFpga>("Inventory::UserFpga", "fpga0");
    ASSERT_TRUE(copy && copyFpga);
    Miv::Ptr<Inventory::SetClearGpoBlock> kept = copy->dummySetClearGpoBlock("sc");
    ASSERT_TRUE(kept);
    first.reader->close();
    first.writer->close();

    // The same replica on a new connection; nothing changed meanwhile.
    Mirror second(small, {}, first.replica);
    auto heard = attach<Heard>(copy);
    auto heardUser = attach<HeardUser>(copyFpga);
    second.writer->mount(bogon);
    second.writer->mount(fpga);
    second.pump();
    EXPECT_EQ(copy->dummySetClearGpoBlock("sc"), kept) << "the block was made again";
    EXPECT_EQ(heard->calls, 0);
    EXPECT_EQ(heardUser->calls, 0);
    EXPECT_EQ(dump(*copy), dump(*bogon));
    EXPECT_EQ(dump(*copyFpga), dump(*fpga));
  }
}

TEST(ReconnectTest, AKeptCopyIsSyncedOnlyOnceTheNewConnectionsAnnouncementIsComplete) {
  // The copy is there from the start of the new connection, with the old state: the old
  // connection's sync does not count. The user FPGA's reset outputs are bits of the bogon, which
  // the new connection announces for them until it is mounted: a new copy, which the mount then
  // makes the top entity in place of the kept one.
  Miv::Ptr<Inventory::InvFpgaBogon> bogon = new Inventory::InvFpgaBogon("bogon");
  Miv::Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  fpga->resetGpoIs("core", bogon->dummySetClearGpoBlockIs("sc", 0x100)->bitIs(0));
  Mirror first;
  first.writer->mount(bogon);
  first.writer->mount(fpga);
  first.pump();
  auto copy = first.received<Inventory::UserFpga>("Inventory::UserFpga", "fpga0");
  ASSERT_TRUE(copy);
  EXPECT_TRUE(first.reader->isSynced(*copy));
  first.reader->close();
  first.writer->close();

  Mirror second({}, {}, first.replica);
  auto const keptBogon = second.received<Inventory::InvFpgaBogon>("Inventory::InvFpgaBogon", "bogon");
  ASSERT_TRUE(keptBogon);
  second.writer->mount(fpga);
  EXPECT_FALSE(second.reader->isSynced(*copy)) << "the old connection's sync does not count";
  second.pump();
  ASSERT_EQ(second.received<Inventory::UserFpga>("Inventory::UserFpga", "fpga0"), copy);
  EXPECT_TRUE(second.reader->isSynced(*copy));
  Miv::Ptr<Miv::Entity> const bit = copy->resetGpo("core");
  ASSERT_TRUE(bit && bit->parent() && bit->parent()->parent());
  Miv::Ptr<Miv::Entity> const announced = bit->parent()->parent();
  EXPECT_NE(announced, keptBogon) << "an entity announced for a reference is a new copy";
  EXPECT_FALSE(second.reader->isSynced(*announced)) << "an entity announced for a reference is no top entity";
  EXPECT_FALSE(second.writer->isSynced(*bogon)) << "nor is it on the writer";
  EXPECT_FALSE(second.reader->isSynced(*keptBogon));
  second.writer->mount(bogon);
  second.pump();
  EXPECT_EQ(second.received<Inventory::InvFpgaBogon>("Inventory::InvFpgaBogon", "bogon"), announced);
  EXPECT_TRUE(second.reader->isSynced(*announced)) << "the mounted bogon";
  EXPECT_TRUE(second.writer->isSynced(*bogon));
  EXPECT_TRUE(second.reader->isSynced(*copy));
  EXPECT_EQ(dump(*copy), dump(*fpga));
  EXPECT_EQ(dump(*Miv::ptr_cast<Inventory::InvFpgaBogon>(announced)), dump(*bogon));
}

TEST(ReconnectTest, AnAdapterKeptAfterItsConnectionIsReleasedStillFindsWhatItUses) {
  Miv::Ptr<Inventory::UserFpga> fpga = new Inventory::UserFpga("fpga0");
  Miv::Ptr<Miv::Entity::MivNboAttrLogSa> kept;
  Miv::Ptr<Miv::NboAttrLog::Out> out;
  {
    Mirror m;
    out = m.writer->out();
    // An adapter that its demultiplexer does not hold: made without an id, or withdrawn.
    kept = fpga->mivNboAttrLogSaIs(Miv::StreamAdapter::Flag::enabled, 1, out, nullptr);
    kept->hasNotificationActiveIs(true);
  }
  // Its hooks, the entity's lookups through the kept output and a deferral reach the
  // demultiplexer and the input of a connection that is gone; none of them may find freed memory.
  fpga->pollIntervalIs(3.0);
  fpga->errorBlockIs("err");
  out->windowIs(0);
  fpga->pollIntervalIs(4.0);
  EXPECT_EQ(fpga->mivNboAttrLogSa(Miv::Ptr<Miv::NboAttrLog::Out const>(out)), kept);
  EXPECT_FALSE(fpga->mivNboAttrLogSaDel(Miv::Ptr<Miv::NboAttrLog::Out const>(out)))
      << "the output no longer leads to a demultiplexer";
  kept->doRemountSelf(nullptr);
}

TEST(ReconnectTest, AnEntryWhoseTargetIsAnnouncedLaterIsNeitherDeletedNorMadeAgain) {
  // On the new connection the controller's map entries name targets that have no id yet when
  // their pass runs: an output bit of one of its own blocks (announced after the pass), and a pin
  // mounted after the controller. The pass's end, and live mode, wait for the bit: the entries
  // the reader kept stay in place. The pin, which no tree holds, is announced for its entry, a
  // new copy that the mount then makes the top entity: the reader hears that entry move once.
  for (U32 window : {64u * 1024, 1u}) {
    SCOPED_TRACE(window);
    Miv::Ptr<Inventory::PciRyx> root = new Inventory::PciRyx(Miv::Name("ryx0"));
    Miv::Ptr<Inventory::Gpo> pin = new Inventory::Gpo(Miv::Name("pin"));
    auto bit = root->registerGpoBlockIs(Miv::Name("rg"), 0)->bitIs(3);
    root->cardPresentGpoIs(Fru::SlotId(1), bit);
    root->psuPresentGpoIs(2, bit);
    root->ryxXcvrControllerIs(Miv::Name("x"), 0)->ryxProgrammableGpoPinsIs(Miv::String8("p"), pin);
    Miv::ConnectionOptions options;
    options.window = window;
    Miv::Ptr<Miv::NboAttrLog::Replica> kept;
    InvRyxTest::Recorder heard;
    for (int connection = 0; connection < 3; ++connection) {
      SCOPED_TRACE(connection);
      Mirror m(options, {}, kept);
      kept = m.replica;
      m.replica->onArrivalIs([&](Miv::Ptr<Miv::Entity> const& e) { heard.watch(e.ptr()); });
      m.writer->mount(root);
      m.writer->mount(pin);
      m.pump();
      auto copy = m.received<Inventory::PciRyx>("Inventory::PciRyx", "ryx0");
      ASSERT_TRUE(copy);
      EXPECT_EQ(InvRyxDump::dump(*copy), InvRyxDump::dump(*root));
      auto const lines = heard.take();
      if (connection > 0) {
        EXPECT_EQ(lines, std::vector<std::string>{"'ryx0/x' ryxProgrammableGpoPins['p']: -> 'pin'"});
      }
    }
  }
}

TEST(ReconnectTest, AMemberMadeAgainWithOtherParametersIsMadeAgainOnTheReader) {
  // The node-held SPI accelerators' get-or-create returns a present member whatever its offset.
  // Made again with another offset while the reader was away (or while the window was full, so
  // that only the key travels), the member arrives as one creation record: the reader makes it
  // again rather than keep the old one.
  for (U32 window : {64u * 1024, 1u}) {
    SCOPED_TRACE(window);
    Miv::Ptr<Inventory::PciRyx> root = new Inventory::PciRyx(Miv::Name("ryx0"));
    Hardware::KobusAccelId const id(2);
    root->spiAccelBlockIs(id, 16);
    Miv::ConnectionOptions options;
    options.window = window;
    Mirror first(options);
    first.writer->mount(root);
    first.pump();
    auto copy = first.received<Inventory::PciRyx>("Inventory::PciRyx", "ryx0");
    ASSERT_TRUE(copy);
    first.writer->out()->windowIs(0);  // no room: the change is only a pending key
    root->spiAccelBlockDel(id);
    root->spiAccelBlockIs(id, 4);
    first.writer->out()->windowIs(window);
    first.pump();
    EXPECT_EQ(InvRyxDump::dump(*copy), InvRyxDump::dump(*root)) << "coalesced";
    Miv::Ptr<Miv::NboAttrLog::Replica> kept = first.replica;
    first.reader->close();
    first.writer->close();
    root->spiAccelBlockDel(id);
    root->spiAccelBlockIs(id, 8);
    Mirror again(options, {}, kept);
    again.writer->mount(root);
    again.pump();
    EXPECT_EQ(InvRyxDump::dump(*copy), InvRyxDump::dump(*root)) << "after a reconnection";
    EXPECT_EQ(again.reader->messagesRefused(), 0u) << again.reader->lastError();
  }
}

TEST(ReconnectTest, ABitThatAKeptEntryStillNamesIsReleasedOnlyOnceTheEntryMoved) {
  // The reader's kept controller names bit 5 of "rg1" by an entry that, while it was away, moved
  // to a bit made since. The new pass announces the block with its bits (the reader binds its old
  // copy of bit 5 to the new id) and puts the entry off until the new bit has an id. The writer then
  // removes bit 5 and lets go of it: nothing this connection wrote names it, but the reader's copy
  // of the controller does until the entry's change arrives, and the release must wait for that.
  Miv::Ptr<Inventory::PciRyx> root = new Inventory::PciRyx(Miv::Name("ryx0"));
  Miv::Ptr<Inventory::RegisterGpoBlock> const rg1 = root->registerGpoBlockIs(Miv::Name("rg1"), 0);
  Miv::Ptr<Inventory::RegisterGpo> bit = rg1->bitIs(5);
  root->cardPresentGpoIs(Fru::SlotId(1), bit);
  Mirror first;
  first.writer->mount(root);
  first.pump();
  auto const copy = first.received<Inventory::PciRyx>("Inventory::PciRyx", "ryx0");
  ASSERT_TRUE(copy);
  Miv::Ptr<Miv::Entity> const keptBit = copy->cardPresentGpo(Fru::SlotId(1));
  ASSERT_TRUE(keptBit);
  first.reader->close();
  first.writer->close();

  root->cardPresentGpoIs(Fru::SlotId(1), rg1->bitIs(6));
  Mirror second({}, {}, first.replica);
  InvRyxTest::throttle(second);
  second.writer->mount(root);
  ASSERT_TRUE(InvRyxTest::stepUntil(second, [&] {
    auto const sa = InvRyxTest::adapterOn(*bit, *second.writer);
    return sa && sa->entityIdInitialized();
  }));
  EXPECT_EQ(copy->cardPresentGpo(Fru::SlotId(1)), keptBit) << "the entry went before the bit had its id";
  rg1->bitDel(5);
  bit = nullptr;
  ASSERT_TRUE(InvRyxTest::stepUntil(
      second, [&] { return second.writer->isSynced(*root); }, 20000));
  EXPECT_EQ(second.writer->out()->releasesPending(), 0u) << "the release waits beyond the announcement's end";
  second.pump(20000);
  EXPECT_EQ(InvRyxDump::dump(*copy), InvRyxDump::dump(*root));
  EXPECT_TRUE(second.reader->isSynced(*copy));
  EXPECT_EQ(second.writer->out()->releasesPending(), 0u);
  EXPECT_EQ(second.reader->messagesRefused(), 0u) << second.reader->lastError();
}

}  // namespace
