// What the controller's adapter does with received messages: the frame (refusals, the batch
// prologue), values, texts, single children and members of every collection kind, their
// transactions and sync-mode changes, and the controller made from an orphan record.
#include <cmath>
#include <functional>
#include <limits>

#include <invryx/attrlog/RecordingOut.h>

#include <invryx/attrlog/fpga/RegisterGpo.h>
#include <invryx/attrlog/fpga/RegisterGpoBlock.h>
#include <invryx/attrlog/root/PciRyx.h>
#include <miv/types/MivType.h>

namespace {

using namespace InvRyxTest;
using Inventory::PciRyx;
using Miv::Ptr;
using SaBase = Miv::Entity::MivNboAttrLogSa;
using SA = Miv::StreamAdapter;
using Hardware::KobusAccelId;


/// The callbacks of the controller that a reactor other than the attribute log hears.
struct Heard : PciRyx::NotifieeConst {
  // Callback names in the order they arrive, with the member's key after a space for a collection.
  // Comparing the whole vector therefore checks the number and order of notifications as well as
  // which attribute changed.
  std::vector<std::string> calls;
  void on(std::string c) { calls.push_back(std::move(c)); }
  void onNmiHandlerType() override { on("nmiHandlerType"); }
  void onWriteProtectBlock() override { on("writeProtectBlock"); }
  void onLedBlock(Miv::Name k) override { on("ledBlock " + k.str()); }
  void onCardPresentGpo(Fru::SlotId k) override { on("cardPresentGpo " + std::to_string(k.value())); }
  // The U8 key is promoted to int by std::to_string, so key 1 is logged as the digit 1 and not as
  // a control character.
  void onPsuPresentGpo(U8 k) override { on("psuPresentGpo " + std::to_string(k)); }
  void onSpiAccelBlock(KobusAccelId k) override { on("spiAccelBlock " + std::to_string(k.value())); }
  void onSmbusZorlaProxy(KobusAccelId k) override { on("smbusZorlaProxy " + std::to_string(k.value())); }
  void onMdioBusSpeedBits(Units::Megahertz const& k) override { on("mdioBusSpeedBits " + std::to_string(k.value())); }
  // Hands over the log and leaves it empty, so that an expectation covers just the calls made
  // since the previous take.
  std::vector<std::string> take() { return std::exchange(calls, {}); }
};

/// A controller received under id 5 on a link, with a message-channel entry and a reactor.
struct Reader {
  // Declared first, so it is constructed before the entities and the adapter tied to it and
  // destroyed after the pointers below have let go of them.
  Link link;
  Ptr<PciRyx> root = new PciRyx(Miv::Name("ryx0"));
  // Tests read the mode of this entry to see what the adapter told its channel: applied after a
  // change, synced after a sync-mode message. Some set it to none first so that the change of mode
  // shows.
  Ptr<Miv::MsgChannel::Constrainer::MivEntry> entry = new Miv::MsgChannel::Constrainer::MivEntry;
  Ptr<SaBase> sa;
  Ptr<Heard> heard = new Heard;

