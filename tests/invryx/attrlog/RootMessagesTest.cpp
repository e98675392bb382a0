// What the controller's stream adapter writes for each of its attributes: the value, reference,
// clear and deletion messages of its catalogue, the child-creation record of every kind of child,
// the orphan record, and the order of its first full announcement.
#include <invryx/attrlog/RecordingOut.h>

#include <invryx/attrlog/fpga/RegisterGpo.h>
#include <invryx/attrlog/root/PciRyx.h>
#include <siblings/Inventory/attrlog/PciFpga.h>

namespace {

using namespace InvRyxTest;
using Inventory::PciRyx;
using Miv::Ptr;
using RootSa = PciRyx::MivNboAttrLogSa;
using SaBase = Miv::Entity::MivNboAttrLogSa;

/// A controller mounted on a recording output, with reference targets that have ids there.
struct Mounted {
  // The targets are mounted before the controller, so they have entity ids by the time a reference
  // to them is written. The final take drops whatever mounting wrote, so a test starts from an
  // empty output.
  Mounted() {
    link.mount<SaBase>(gpo);
    link.mount<SaBase>(bit);
    link.mount<SaBase>(fpga);
    sa = link.mount<RootSa>(root);
    link.out->take();
  }
  // Gives 0 for an entity without an adapter on this output. 0 is also what a cleared reference
  // carries, so a test that expects a real id has to check that it is not 0.
  U64 idOf(Miv::Entity const& e) const {
    Ptr<SaBase const> a = e.mivNboAttrLogSa(Ptr<Miv::NboAttrLog::Out const>(link.out));
    return a ? a->entityId().value() : 0;
  }
  U64 own() const { return sa->entityId().value(); }

