// The controller's canonical dump: equal content gives equal text whatever the order of making,
// and content that differs in any bit gives different text, the entities outside every tree that
// its references name included.
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include <ControllerDump.h>

namespace InvRyxTest {
namespace {

using Inventory::PciRyx;

Miv::Ptr<PciRyx> controller() { return new PciRyx(Miv::Name("ryx0")); }

TEST(ControllerDumpTest, MembersInAnyOrderGiveOneText) {
  auto a = controller();
  auto b = controller();
  for (U32 i = 0; i < 40; ++i) {
    U32 const j = 39 - i;
    a->ledBlockIs(Miv::Name("led" + std::to_string(i)), i, Units::Meters(i), Units::Meters(0));
    b->ledBlockIs(Miv::Name("led" + std::to_string(j)), j, Units::Meters(j), Units::Meters(0));
    a->tempSensorIs(Hardware::SensorId(U8(i)));
    b->tempSensorIs(Hardware::SensorId(U8(j)));
    a->mdioBusSpeedBitsIs(Units::Megahertz(i / 4.0), U8(i));
    b->mdioBusSpeedBitsIs(Units::Megahertz(j / 4.0), U8(j));
  }
  auto const irqA = a->interruptBlockIs(Miv::Name("irq"), 0);
  auto const irqB = b->interruptBlockIs(Miv::Name("irq"), 0);
  for (U32 i = 0; i < 8; ++i) {
    a->psuPresentInterruptIs(U8(i), irqA->bitIs(i));
    b->psuPresentInterruptIs(U8(7 - i), irqB->bitIs(7 - i));
  }
  // Bits that leave their block while the references stay are numbered in the text's order.
  for (U32 i = 0; i < 4; ++i) {
    irqA->bitDel(2 * i);
    irqB->bitDel(7 - 2 * i - 1);
  }
  EXPECT_EQ(InvRyxDump::dump(*a), InvRyxDump::dump(*b));
}

TEST(ControllerDumpTest, EveryDifferenceShows) {
  struct Case {
    char const* what;
    std::function<void(PciRyx&)> change;
  };
  double const tenth = 0.1;
  Case const cases[] = {
      {"the last bit of a double", [&](PciRyx& r) { r.tempSensorIs(1)->ultimateGainFrontToBackIs(std::nextafter(tenth, 1.0)); }},
      {"a negative zero", [](PciRyx& r) {  // a setter takes -0 for 0: it comes from another value
         r.tempSensorIs(1)->offsetIs(Units::Celsius(1));
         r.tempSensorIs(1)->offsetIs(Units::Celsius(-0.0));
       }},
      {"a NaN's payload", [](PciRyx& r) { r.tempSensorIs(1)->hystTempIs(Units::Celsius(std::nan("7"))); }},
      {"a text that looks like a line", [](PciRyx& r) { r.descriptionIs(Miv::String8("x'\n  chipId 7")); }},
      {"a reference's target bit", [](PciRyx& r) { r.acLossInterruptBitIs(r.interruptBlock(Miv::Name("irq"))->bitIs(2)); }},
      {"an inherited child", [](PciRyx& r) { r.connectionIs(2); }},
      {"a member's key", [](PciRyx& r) { r.spiAccelBlockDel(5); r.spiAccelBlockIs(6, 0x80); }},
      {"a value of a target outside every tree",
       [](PciRyx& r) { r.cardPresentGpo(1)->activeTypeIs(Inventory::ActiveType::activeLow); }},
      {"two equal targets outside every tree in place of one", [](PciRyx& r) {
         auto const reg = r.registerGpoBlock(Miv::Name("reg"));
         r.cardPresentGpoIs(2, reg->bitIs(3));
         reg->bitDel(3);
       }},
      {"a child of a target outside every tree", [](PciRyx& r) {
         Miv::ptr_cast<Inventory::UserFpga>(r.ledBlock(Miv::Name("led"))->object())->scratchBlockIs("s", 0x20);
       }},
  };
  auto base = [&](PciRyx& r) {
    r.tempSensorIs(1)->ultimateGainFrontToBackIs(tenth);
    r.tempSensorIs(1)->hystTempIs(Units::Celsius(std::nan("")));
    r.descriptionIs(Miv::String8("x"));
    r.acLossInterruptBitIs(r.interruptBlockIs(Miv::Name("irq"), 0)->bitIs(1));
    r.connectionIs(1);
    r.spiAccelBlockIs(5, 0x80);
    // A bit that left its block, named twice, and a user FPGA that left the controller.
    auto const reg = r.registerGpoBlockIs(Miv::Name("reg"), 0);
    r.cardPresentGpoIs(1, reg->bitIs(3));
    r.cardPresentGpoIs(2, r.cardPresentGpo(1));
    reg->bitDel(3);
    auto const fpga = r.userFpgaIs(Miv::Name("f"));
    fpga->scratchBlockIs("s", 0x10);
    r.ledBlockIs(Miv::Name("led"), 0, Units::Meters(0), Units::Meters(0))->objectIs(fpga);
    r.userFpgaDel(Miv::Name("f"));
  };
  auto plain = controller();
  base(*plain);
  for (auto const& c : cases) {
    auto changed = controller();
    base(*changed);
    c.change(*changed);
    EXPECT_NE(InvRyxDump::dump(*changed), InvRyxDump::dump(*plain)) << c.what;
  }
}

}  // namespace
}  // namespace InvRyxTest