  // The reactor is attached last, so nothing that happens while the adapter is set up reaches its
  // log.
  explicit Reader(U64 id = 5) {
    sa = root->mivNboAttrLogSaIs(Flag::enabled, 1, link.out, entry.ptr());
    sa->hasNotificationActiveIs(true);
    // Puts the adapter into the demuxer under this id. receive and marker read the id back from
    // the adapter, so a Reader built with another id needs no other change.
    sa->doEntityIdIs(Miv::EntityId::of(id), link.demuxer, true);
    heard->notifierIs(root);
    heard->isRegisteredNotifieeIs(true);
  }
  void receive(Miv::AttributeId aid, Bytes const& payload) { link.receive(sa->entityId().value(), aid, payload); }
  void marker(Miv::AttributeId aid, SA::AttrTransactionType type) { link.marker(sa->entityId().value(), aid, type); }
  // The const_cast selects the lookup that yields a non-const adapter, because the checks hold
  // their entities by const reference and still need its flags and id.
  Ptr<SaBase> adapterOf(Miv::Entity const& e) const {
    return const_cast<Miv::Entity&>(e).mivNboAttrLogSa(Ptr<Miv::NboAttrLog::Out const>(link.out));
  }
  // Gives 0 for an entity without an adapter on this output, so a comparison with an expected id
  // fails cleanly instead of following a null pointer.
  U64 idOf(Miv::Entity const& e) const {
    Ptr<SaBase> a = adapterOf(e);
    return a ? a->entityId().value() : 0;
  }
  // The demuxer's record of what the controller is in the middle of receiving: a text of which
  // pieces are still due, or a transaction the peer has opened. It is null when neither is under
  // way, and tests use its presence as the sign of an unfinished message.
  Ptr<Miv::NboAttrLog::FlowIn> flowIn() const { return link.demuxer->flowIn(sa->entityId()); }
};

/// A received child of the controller: the message that makes it (its entity id follows) and the
/// one that removes it, and whether the controller holds it as the first message says.
struct Child {
  char const* what;
  // The removal goes out under the negated id, so one number serves both messages.
  Miv::AttributeId aid;
  // Holds the key and parameters without the entity id. plusId appends that, since the id depends
  // on the test and not on the attribute.
  Bytes add;
  // Holds the key alone. It stays empty for a single child, which has no key, and the sync-mode
  // test uses that emptiness to tell single children from collection members.
  Bytes del;
  // Where a parameter is compared, it is the last one sent. If an earlier item were read with the
  // wrong width or in the wrong place, the last would come out wrong too.
  std::function<bool(PciRyx const&)> holds;
};

Miv::Name n(char const* s) { return Miv::Name(s); }

/// One child of every single-child attribute, the base's connection among them, and a member of
/// every collection: each key and parameter read in the order of its get-or-create.
std::vector<Child> everyChild() {
  // Words within a row differ, as 1, 2 and 3 do for attribute 548, where the check expects 3 as
  // the last parameter. A reader that swapped the last two would therefore be caught.
  std::vector<Child> all = {
      {"connection", 388, Bytes().u32(2), {}, [](PciRyx const& r) { return r.connection() && r.connection()->link() == 2; }},
      {"watchdogBlock", 547, Bytes().str("wd").u32(0x40).u32(3), {},
       [](PciRyx const& r) { return r.watchdogBlock() && r.watchdogBlock()->interruptBit() == 3; }},
      {"microblazeBlock", 548, Bytes().str("mb").u32(1).u32(2).u32(3), {},
       [](PciRyx const& r) { return r.microblazeBlock() && r.microblazeBlock()->dmemOffset() == 3; }},
      {"extResetCauseBlock", 540, Bytes().str("erc").u32(0x90), {},
       [](PciRyx const& r) { return r.extResetCauseBlock() && r.extResetCauseBlock()->offset() == 0x90; }},
      {"interruptBlock", 544, Bytes().str("irq").u32(0x100), Bytes().str("irq"),
       [](PciRyx const& r) { return r.interruptBlock(n("irq")) && r.interruptBlock(n("irq"))->offset() == 0x100; }},
      {"setClearGpoBlock", 545, Bytes().str("sc").u32(0x110), Bytes().str("sc"),
       [](PciRyx const& r) { return r.setClearGpoBlock(n("sc")) != nullptr; }},
      {"registerGpoBlock", 546, Bytes().str("rg").u32(0x120), Bytes().str("rg"),
       [](PciRyx const& r) { return r.registerGpoBlock(n("rg")) != nullptr; }},
      {"ryxXcvrController", 556, Bytes().str("xc").u32(0x130), Bytes().str("xc"),
       [](PciRyx const& r) { return r.ryxXcvrController(n("xc")) != nullptr; }},
      {"voltageRailBlock", 558, Bytes().str("vr").u32(0x140), Bytes().str("vr"),
       [](PciRyx const& r) { return r.voltageRailBlock(n("vr")) != nullptr; }},
      {"phyTxEnableBlock", 559, Bytes().str("tx").u32(0x150).u32(6), Bytes().str("tx"),
       [](PciRyx const& r) { return r.phyTxEnableBlock(n("tx")) && r.phyTxEnableBlock(n("tx"))->bit() == 6; }},
      {"fpgaProgrammingBlock", 560, Bytes().str("fp").u32(0x160), Bytes().str("fp"),
       [](PciRyx const& r) { return r.fpgaProgrammingBlock(n("fp")) != nullptr; }},
      {"userFpga", 561, Bytes().str("uf"), Bytes().str("uf"), [](PciRyx const& r) { return r.userFpga(n("uf")) != nullptr; }},
      {"ledFlashRateBlock", 562, Bytes().str("fl").u32(0x170).u32(4), Bytes().str("fl"),
       [](PciRyx const& r) { return r.ledFlashRateBlock(n("fl")) && r.ledFlashRateBlock(n("fl"))->id() == 4; }},
      {"ledBlock", 563, Bytes().str("led").u32(0x180).f64(1.5).f64(2.5), Bytes().str("led"),
       [](PciRyx const& r) { return r.ledBlock(n("led")) && r.ledBlock(n("led"))->posY().value() == 2.5; }},
      {"tempSensor", 564, Bytes().u8(3), Bytes().u8(3), [](PciRyx const& r) { return r.tempSensor(Hardware::SensorId(3)) != nullptr; }},
      {"smbusAccelBlock", 565, Bytes().u8(4).u32(0x190), Bytes().u8(4),
       [](PciRyx const& r) { return r.smbusAccelBlock(KobusAccelId(4)) && r.smbusAccelBlock(KobusAccelId(4))->offset() == 0x190; }},
      {"smbusZorlaProxy", 566, Bytes().u8(5), Bytes().u8(5), [](PciRyx const& r) { return r.smbusZorlaProxy(KobusAccelId(5)) != nullptr; }},
      {"mdioBusSpeedBits", 567, Bytes().f64(2.5).u8(7), Bytes().f64(2.5),
       [](PciRyx const& r) {
         // The key is looked up by value. 2.5 has an exact binary form and travels as a double, so
         // the received key and the one built here are equal without rounding.
         auto m = r.mdioBusSpeedBits(Units::Megahertz(2.5));
         return m && m->bitPattern() == 7;
       }},
      {"mdioAccelBlock", 568, Bytes().u8(6).u32(0x1a0).f64(12.5), Bytes().u8(6),
       [](PciRyx const& r) {
         // The items before the child's id take 13 bytes here: one for the accelerator id, four
         // for the offset and eight for the bus speed that is checked.
         auto m = r.mdioAccelBlock(KobusAccelId(6));
         return m && m->busSpeed().value() == 12.5;
       }},
      {"spiAccelBlock", 569, Bytes().u8(7).u32(0x1b0), Bytes().u8(7),
       [](PciRyx const& r) { return r.spiAccelBlock(KobusAccelId(7)) && r.spiAccelBlock(KobusAccelId(7))->offset() == 0x1b0; }},
      {"localBus", 570, Bytes().str("lb"), Bytes().str("lb"), [](PciRyx const& r) { return r.localBus(n("lb")) != nullptr; }},
      {"kodmaBlock", 571, Bytes().str("kd").u32(0x1c0).u32(8).u32(9), Bytes().str("kd"),
       [](PciRyx const& r) { return r.kodmaBlock(n("kd")) && r.kodmaBlock(n("kd"))->rxInterruptBit() == 9; }},
      {"satelliteAccess", 572, Bytes().str("sat"), Bytes().str("sat"),
       [](PciRyx const& r) { return r.satelliteAccess(n("sat")) != nullptr; }},
  };
  // The FPGA blocks held one each, and the blocks of one offset parameter.
  struct Single {
    char const* what;
    Miv::AttributeId aid;
    // A plain function pointer, so a lambda must return exactly this type to convert to it. The
    // rows that spell out the return type do so to turn their block's pointer into the common
    // base.
    Inventory::FpgaBlock* (*get)(PciRyx const&);
  };
  // microBlazeBlock (539) here and microblazeBlock (548) above differ in the case of one letter
  // but are separate attributes. 539 takes one offset, 548 takes three words.
  Single const singles[] = {
      {"writeProtectBlock", 532, [](PciRyx const& r) { return r.writeProtectBlock().ptr(); }},
      {"redundancyBlock", 533, [](PciRyx const& r) { return r.redundancyBlock().ptr(); }},
      {"systemResetBlock", 534, [](PciRyx const& r) { return r.systemResetBlock().ptr(); }},
      {"resetCauseBlock", 535, [](PciRyx const& r) { return r.resetCauseBlock().ptr(); }},
      {"scratchBlock", 536, [](PciRyx const& r) { return r.scratchBlock().ptr(); }},
      {"testFeaturesBlock", 537, [](PciRyx const& r) { return r.testFeaturesBlock().ptr(); }},
      {"voniErrorBlock", 538, [](PciRyx const& r) { return r.voniErrorBlock().ptr(); }},
      {"microBlazeBlock", 539, [](PciRyx const& r) { return r.microBlazeBlock().ptr(); }},
      {"modeControlBlock", 557, [](PciRyx const& r) -> Inventory::FpgaBlock* { return r.modeControlBlock().ptr(); }},
      {"ptpTimeSyncBlock", 573, [](PciRyx const& r) -> Inventory::FpgaBlock* { return r.ptpTimeSyncBlock().ptr(); }},
      {"pellowyBlock", 574, [](PciRyx const& r) -> Inventory::FpgaBlock* { return r.pellowyBlock().ptr(); }},
      {"max24305ConfigBlock", 575, [](PciRyx const& r) -> Inventory::FpgaBlock* { return r.max24305ConfigBlock().ptr(); }},
      {"max24305StatusBlock", 576, [](PciRyx const& r) -> Inventory::FpgaBlock* { return r.max24305StatusBlock().ptr(); }},
  };
  for (Single const& s : singles) {
    // Gives each block its own offset: 532 is 0x214, so its block sits at 0x1214, and the last
    // one, 576, at 0x1240. A block filled from another attribute's message would fail the check.
    U32 const offset = 0x1000 + static_cast<U32>(s.aid);
    // Copied out because the closure is returned and outlives the local array. Capturing s by
    // reference would leave it dangling.
    auto get = s.get;
    // The attribute's name doubles as the block's name. The deletion payload is empty because
    // these are single children.
    all.push_back({s.what, s.aid, Bytes().str(s.what).u32(offset), {},
                   [get, offset, name = std::string(s.what)](PciRyx const& r) {
                     Inventory::FpgaBlock* b = get(r);
                     return b && b->name().str() == name && b->offset() == offset;
                   }});
  }
  return all;
}

/// The payload followed by entity id `id`.
Bytes plusId(Bytes b, U64 id) { return b.u64(id); }

// One controller takes the whole table, row by row: make the child, check it, delete it, delete it
// again. A row ends with its child gone, so the next one starts from a controller without
// children.
TEST(RootInboundTest, EveryChildAttributeTakesItsKeyAndParametersAndTheSendersId) {
  Reader r;
  // Ids run 9, 13, 17 and so on. Like the controller's own 5, they leave remainder 1 when divided
  // by 4, as do the other received ids in these tests. The sync-mode test uses 6 as the deliberate
  // exception.
  U64 id = 9;
  for (Child const& c : everyChild()) {
    SCOPED_TRACE(c.what);
    U32 const writes = r.root->writeCounter();
    r.receive(c.aid, plusId(c.add, id));
    // Fatal on purpose: the next check follows the demuxer's entry for the child without testing
    // it for null.
    ASSERT_TRUE(c.holds(*r.root));
    EXPECT_EQ(r.link.demuxer->reactor(Miv::EntityId::of(id))->mivNotifierEntity()->parent(), r.root)
        << "the child's adapter took the sender's id";
    EXPECT_GT(r.root->writeCounter(), writes);
    EXPECT_EQ(r.sa->constrainerEntry()->mode(), Miv::MsgChannel::Mode::applied);
    // The flag marks changes that come from the peer, so that they are not echoed to it. It has to
    // be cleared once the message is done, or later local changes would be taken for received
    // ones.
    EXPECT_FALSE(r.sa->flag(Flag::applyingReceivedChange));
    // For a single child this sends an empty payload, for a member the key.
    r.receive(-c.aid, c.del);
    EXPECT_FALSE(c.holds(*r.root));
    r.receive(-c.aid, c.del);  // an absent one: nothing, and no error
    id += 4;
  }
  EXPECT_TRUE(r.link.out->written().empty()) << "nothing of it goes back";
}

// Attribute 144 carries a list of candidate ids, of which the receiver takes one it knows as a
// child; -144 is the form for deletions. For a creation a 32-bit word follows the list, then the
// child's items and its entity id.
TEST(RootInboundTest, ABatchChoosesAChildOfTheControllerOrOfItsBase) {
  // The first number is the size of the list, its own four bytes included: two ids give 4 + 8 =
  // 12. The second says where the tail with the entity id begins, and with 0 the id simply follows
  // the items.
  auto prologue = [](std::vector<S32> ids, U16 skip = 0) {
    Bytes b;
    b.u16(static_cast<U16>(4 + 4 * ids.size())).u16(skip);
    // A negative id such as -560 goes out as its two's complement bits, and the reader turns it
    // back into a signed number.
    for (S32 i : ids) b.u32(static_cast<U32>(i));
    return b;
  };
  struct Case {
    char const* what;
    Miv::AttributeId aid;
    Bytes payload;
    // The text of the exception expected from handling the message, empty when none is expected.
    std::string error;
    std::function<bool(Reader const&)> done;
  };
  // 700 is no attribute of the controller and comes first, so the reader has to pass over it to
  // reach -560.
  Bytes deletion = prologue({700, -560}).str("fp");  // a deletion reads no word after the list
  // 700 is unknown, and 549 is a reference that the controller receives by itself but that is not
  // a child, so the list offers nothing to create.
  Bytes none = prologue({700, 549}).u32(0);
  // 388 belongs to the base level, so the choice must reach beyond the controller's own
  // attributes. After the word 0 come the link number 2 and the entity id 101.
  Bytes connection = prologue({136, 388}).u32(0).u32(2).u64(101);
  // The watchdog block's tail: four bytes this reader does not know, then the id.
  Bytes watchdog = prologue({547}, 8 + 4 + 6 + 8 + 4).u32(0).str("wd").u32(0x40).u32(3).u32(0xdeadbeef).u64(105);
  Case const cases[] = {
      {"-560 among the candidates: a member's deletion", -144, deletion, "",
       [](Reader const& r) { return !r.root->fpgaProgrammingBlock(n("fp")); }},
      {"no candidate is a child: the runtime refuses 144 after its word", 144, none,
       "attribute 144 is not received by Inventory::PciRyx", [](Reader const& r) { return r.link.in->remaining() == 0; }},
      {"the base's connection", 144, connection, "", [](Reader const& r) { return r.root->connection() && r.idOf(*r.root->connection()) == 101; }},
      {"the bytes before the tail are skipped", 144, watchdog, "",
       [](Reader const& r) { return r.root->watchdogBlock() && r.idOf(*r.root->watchdogBlock()) == 105; }},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    Reader r;
    r.root->fpgaProgrammingBlockIs(n("fp"), 0x160);  // announced under an id of this side's
    // Drops the announcement of the local block, so that the last check sees just what the
    // received message caused.
    r.link.out->take();
    EXPECT_EQ(raised([&] { r.receive(c.aid, c.payload); }), c.error);
    EXPECT_TRUE(c.done(r));
    // Holds for the refused row as well: the flag must be cleared when handling ends in an
    // exception too.
    EXPECT_FALSE(r.sa->flag(Flag::applyingReceivedChange));
    EXPECT_TRUE(r.link.out->written().empty());
  }
}

TEST(RootInboundTest, IdsTheControllerDoesNotReceiveAreRefusedWithTheEchoMarkCleared) {
  Reader r;
  // 577 is a local reference, 136 an orphan record only the connection's id carries, -515 the
  // deletion of a value; the smallest id has no negation to look up.
  for (Miv::AttributeId aid : {577, 136, -515, -258, std::numeric_limits<Miv::AttributeId>::min()}) {
    SCOPED_TRACE(aid);
    EXPECT_EQ(raised([&] { r.receive(aid, Bytes().u32(0).u32(0)); }),
              "attribute " + std::to_string(aid) + " is not received by Inventory::PciRyx");
    EXPECT_FALSE(r.sa->flag(Flag::applyingReceivedChange));
  }
  // Without a reverse log there is nothing to read: nothing changes.
  r.link.out->reverseLogIs(nullptr);
  U32 const flags = r.sa->flags();
  // Called directly, with null as the input to read from, which sends the adapter to the output's
  // reverse log. That has just been taken away. The 4 is the payload length of a 32-bit value.
  r.sa->handleAttrDeserialization(515, 0, 4, nullptr);
  EXPECT_EQ(r.sa->flags(), flags);
  r.link.out->reverseLogIs(r.link.in);
  EXPECT_EQ(r.root->romOffset(), 0u);
}

// The first half sends messages through the link and checks that they are applied. The second half
// hands the adapter an input of its own, in which case it reads the value, leaves the entity alone
// and answers with what the entity holds.
TEST(RootInboundTest, ValuesOfEveryLevelAreAppliedThroughTheSettersAndAnswerPathsSendTheLocalOnes) {
  Reader r;
  Ptr<Inventory::RegisterGpoBlock> rgb = new Inventory::RegisterGpoBlock("rg", 0x200);
  Ptr<Inventory::RegisterGpo> gpo = rgb->bitIs(1);
  // Gives the bit an adapter known to the demuxer as entity 21, so that a reference naming 21 can
  // be resolved.
  r.link.adopt<SaBase>(gpo, 21);
  struct Case {
    char const* what;
    Miv::AttributeId aid;
    Bytes payload;
    std::function<bool(PciRyx const&)> applied;
    // How much the demuxer's count of unnamed enumeration numbers grows through this message.
    U64 unknownEnums;
    std::string error;
  };
  // The rows run in order on one controller and build on each other. The reference set through id
  // 21 is what the next row clears, and the enumeration number 7 is still held when the second
  // half of the test sends it.
  Case const cases[] = {
      {"a u32 of the controller", 515, Bytes().u32(0x44), [](PciRyx const& p) { return p.romOffset() == 0x44; }, 0, ""},
      {"an enumeration number that names no value: counted, applied as read", 530, Bytes().u32(7),
       [](PciRyx const& p) { return static_cast<U32>(p.nmiHandlerType()) == 7; }, 1, ""},
      {"the same of the component base", 267, Bytes().u32(99),
       [](PciRyx const& p) { return static_cast<U32>(p.requirement()) == 99; }, 1, ""},
      {"a u16 of the component base", 268, Bytes().u16(12), [](PciRyx const& p) { return p.uNum() == 12; }, 0, ""},
      {"a reference", 555, Bytes().u64(21), [gpo](PciRyx const& p) { return p.chassisPowerGoodGpo() == gpo; }, 0, ""},
      {"a reference to no entity clears it", 555, Bytes().u64(0), [](PciRyx const& p) { return !p.chassisPowerGoodGpo(); }, 0, ""},
      {"a reference to an entity of another type", 549, Bytes().u64(21),
       [](PciRyx const& p) { return !p.acLossInterruptBit(); }, 0, "Entity is the wrong type"},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    U64 const before = r.link.demuxer->unknownEnums();
    EXPECT_EQ(raised([&] { r.receive(c.aid, c.payload); }), c.error);
    EXPECT_TRUE(c.applied(*r.root));
    EXPECT_EQ(r.link.demuxer->unknownEnums() - before, c.unknownEnums);
    EXPECT_FALSE(r.sa->flag(Flag::applyingReceivedChange));
  }
  EXPECT_TRUE(r.link.out->written().empty());
  EXPECT_EQ(r.heard->take(), std::vector<std::string>{"nmiHandlerType"}) << "each change heard once";

  // With an input given, the value read is counted and dropped; the local value goes out.
  Ptr<Miv::NboAttrLog::In> given = new Miv::NboAttrLog::In;
  // 9 differs from the 7 the controller holds, so the checks below can tell a value that was
  // dropped from one that was applied.
  Bytes b = Bytes().u32(9);
  given->messageIs(b.v.data(), b.v.size());
  U64 const before = r.link.demuxer->unknownEnums();
  r.sa->handleAttrDeserialization(530, 0, 4, given);
  EXPECT_EQ(r.link.demuxer->unknownEnums() - before, 1u);
  EXPECT_EQ(static_cast<U32>(r.root->nmiHandlerType()), 7u);
  auto sent = r.link.out->written();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].h.attrId, 530);
  EXPECT_EQ(sent[0].read().u32(), 7u);
}