  // Declared before the entities, so it outlives the pointers to them. The members are initialised
  // before the constructor body runs, which is why the body can mount entities declared below it.
  Link link;
  Ptr<Inventory::RegisterGpo> gpo = new Inventory::RegisterGpo(3);
  Ptr<Inventory::RyxInterruptBlockBit> bit = new Inventory::RyxInterruptBlockBit(4);
  Ptr<Inventory::PciFpga> fpga = new Inventory::PciFpga("pci0");
  Ptr<PciRyx> root = new PciRyx("ryx0");
  Ptr<RootSa> sa;
};

// Each row makes one change on a fresh controller and expects exactly one message for it, checked
// first by its header and then by reading its payload to the end.
TEST(RootMessagesTest, EachAttributeOfTheCatalogueHasItsHeaderAndPayload) {
  using Check = void (*)(Mounted&, Payload&);
  struct Case {
    char const* what;
    // Where a row needs something to clear or delete, this sets it up first and empties the
    // output, so that the last step alone leaves a message.
    void (*change)(Mounted&);
    Miv::AttributeId aid;
    // With 0 here, fixedLength is the size of the payload in bytes, which is 0 for a cleared
    // single child. With 1, the payload has no fixed size and fixedLength is 0.
    U8 variableLength;
    U32 fixedLength;
    // Null for the rows whose payload is checked no further than the header.
    Check payload;
  };
  // The plain 32-bit rows use different numbers, so a setter wired to another attribute's value
  // would show up in the payload as well as in the id.
  Case const cases[] = {
      // Values: unsigned 32-bit (length 4), bool (length 1), the enumeration as its number.
      {"romOffset", [](Mounted& m) { m.root->romOffsetIs(11); }, 515, 0, 4,
       [](Mounted&, Payload& p) { EXPECT_EQ(p.u32(), 11u); }},
      {"revisionRegister", [](Mounted& m) { m.root->revisionRegisterIs(12); }, 516, 0, 4,
       [](Mounted&, Payload& p) { EXPECT_EQ(p.u32(), 12u); }},
      {"stateRegister", [](Mounted& m) { m.root->stateRegisterIs(13); }, 517, 0, 4,
       [](Mounted&, Payload& p) { EXPECT_EQ(p.u32(), 13u); }},
      {"moduleTypeRegister", [](Mounted& m) { m.root->moduleTypeRegisterIs(14); }, 518, 0, 4,
       [](Mounted&, Payload& p) { EXPECT_EQ(p.u32(), 14u); }},
      {"dmaApertureRegister", [](Mounted& m) { m.root->dmaApertureRegisterIs(15); }, 519, 0, 4,
       [](Mounted&, Payload& p) { EXPECT_EQ(p.u32(), 15u); }},
      {"chipId", [](Mounted& m) { m.root->chipIdIs(7); }, 520, 0, 4,
       [](Mounted&, Payload& p) { EXPECT_EQ(p.u32(), 7u); }},
      {"interruptIrqConfigured", [](Mounted& m) { m.root->interruptIrqConfiguredIs(true); }, 521, 0, 1,
       [](Mounted&, Payload& p) { EXPECT_EQ(p.u8(), 1u); }},
      {"interruptIrq", [](Mounted& m) { m.root->interruptIrqIs(16); }, 522, 0, 4,
       [](Mounted&, Payload& p) { EXPECT_EQ(p.u32(), 16u); }},
      {"crcErrorInterruptConfigured", [](Mounted& m) { m.root->crcErrorInterruptConfiguredIs(true); }, 523, 0, 1,
       [](Mounted&, Payload& p) { EXPECT_EQ(p.u8(), 1u); }},
      {"crcErrorInterruptIrq", [](Mounted& m) { m.root->crcErrorInterruptIrqIs(17); }, 524, 0, 4,
       [](Mounted&, Payload& p) { EXPECT_EQ(p.u32(), 17u); }},
      {"crcErrorInterruptPanic", [](Mounted& m) { m.root->crcErrorInterruptPanicIs(true); }, 525, 0, 1,
       [](Mounted&, Payload& p) { EXPECT_EQ(p.u8(), 1u); }},
      {"ptpOffsetsConfigured", [](Mounted& m) { m.root->ptpOffsetsConfiguredIs(true); }, 526, 0, 1,
       [](Mounted&, Payload& p) { EXPECT_EQ(p.u8(), 1u); }},
      {"ptpHighOffset", [](Mounted& m) { m.root->ptpHighOffsetIs(18); }, 527, 0, 4,
       [](Mounted&, Payload& p) { EXPECT_EQ(p.u32(), 18u); }},
      {"ptpLowOffset", [](Mounted& m) { m.root->ptpLowOffsetIs(19); }, 528, 0, 4,
       [](Mounted&, Payload& p) { EXPECT_EQ(p.u32(), 19u); }},
      {"nmiHandlerConfigured", [](Mounted& m) { m.root->nmiHandlerConfiguredIs(true); }, 529, 0, 1,
       [](Mounted&, Payload& p) { EXPECT_EQ(p.u8(), 1u); }},
      {"nmiHandlerType", [](Mounted& m) { m.root->nmiHandlerTypeIs(Inventory::NmiHandlerType::sb800Gpio); }, 530, 1, 0,
       [](Mounted&, Payload& p) { EXPECT_EQ(p.u32(), 3u); }},
      {"nmiHandlerType naming no value: its number",
       [](Mounted& m) { m.root->nmiHandlerTypeIs(Inventory::NmiHandlerType(9)); }, 530, 1, 0,
       [](Mounted&, Payload& p) { EXPECT_EQ(p.u32(), 9u); }},
      {"nmiGpioBit", [](Mounted& m) { m.root->nmiGpioBitIs(20); }, 531, 0, 4,
       [](Mounted&, Payload& p) { EXPECT_EQ(p.u32(), 20u); }},
      {"msiConfigured", [](Mounted& m) { m.root->msiConfiguredIs(true); }, 541, 0, 1,
       [](Mounted&, Payload& p) { EXPECT_EQ(p.u8(), 1u); }},
      {"msiRearmOffset", [](Mounted& m) { m.root->msiRearmOffsetIs(21); }, 542, 0, 4,
       [](Mounted&, Payload& p) { EXPECT_EQ(p.u32(), 21u); }},
      {"setIntrPoll", [](Mounted& m) { m.root->setIntrPollIs(true); }, 543, 0, 1,
       [](Mounted&, Payload& p) { EXPECT_EQ(p.u8(), 1u); }},
      // References: the target's entity id on this output.
      {"pciFpga", [](Mounted& m) { m.root->pciFpgaIs(m.fpga); }, 514, 1, 0,
       [](Mounted& m, Payload& p) { EXPECT_EQ(p.u64(), m.idOf(*m.fpga)); }},
      {"acLossInterruptBit", [](Mounted& m) { m.root->acLossInterruptBitIs(m.bit); }, 549, 1, 0,
       [](Mounted& m, Payload& p) { EXPECT_EQ(p.u64(), m.idOf(*m.bit)); }},
      {"chassisPowerGoodInterrupt", [](Mounted& m) { m.root->chassisPowerGoodInterruptIs(m.bit); }, 554, 1, 0,
       [](Mounted& m, Payload& p) { EXPECT_EQ(p.u64(), m.idOf(*m.bit)); }},
      {"chassisPowerGoodGpo", [](Mounted& m) { m.root->chassisPowerGoodGpoIs(m.gpo); }, 555, 1, 0,
       [](Mounted& m, Payload& p) { EXPECT_EQ(p.u64(), m.idOf(*m.gpo)); }},
      {"a reference cleared: entity id 0",
       [](Mounted& m) {
         // The reference must hold something for null to be a change. The message for setting it
         // is taken off, so the one left is the clear.
         m.root->pciFpgaIs(m.fpga);
         m.link.out->take();
         m.root->pciFpgaIs(nullptr);
       },
       514, 1, 0, [](Mounted&, Payload& p) { EXPECT_EQ(p.u64(), 0u); }},
      // A single child cleared: the negated id and nothing between the tokens.
      {"watchdogBlock cleared",
       [](Mounted& m) {
         m.root->watchdogBlockIs("wd", 0x40, 3);
         m.link.out->take();
         m.root->watchdogBlockDel();
       },
       -547, 0, 0, [](Mounted&, Payload&) {}},
      {"microBlazeBlock cleared: its own id, not microblazeBlock's",
       [](Mounted& m) {
         // Both blocks exist and share the name "mb", so just the attribute id can show which one
         // was cleared: -539 here, where the other would be -548.
         m.root->microBlazeBlockIs("mb", 0x40);
         m.root->microblazeBlockIs("mb", 1, 2, 3);
         m.link.out->take();
         m.root->microBlazeBlockDel();
       },
       -539, 0, 0, [](Mounted&, Payload&) {}},
      // Members removed: the key alone.
      {"ledBlock member deleted",
       [](Mounted& m) {
         m.root->ledBlockIs("led1", 0x40, Units::Meters(1.5), Units::Meters(2));
         m.link.out->take();
         m.root->ledBlockDel("led1");
       },
       -563, 1, 0, [](Mounted&, Payload& p) { EXPECT_EQ(p.str(), "led1"); }},
      {"psuPresentGpo set: key and target", [](Mounted& m) { m.root->psuPresentGpoIs(3, m.gpo); }, 552, 1, 0,
       [](Mounted& m, Payload& p) {
         // The supply number travels as one byte, whereas the slot number in the
         // cardPresentInterrupt row below takes four.
         EXPECT_EQ(p.u8(), 3u);
         EXPECT_EQ(p.u64(), m.idOf(*m.gpo));
       }},
      {"psuPresentGpo removed: the key alone",
       [](Mounted& m) {
         m.root->psuPresentGpoIs(3, m.gpo);
         m.link.out->take();
         m.root->psuPresentGpoDel(3);
       },
       -552, 1, 0, [](Mounted&, Payload& p) { EXPECT_EQ(p.u8(), 3u); }},
      {"cardPresentInterrupt set", [](Mounted& m) { m.root->cardPresentInterruptIs(Fru::SlotId(9), m.bit); }, 551, 1, 0,
       [](Mounted& m, Payload& p) {
         EXPECT_EQ(p.u32(), 9u);
         EXPECT_EQ(p.u64(), m.idOf(*m.bit));
       }},
      // Inherited attributes travel through the base levels, in their own forms.
      {"description (inherited), a text in one piece", [](Mounted& m) { m.root->descriptionIs(Miv::String8("main")); },
       258, 1, 0,
       [](Mounted&, Payload& p) {
         EXPECT_EQ(p.u32(), 4u) << "the text's length";
         EXPECT_EQ(p.u32(), 0u) << "the piece's offset";
         EXPECT_EQ(p.str(), "main");
       }},
      {"uNum (inherited)", [](Mounted& m) { m.root->uNumIs(5); }, 268, 0, 2,
       [](Mounted&, Payload& p) { EXPECT_EQ(p.u16(), 5u); }},
      {"address (inherited)", [](Mounted& m) { m.root->addressIs(Inventory::PciAddress{1, 2, 3, 4}); }, 386, 1, 0,
       nullptr},
      {"pciId (inherited)", [](Mounted& m) { m.root->pciIdIs(Inventory::PciId{0x1234, 5, 6, 7}); }, 387, 1, 0, nullptr},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    Mounted m;
    c.change(m);
    auto msgs = m.link.out->written();
    // Fatal, because the checks below index the first message. It also rules out a second message
    // for one change.
    ASSERT_EQ(msgs.size(), 1u);
    Msg const& msg = msgs[0];
    EXPECT_EQ(msg.entity(), m.own());
    EXPECT_EQ(msg.h.attrId, c.aid);
    EXPECT_EQ(msg.h.variableLength, c.variableLength);
    EXPECT_EQ(msg.h.fixedLength, c.fixedLength);
    EXPECT_EQ(msg.h.word, Miv::Wire::Word::change);
    EXPECT_EQ(msg.h.last, 0);
    if (!c.payload) continue;  // a sibling type's own encoding
    Payload p = msg.read();
    c.payload(m, p);
    // Having read what it expects, the row must find nothing left, so a payload with extra bytes
    // at its end fails too.
    EXPECT_TRUE(p.done()) << p.left() << " bytes left";
  }
  // ham is never sent.
  Mounted m;
  // ham is set like a reference but has no message of its own, so the output stays empty.
  m.root->hamIs(new Fru::Ham("ham"));
  EXPECT_TRUE(m.link.out->written().empty());
}

}  // namespace

