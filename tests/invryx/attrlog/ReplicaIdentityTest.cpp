// A reader whose replica several connections feed finds an entity again only through its id on
// the connection that announced it, or, as a top entity, through its type, name and equal
// constructor parameters: nothing is matched by guess.
#include <gtest/gtest.h>

#include <memory>

#include <invryx/InvRyx.h>
#include <invryx/attrlog/MirrorFixture.h>

namespace {

using namespace InvRyxTest;
using namespace Inventory;
using Miv::Ptr;

Ptr<RegisterGpo> theirBit(Mirror& m, char const* fpga) {
  Ptr<UserFpga> copy = m.received<UserFpga>("Inventory::UserFpga", fpga);
  return copy ? copy->pcieAccessGpo() : nullptr;
}

TEST(ReplicaIdentityTest, TwoWritersEntitiesOfEqualParametersStayTwoCopies) {
  // Each writer's user FPGA names an owner-less RegisterGpo(15) of its own, one active low.
  Mirror a;
  Mirror b({}, {}, a.replica);
  Ptr<UserFpga> fa = new UserFpga("fpga0"), fb = new UserFpga("fpga1");
  Ptr<RegisterGpo> ga = new RegisterGpo(15), gb = new RegisterGpo(15);
  gb->activeTypeIs(ActiveType::activeLow);
  fa->pcieAccessGpoIs(ga);
  fb->pcieAccessGpoIs(gb);
  a.writer->mount(fa);
  a.pump();
  b.writer->mount(fb);
  b.pump();
  ASSERT_TRUE(theirBit(a, "fpga0") && theirBit(b, "fpga1"));
  EXPECT_NE(theirBit(a, "fpga0"), theirBit(b, "fpga1"));
  EXPECT_EQ(theirBit(a, "fpga0")->activeType(), ActiveType::activeHigh);
  EXPECT_EQ(theirBit(b, "fpga1")->activeType(), ActiveType::activeLow);
  // Each writer's changes land on its own copy.
  ga->activeTypeIs(ActiveType::activeLow);
  gb->activeTypeIs(ActiveType::activeHigh);
  a.pump();
  b.pump();
  EXPECT_EQ(theirBit(a, "fpga0")->activeType(), ActiveType::activeLow);
  EXPECT_EQ(theirBit(b, "fpga1")->activeType(), ActiveType::activeHigh);
  for (Mirror* m : {&a, &b}) EXPECT_EQ(m->reader->messagesRefused(), 0u) << m->reader->lastError();
}

TEST(ReplicaIdentityTest, ATopEntityThatAConnectionServesIsRefusedToAnotherByName) {
  Mirror a;
  Mirror b({}, {}, a.replica);
  Ptr<PciRyx> first = new PciRyx("ryx0"), second = new PciRyx("ryx0");
  first->romOffsetIs(1);
  second->romOffsetIs(2);
  a.writer->mount(first);
  a.pump();
  Ptr<PciRyx> const copy = a.received<PciRyx>("Inventory::PciRyx", "ryx0");
  ASSERT_TRUE(copy);
  b.writer->mount(second);
  b.pump();
  EXPECT_EQ(b.reader->messagesRefused(), 1u);
  EXPECT_EQ(b.reader->lastError(), "Inventory::PciRyx \"ryx0\" is served by another connection");
  second->romOffsetIs(3);
  first->romOffsetIs(4);
  a.pump();
  b.pump();
  EXPECT_EQ(a.received<PciRyx>("Inventory::PciRyx", "ryx0"), copy) << "the serving connection keeps it";
  EXPECT_EQ(copy->romOffset(), 4u) << "only the serving writer's changes land on it";
  EXPECT_EQ(a.reader->messagesRefused(), 0u) << a.reader->lastError();

  // Once the serving connection closed, the next one takes it over.
  a.reader->close();
  a.writer->close();
  Mirror c({}, {}, a.replica);
  c.writer->mount(second);
  c.pump();
  EXPECT_EQ(c.reader->messagesRefused(), 0u) << c.reader->lastError();
  EXPECT_EQ(c.received<PciRyx>("Inventory::PciRyx", "ryx0"), copy);
  EXPECT_EQ(copy->romOffset(), 3u);
}

/// Whether another connection serves "ryx0" of `replica`: a new connection's mount of it is
/// refused. One that is not refused takes it over, and lets go of it again as it goes.
bool servedElsewhere(Ptr<Miv::NboAttrLog::Replica> const& replica) {
  Mirror probe({}, {}, replica);
  probe.writer->mount(Ptr<PciRyx>(new PciRyx("ryx0")));
  probe.pump();
  return probe.reader->messagesRefused() == 1 &&
         probe.reader->lastError() == "Inventory::PciRyx \"ryx0\" is served by another connection";
}

TEST(ReplicaIdentityTest, OnlyTheConnectionThatServesATopEntityNowLetsGoOfItAsItCloses) {
  Ptr<PciRyx> ryx = new PciRyx("ryx0");
  auto first = std::make_unique<Mirror>();
  Ptr<Miv::NboAttrLog::Replica> const replica = first->replica;
  first->writer->mount(ryx);
  first->pump();
  Ptr<PciRyx> const copy = first->received<PciRyx>("Inventory::PciRyx", "ryx0");
  ASSERT_TRUE(copy);
  EXPECT_TRUE(servedElsewhere(replica));
  // A mount again on the serving connection leaves it the one server, which its close lets go.
  first->writer->mount(ryx);
  first->pump();
  EXPECT_EQ(first->reader->messagesRefused(), 0u) << first->reader->lastError();
  EXPECT_TRUE(servedElsewhere(replica));
  first->reader->close();
  EXPECT_FALSE(servedElsewhere(replica));

  // Taken over by a second connection: the first one's release frees nothing of it, the second
  // one's close does.
  Mirror second({}, {}, replica);
  second.writer->mount(ryx);
  second.pump();
  EXPECT_EQ(second.reader->messagesRefused(), 0u) << second.reader->lastError();
  EXPECT_EQ(second.received<PciRyx>("Inventory::PciRyx", "ryx0"), copy);
  first.reset();
  EXPECT_TRUE(servedElsewhere(replica));
  second.reader->close();
  EXPECT_FALSE(servedElsewhere(replica));
}

TEST(ReplicaIdentityTest, AMountAgainOnItsConnectionKeepsTheCopy) {
  Mirror m;
  Ptr<RegisterGpoBlock> rgb = new RegisterGpoBlock("rg", 0x200);
  rgb->bitIs(0);
  m.writer->mount(rgb);
  m.pump();
  Ptr<RegisterGpoBlock> const copy = m.received<RegisterGpoBlock>("Inventory::RegisterGpoBlock", "rg");
  ASSERT_TRUE(copy);
  rgb->bitIs(1);
  m.writer->mount(rgb);
  m.pump();
  EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
  EXPECT_EQ(m.received<RegisterGpoBlock>("Inventory::RegisterGpoBlock", "rg"), copy);
  EXPECT_TRUE(copy->bit(0) && copy->bit(1));
  EXPECT_TRUE(m.reader->isSynced(*copy));
  EXPECT_TRUE(m.writer->isSynced(*rgb));
}

TEST(ReplicaIdentityTest, EntitiesOfOtherParametersAreNewCopies) {
  // A block mounted on one connection; on another, a reference to bit 15 of an unmounted block of
  // the same name at another offset: that block is a copy of its own.
  {
    Mirror a;
    Mirror b({}, {}, a.replica);
    Ptr<RegisterGpoBlock> mounted = new RegisterGpoBlock("rg", 0x200);
    mounted->bitIs(15);
    Ptr<RegisterGpoBlock> other = new RegisterGpoBlock("rg", 0x300);
    Ptr<UserFpga> holder = new UserFpga("fpga0");
    holder->pcieAccessGpoIs(other->bitIs(15));
    a.writer->mount(mounted);
    a.pump();
    b.writer->mount(holder);
    b.pump();
    Ptr<RegisterGpoBlock> const top = a.received<RegisterGpoBlock>("Inventory::RegisterGpoBlock", "rg");
    ASSERT_TRUE(top);
    EXPECT_EQ(top->offset(), 0x200u);
    Ptr<RegisterGpo> const bit = theirBit(b, "fpga0");
    ASSERT_TRUE(bit && bit->parent());
    EXPECT_NE(bit->parent(), top);
    EXPECT_EQ(Miv::ptr_cast<RegisterGpoBlock>(bit->parent())->offset(), 0x300u);
    for (Mirror* m : {&a, &b}) EXPECT_EQ(m->reader->messagesRefused(), 0u) << m->reader->lastError();
  }
  // A top entity made again by the writer with other parameters, mounted over a reconnect: a new
  // entity takes the old one's place in the replica, and the arrival callback is told of it.
  Mirror first;
  first.writer->mount(Ptr<RegisterGpoBlock>(new RegisterGpoBlock("rg", 0x200)));
  first.pump();
  Ptr<RegisterGpoBlock> const old = first.received<RegisterGpoBlock>("Inventory::RegisterGpoBlock", "rg");
  ASSERT_TRUE(old);
  first.reader->close();
  first.writer->close();
  Mirror again({}, {}, first.replica);
  std::vector<Miv::Entity const*> arrived;
  again.replica->onArrivalIs([&](Ptr<Miv::Entity> const& e) { arrived.push_back(e.ptr()); });
  Ptr<RegisterGpoBlock> remade = new RegisterGpoBlock("rg", 0x300);
  again.writer->mount(remade);
  again.pump();
  Ptr<RegisterGpoBlock> const now = again.received<RegisterGpoBlock>("Inventory::RegisterGpoBlock", "rg");
  ASSERT_TRUE(now);
  EXPECT_NE(now, old);
  EXPECT_EQ(now->offset(), 0x300u);
  EXPECT_EQ(arrived, std::vector<Miv::Entity const*>{now.ptr()});
  EXPECT_EQ(again.reader->messagesRefused(), 0u) << again.reader->lastError();
}

}  // namespace