/// A text piece: the text's length, the piece's offset, its bytes.
Bytes piece(U32 total, U32 offset, std::string const& bytes) { return Bytes().u32(total).u32(offset).str(bytes); }

TEST(RootInboundTest, TheComponentTextsArriveInPiecesAndCompletingOneKeepsAnOpenTransaction) {
  Reader r;
  // Each piece repeats the full length 11, and its offset equals the bytes sent before it: 0, 5,
  // 10. The description is set once, when 10 + 1 reaches 11, so a reader of the entity does not
  // see half a text.
  r.receive(258, piece(11, 0, "main "));
  EXPECT_EQ(r.root->description().str(), "");
  ASSERT_TRUE(r.flowIn());
  r.receive(258, piece(11, 5, "board"));
  EXPECT_EQ(r.root->description().str(), "") << "the length counts what is still to come";
  ASSERT_TRUE(r.flowIn());
  r.receive(258, piece(11, 10, "!"));
  EXPECT_EQ(r.root->description().str(), "main board!");
  EXPECT_FALSE(r.flowIn()) << "the record goes with the last piece";
  r.receive(266, piece(0, 0, ""));
  EXPECT_EQ(r.root->api().str(), "") << "the empty text is one piece";
  EXPECT_TRUE(r.link.out->written().empty()) << "nothing of it goes back";

  // A text completed while the peer's pass over ledBlock is open: the pass stays open, and local
  // changes of ledBlock wait for its end rather than cross it.
  r.marker(563, SA::transactionBegin);
  r.receive(259, piece(4, 0, "r2"));
  // Offset 2 plus two bytes reaches the length 4, so the text is complete here. The flow record
  // has to survive this because it also holds the open pass over 563.
  r.receive(259, piece(4, 2, "d2"));
  EXPECT_EQ(r.root->modelName().str(), "r2d2");
  ASSERT_TRUE(r.flowIn());
  EXPECT_TRUE(r.sa->handlingFlowInFor(563));
  r.root->ledBlockIs(n("local"), 0x10, Units::Meters(0), Units::Meters(0));
  EXPECT_TRUE(withId(r.link.out->written(), 563).empty());
  // Names the key and parameters of the member just made locally, so the peer's record meets an
  // existing member in the middle of its pass.
  r.receive(563, plusId(Bytes().str("local").u32(0x10).f64(0).f64(0), 9));
  r.marker(563, SA::transactionEnd);
  EXPECT_FALSE(r.sa->handlingFlowInFor(563));
  r.root->ledBlockIs(n("later"), 0x20, Units::Meters(0), Units::Meters(0));
  EXPECT_EQ(withId(r.link.out->written(), 563).size(), 1u) << "the end lets local changes go again";
  r.marker(563, SA::transactionBegin);
  EXPECT_TRUE(r.sa->handlingFlowInFor(563));
  r.marker(563, SA::transactionAbort);
  EXPECT_FALSE(r.sa->handlingFlowInFor(563)) << "so does an abort";
}