/// The items of a child-creation record before the child's entity id, written as the writers do.
struct Items {
  // Holds the key and parameters but not the entity id, which is not known until the child has
  // been made. The test compares the id separately.
  Bytes b;
  Items& name(char const* n) {
    b.str(n);
    return *this;
  }
  Items& u32(U32 v) {
    b.u32(v);
    return *this;
  }
  Items& u8(U8 v) {
    b.u8(v);
    return *this;
  }
  Items& f64(double v) {
    b.f64(v);
    return *this;
  }
};

// The expected bytes are built by hand in Items and compared with the front of the payload, while
// the last eight bytes must be the id of the adapter the new child has on the same output.
TEST(RootMessagesTest, EachChildAttributeAnnouncesItsChildWithKeyParametersAndTheChildsId) {
  using Hardware::KobusAccelId;
  struct Case {
    Miv::AttributeId aid;
    // A function pointer, so the lambdas name the return type to turn their different child types
    // into the common Entity.
    Miv::Entity* (*make)(PciRyx&);
    Items items;
  };
  // In the rows made of a name and one offset, the offsets lie between 0x10 and 0x28 and do not
  // repeat, so a record that took its parameter from another kind of block would not match.
  Case const cases[] = {
      {532, [](PciRyx& r) -> Miv::Entity* { return r.writeProtectBlockIs("wp", 0x10).ptr(); },
       Items().name("wp").u32(0x10)},
      {533, [](PciRyx& r) -> Miv::Entity* { return r.redundancyBlockIs("rd", 0x11).ptr(); },
       Items().name("rd").u32(0x11)},
      {534, [](PciRyx& r) -> Miv::Entity* { return r.systemResetBlockIs("sr", 0x12).ptr(); },
       Items().name("sr").u32(0x12)},
      {535, [](PciRyx& r) -> Miv::Entity* { return r.resetCauseBlockIs("rc", 0x13).ptr(); },
       Items().name("rc").u32(0x13)},
      {536, [](PciRyx& r) -> Miv::Entity* { return r.scratchBlockIs("sc", 0x14).ptr(); }, Items().name("sc").u32(0x14)},
      {537, [](PciRyx& r) -> Miv::Entity* { return r.testFeaturesBlockIs("tf", 0x15).ptr(); },
       Items().name("tf").u32(0x15)},
      {538, [](PciRyx& r) -> Miv::Entity* { return r.voniErrorBlockIs("ve", 0x16).ptr(); },
       Items().name("ve").u32(0x16)},
      {539, [](PciRyx& r) -> Miv::Entity* { return r.microBlazeBlockIs("mB", 0x17).ptr(); },
       Items().name("mB").u32(0x17)},
      {540, [](PciRyx& r) -> Miv::Entity* { return r.extResetCauseBlockIs("er", 0x18).ptr(); },
       Items().name("er").u32(0x18)},
      {544, [](PciRyx& r) -> Miv::Entity* { return r.interruptBlockIs("ib", 0x19).ptr(); },
       Items().name("ib").u32(0x19)},
      {545, [](PciRyx& r) -> Miv::Entity* { return r.setClearGpoBlockIs("sg", 0x1a).ptr(); },
       Items().name("sg").u32(0x1a)},
      {546, [](PciRyx& r) -> Miv::Entity* { return r.registerGpoBlockIs("rg", 0x1b).ptr(); },
       Items().name("rg").u32(0x1b)},
      {547, [](PciRyx& r) -> Miv::Entity* { return r.watchdogBlockIs("wd", 0x40, 3).ptr(); },
       Items().name("wd").u32(0x40).u32(3)},
      {548, [](PciRyx& r) -> Miv::Entity* { return r.microblazeBlockIs("mb", 1, 2, 3).ptr(); },
       Items().name("mb").u32(1).u32(2).u32(3)},
      {556, [](PciRyx& r) -> Miv::Entity* { return r.ryxXcvrControllerIs("xc", 0x1c).ptr(); },
       Items().name("xc").u32(0x1c)},
      {557, [](PciRyx& r) -> Miv::Entity* { return r.modeControlBlockIs("mc", 0x1d).ptr(); },
       Items().name("mc").u32(0x1d)},
      {558, [](PciRyx& r) -> Miv::Entity* { return r.voltageRailBlockIs("vr", 0x1e).ptr(); },
       Items().name("vr").u32(0x1e)},
      {559, [](PciRyx& r) -> Miv::Entity* { return r.phyTxEnableBlockIs("tx", 0x1f, 6).ptr(); },
       Items().name("tx").u32(0x1f).u32(6)},
      {560, [](PciRyx& r) -> Miv::Entity* { return r.fpgaProgrammingBlockIs("fp", 0x20).ptr(); },
       Items().name("fp").u32(0x20)},
      {561, [](PciRyx& r) -> Miv::Entity* { return r.userFpgaIs("uf").ptr(); }, Items().name("uf")},
      {562, [](PciRyx& r) -> Miv::Entity* { return r.ledFlashRateBlockIs("lf", 0x21, 2).ptr(); },
       Items().name("lf").u32(0x21).u32(2)},
      {563,
       [](PciRyx& r) -> Miv::Entity* { return r.ledBlockIs("led1", 0x40, Units::Meters(1.5), Units::Meters(2)).ptr(); },
       Items().name("led1").u32(0x40).f64(1.5).f64(2)},
      {564, [](PciRyx& r) -> Miv::Entity* { return r.tempSensorIs(Hardware::SensorId(3)).ptr(); }, Items().u8(3)},
      {565, [](PciRyx& r) -> Miv::Entity* { return r.smbusAccelBlockIs(KobusAccelId(4), 0x22).ptr(); },
       Items().u8(4).u32(0x22)},
      {566, [](PciRyx& r) -> Miv::Entity* { return r.smbusZorlaProxyIs(KobusAccelId(6)).ptr(); }, Items().u8(6)},
      {567, [](PciRyx& r) -> Miv::Entity* { return r.mdioBusSpeedBitsIs(Units::Megahertz(2.5), 9).ptr(); },
       Items().f64(2.5).u8(9)},
      {568,
       [](PciRyx& r) -> Miv::Entity* {
         // The items come to 13 bytes: one for the accelerator id, four for the offset, eight for
         // the speed. With the child's id the payload is 21 bytes long.
         return r.mdioAccelBlockIs(KobusAccelId(7), 0x23, Units::Megahertz(12.5)).ptr();
       },
       Items().u8(7).u32(0x23).f64(12.5)},
      {569, [](PciRyx& r) -> Miv::Entity* { return r.spiAccelBlockIs(KobusAccelId(5), 0x80).ptr(); },
       Items().u8(5).u32(0x80)},
      {570, [](PciRyx& r) -> Miv::Entity* { return r.localBusIs("lb").ptr(); }, Items().name("lb")},
      {571, [](PciRyx& r) -> Miv::Entity* { return r.kodmaBlockIs("kd", 0x24, 1, 2).ptr(); },
       Items().name("kd").u32(0x24).u32(1).u32(2)},
      {572, [](PciRyx& r) -> Miv::Entity* { return r.satelliteAccessIs("sa").ptr(); }, Items().name("sa")},
      {573, [](PciRyx& r) -> Miv::Entity* { return r.ptpTimeSyncBlockIs("pt", 0x25).ptr(); },
       Items().name("pt").u32(0x25)},
      {574, [](PciRyx& r) -> Miv::Entity* { return r.pellowyBlockIs("pe", 0x26).ptr(); }, Items().name("pe").u32(0x26)},
      {575, [](PciRyx& r) -> Miv::Entity* { return r.max24305ConfigBlockIs("mx", 0x27).ptr(); },
       Items().name("mx").u32(0x27)},
      {576, [](PciRyx& r) -> Miv::Entity* { return r.max24305StatusBlockIs("ms", 0x28).ptr(); },
       Items().name("ms").u32(0x28)},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.aid);
    Mounted m;
    // Keeps a hold on the child, since its id is looked up through the entity after the message
    // has been read.
    Ptr<Miv::Entity> child = c.make(*m.root);
    auto msgs = m.link.out->written();
    ASSERT_EQ(msgs.size(), 1u);
    Msg const& msg = msgs[0];
    EXPECT_EQ(msg.entity(), m.own());
    EXPECT_EQ(msg.h.attrId, c.aid);
    EXPECT_EQ(msg.h.variableLength, 1);
    EXPECT_EQ(msg.h.fixedLength, 0u);
    EXPECT_EQ(msg.h.word, Miv::Wire::Word::childCreation);
    EXPECT_EQ(msg.h.last, 0);
    U64 const childId = m.idOf(*child);
    // Needed because idOf answers 0 for a child without an adapter, and a record ending in 0 would
    // then pass the last comparison.
    EXPECT_NE(childId, 0u) << "the child has its own adapter on the output";
    // Fatal, because the iterator arithmetic below steps back eight bytes from the end and must
    // stay inside the payload. For userFpga "uf", 6 bytes of items and 8 of id make 14.
    ASSERT_EQ(msg.payload.size(), c.items.b.v.size() + 8);
    EXPECT_EQ(std::vector<U8>(msg.payload.begin(), msg.payload.end() - 8), c.items.b.v);
    std::vector<U8> const tail(msg.payload.end() - 8, msg.payload.end());
    EXPECT_EQ(Payload(tail).u64(), childId);
  }
}

