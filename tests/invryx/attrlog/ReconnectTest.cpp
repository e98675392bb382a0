// A reader that connects again with the replica it kept: the writer's first announcement on
// the new connection must leave every member that is still there in place, whatever the send
// window, and sweep only what is gone.
#include <invryx/attrlog/Dump.h>
#include <invryx/attrlog/MirrorFixture.h>
#include <miv/attrlog/StreamAdapter.h>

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

}  // namespace