TEST(RootInboundTest, AMemberReceivedAgainIsKeptReplacedOrRefusedByItsKey) {
  Reader r;
  auto led = [](double posY) { return Bytes().str("led").u32(0x180).f64(1.5).f64(posY); };
  r.receive(563, plusId(led(2.5), 9));
  // Holding a pointer keeps the first member in existence, so a replacement cannot be given the
  // same address and pass for it in the comparisons below.
  Ptr<Inventory::LedBlock> first = r.root->ledBlock(n("led"));
  ASSERT_TRUE(first);
  EXPECT_EQ(r.heard->take(), std::vector<std::string>{"ledBlock led"});

  // The same parameters: the same member, one write, no reactor; it takes the id it comes with.
  U32 const writes = r.root->writeCounter();
  r.receive(563, plusId(led(2.5), 9));
  EXPECT_EQ(r.root->ledBlock(n("led")), first);
  EXPECT_EQ(r.root->writeCounter(), writes + 1);
  EXPECT_TRUE(r.heard->take().empty());

  // Another posY: replaced, the reactors hear the deletion and the addition.
  r.receive(563, plusId(led(3.5), 13));
  ASSERT_TRUE(r.root->ledBlock(n("led")));
  EXPECT_NE(r.root->ledBlock(n("led")), first);
  EXPECT_EQ(r.root->ledBlock(n("led"))->posY().value(), 3.5);
  EXPECT_EQ(r.idOf(*r.root->ledBlock(n("led"))), 13u);
  // The callback carries just the key, so the removal and the addition leave two equal entries.
  EXPECT_EQ(r.heard->take(), (std::vector<std::string>{"ledBlock led", "ledBlock led"}));

  // An SPI accelerator's get-or-create keeps a present member whatever its offset, but the peer's
  // record names another offset: the member is made again (else the replica would keep the old
  // offset for good). The same offset keeps it; a proxy has nothing to differ.
  r.receive(569, plusId(Bytes().u8(7).u32(0x1b0), 17));
  Ptr<Inventory::Spi::AccelBlock> spi = r.root->spiAccelBlock(KobusAccelId(7));
  r.receive(569, plusId(Bytes().u8(7).u32(0x1b0), 17));
  EXPECT_EQ(r.root->spiAccelBlock(KobusAccelId(7)), spi);
  r.receive(569, plusId(Bytes().u8(7).u32(0x1c0), 17));
  ASSERT_TRUE(r.root->spiAccelBlock(KobusAccelId(7)));
  EXPECT_NE(r.root->spiAccelBlock(KobusAccelId(7)), spi);
  EXPECT_EQ(r.root->spiAccelBlock(KobusAccelId(7))->offset(), 0x1c0u);
  EXPECT_EQ(r.idOf(*r.root->spiAccelBlock(KobusAccelId(7))), 17u);
  r.receive(566, plusId(Bytes().u8(5), 21));
  Ptr<Inventory::Smbus::ZorlaProxy> proxy = r.root->smbusZorlaProxy(KobusAccelId(5));
  r.receive(566, plusId(Bytes().u8(5), 21));
  EXPECT_EQ(r.root->smbusZorlaProxy(KobusAccelId(5)), proxy);
  // Empties the log, so that the check after the refusals shows that none of them reached the
  // reactor.
  r.heard->take();

  // Keys the controller cannot hold are refused before anything is applied.
  struct Case {
    char const* what;
    Miv::AttributeId aid;
    Bytes payload;
    std::string error;
  };
  // 0x80 is the first accelerator id past the limit. A NaN compares unequal to everything, itself
  // included, so it could not be found again as a key, and its deletion is refused like its
  // creation.
  Case const cases[] = {
      {"an accelerator id above 0x7f", 569, plusId(Bytes().u8(0x80).u32(0), 25), "KobusAccelId::value > 0x7f not allowed"},
      {"its deletion", -569, Bytes().u8(0x80), "KobusAccelId::value > 0x7f not allowed"},
      {"an SMBus accelerator id above 0x7f", 565, plusId(Bytes().u8(0xff).u32(0), 25), "KobusAccelId::value > 0x7f not allowed"},
      {"a bus speed that is not a number", 567, plusId(Bytes().f64(std::nan("")).u8(1), 25),
       "Units::Megahertz key is not a number"},
      {"its deletion", -567, Bytes().f64(std::nan("")), "Units::Megahertz key is not a number"},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(raised([&] { r.receive(c.aid, c.payload); }), c.error);
    EXPECT_FALSE(r.sa->flag(Flag::applyingReceivedChange));
  }
  EXPECT_TRUE(r.heard->take().empty());
  EXPECT_EQ(r.root->mdioBusSpeedBitsEntries().members(), 0u);

  // -0 is the bus speed 0: one member, under the key 0, found by either.
  r.receive(567, plusId(Bytes().f64(-0.0).u8(1), 29));
  r.receive(567, plusId(Bytes().f64(0.0).u8(1), 29));
  EXPECT_EQ(r.root->mdioBusSpeedBitsEntries().members(), 1u);
  ASSERT_TRUE(r.root->mdioBusSpeedBits(Units::Megahertz(0.0)));
  // The sign bit is tested because -0.0 == 0.0 holds, so comparing values could not show which
  // zero was stored.
  EXPECT_FALSE(std::signbit(r.root->mdioBusSpeedBits(Units::Megahertz(0.0))->busSpeed().value()));
  r.receive(-567, Bytes().f64(-0.0));
  EXPECT_EQ(r.root->mdioBusSpeedBitsEntries().members(), 0u);
  EXPECT_TRUE(r.link.out->written().empty());
}