// Reads the record section by section: 1 holds the type names from the most derived to the base, 3
// the entity's name, 4 the adapter's entity id. Reading in sequence also shows that no other
// section stands between them.
TEST(RootMessagesTest, TheOrphanRecordNamesTheTypeChainTheNameAndTheAdaptersId) {
  Mounted m;
  m.sa->doSerializeOrphan();
  auto msgs = m.link.out->written();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].entity(), 1u) << "entity id 1, whatever the adapter's";
  EXPECT_EQ(msgs[0].h.attrId, 136);
  EXPECT_EQ(msgs[0].h.variableLength, 1);
  Payload p = msgs[0].read();
  EXPECT_EQ(p.section(), 1);
  for (char const* t : {"Inventory::PciRyx", "Inventory::PciComponent", "Inventory::ComponentBase"})
    EXPECT_EQ(p.typeName(), t);
  EXPECT_EQ(p.section(), 3);
  EXPECT_EQ(p.str(), "ryx0");
  EXPECT_EQ(p.section(), 4);
  // The header carries entity id 1, so this field is where the reader learns the id the controller
  // will use from then on.
  EXPECT_EQ(p.u64(), m.own());
  EXPECT_TRUE(p.done());
}

/// The attribute ids of `msgs` in order, markers left out.
std::vector<Miv::AttributeId> idsOf(std::vector<Msg> const& msgs) {
  std::vector<Miv::AttributeId> ids;
  for (Msg const& m : msgs)
    if (!m.isMarker()) ids.push_back(m.h.attrId);
  return ids;
}

// Covers the two extremes: a controller without children, where the single ones are announced as
// cleared, and one holding a child under each child attribute. In both the base level's connection
// comes before the controller's own children.
TEST(RootMessagesTest, TheFirstFullAnnouncementSendsTheChildrenInIdOrderAndNoValueOrReference) {
  // Without children: the sixteen single children are cleared, in id order.
  {
    Mounted m;
    m.sa->mivInstantiateSerialize();
    std::vector<Miv::AttributeId> cleared;
    for (Miv::AttributeId id : {532, 533, 534, 535, 536, 537, 538, 539, 540, 547, 548, 557, 573, 574, 575, 576})
      cleared.push_back(-id);
    // Leaving markers out matters here: an empty collection has no member to send, so the ids that
    // remain are those of the single children.
    std::vector<Miv::AttributeId> ids = idsOf(m.link.out->written());
    // The base level's single child (the PCI connection, 388) goes first.
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), -388);
    EXPECT_EQ(std::vector<Miv::AttributeId>(ids.begin() + 1, ids.end()), cleared);
  }
  // With one child of each attribute, values and references set: every child once, in id order.
  Mounted m;
  PciRyx& r = *m.root;
  // The first five settings are a value, a reference, two reference members and ham. None of them
  // is in the expected list, which shows that the full announcement leaves them out.
  r.chipIdIs(7);
  r.pciFpgaIs(m.fpga);
  r.psuPresentGpoIs(1, m.gpo);
  r.cardPresentGpoIs(Fru::SlotId(2), m.gpo);
  r.hamIs(new Fru::Ham("ham"));
  r.writeProtectBlockIs("wp", 1);
  r.redundancyBlockIs("rd", 1);
  r.systemResetBlockIs("sr", 1);
  r.resetCauseBlockIs("rc", 1);
  r.scratchBlockIs("sc", 1);
  r.testFeaturesBlockIs("tf", 1);
  r.voniErrorBlockIs("ve", 1);
  r.microBlazeBlockIs("mB", 1);
  r.extResetCauseBlockIs("er", 1);
  r.interruptBlockIs("ib", 1);
  r.setClearGpoBlockIs("sg", 1);
  r.registerGpoBlockIs("rg", 1);
  r.watchdogBlockIs("wd", 1, 2);
  r.microblazeBlockIs("mb", 1, 2, 3);
  r.ryxXcvrControllerIs("xc", 1);
  r.modeControlBlockIs("mc", 1);
  r.voltageRailBlockIs("vr", 1);
  r.phyTxEnableBlockIs("tx", 1, 2);
  r.fpgaProgrammingBlockIs("fp", 1);
  r.userFpgaIs("uf");
  r.ledFlashRateBlockIs("lf", 1, 2);
  r.ledBlockIs("led", 1, Units::Meters(1), Units::Meters(2));
  r.tempSensorIs(Hardware::SensorId(3));
  r.smbusAccelBlockIs(Hardware::KobusAccelId(4), 1);
  r.smbusZorlaProxyIs(Hardware::KobusAccelId(5));
  r.mdioBusSpeedBitsIs(Units::Megahertz(2.5), 1);
  r.mdioAccelBlockIs(Hardware::KobusAccelId(6), 1, Units::Megahertz(2.5));
  r.spiAccelBlockIs(Hardware::KobusAccelId(7), 1);
  r.localBusIs("lb");
  r.kodmaBlockIs("kd", 1, 2, 3);
  r.satelliteAccessIs("sa");
  r.ptpTimeSyncBlockIs("pt", 1);
  r.pellowyBlockIs("pe", 1);
  r.max24305ConfigBlockIs("mx", 1);
  r.max24305StatusBlockIs("ms", 1);
  r.connectionIs(1);
  // Drops the messages that the setters wrote one by one, so that what follows comes from the full
  // announcement alone.
  m.link.out->take();
  m.sa->mivInstantiateSerialize();
  std::vector<Miv::AttributeId> expected = {388};
  // Starts from the 45 ids 532 to 576 and leaves out the values 541 to 543 and the references 549
  // to 555. That makes 35 ids, 36 with the connection.
  for (Miv::AttributeId id = 532; id <= 576; ++id)
    if (!(id >= 541 && id <= 543) && !(id >= 549 && id <= 555)) expected.push_back(id);
  EXPECT_EQ(idsOf(m.link.out->written()), expected);
}