// A single child has no key, so what decides is whether name, offset and entity id match the block
// already held. A difference in offset or id leads to a new block under the same attribute.
TEST(RootInboundTest, ASingleChildOfOtherParametersOrIdIsMadeAgainWithoutError) {
  Reader r;
  auto wp = [](U32 offset) { return Bytes().str("wp").u32(offset); };
  r.receive(532, plusId(wp(0x10), 9));
  Ptr<Inventory::FpgaBlock> first = r.root->writeProtectBlock();
  r.receive(532, plusId(wp(0x10), 9));
  EXPECT_EQ(r.root->writeProtectBlock(), first);
  r.receive(532, plusId(wp(0x20), 13));
  ASSERT_TRUE(r.root->writeProtectBlock());
  EXPECT_NE(r.root->writeProtectBlock(), first);
  EXPECT_EQ(r.root->writeProtectBlock()->offset(), 0x20u);
  Ptr<Inventory::FpgaBlock> second = r.root->writeProtectBlock();
  // Name and offset are those already held and just the id changes, from 13 to 17. That alone
  // replaces the block.
  r.receive(532, plusId(wp(0x20), 17));
  EXPECT_NE(r.root->writeProtectBlock(), second) << "the peer made it again";
  EXPECT_EQ(r.idOf(*r.root->writeProtectBlock()), 17u);
  // Made, kept, replaced, deleted and made again.
  EXPECT_EQ(r.heard->take(), std::vector<std::string>(4, "writeProtectBlock"));
  EXPECT_TRUE(r.link.out->written().empty());
}