/// The two words of the controller's record.
std::pair<U32, U32> wordsOf(Ptr<RootSa::FlowOut> const& r) {
  return {r->mivDirtyBitSet2().word(0), r->mivDirtyBitSet2().word(1)};
}

/// Bit `id - 514` for each id of `ids`, as the two words.
std::pair<U32, U32> bitsOf(std::initializer_list<Miv::AttributeId> ids) {
  U64 w = 0;
  // 514 is bit 0, 545 is bit 31 and the last of the first word, 546 opens the second word, and 576
  // is bit 62. The 1 must be a U64 because the shift goes past 31.
  for (Miv::AttributeId id : ids) w |= U64(1) << (id - 514);
  return {static_cast<U32>(w), static_cast<U32>(w >> 32)};
}

// Includes the collections of references as well as those of children, such as 550 and 552, since
// the record treats both alike.
std::vector<Miv::AttributeId> const collections = {544, 545, 546, 550, 551, 552, 553, 556, 558, 559, 560, 561,
                                                   562, 563, 564, 565, 566, 567, 568, 569, 570, 571, 572};

bool isCollection(Miv::AttributeId id) {
  return std::find(collections.begin(), collections.end(), id) != collections.end();
}

// A bit reads differently by kind of attribute. For a collection, set means synced, nothing owed;
// for the others, set means a message is still to be sent. The test checks this for new records,
// for the setters by name and for changes held back by a full output.
TEST(RootMessagesTest, TheRecordKeepsOneBitPerAttributeNumberedFromTheFirstId) {
  Mounted m;
  auto recordAt = [&](Miv::AttributeId start) {
    return Miv::ptr_cast<RootSa::FlowOut>(m.sa->flowOutIs(m.link.out, Miv::ConnectDesc(), false, start));
  };
  // The start rule: pending from the start id on, collections below it synced.
  for (Miv::AttributeId start : {0, 514, 545, 563, 576, 577, 0x7fffffff, -1}) {
    SCOPED_TRACE(start);
    U64 expected = 0;
    for (Miv::AttributeId id = 514; id <= 576; ++id) {
      // Compared as unsigned, so -1 becomes 0xffffffff and no attribute is at or above it. A
      // signed comparison would have made all of them pending.
      bool const atOrAbove = static_cast<U32>(id) >= static_cast<U32>(start);
      // With start 545, for example, collection 544 is set as synced, collection 545 is clear,
      // single child 547 is set as pending and 532 is clear.
      if (isCollection(id) ? !atOrAbove : atOrAbove) expected |= U64(1) << (id - 514);
    }
    auto const words = wordsOf(recordAt(start));
    EXPECT_EQ(words.first, static_cast<U32>(expected));
    EXPECT_EQ(words.second, static_cast<U32>(expected >> 32));
  }
  // The setters by name reach their own bit and no other, in both words.
  Ptr<RootSa::FlowOut> r = recordAt(0x7fffffff);
  // The baseline from a start beyond the last id: the collection bits set, the others clear. The
  // setters below are judged by how they change it.
  auto synced = wordsOf(r);
  r->mivDirtyBitSet2().mivIsChipIdDirtyIs(true);
  r->mivDirtyBitSet2().mivIsMax24305StatusBlockDirtyIs(true);
  // Bit 25, for 539. The attribute 548 with the similar name has bit 34, in the other word, so a
  // mix-up would show.
  r->mivDirtyBitSet2().mivIsMicroBlazeBlockDirtyIs(true);
  // Clearing is the change that counts for a collection, as it says that members are owed again.
  // 563 is bit 49, which is bit 17 of the second word.
  r->mivDirtyBitSet2().mivLedBlockHasSyncedIs(false);
  auto const b = bitsOf({520, 576, 539});
  auto const led = bitsOf({563});
  EXPECT_EQ(wordsOf(r),
            std::make_pair((synced.first | b.first) & ~led.first, (synced.second | b.second) & ~led.second));

  // Each non-collection attribute that cannot go out now sets its own bit in a record that held
  // nothing; the drain sends them in id order once there is room.
  m.link.out->room = false;
  PciRyx& root = *m.root;
  root.pciFpgaIs(m.fpga);
  root.chipIdIs(1);
  root.setIntrPollIs(true);
  root.watchdogBlockIs("wd", 1, 2);
  root.microblazeBlockIs("mb", 1, 2, 3);
  root.acLossInterruptBitIs(m.bit);
  root.chassisPowerGoodGpoIs(m.gpo);
  root.modeControlBlockIs("mc", 1);
  root.max24305StatusBlockIs("ms", 1);
  ASSERT_TRUE(m.sa->flowOut());
  EXPECT_EQ(m.sa->flowOut()->startId(), 0x7fffffff);
  auto const pending = bitsOf({514, 520, 543, 547, 548, 549, 555, 557, 576});
  // Gives the words of a record with nothing pending, to which the nine expected bits are added.
  auto const all = recordAt(0x7fffffff);
  EXPECT_EQ(wordsOf(m.sa->flowOut()),
            std::make_pair(wordsOf(all).first | pending.first, wordsOf(all).second | pending.second));
  EXPECT_TRUE(m.link.out->written().empty());
  m.link.out->room = true;
  // Starts at the controller's first id. The 0 says that the drain got to the end and there is no
  // id to resume from.
  EXPECT_EQ(m.sa->handleAttrFlowOut(514), 0);
  EXPECT_EQ(idsOf(m.link.out->written()), (std::vector<Miv::AttributeId>{514, 520, 543, 547, 548, 549, 555, 557, 576}));
  EXPECT_FALSE(m.sa->flowOut()->hasDirtyAttributes());
}