TEST(RootInboundTest, AReferenceEntryReceivedAgainKeepsItsNodeThroughTheTransaction) {
  Reader r;
  Ptr<Inventory::RegisterGpoBlock> rgb = new Inventory::RegisterGpoBlock("rg", 0x200);
  // Two targets, so that the end of the test can tell the entry still held (21) from the one in
  // the message (25).
  Ptr<Inventory::RegisterGpo> gpo = rgb->bitIs(1), other = rgb->bitIs(2);
  r.link.adopt<SaBase>(gpo, 21);
  r.link.adopt<SaBase>(other, 25);
  r.receive(550, Bytes().u32(4).u64(21));
  r.receive(550, Bytes().u32(8).u64(21));
  r.receive(552, Bytes().u8(1).u64(25));
  EXPECT_EQ(r.heard->take(), (std::vector<std::string>{"cardPresentGpo 4", "cardPresentGpo 8", "psuPresentGpo 1"}));

  // The begin marks the entries for slots 4 and 8. Slot 4 is named again and loses its mark, slot
  // 8 is not, so the end removes it and the reactor hears of 8 alone.
  r.marker(550, SA::transactionBegin);
  r.receive(550, Bytes().u32(4).u64(21));  // the target it holds: nothing notified, the mark goes
  EXPECT_TRUE(r.heard->take().empty());
  r.marker(550, SA::transactionEnd);
  EXPECT_EQ(r.root->cardPresentGpo(Fru::SlotId(4)), gpo);
  EXPECT_FALSE(r.root->cardPresentGpo(Fru::SlotId(8)));
  EXPECT_EQ(r.heard->take(), std::vector<std::string>{"cardPresentGpo 8"});

  r.receive(552, Bytes().u8(1).u64(0));  // no target: the entry goes
  EXPECT_FALSE(r.root->psuPresentGpo(1));
  EXPECT_EQ(r.heard->take(), std::vector<std::string>{"psuPresentGpo 1"});
  EXPECT_TRUE(r.link.out->written().empty());

  // With an input given: the channel learns of it, and the local entry goes out.
  r.entry->modeIs(Miv::MsgChannel::Mode::none);
  Ptr<Miv::NboAttrLog::In> given = new Miv::NboAttrLog::In;
  Bytes b = Bytes().u32(4).u64(25);
  given->messageIs(b.v.data(), b.v.size());
  // The length 12 is the slot number in 4 bytes and the target's entity id in 8.
  r.sa->handleAttrDeserialization(550, 0, 12, given);
  EXPECT_EQ(r.root->cardPresentGpo(Fru::SlotId(4)), gpo);
  EXPECT_EQ(r.entry->mode(), Miv::MsgChannel::Mode::applied);
  auto sent = withId(r.link.out->written(), 550);
  ASSERT_EQ(sent.size(), 1u);
  Payload p = sent[0].read();
  EXPECT_EQ(p.u32(), 4u);
  EXPECT_EQ(p.u64(), 21u);
}