// Calls the drain with chosen start ids and amounts of room, and checks both what was sent and the
// id it hands back for the next call.
TEST(RootMessagesTest, TheDrainGoesUpFromTheInheritedLevelsAndReturnsWhereToResume) {
  Mounted m;
  // Deferred for want of room: an inherited value, a value and the last single child.
  m.link.out->room = false;
  // Leaves three things owed at well separated ids: 258 in the base levels, 520 among the values
  // and 576, the last id. The steps below collect them one at a time.
  m.root->descriptionIs(Miv::String8("main"));
  m.root->chipIdIs(7);
  m.root->max24305StatusBlockIs("ms", 1);
  ASSERT_TRUE(m.sa->flowOut());
  m.sa->flowOut()->pendingAbortIs(563);
  m.link.out->room = true;
  struct Step {
    Miv::AttributeId resume;
    U64 room;  ///< messages the output takes in this call
    // The id to pass to the next call, or 0 when there is nothing to resume.
    Miv::AttributeId result;
    std::vector<Miv::AttributeId> sent;
  };
  U64 const all = ~U64(0);
  // The steps share one record, so what one has sent is no longer owed in the next. The start ids
  // are chosen by the test and need not be the result of the step before.
  Step const steps[] = {
      {0x7fffffff, all, 0, {563}},  // the pending abort alone, once
      {0, 1, 259, {258}},           // the base levels' drain stops inside them: its id goes back
      {388, 0, 514, {}},            // they finish without room: the controller's first id
      {514, 1, 521, {520}},         // after a value, the next id
      {544, 0, 545, {}},            // a collection finished without room, something still owed
      {545, all, 0, {576}},         // the last id: 0
  };
  for (Step const& s : steps) {
    SCOPED_TRACE(s.resume);
    m.link.out->take();
    // The output's limit is a running total of messages, so the room of a step is added to those
    // already taken. Unlimited room is passed as it is, because adding to the largest U64 would
    // wrap to a small number.
    m.link.out->roomUntil = s.room == all ? all : m.link.out->messages() + s.room;
    EXPECT_EQ(m.sa->handleAttrFlowOut(s.resume), s.result);
    std::vector<Miv::AttributeId> ids;
    // Collected here and not through idsOf, which drops markers: the abort sent for 563 is one,
    // and the first step expects to see it.
    for (Msg const& msg : m.link.out->written()) ids.push_back(msg.h.attrId);
    EXPECT_EQ(ids, s.sent);
    // Checked after each step, so the flag has to be cleared whether the drain finished or stopped
    // for want of room.
    EXPECT_FALSE(m.sa->flag(Flag::handlingScheduledFlowOut));
  }
  EXPECT_FALSE(m.sa->flowOut()->hasDirtyAttributes());
}