// Runs a transaction over a collection and one over a single child side by side. The end of the
// first removes the members still marked; the end of the second leaves the child in place with its
// mark.
TEST(RootInboundTest, NodeHeldMembersAndSingleChildrenFollowTheirTransactions) {
  Reader r;
  r.receive(569, plusId(Bytes().u8(1).u32(0x10), 9));
  r.receive(569, plusId(Bytes().u8(2).u32(0x20), 13));
  r.receive(547, plusId(Bytes().str("wd").u32(0x40).u32(3), 17));
  r.root->spiAccelBlockIs(KobusAccelId(3), 0x30);  // this side's own, never announced to the peer
  r.link.out->take();
  r.heard->take();

  r.marker(569, SA::transactionBegin);
  r.marker(547, SA::transactionBegin);
  EXPECT_TRUE(r.adapterOf(*r.root->watchdogBlock())->flag(Flag::transactionMark));
  r.receive(569, plusId(Bytes().u8(1).u32(0x10), 9));
  r.marker(569, SA::transactionEnd);
  r.marker(547, SA::transactionEnd);
  EXPECT_TRUE(r.root->spiAccelBlock(KobusAccelId(1)));
  EXPECT_FALSE(r.root->spiAccelBlock(KobusAccelId(2)));
  // The sweep goes by the mark and not by who made the member. Number 3 was present at the begin
  // and was not named in the pass, so it goes although it is this side's own.
  EXPECT_FALSE(r.root->spiAccelBlock(KobusAccelId(3)));
  EXPECT_EQ(r.heard->take(), (std::vector<std::string>{"spiAccelBlock 2", "spiAccelBlock 3"}));
  ASSERT_TRUE(r.root->watchdogBlock()) << "an end never deletes a single child";
  EXPECT_TRUE(r.adapterOf(*r.root->watchdogBlock())->flag(Flag::transactionMark));
  EXPECT_TRUE(r.link.out->written().empty());

  // An end that no begin opened deletes nothing.
  r.root->spiAccelBlockIs(KobusAccelId(4), 0x40);
  r.marker(569, SA::transactionEnd);
  EXPECT_TRUE(r.root->spiAccelBlock(KobusAccelId(4)));
}

TEST(RootInboundTest, ASyncModeMessageMarksAndSweepsEveryChildAttributeAtOnce) {
  Reader r;
  Ptr<Inventory::RegisterGpoBlock> rgb = new Inventory::RegisterGpoBlock("rg", 0x200);
  // 1001 is well clear of the ids the loop below hands out, which end at 153.
  r.link.adopt<SaBase>(rgb->bitIs(1), 1001);
  r.receive(550, Bytes().u32(4).u64(1001));
  std::vector<Child> const all = everyChild();
  U64 id = 9;
  // The id grows before it is used, so the connection, first in the table, gets 13 and the 36th
  // child 153. The message that repeats the connection below relies on that 13.
  for (Child const& c : all) r.receive(c.aid, plusId(c.add, id += 4));
  r.heard->take();

  r.receive(135, Bytes().u32(SA::syncFirstPass));
  EXPECT_EQ(r.sa->syncMode(), SA::syncFirstPass);
  EXPECT_EQ(r.sa->constrainerEntry()->mode(), Miv::MsgChannel::Mode::synced);
  EXPECT_FALSE(r.flowIn()) << "a sync-mode change opens no transaction of the peer's";
  EXPECT_FALSE(r.sa->flag(Flag::inSyncModeChange));
  for (U64 i = 13; i <= id; i += 4) {
    SCOPED_TRACE(i);
    Ptr<SA> child = r.link.demuxer->reactor(Miv::EntityId::of(i));
    ASSERT_TRUE(child);
    // Either mark will do: the flag on the child's adapter, which the watchdog block carried in
    // the test above, or the mark for deletion on the entity itself.
    EXPECT_TRUE(child->flag(Flag::transactionMark) || child->mivNotifierEntity()->mivMarkedForDeletion());
  }
  EXPECT_TRUE(r.root->mivCardPresentGpo(Fru::SlotId(4))->mivMarkedForDeletion());

  // The connection comes again; mode 1 sweeps every collection, single children stay.
  r.receive(388, plusId(Bytes().u32(2), 13));
  // The change to live closes the pass for the whole controller, without an end marker for the
  // single attributes.
  r.receive(135, Bytes().u32(SA::syncLive));
  for (Child const& c : all) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.holds(*r.root), c.del.v.empty()) << "members go, single children stay";
  }
  EXPECT_FALSE(r.root->cardPresentGpo(Fru::SlotId(4)));
  EXPECT_FALSE(r.adapterOf(*r.root->connection())->flag(Flag::transactionMark)) << "received again";
  EXPECT_TRUE(r.adapterOf(*r.root->watchdogBlock())->flag(Flag::transactionMark));
  EXPECT_FALSE(r.sa->flag(Flag::applyingReceivedChange));
  EXPECT_TRUE(r.link.out->written().empty());

  // Under an id no announcing side gives out, the mode is not taken; the channel hears of it.
  Reader even(6);
  // Set to none so that synced below can come just from this message, which reaches the channel
  // although the mode is not taken.
  even.entry->modeIs(Miv::MsgChannel::Mode::none);
  even.receive(135, Bytes().u32(SA::syncFirstPass));
  EXPECT_EQ(even.sa->syncMode(), SA::syncNone);
  EXPECT_EQ(even.entry->mode(), Miv::MsgChannel::Mode::synced);
}

TEST(RootInboundTest, TheTypeMakesAControllerFromTheNameAnOrphanRecordHolds) {
  // The empty name is a valid record too, and must not be mistaken for one without a name.
  for (char const* name : {"ryx7", ""}) {
    SCOPED_TRACE(name);
    Ptr<Miv::NboAttrLog::In> in = new Miv::NboAttrLog::In;
    Bytes b = Bytes().str(name).u32(0xabcd);  // what follows the name is not read
    in->messageIs(b.v.data(), b.v.size());
    Ptr<PciRyx> made = Miv::ptr_cast<PciRyx>(PciRyx::_fwkType()->newEntity(in, Flag::enabled, 1, nullptr));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name().str(), name);
    EXPECT_FALSE(made->parent());
    EXPECT_EQ(made->mivReactors().members, 0u) << "no adapter is made with it";
    EXPECT_EQ(in->remaining(), 4u);
    // The input now stands at the four bytes left over. They are read as the length of a second
    // name, 0xabcd or 43981, with nothing behind it.
    EXPECT_THROW(PciRyx::_fwkType()->newEntity(in, 0, 1, nullptr), Miv::AttrLogFormatException)
        << "a name cut short is refused";
  }
}

}  // namespace
