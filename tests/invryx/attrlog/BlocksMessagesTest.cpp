// What the controller blocks' adapters write and read: each message form's header and payload,
// creation and orphan records, the blocks' flow-out records, and the cases a received message can
// take.
#include <invryx/attrlog/RecordingOut.h>

#include <type_traits>
#include <utility>

#include <invryx/attrlog/blocks/ExtResetCauseBlock.h>
#include <invryx/attrlog/blocks/LedBlock.h>
#include <invryx/attrlog/blocks/LedFlashBlock.h>
#include <invryx/attrlog/blocks/Max24305Block.h>
#include <invryx/attrlog/blocks/Max24305ConfigBlock.h>
#include <invryx/attrlog/blocks/Max24305StatusBlock.h>
#include <invryx/attrlog/blocks/MicroblazeBlock.h>
#include <invryx/attrlog/blocks/ModeControlBlock.h>
#include <invryx/attrlog/blocks/PellowyBlock.h>
#include <invryx/attrlog/blocks/PtpTimeSyncBlock.h>
#include <invryx/attrlog/blocks/RyxFpgaProgrammingBlock.h>
#include <invryx/attrlog/blocks/RyxInterruptBlock.h>
#include <invryx/attrlog/blocks/RyxInterruptBlockBit.h>
#include <invryx/attrlog/blocks/RyxKodmaBlock.h>
#include <invryx/attrlog/blocks/RyxMdioBusSpeedBits.h>
#include <invryx/attrlog/blocks/RyxTempSensor.h>
#include <invryx/attrlog/blocks/RyxXcvrControllerBlock.h>
#include <invryx/attrlog/blocks/SatelliteAccess.h>
#include <invryx/attrlog/blocks/TxEnableBlock.h>
#include <invryx/attrlog/blocks/VoltageRailBlock.h>
#include <invryx/attrlog/blocks/WatchdogBlock.h>
#include <invryx/attrlog/fpga/RegisterGpo.h>
#include <invryx/attrlog/fpga/RegisterGpoBlock.h>
#include <siblings/Fru/Ham.h>
#include <siblings/Fru/IntCtrl.h>
#include <siblings/Inventory/Gpo.h>
#include <siblings/Inventory/Port.h>
#include <siblings/Inventory/attrlog/Gpo.h>
#include <siblings/Inventory/attrlog/FpgaToBeProgrammed.h>
#include <siblings/Inventory/attrlog/Port.h>
#include <siblings/Inventory/attrlog/XcvrController.h>

namespace {

using namespace InvRyxTest;
using namespace Inventory;
using Miv::Ptr;
using SaBase = Miv::Entity::MivNboAttrLogSa;


// Asks the entity for its adapter on this link's output at the time of the call, so a test sees an
// adapter that was made, replaced or detached since the last look. The result is null when the
// entity has no adapter there, and the tests check for that too.
Ptr<SaBase> adapterOn(Link& link, Miv::Entity& e) { return e.mivNboAttrLogSa(Ptr<Miv::NboAttrLog::Out const>(link.out)); }

// Gives the entity id under which the link knows the entity, or 0 without an adapter. A null
// reference is also written as id 0, so a target must be mounted before its id is used as an
// expected value; otherwise a reference to it could not be told from a cleared one.
U64 idOn(Link& link, Miv::Entity& e) {
  Ptr<SaBase> sa = e.mivNboAttrLogSa(Ptr<Miv::NboAttrLog::Out const>(link.out));
  return sa ? sa->entityId().value() : 0;
}

// Compares the header fields and leaves the payload to the caller. The tests pass two shapes for
// the lengths: flag 0 with the size in bytes for a fixed scalar, and flag 1 with size 0 for a
// payload of variable length. A creation record differs from a change just in the word, which is
// why that parameter has a default.
void expectHeader(Msg const& m, U64 entity, Miv::AttributeId aid, U8 variableLength, U32 fixedLength,
                  U32 word = Miv::Wire::Word::change) {
  EXPECT_EQ(m.entity(), entity);
  EXPECT_EQ(m.h.attrId, aid);
  EXPECT_EQ(m.h.variableLength, variableLength);
  EXPECT_EQ(m.h.fixedLength, fixedLength);
  EXPECT_EQ(m.h.word, word);
  EXPECT_EQ(m.h.last, 0);
}

// Builds a complete reason from three values and derives the rest: reason(5, "button", 0x20) gets
// the description "reset by button" and the source "cpld". The payload checks spell these texts
// out, so a change here must be carried over to them.
ReloadCause::ExtResetReason reason(U8 id, char const* name, U32 mask) {
  ReloadCause::ExtResetReason r;
  r.causeId = id;
  r.name = name;
  r.description = Miv::String8(std::string("reset by ") + name);
  r.source = "cpld";
  r.mask = mask;
  return r;
}

/// One of each block that logs something, mounted on a link with the targets it names.
struct Mounted {
  // Members are built in the order they are declared and destroyed in reverse. The link therefore
  // exists before the blocks are mounted in the constructor body and outlives the entities below
  // it, and rgb must stand above reg, whose initializer calls it.
  Link link;
  Ptr<RegisterGpoBlock> rgb = new RegisterGpoBlock("rg", 0x200);
  Ptr<RegisterGpo> reg = rgb->bitIs(2);
  Ptr<Gpo> pin = new Gpo("pin");
  Ptr<Port> p7 = new Port("p7", PortId(7));
  Ptr<Port> unannounced = new Port("p9", PortId(9));  // no adapter on the output

  Ptr<VoltageRailBlock> rail = new VoltageRailBlock("rail", 0xe0);
  Ptr<PtpTimeSyncBlock> ptp = new PtpTimeSyncBlock("ptp", 0x30);
  Ptr<RyxTempSensor> sensor = new RyxTempSensor(Hardware::SensorId(9));
  Ptr<Max24305ConfigBlock> clockConfig = new Max24305ConfigBlock("clockConfig", 0x54);
  Ptr<SatelliteAccess> satellite = new SatelliteAccess("satellite");
  Ptr<LedBlock> led = new LedBlock("led", 0x20, Units::Meters(0.5), Units::Meters(1.25));
  Ptr<RyxXcvrControllerBlock> xcvr = new RyxXcvrControllerBlock("xcvr", 0xb0);
  Ptr<ModeControlBlock> mode = new ModeControlBlock("mode", 0xd0);
  Ptr<RyxInterruptBlock> irq = new RyxInterruptBlock("irq", 0x80);
  Ptr<RyxFpgaProgrammingBlock> programming = new RyxFpgaProgrammingBlock("programming", 0xa0);
  Ptr<ExtResetCauseBlock> resets = new ExtResetCauseBlock("resets", 0x60);
  Ptr<TxEnableBlock> tx = new TxEnableBlock("tx", 0x70, 2);

  Mounted() {
    // The list type is written out because the elements are pointers to different classes, from
    // which a braced list could not deduce one type. The reference targets reg, pin and p7 stand
    // ahead of the blocks that name them. The register block rgb is left off, so just its bit has
    // an adapter here.
    for (Ptr<Miv::Entity> e : std::initializer_list<Ptr<Miv::Entity>>{
             reg, pin, p7, rail, ptp, sensor, clockConfig, satellite, led, xcvr, mode, irq, programming, resets, tx})
      link.mount<SaBase>(e);
    // Drops what the mounting itself wrote, so that a test counts its own messages from zero.
    link.out->take();
  }
  U64 id(Miv::Entity& e) { return idOn(link, e); }
};

// Runs the changes one after another on the same blocks and requires exactly one message from
// each. The order is part of the test: bit 6, "fpga0", reason 5, port 7, pin "a" and the
// controller are added by one case and removed by a later one, so a case can't be moved or dropped
// on its own.
TEST(BlocksMessagesTest, EachBlockMessageHasItsHeaderAndPayload) {
  Mounted m;
  struct Case {
    char const* what;
    std::function<void()> change;
    /// Checks the one message the change writes.
    std::function<void(Msg const&)> check;
  };
  // A fixed-size scalar: flag 0 and its size; its value, and nothing else.
  auto scalar = [&](Miv::Entity& e, Miv::AttributeId aid, U32 size, U64 value) {
    // The numbers are captured by copy because they are parameters of the outer lambda, which has
    // returned by the time the check runs. The entity is a reference to a block held by m, which
    // lives to the end of the test.
    return [&, aid, size, value](Msg const& msg) {
      expectHeader(msg, m.id(e), aid, 0, size);
      Payload p = msg.read();
      // The size picks the reader: 1 reads a byte, 2 reads 16 bits, anything else reads 32 bits.
      // For voltageMarginValue the size is 2 and the value 0x1234. The check for the end of the
      // payload then catches a value written wider than its header says.
      EXPECT_EQ(size == 1 ? p.u8() : size == 2 ? U64(p.u16()) : p.u32(), value);
      EXPECT_TRUE(p.done());
    };
  };
  // Makes a check for a message that holds nothing but an entity id. A null target stands for a
  // cleared reference and expects id 0. The target's id is looked up when the check runs, not when
  // the table is built.
  auto reference = [&](Miv::Entity& e, Miv::AttributeId aid, Miv::Entity* target) {
    return [&, aid, target](Msg const& msg) {
      expectHeader(msg, m.id(e), aid, 1, 0);
      Payload p = msg.read();
      EXPECT_EQ(p.u64(), target ? m.id(*target) : 0u);
      EXPECT_TRUE(p.done());
    };
  };
  auto const r5 = reason(5, "button", 0x20);
  Case const cases[] = {
      {"controlBitOffset: 387, u8", [&] { m.rail->controlBitOffsetIs(4); }, scalar(*m.rail, 387, 1, 4)},
      {"voltageMarginBitOffset: 388, u8", [&] { m.rail->voltageMarginBitOffsetIs(5); }, scalar(*m.rail, 388, 1, 5)},
      {"voltageMarginValue: 389, u16", [&] { m.rail->voltageMarginValueIs(0x1234); }, scalar(*m.rail, 389, 2, 0x1234)},
      {"bypassRevCheck: 387, bool", [&] { m.ptp->bypassRevCheckIs(true); }, scalar(*m.ptp, 387, 1, 1)},
      {"regOffset: 386, u32", [&] { m.sensor->regOffsetIs(0x44); }, scalar(*m.sensor, 386, 4, 0x44)},
      {"spiResetSupported: 514, bool", [&] { m.clockConfig->spiResetSupportedIs(true); }, scalar(*m.clockConfig, 514, 1, 1)},
      {"pageReg: 258, u32", [&] { m.satellite->pageRegIs(0x100); }, scalar(*m.satellite, 258, 4, 0x100)},
      {"pageOffsetReg: 259, u32", [&] { m.satellite->pageOffsetRegIs(0x104); }, scalar(*m.satellite, 259, 4, 0x104)},
      {"mask: 260, u32", [&] { m.satellite->maskIs(0xff); }, scalar(*m.satellite, 260, 4, 0xff)},
      {"capability: 389, flag 1, blue then its offset",
       [&] { m.led->capabilityIs(LedCapability(true, 3)); },
       [&](Msg const& msg) {
         // The capability is five bytes, one for blue and four for the offset, yet it goes out
         // with flag 1 and size 0. A composite value is thus not announced by its size, even where
         // its parts have fixed widths.
         expectHeader(msg, m.id(*m.led), 389, 1, 0);
         Payload p = msg.read();
         EXPECT_EQ(p.u8(), 1u);
         EXPECT_EQ(p.u32(), 3u);
         EXPECT_TRUE(p.done());
       }},
      {"object: 388, any entity's id", [&] { m.led->objectIs(m.p7); }, reference(*m.led, 388, m.p7.ptr())},
      {"object cleared: 388, id 0", [&] { m.led->objectIs(nullptr); }, reference(*m.led, 388, nullptr)},
      {"reset: 387", [&] { m.xcvr->resetIs(m.pin); }, reference(*m.xcvr, 387, m.pin.ptr())},
      {"portLogicEnable: 390", [&] { m.xcvr->portLogicEnableIs(m.reg); }, reference(*m.xcvr, 390, m.reg.ptr())},
      {"driveResetsGpo: 386", [&] { m.mode->driveResetsGpoIs(m.reg); }, reference(*m.mode, 386, m.reg.ptr())},
      {"portLogicQsfpGpo: 387", [&] { m.mode->portLogicQsfpGpoIs(m.reg); }, reference(*m.mode, 387, m.reg.ptr())},
      {"a bit added: its creation record, bitpos once, then its id",
       [&] { m.irq->bitIs(6); },
       [&](Msg const& msg) {
         // The bit does not exist before the change runs, so its id can be asked for just here,
         // after bitIs(6) has made it and its adapter. The key is checked once: a second copy of
         // the position ahead of the id would make the id comparison fail.
         expectHeader(msg, m.id(*m.irq), 386, 1, 0, Miv::Wire::Word::childCreation);
         Payload p = msg.read();
         EXPECT_EQ(p.u32(), 6u);
         EXPECT_EQ(p.u64(), m.id(*m.irq->bit(6)));
         EXPECT_TRUE(p.done());
       }},
      {"interruptBit: 386, the bit's id", [&] { m.xcvr->interruptBitIs(m.irq->bit(6)); },
       [&](Msg const& msg) { reference(*m.xcvr, 386, m.irq->bit(6).ptr())(msg); }},
      {"a bit removed: -386 and the position", [&] { m.xcvr->interruptBitIs(nullptr), m.link.out->take(), m.irq->bitDel(6); },
       [&](Msg const& msg) {
         // The change first clears the controller block's reference to the bit and takes away the
         // message this writes, so the count of one covers the removal alone. A removal carries
         // the negated attribute id and the key, and does not repeat the entity's id.
         expectHeader(msg, m.id(*m.irq), -386, 1, 0);
         Payload p = msg.read();
         EXPECT_EQ(p.u32(), 6u);
         EXPECT_TRUE(p.done());
       }},
      {"an FPGA to program added: name, image, select, then its id",
       [&] { m.programming->fpgaToBeProgrammedIs("fpga0", "image0.bit", 1); },
       [&](Msg const& msg) {
         // The creation record carries what is needed to make the child on the other side: the
         // name, which is also the key, then the image and the select, with the id last. The
         // received form of this message in a later test has the same layout.
         expectHeader(msg, m.id(*m.programming), 386, 1, 0, Miv::Wire::Word::childCreation);
         Payload p = msg.read();
         EXPECT_EQ(p.str(), "fpga0");
         EXPECT_EQ(p.str(), "image0.bit");
         EXPECT_EQ(p.u8(), 1u);
         EXPECT_EQ(p.u64(), m.id(*m.programming->fpgaToBeProgrammed("fpga0")));
         EXPECT_TRUE(p.done());
       }},
      {"an FPGA to program removed: -386 and its name", [&] { m.programming->fpgaToBeProgrammedDel("fpga0"); },
       [&](Msg const& msg) {
         expectHeader(msg, m.id(*m.programming), -386, 1, 0);
         Payload p = msg.read();
         EXPECT_EQ(p.str(), "fpga0");
         EXPECT_TRUE(p.done());
       }},
      {"a reason set: 386 and the whole reason, which carries its key",
       [&] { m.resets->reasonsIs(r5); },
       [&](Msg const& msg) {
         // A reason is a value and not an entity, so it goes out as an ordinary change with the
         // default word and without an id at the end. The cause id at its start serves as the key,
         // so no separate key is written ahead of it.
         expectHeader(msg, m.id(*m.resets), 386, 1, 0);
         Payload p = msg.read();
         EXPECT_EQ(p.u8(), 5u);
         EXPECT_EQ(p.str(), "button");
         EXPECT_EQ(p.str(), "reset by button");
         EXPECT_EQ(p.str(), "cpld");
         EXPECT_EQ(p.u32(), 0x20u);
         EXPECT_TRUE(p.done());
       }},
      {"a reason removed: -386 and the cause id", [&] { m.resets->reasonsDel(5); },
       [&](Msg const& msg) {
         expectHeader(msg, m.id(*m.resets), -386, 1, 0);
         Payload p = msg.read();
         EXPECT_EQ(p.u8(), 5u);
         EXPECT_TRUE(p.done());
       }},
      {"a port added: 387 and the port's id alone, no key", [&] { m.tx->portIs(m.p7); },
       [&](Msg const& msg) {
         // The port knows its own PortId, so the receiver can derive the key from the entity.
         // Compare the pins further down, whose key is a name chosen by the block and has to
         // travel beside the output's id.
         expectHeader(msg, m.id(*m.tx), 387, 1, 0);
         Payload p = msg.read();
         EXPECT_EQ(p.u64(), m.id(*m.p7));
         EXPECT_TRUE(p.done());
       }},
      {"a port removed: -387 and the port id alone", [&] { m.tx->portDel(PortId(7)); },
       [&](Msg const& msg) {
         // Adding and removing use different numbers for the same port: the add names the 64-bit
         // entity id, the removal the 32-bit PortId, here 7.
         expectHeader(msg, m.id(*m.tx), -387, 1, 0);
         Payload p = msg.read();
         EXPECT_EQ(p.u32(), 7u);
         EXPECT_TRUE(p.done());
       }},
      {"a pin set: 388, the key, then the output's id", [&] { m.xcvr->ryxProgrammableGpoPinsIs("a", m.pin); },
       [&](Msg const& msg) {
         expectHeader(msg, m.id(*m.xcvr), 388, 1, 0);
         Payload p = msg.read();
         EXPECT_EQ(p.str(), "a");
         EXPECT_EQ(p.u64(), m.id(*m.pin));
         EXPECT_TRUE(p.done());
       }},
      {"a pin removed: -388 and the key", [&] { m.xcvr->ryxProgrammableGpoPinsDel("a"); },
       [&](Msg const& msg) {
         expectHeader(msg, m.id(*m.xcvr), -388, 1, 0);
         Payload p = msg.read();
         EXPECT_EQ(p.str(), "a");
         EXPECT_TRUE(p.done());
       }},
      {"the controller set: 389, word 151, its name, then its id", [&] { m.xcvr->xcvrControllerIs("ctl"); },
       [&](Msg const& msg) {
         expectHeader(msg, m.id(*m.xcvr), 389, 1, 0, Miv::Wire::Word::childCreation);
         Payload p = msg.read();
         EXPECT_EQ(p.str(), "ctl");
         EXPECT_EQ(p.u64(), m.id(*m.xcvr->xcvrController()));
         EXPECT_TRUE(p.done());
       }},
      {"the controller cleared: -389, flag 0, nothing between the tokens", [&] { m.xcvr->xcvrControllerDel(); },
       [&](Msg const& msg) {
         // The controller is a single child, so its clearing has no key to name and the payload is
         // empty. This is why the header says flag 0 and size 0 here, while the removals from
         // collections have flag 1.
         expectHeader(msg, m.id(*m.xcvr), -389, 0, 0);
         EXPECT_TRUE(msg.payload.empty());
       }},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    m.link.out->take();
    c.change();
    auto msgs = m.link.out->written();
    // This has to stop the test: the next line indexes the first message, and later cases build on
    // what this one changed.
    ASSERT_EQ(msgs.size(), 1u);
    // A payload that is too short could make its reader raise. Catching that here reports it under
    // the name of the case and lets the remaining ones run.
    EXPECT_NO_THROW(c.check(msgs[0]));
  }

  // Local references stay in this process: the HAMs, an interrupt bit's FRU controller.
  Ptr<PellowyBlock> pellowy = new PellowyBlock("pellowy", 0x40);
  Ptr<Max24305StatusBlock> status = new Max24305StatusBlock("st", 0x58);
  Ptr<RyxInterruptBlockBit> bit = new RyxInterruptBlockBit(3);
  // These three are mounted so that an adapter is present that could write. Without one, the empty
  // output expected below would prove nothing.
  for (Ptr<Miv::Entity> e : std::initializer_list<Ptr<Miv::Entity>>{pellowy, status, bit}) m.link.mount<SaBase>(e);
  m.link.out->take();
  Ptr<Fru::Ham const> ham = new Fru::Ham("ham");
  m.ptp->hamIs(ham);
  pellowy->hamIs(ham);
  status->hamIs(ham);
  bit->fruIntCtrlIs(new Fru::IntCtrl("fru"));
  EXPECT_TRUE(m.link.out->written().empty());
}

// A type that logs nothing of its own keeps its base's record; the MAX24305 configuration block's
// record stands on the FPGA block's, as its base has none.
static_assert(std::is_same_v<LedFlashBlock::MivNboAttrLogSa::FlowOut, FpgaBlock::MivNboAttrLogSa::FlowOut>);
static_assert(std::is_same_v<PellowyBlock::MivNboAttrLogSa::FlowOut, FpgaBlock::MivNboAttrLogSa::FlowOut>);
static_assert(std::is_same_v<Max24305Block::MivNboAttrLogSa::FlowOut, FpgaBlock::MivNboAttrLogSa::FlowOut>);
static_assert(std::is_same_v<Max24305StatusBlock::MivNboAttrLogSa::FlowOut, FpgaBlock::MivNboAttrLogSa::FlowOut>);
static_assert(std::is_same_v<WatchdogBlock::MivNboAttrLogSa::FlowOut, FpgaBlock::MivNboAttrLogSa::FlowOut>);
static_assert(std::is_same_v<RyxKodmaBlock::MivNboAttrLogSa::FlowOut, FpgaBlock::MivNboAttrLogSa::FlowOut>);
// The bit derives from the interrupt controller type and not from the FPGA block, so the record it
// inherits is that type's.
static_assert(std::is_same_v<RyxInterruptBlockBit::MivNboAttrLogSa::FlowOut, IntCtrl::MivNboAttrLogSa::FlowOut>);
// This relation also holds between a class and itself, so it says just that the FPGA block's
// record is at the root of this one. That the configuration block has a bit of its own is shown by
// the bit tests below.
static_assert(std::is_base_of_v<FpgaBlock::MivNboAttrLogSa::FlowOut, Max24305ConfigBlock::MivNboAttrLogSa::FlowOut>);
// The microblaze block is no FPGA block, and its record stands on the runtime's record directly.
// This goes with its type chain, which names the block alone in the orphan test.
static_assert(std::is_base_of_v<Miv::NboAttrLog::FlowOut, MicroblazeBlock::MivNboAttrLogSa::FlowOut> &&
              !std::is_base_of_v<FpgaBlock::MivNboAttrLogSa::FlowOut, MicroblazeBlock::MivNboAttrLogSa::FlowOut>);

// A reactor adapter is made from its entity and its stream adapter, counted or not.
static_assert(std::is_constructible_v<LedBlock::MivNboAttrLogSa::MivNboAttrLogSaAdapter_, Ptr<LedBlock> const&,
                                      Ptr<LedBlock::MivNboAttrLogSa> const&>);
// The second argument is a plain pointer here and a counted one in the check above; both forms
// have to be accepted.
static_assert(std::is_constructible_v<SatelliteAccess::MivNboAttrLogSa::MivNboAttrLogSaAdapter_, Ptr<SatelliteAccess> const&,
                                      SatelliteAccess::MivNboAttrLogSa*>);

/// A record of X's adapter made with `start`, as X's own record class.
template <class X>
Ptr<typename X::MivNboAttrLogSa::FlowOut> recordOf(Link& link, Ptr<X> const& e, Miv::AttributeId start) {
  // Mounts the entity and asks its adapter for a record, then casts it to X's class to reach the
  // setters named after X's attributes. The record is returned to the caller without being
  // installed in the adapter; withRecord further down does that as well, for the tests that drain.
  auto sa = link.mount<typename X::MivNboAttrLogSa>(e);
  return Miv::ptr_cast<typename X::MivNboAttrLogSa::FlowOut>(sa->flowOutIs(link.out, Miv::ConnectDesc(), false, start));
}

/// X's bits at start 0 (every attribute pending, every collection unsent) and at 0x7fffffff
/// (nothing pending, every collection synced); then, on a start-0 record, `settle` clears every
/// pending bit and sets every has-synced bit by their setters' names.
template <class X, class Bits, class Settle>
void expectBits(Ptr<X> const& e, Bits bits, U32 atZero, U32 atMax, Settle settle) {
  Link link;
  for (Miv::AttributeId start : {0, 0x7fffffff}) {
    auto r = recordOf(link, e, start);
    ASSERT_TRUE(r);
    // The two kinds of bit run in opposite directions. An attribute's bit is 1 while it is
    // pending, a collection's bit is 1 once it has synced. The controller block has both: 0x1b at
    // start 0 for its four single attributes, and 0x04 at the highest start for its collection.
    EXPECT_EQ(bits(*r).word(), start == 0 ? atZero : atMax) << "start " << start;
    // A record with an unsent collection counts as dirty even when its word is 0, as for the
    // reasons, whose word is 0 at start 0 and 1 at the highest start. A type without bits has
    // equal words at both starts and is dirty at neither.
    EXPECT_EQ(r->hasDirtyAttributes(), start == 0 && atZero != atMax) << "start " << start;
  }
  auto r = recordOf(link, e, 0);
  // The bit set is passed by value, yet its setters have to reach the record itself, because the
  // next line fetches the set again and expects the changed word.
  settle(bits(*r));
  EXPECT_EQ(bits(*r).word(), atMax);
  EXPECT_FALSE(r->hasDirtyAttributes());
}

TEST(BlocksMessagesTest, EachRecordHasItsBitsInItsSetAndTheirSettersByName) {
  // The set a block uses depends on what its record stands on. The blocks derived from the FPGA
  // block keep their bits in set 1, while satellite access, the microblaze block and the bus-speed
  // bits, which have no such base, use set 0.
  auto set1 = [](auto& r) { return r.mivDirtyBitSet1(); };
  auto set0 = [](auto& r) { return r.mivDirtyBitSet0(); };
  {
    SCOPED_TRACE("satellite access: set 0, from bit 1");
    // 0x0e is bits 1, 2 and 3, one for each of the three attributes 258 to 260; bit 0 is not among
    // them. There is no collection, so the word at the highest start is 0.
    expectBits(Ptr<SatelliteAccess>(new SatelliteAccess("s")), set0, 0x0e, 0, [](auto b) {
      b.mivIsPageRegDirtyIs(false), b.mivIsPageOffsetRegDirtyIs(false), b.mivIsMaskDirtyIs(false);
    });
  }
  {
    SCOPED_TRACE("the microblaze and bus-speed blocks: set 0 without bits");
    // Both words are 0, so settle has nothing to do, and the record must not report itself dirty
    // even when it was made with start 0.
    expectBits(Ptr<MicroblazeBlock>(new MicroblazeBlock("mb", 1, 2, 3)), set0, 0, 0, [](auto) {});
    expectBits(Ptr<RyxMdioBusSpeedBits>(new RyxMdioBusSpeedBits(Units::Megahertz(2.5), 3)), set0, 0, 0, [](auto) {});
  }
  expectBits(Ptr<LedBlock>(new LedBlock("led", 1, Units::Meters(0), Units::Meters(0))), set1, 0x3, 0,
             [](auto b) { b.mivIsObjectDirtyIs(false), b.mivIsCapabilityDirtyIs(false); });
  expectBits(Ptr<PtpTimeSyncBlock>(new PtpTimeSyncBlock("ptp", 1)), set1, 0x1, 0,
             [](auto b) { b.mivIsBypassRevCheckDirtyIs(false); });
  expectBits(Ptr<Max24305ConfigBlock>(new Max24305ConfigBlock("cfg", 1)), set1, 0x1, 0,
             [](auto b) { b.mivIsSpiResetSupportedDirtyIs(false); });
  // The four blocks from here on have one collection and no pending attribute in this set, so
  // their words are 0 before the collection has been sent and 1 afterwards.
  expectBits(Ptr<ExtResetCauseBlock>(new ExtResetCauseBlock("r", 1)), set1, 0, 0x1, [](auto b) { b.mivReasonsHasSyncedIs(true); });
  expectBits(Ptr<TxEnableBlock>(new TxEnableBlock("tx", 1, 2)), set1, 0, 0x1, [](auto b) { b.mivPortHasSyncedIs(true); });
  expectBits(Ptr<RyxInterruptBlock>(new RyxInterruptBlock("irq", 1)), set1, 0, 0x1, [](auto b) { b.mivBitHasSyncedIs(true); });
  expectBits(Ptr<RyxFpgaProgrammingBlock>(new RyxFpgaProgrammingBlock("p", 1)), set1, 0, 0x1,
             [](auto b) { b.mivFpgaToBeProgrammedHasSyncedIs(true); });
  // The five bits cover four single attributes and one collection. 0x1b is bits 0, 1, 3 and 4, the
  // pending attributes; 0x04 is bit 2, the pins' has-synced bit. Settling clears the four and sets
  // the one, which gives the same word as a record that started past the end.
  expectBits(Ptr<RyxXcvrControllerBlock>(new RyxXcvrControllerBlock("x", 1)), set1, 0x1b, 0x04, [](auto b) {
    b.mivIsInterruptBitDirtyIs(false), b.mivIsResetDirtyIs(false), b.mivRyxProgrammableGpoPinsHasSyncedIs(true),
        b.mivIsXcvrControllerDirtyIs(false), b.mivIsPortLogicEnableDirtyIs(false);
  });
  expectBits(Ptr<ModeControlBlock>(new ModeControlBlock("m", 1)), set1, 0x3, 0,
             [](auto b) { b.mivIsDriveResetsGpoDirtyIs(false), b.mivIsPortLogicQsfpGpoDirtyIs(false); });
  expectBits(Ptr<VoltageRailBlock>(new VoltageRailBlock("v", 1)), set1, 0xf, 0, [](auto b) {
    b.mivIsDescriptionDirtyIs(false), b.mivIsControlBitOffsetDirtyIs(false), b.mivIsVoltageMarginBitOffsetDirtyIs(false),
        b.mivIsVoltageMarginValueDirtyIs(false);
  });

  // A start id between the attributes: those at or above it pending, collections at or above it unsent.
  Link link;
  // With start 388 the attributes 386 and 387 are below it and not pending. The pins at 388 itself
  // count as unsent, so bit 2 stays clear. What remains is bits 3 and 4 for 389 and 390, which is
  // 0x18.
  EXPECT_EQ(recordOf(link, Ptr<RyxXcvrControllerBlock>(new RyxXcvrControllerBlock("x", 1)), 388)->mivDirtyBitSet1().word(), 0x18u);
  // The block's one attribute is 514, so a start of 515 lies just past it and leaves nothing
  // pending.
  EXPECT_EQ(recordOf(link, Ptr<Max24305ConfigBlock>(new Max24305ConfigBlock("c", 1)), 515)->mivDirtyBitSet1().word(), 0u);
  // A type without a record of its own makes its base's.
  Ptr<Miv::NboAttrLog::FlowOut> base = link.mount<LedFlashBlock::MivNboAttrLogSa>(Ptr<LedFlashBlock>(new LedFlashBlock("f", 1, 2)))
                                           ->flowOutIs(link.out, Miv::ConnectDesc(), false, 0);
  Miv::NboAttrLog::FlowOut const& made = *base;
  // The typeid of a polymorphic object gives its dynamic type, so this demands the FPGA block's
  // record exactly and would fail for a class derived from it.
  EXPECT_EQ(typeid(made), typeid(FpgaBlock::MivNboAttrLogSa::FlowOut));
}

/// Each collection's pending-key set by its operations' names.
TEST(BlocksMessagesTest, PendingKeySetsKeepEachKeyOnceUntilItIsDeleted) {
  Link link;
  // Takes the set's operations as member pointers, so one sequence covers five collections with
  // different key types. The records are made with the highest start, which leaves no attribute
  // pending and no collection unsent; what makes them dirty is then the key alone.
  auto check = [](auto const& r, auto key, auto is, auto del, auto make) {
    EXPECT_FALSE(r->hasDirtyAttributes());
    ((*r).*is)(key, true);
    ((*r).*is)(key, true);
    EXPECT_TRUE(r->hasDirtyAttributes());
    EXPECT_TRUE(((*r).*del)(key));
    EXPECT_FALSE(((*r).*del)(key)) << "the key was there once";
    EXPECT_FALSE(r->hasDirtyAttributes());
    // This operation both puts the key into the set and returns its entry. The deletion two checks
    // later has to find the key, which shows that the entry was really added and not just built.
    auto entry = ((*r).*make)(key, true);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->key, key);
    EXPECT_TRUE(((*r).*del)(key));
  };
  using Irq = RyxInterruptBlock::MivNboAttrLogSa::FlowOut;
  using Fpga = RyxFpgaProgrammingBlock::MivNboAttrLogSa::FlowOut;
  using Resets = ExtResetCauseBlock::MivNboAttrLogSa::FlowOut;
  using Tx = TxEnableBlock::MivNboAttrLogSa::FlowOut;
  using Xcvr = RyxXcvrControllerBlock::MivNboAttrLogSa::FlowOut;
  // The deletion is cast to the signature that takes the key. The name of an overloaded member
  // function does not tell the auto parameter which overload is meant, so the cast chooses it.
  check(recordOf(link, Ptr<RyxInterruptBlock>(new RyxInterruptBlock("irq", 1)), 0x7fffffff), U32(4), &Irq::mivIsBitDirtyIs,
        static_cast<bool (Irq::*)(U32)>(&Irq::mivIsBitDirtyDel), &Irq::newMivIsBitDirty);
  check(recordOf(link, Ptr<RyxFpgaProgrammingBlock>(new RyxFpgaProgrammingBlock("p", 1)), 0x7fffffff), Miv::Name("f"),
        &Fpga::mivIsFpgaToBeProgrammedDirtyIs, static_cast<bool (Fpga::*)(Miv::Name)>(&Fpga::mivIsFpgaToBeProgrammedDirtyDel),
        &Fpga::newMivIsFpgaToBeProgrammedDirty);
  check(recordOf(link, Ptr<ExtResetCauseBlock>(new ExtResetCauseBlock("r", 1)), 0x7fffffff), static_cast<unsigned char>(7),
        &Resets::mivIsReasonsDirtyIs, static_cast<bool (Resets::*)(unsigned char)>(&Resets::mivIsReasonsDirtyDel),
        &Resets::newMivIsReasonsDirty);
  // 511 is the highest port id; the tests for refused messages show that 512 raises.
  check(recordOf(link, Ptr<TxEnableBlock>(new TxEnableBlock("tx", 1, 2)), 0x7fffffff), PortId(511), &Tx::mivIsPortDirtyIs,
        static_cast<bool (Tx::*)(PortId)>(&Tx::mivIsPortDirtyDel), &Tx::newMivIsPortDirty);
  check(recordOf(link, Ptr<RyxXcvrControllerBlock>(new RyxXcvrControllerBlock("x", 1)), 0x7fffffff), Miv::String8("pin"),
        &Xcvr::mivIsRyxProgrammableGpoPinsDirtyIs,
        static_cast<bool (Xcvr::*)(Miv::String8)>(&Xcvr::mivIsRyxProgrammableGpoPinsDirtyDel),
        &Xcvr::newMivIsRyxProgrammableGpoPinsDirty);
}

// Serializes a block without its parent, checks the message section by section, then has the type
// object build a second entity from the same bytes. The second entity is serialized in turn and
// compared with the first, so a constructor argument lost on the way shows up as a difference.
TEST(BlocksMessagesTest, OrphanRecordsNameTheTypeChainAndCarryTheParametersAnEntityIsMadeFrom) {
  struct Case {
    Ptr<Miv::Entity> entity;
    // The type names in the order they are written, the entity's own type first and then its
    // bases. The configuration block, for instance, lists itself, the MAX24305 block and the FPGA
    // block.
    std::vector<std::string> types;
    // The expected bytes of section 3 after its marker: the constructor arguments in their order.
    // For the bus-speed bits this is the speed as a double, then one byte with the value 3.
    Bytes params;
  };
  std::string const fpga = "Inventory::FpgaBlock";
  Case const cases[] = {
      {new LedFlashBlock("flash", 0x10, 4), {"Inventory::LedFlashBlock", fpga}, Bytes().str("flash").u32(0x10).u32(4)},
      {new LedBlock("led", 0x20, Units::Meters(0.5), Units::Meters(1.25)), {"Inventory::LedBlock", fpga},
       Bytes().str("led").u32(0x20).f64(0.5).f64(1.25)},
      {new PtpTimeSyncBlock("ptp", 0x30), {"Inventory::PtpTimeSyncBlock", fpga}, Bytes().str("ptp").u32(0x30)},
      {new PellowyBlock("pellowy", 0x40), {"Inventory::PellowyBlock", fpga}, Bytes().str("pellowy").u32(0x40)},
      {new Max24305Block("clock", 0x50), {"Inventory::Max24305Block", fpga}, Bytes().str("clock").u32(0x50)},
      {new Max24305ConfigBlock("cfg", 0x54), {"Inventory::Max24305ConfigBlock", "Inventory::Max24305Block", fpga},
       Bytes().str("cfg").u32(0x54)},
      {new Max24305StatusBlock("st", 0x58), {"Inventory::Max24305StatusBlock", "Inventory::Max24305Block", fpga},
       Bytes().str("st").u32(0x58)},
      {new ExtResetCauseBlock("resets", 0x60), {"Inventory::ExtResetCauseBlock", fpga}, Bytes().str("resets").u32(0x60)},
      {new RyxTempSensor(Hardware::SensorId(9)), {"Inventory::RyxTempSensor", "Inventory::TempSensor"}, Bytes().u8(9)},
      {new TxEnableBlock("tx", 0x70, 2), {"Inventory::TxEnableBlock", fpga}, Bytes().str("tx").u32(0x70).u32(2)},
      {new RyxInterruptBlockBit(17), {"Inventory::RyxInterruptBlockBit", "Inventory::IntCtrl"}, Bytes().u32(17)},
      {new RyxInterruptBlock("irq", 0x80), {"Inventory::RyxInterruptBlock", fpga}, Bytes().str("irq").u32(0x80)},
      {new WatchdogBlock("wd", 16, 5), {"Inventory::WatchdogBlock", fpga}, Bytes().str("wd").u32(16).u32(5)},
      {new MicroblazeBlock("mb", 1, 0x1000, 0x2000), {"Inventory::MicroblazeBlock"},
       Bytes().str("mb").u32(1).u32(0x1000).u32(0x2000)},
      {new RyxMdioBusSpeedBits(Units::Megahertz(2.5), 3), {"Inventory::RyxMdioBusSpeedBits"}, Bytes().f64(2.5).u8(3)},
      {new RyxFpgaProgrammingBlock("prog", 0xa0), {"Inventory::RyxFpgaProgrammingBlock", fpga}, Bytes().str("prog").u32(0xa0)},
      {new RyxXcvrControllerBlock("xcvr", 0xb0), {"Inventory::RyxXcvrControllerBlock", fpga}, Bytes().str("xcvr").u32(0xb0)},
      {new RyxKodmaBlock("kodma", 0xc0, 6, 7), {"Inventory::RyxKodmaBlock", fpga}, Bytes().str("kodma").u32(0xc0).u32(6).u32(7)},
      {new SatelliteAccess("sat"), {"Inventory::SatelliteAccess"}, Bytes().str("sat")},
      {new ModeControlBlock("mode", 0xd0), {"Inventory::ModeControlBlock", fpga}, Bytes().str("mode").u32(0xd0)},
      {new VoltageRailBlock("rail", 0xe0), {"Inventory::VoltageRailBlock", fpga}, Bytes().str("rail").u32(0xe0)},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.types.front());
    // A new link for each case keeps the adapters and messages of one entity from showing up in
    // the next.
    Link link;
    Ptr<SaBase> sa = link.mount<SaBase>(c.entity);
    link.out->take();
    sa->doSerializeOrphan();
    auto msgs = link.out->written();
    ASSERT_EQ(msgs.size(), 1u);
    // The record is addressed to entity 1 under attribute 136 and not to the new entity's own id,
    // which stands in section 4. The release of an entity, seen in a later test, uses the negated
    // number -136.
    expectHeader(msgs[0], 1, 136, 1, 0);
    Payload p = msgs[0].read();
    EXPECT_EQ(p.section(), 1);
    for (std::string const& t : c.types) EXPECT_EQ(p.typeName(), t);
    EXPECT_EQ(p.section(), 3);
    // Turns the bytes still unread into an offset: whatever lies before it is section 1 and the
    // marker of section 3. The bytes from there on are used twice, for the comparison and as the
    // input of the type object.
    std::size_t const at = msgs[0].payload.size() - p.left();
    std::vector<U8> rest(msgs[0].payload.begin() + static_cast<std::ptrdiff_t>(at), msgs[0].payload.end());
    // Has to stop the test when the payload is too short, because the next check forms an iterator
    // that many bytes past the beginning.
    ASSERT_GE(rest.size(), c.params.v.size());
    EXPECT_EQ(std::vector<U8>(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(c.params.v.size())), c.params.v);
    // The ten bytes are the section marker, two bytes, and the id, eight bytes. Anything written
    // between the parameters and section 4 would make the remainder longer.
    EXPECT_EQ(rest.size(), c.params.v.size() + 10) << "section 4 holds the adapter's id alone";
    std::vector<U8> const last(rest.end() - 10, rest.end());
    Payload tail(last);
    EXPECT_EQ(tail.section(), 4);
    EXPECT_EQ(tail.u64(), sa->entityId().value());

    // The type object makes a parentless entity from section 3 and leaves section 4 unread.
    Ptr<Miv::NboAttrLog::In> in = new Miv::NboAttrLog::In;
    // The input begins behind the type names and the marker of section 3, since the type object
    // already knows which type it makes and reads just the parameters.
    in->messageIs(rest.data(), rest.size());
    Ptr<Miv::Entity> made = c.entity->fwkType()->newEntity(in, 0, 1, c.entity.ptr());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->fwkType(), c.entity->fwkType());
    EXPECT_FALSE(made->parent());
    // Ten bytes are left, which is section 4 whole. One more or one less would mean that the
    // constructor arguments were read with other widths than they were written.
    EXPECT_EQ(in->remaining(), 10u);
    Link again;
    Ptr<SaBase> msa = again.mount<SaBase>(made);
    again.out->take();
    msa->doSerializeOrphan();
    auto copy = again.out->written();
    ASSERT_EQ(copy.size(), 1u);
    // The last eight bytes are the adapter's id, which belongs to the link and not to the entity,
    // so they are left out on both sides of the comparison.
    EXPECT_EQ(std::vector<U8>(copy[0].payload.begin(), copy[0].payload.end() - 8),
              std::vector<U8>(msgs[0].payload.begin(), msgs[0].payload.end() - 8))
        << "the same type names and parameters";
  }
}

/// Blocks of every receiving kind, with the peer's ids, and the targets they may name.
struct Received {
  Link link;
  Ptr<RegisterGpoBlock> rgb = new RegisterGpoBlock("rg", 0x200);
  Ptr<RegisterGpo> reg = rgb->bitIs(2);
  Ptr<Gpo> pin = new Gpo("pin");
  Ptr<Port> p7 = new Port("p7", PortId(7));
  // A bit that belongs to no interrupt block. It gives the controller block's interruptBit a
  // target of the right type without adding a member to irq.
  Ptr<RyxInterruptBlockBit> looseBit = new RyxInterruptBlockBit(3);

  Ptr<SatelliteAccess> satellite = new SatelliteAccess("satellite");
  Ptr<PtpTimeSyncBlock> ptp = new PtpTimeSyncBlock("ptp", 0x30);
  Ptr<Max24305ConfigBlock> clockConfig = new Max24305ConfigBlock("clockConfig", 0x54);
  Ptr<LedBlock> led = new LedBlock("led", 0x20, Units::Meters(0.5), Units::Meters(1.25));
  Ptr<ModeControlBlock> mode = new ModeControlBlock("mode", 0xd0);
  Ptr<VoltageRailBlock> rail = new VoltageRailBlock("rail", 0xe0);
  Ptr<RyxXcvrControllerBlock> xcvr = new RyxXcvrControllerBlock("xcvr", 0xb0);
  Ptr<RyxInterruptBlock> irq = new RyxInterruptBlock("irq", 0x80);
  Ptr<RyxFpgaProgrammingBlock> programming = new RyxFpgaProgrammingBlock("programming", 0xa0);
  Ptr<TxEnableBlock> tx = new TxEnableBlock("tx", 0x70, 2);
  Ptr<ExtResetCauseBlock> resets = new ExtResetCauseBlock("resets", 0x60);

  // The peer's ids: targets from 101, blocks from 201, children the peer names from 301.
  Received() {
    U64 id = 101;
    // The id is used first and then moved on by 4, which gives reg 101, pin 105, p7 109 and the
    // loose bit 113. Unlike mount, adopt gives the adapter an id chosen here, as if the peer had
    // named it.
    for (Ptr<Miv::Entity> e : std::initializer_list<Ptr<Miv::Entity>>{reg, pin, p7, looseBit}) link.adopt<SaBase>(e, id), id += 4;
    id = 201;
    for (Ptr<Miv::Entity> e : blocks()) link.adopt<SaBase>(e, id), id += 4;
  }
  // The order fixes the ids the constructor hands out: the satellite gets 201, ptp 205, and so on
  // up to the reset causes at 241. The eleven blocks thus stay below 301, where the ids of
  // children begin.
  std::vector<Ptr<Miv::Entity>> blocks() const {
    return {satellite, ptp, clockConfig, led, mode, rail, xcvr, irq, programming, tx, resets};
  }
  U64 id(Miv::Entity& e) { return idOn(link, e); }
};

TEST(BlocksMessagesTest, AReceivedMessageIsAppliedThroughTheBlocksOwnOperationsAndNothingGoesBack) {
  Received r;
  r.tx->portIs(r.p7);
  // The entry "gone" has to exist before the loop, so that a message with target 0 can be seen to
  // remove it. The next line takes away what these local changes wrote, since the loop expects an
  // empty output.
  r.xcvr->ryxProgrammableGpoPinsIs("gone", r.pin);
  r.link.out->take();
  auto const r5 = reason(5, "button", 0x20);
  struct Case {
    char const* what;
    Miv::Entity* block;
    Miv::AttributeId aid;
    Bytes payload;
    std::function<void()> check;
  };
  // The payloads are built once, before the first message is received, so the ids in them are
  // those of entities that already exist. Children made on the way carry literal ids such as 301.
  // The cases run in order, and many a removal relies on the case that added the member.
  Case const cases[] = {
      {"pageReg", r.satellite.ptr(), 258, Bytes().u32(0x100), [&] { EXPECT_EQ(r.satellite->pageReg(), 0x100u); }},
      {"pageOffsetReg", r.satellite.ptr(), 259, Bytes().u32(0x104), [&] { EXPECT_EQ(r.satellite->pageOffsetReg(), 0x104u); }},
      {"mask", r.satellite.ptr(), 260, Bytes().u32(0xff), [&] { EXPECT_EQ(r.satellite->mask(), 0xffu); }},
      {"bypassRevCheck", r.ptp.ptr(), 387, Bytes().u8(1), [&] { EXPECT_TRUE(r.ptp->bypassRevCheck()); }},
      {"spiResetSupported", r.clockConfig.ptr(), 514, Bytes().u8(1), [&] { EXPECT_TRUE(r.clockConfig->spiResetSupported()); }},
      {"capability", r.led.ptr(), 389, Bytes().u8(1).u32(3), [&] { EXPECT_EQ(r.led->capability(), LedCapability(true, 3)); }},
      {"object, any entity", r.led.ptr(), 388, Bytes().u64(r.id(*r.p7)), [&] { EXPECT_EQ(r.led->object(), r.p7); }},
      {"object cleared by id 0", r.led.ptr(), 388, Bytes().u64(0), [&] { EXPECT_FALSE(r.led->object()); }},
      {"driveResetsGpo", r.mode.ptr(), 386, Bytes().u64(r.id(*r.reg)), [&] { EXPECT_EQ(r.mode->driveResetsGpo(), r.reg); }},
      {"portLogicQsfpGpo", r.mode.ptr(), 387, Bytes().u64(r.id(*r.reg)), [&] { EXPECT_EQ(r.mode->portLogicQsfpGpo(), r.reg); }},
      {"controlBitOffset", r.rail.ptr(), 387, Bytes().u8(4), [&] { EXPECT_EQ(r.rail->controlBitOffset(), 4u); }},
      {"voltageMarginBitOffset", r.rail.ptr(), 388, Bytes().u8(5), [&] { EXPECT_EQ(r.rail->voltageMarginBitOffset(), 5u); }},
      {"voltageMarginValue", r.rail.ptr(), 389, Bytes().u16(0x1234), [&] { EXPECT_EQ(r.rail->voltageMarginValue(), 0x1234u); }},
      {"interruptBit", r.xcvr.ptr(), 386, Bytes().u64(r.id(*r.looseBit)), [&] { EXPECT_EQ(r.xcvr->interruptBit(), r.looseBit); }},
      {"reset", r.xcvr.ptr(), 387, Bytes().u64(r.id(*r.pin)), [&] { EXPECT_EQ(r.xcvr->reset(), r.pin); }},
      {"portLogicEnable", r.xcvr.ptr(), 390, Bytes().u64(r.id(*r.reg)), [&] { EXPECT_EQ(r.xcvr->portLogicEnable(), r.reg); }},
      {"a pin", r.xcvr.ptr(), 388, Bytes().str("a").u64(r.id(*r.pin)), [&] { EXPECT_EQ(r.xcvr->ryxProgrammableGpoPins("a"), r.pin); }},
      {"a pin without a target removes its entry", r.xcvr.ptr(), 388, Bytes().str("gone").u64(0),
       [&] { EXPECT_FALSE(r.xcvr->ryxProgrammableGpoPins("gone")); }},
      {"a pin removed", r.xcvr.ptr(), -388, Bytes().str("a"), [&] { EXPECT_FALSE(r.xcvr->ryxProgrammableGpoPins("a")); }},
      {"the controller, with the id the peer gave it", r.xcvr.ptr(), 389, Bytes().str("ctl").u64(301),
       [&] {
         ASSERT_TRUE(r.xcvr->xcvrController());
         EXPECT_EQ(r.xcvr->xcvrController()->name(), Miv::Name("ctl"));
         // The new controller's adapter must use the id from the message and not a number of its
         // own, because the peer will address later messages to 301.
         EXPECT_EQ(r.id(*r.xcvr->xcvrController()), 301u);
       }},
      {"the controller cleared, with no payload", r.xcvr.ptr(), -389, Bytes(), [&] { EXPECT_FALSE(r.xcvr->xcvrController()); }},
      {"a bit, with the id the peer gave it", r.irq.ptr(), 386, Bytes().u32(6).u64(305),
       [&] {
         ASSERT_TRUE(r.irq->bit(6));
         EXPECT_EQ(r.id(*r.irq->bit(6)), 305u);
       }},
      {"a bit removed", r.irq.ptr(), -386, Bytes().u32(6), [&] { EXPECT_FALSE(r.irq->bit(6)); }},
      {"an FPGA to program", r.programming.ptr(), 386, Bytes().str("fpga0").str("image0.bit").u8(1).u64(309),
       [&] {
         auto f = r.programming->fpgaToBeProgrammed("fpga0");
         ASSERT_TRUE(f);
         EXPECT_EQ(f->image(), Miv::String8("image0.bit"));
         EXPECT_EQ(f->fpgaSel(), 1u);
         EXPECT_EQ(r.id(*f), 309u);
       }},
      {"an FPGA to program with another image is made again", r.programming.ptr(), 386,
       Bytes().str("fpga0").str("image1.bit").u8(1).u64(313),
       [&] {
         // A child's image is one of the parameters it is made from. The same name with another
         // image therefore gives a new child, and the id changes from 309 to 313 along with the
         // image.
         auto f = r.programming->fpgaToBeProgrammed("fpga0");
         ASSERT_TRUE(f);
         EXPECT_EQ(f->image(), Miv::String8("image1.bit"));
         EXPECT_EQ(r.id(*f), 313u);
       }},
      {"an FPGA to program removed", r.programming.ptr(), -386, Bytes().str("fpga0"),
       [&] { EXPECT_FALSE(r.programming->fpgaToBeProgrammed("fpga0")); }},
      {"a port: its entity id alone, the key its own id", r.tx.ptr(), 387, Bytes().u64(r.id(*r.p7)),
       [&] { EXPECT_EQ(r.tx->port(PortId(7)), r.p7); }},
      {"a port removed, 511 at most", r.tx.ptr(), -387, Bytes().u32(7), [&] { EXPECT_FALSE(r.tx->port(PortId(7))); }},
      {"a reason: the whole value", r.resets.ptr(), 386,
       Bytes().u8(5).str("button").str("reset by button").str("cpld").u32(0x20),
       [&] {
         // Looks the key up in the map first, so that a missing reason is reported as missing and
         // not as a difference between two values.
         ASSERT_TRUE(r.resets->reasonsMap().find(5));
         EXPECT_EQ(r.resets->reasons(5), r5);
       }},
      {"a reason removed", r.resets.ptr(), -386, Bytes().u8(5), [&] { EXPECT_FALSE(r.resets->reasonsMap().find(5)); }},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NO_THROW(r.link.receive(r.id(*c.block), c.aid, c.payload));
    c.check();
    // The block's setters run the same notifications as a local change. If those were sent while a
    // received change is applied, the peer would get its own message back.
    EXPECT_TRUE(r.link.out->written().empty()) << "nothing goes back";
    // The flag marks the time during which a received change is applied, so it has to be down
    // again once receive has returned.
    EXPECT_FALSE(adapterOn(r.link, *c.block)->flag(Flag::applyingReceivedChange));
  }
}

// Sends messages that must raise, compares the text of the error, and looks at the state of the
// blocks after the whole series. The port and the drive-resets output are set beforehand, so that
// a refused message that cleared or replaced them would be noticed.
TEST(BlocksMessagesTest, AReceivedMessageTheBlockCannotTakeIsRefusedWithNothingApplied) {
  Received r;
  r.tx->portIs(r.p7);
  r.mode->driveResetsGpoIs(r.reg);
  r.link.out->take();
  std::string const wrongType = "Entity is the wrong type";
  auto notReceived = [](Miv::AttributeId aid, char const* type) {
    return "attribute " + std::to_string(aid) + " is not received by Inventory::" + type;
  };
  struct Case {
    char const* what;
    Miv::Entity* block;
    Miv::AttributeId aid;
    Bytes payload;
    std::string error;
  };
  // The batch case adds up as follows: the prologue is 8 bytes, the word after it 4, the name 4 +
  // 5, the image 4 + 10 and the select 1, together 36. Its tail offset of 8 points back into these
  // bytes, so the child's id can't stand there and the message is refused.
  Case const cases[] = {
      {"a port that is no port", r.tx.ptr(), 387, Bytes().u64(r.id(*r.pin)), wrongType},
      {"a port added without one", r.tx.ptr(), 387, Bytes().u64(0),
       "null _port parameter to mutator for Inventory::TxEnableBlock::port not allowed\""},
      {"a port id above 511", r.tx.ptr(), -387, Bytes().u32(512), "PortId::value < PortId::min or > PortId::max not allowed"},
      {"a drive-resets output that is no register output", r.mode.ptr(), 386, Bytes().u64(r.id(*r.pin)), wrongType},
      {"an interrupt bit that is no interrupt bit", r.xcvr.ptr(), 386, Bytes().u64(r.id(*r.reg)), wrongType},
      {"a pin that is no output", r.xcvr.ptr(), 388, Bytes().str("a").u64(r.id(*r.p7)), wrongType},
      {"the HAM stays local", r.ptp.ptr(), 386, Bytes().u64(0), notReceived(386, "PtpTimeSyncBlock")},
      {"a value is never deleted", r.led.ptr(), -388, Bytes().u64(0), notReceived(-388, "LedBlock")},
      {"a block without children has no batch", r.tx.ptr(), 144, Bytes().u16(8).u16(0).u32(387).u32(0),
       notReceived(144, "TxEnableBlock")},
      {"nor has a value collection's", r.resets.ptr(), -144, Bytes().u16(8).u16(0).u32(386), notReceived(-144, "ExtResetCauseBlock")},
      {"a batch of a pin is not the controller block's to take", r.xcvr.ptr(), 144,
       Bytes().u16(8).u16(0).u32(388).u32(0).str("a").u64(0), notReceived(144, "RyxXcvrControllerBlock")},
      {"a batch tail inside the child's parameters", r.programming.ptr(), 144,
       Bytes().u16(8).u16(8).u32(386).u32(0).str("fpga9").str("image9.bit").u8(1).u64(330),
       "batch tail at offset 8 lies within the 36 bytes already read"},
      {"a reason cut short", r.resets.ptr(), 386, Bytes().u8(5).str("button").u32(3),
       "attribute-log message ends early: a string needs 3 bytes, 0 left"},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(raised([&] { r.link.receive(r.id(*c.block), c.aid, c.payload); }), c.error);
    // Raising must also take the flag down, not just a normal return.
    EXPECT_FALSE(adapterOn(r.link, *c.block)->flag(Flag::applyingReceivedChange));
  }
  EXPECT_EQ(r.tx->port(PortId(7)), r.p7);
  // One member proves two things: the removal with id 512 left port 7 alone, and the two refused
  // adds left no entry behind.
  EXPECT_EQ(r.tx->ports().members(), 1u);
  EXPECT_EQ(r.mode->driveResetsGpo(), r.reg);
  EXPECT_FALSE(r.xcvr->interruptBit());
  EXPECT_TRUE(r.xcvr->ryxProgrammableGpoPinsMap().empty());
  EXPECT_TRUE(r.resets->reasonsMap().empty());
  // The batch was refused after the child's parameters had been read, so this shows that no child
  // was made from them before the tail was checked.
  EXPECT_FALSE(r.programming->fpgaToBeProgrammed("fpga9"));
  EXPECT_TRUE(r.link.out->written().empty());
}

TEST(BlocksMessagesTest, WithAnInputGivenTheValueReadIsDroppedAndTheLocalStateSent) {
  Received r;
  // Port 7 and bit 4 exist on this side, while reason 5 and the controller do not. The cases use
  // both situations: a known member answers with its own add or creation record, a missing one
  // with its deletion.
  r.tx->portIs(r.p7);
  r.irq->bitIs(4);
  r.link.out->take();
  struct Case {
    char const* what;
    Miv::Entity* block;
    Miv::AttributeId aid;
    Bytes payload;
    std::size_t unread;  ///< bytes of the payload the handler leaves
    /// The one message the local state answers with, or none.
    std::function<void(std::vector<Msg> const&)> check;
  };
  // Makes a check that one message was written under the given attribute id. The id may differ in
  // sign from the received one: a received add for reason 5 is answered with -386, because this
  // side has no such reason.
  auto one = [](Miv::AttributeId aid) {
    return [aid](std::vector<Msg> const& msgs) {
      ASSERT_EQ(msgs.size(), 1u);
      EXPECT_EQ(msgs[0].h.attrId, aid);
    };
  };
  Case const cases[] = {
      {"bypassRevCheck: the local false", r.ptp.ptr(), 387, Bytes().u8(1), 0,
       [&](std::vector<Msg> const& msgs) {
         one(387)(msgs);
         // The peer sent 1 and the answer is a single byte 0, the local value. The value read was
         // therefore neither applied nor sent back.
         EXPECT_EQ(msgs[0].payload, std::vector<U8>{0});
         EXPECT_FALSE(r.ptp->bypassRevCheck());
       }},
      {"a port known here: its own add", r.tx.ptr(), 387, Bytes().u64(r.id(*r.p7)), 0, one(387)},
      {"a port add without a target has no member to answer for", r.tx.ptr(), 387, Bytes().u64(0), 0,
       [](std::vector<Msg> const& msgs) { EXPECT_TRUE(msgs.empty()); }},
      {"a reason this side lacks: its deletion", r.resets.ptr(), 386,
       Bytes().u8(5).str("button").str("b").str("c").u32(1), 0, one(-386)},
      {"the controller this side lacks: its clearing", r.xcvr.ptr(), -389, Bytes(), 0, one(-389)},
      {"a bit: the key and nothing after it is read, its creation record answers", r.irq.ptr(), 386,
       Bytes().u32(4).u64(999), 8,
       [&](std::vector<Msg> const& msgs) {
         one(386)(msgs);
         EXPECT_EQ(msgs[0].h.word, Miv::Wire::Word::childCreation);
         // Still the one bit from the setup: the received key 4 found it, and the id 999 in the
         // message led to no second bit.
         EXPECT_EQ(r.irq->bits().members(), 1u);
       }},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    r.link.out->take();
    Ptr<Miv::NboAttrLog::In> given = new Miv::NboAttrLog::In;
    // The input is given a pointer and a length, so the bytes are kept in a local that lives for
    // the whole call and the check of what remains unread.
    std::vector<U8> bytes = c.payload.v;
    given->messageIs(bytes.data(), bytes.size());
    given->demuxerIs(r.link.demuxer.ptr());  // its references name this connection's entities
    Ptr<SaBase> sa = adapterOn(r.link, *c.block);
    sa->flagsSet(Flag::readOnlyProxy);  // no refusal is made with a given input
    // Calls the handler directly with an input of its own, unlike receive in the tests above. The
    // input must have been read just as far as the table says, since the caller goes on from
    // there.
    EXPECT_NO_THROW(sa->handleAttrDeserialization(c.aid, 0, static_cast<U32>(bytes.size()), given));
    sa->flagsClear(Flag::readOnlyProxy);
    EXPECT_EQ(given->remaining(), c.unread);
    c.check(r.link.out->written());
  }
  // The port id is checked whatever the input.
  Ptr<Miv::NboAttrLog::In> given = new Miv::NboAttrLog::In;
  std::vector<U8> bytes = Bytes().u32(512).v;
  given->messageIs(bytes.data(), bytes.size());
  // 512 is one above the highest port id. The value would have been dropped here in any case, but
  // it still has to form a valid PortId when it is read.
  EXPECT_THROW(adapterOn(r.link, *r.tx)->handleAttrDeserialization(-387, 0, 4, given), Miv::RangeException);
}

TEST(BlocksMessagesTest, ABatchPrologueHandsTheBlockTheFirstOfItsChildIdsThatItTakes) {
  /// A prologue of `ids` with its skip offset, then `rest`.
  auto batch = [](std::vector<S32> ids, U16 skip, Bytes const& rest) {
    Bytes b;
    // The first number is the length of the prologue in bytes: 4 for the two 16-bit numbers and 4
    // for each id. One id gives 8, the three ids of the first batch give 16. The second number is
    // the offset of the child's id, or 0 when nothing is to be skipped.
    b.u16(static_cast<U16>(4 + 4 * ids.size())).u16(skip);
    // The cast keeps the bit pattern of a negative id, so -386 arrives as the same 32 bits and is
    // read back as a signed number.
    for (S32 id : ids) b.u32(static_cast<U32>(id));
    b.v.insert(b.v.end(), rest.v.begin(), rest.v.end());
    return b;
  };
  Received r;
  r.irq->bitIs(6);
  r.link.out->take();
  // Reading stops at -386 and moves to the list's end; a negative id drops no word; the key follows.
  r.link.receive(r.id(*r.irq), 144, batch({100, -386, 200}, 0, Bytes().u32(6)));
  // The bit was made before the batch, so its absence shows that the block skipped 100, took -386
  // and then read the key 6 from behind the complete list, not from the place of the id 200.
  EXPECT_FALSE(r.irq->bit(6));
  // A positive id drops one word after the list; the tail offset says where the child's id stands.
  Bytes const params = Bytes().u32(0).str("fpga0").str("image0.bit").u8(1);
  // The parameters are 28 bytes: the word to drop 4, the name 4 + 5, the image 4 + 10, the select
  // 1. With 8 for the prologue and 4 for the padding the tail is at 40. Without the skip the
  // padding would be read as the first half of the child's id.
  U16 const tail = static_cast<U16>(8 + params.v.size() + 4);  // past four bytes of padding
  r.link.receive(r.id(*r.programming), 144, batch({386}, tail, Bytes(params).u32(0xdeadbeef).u64(317)));
  ASSERT_TRUE(r.programming->fpgaToBeProgrammed("fpga0"));
  EXPECT_EQ(r.id(*r.programming->fpgaToBeProgrammed("fpga0")), 317u);
  // The controller block takes its controller's ids.
  r.link.receive(r.id(*r.xcvr), 144, batch({388, 389}, 0, Bytes().u32(0).str("ctl").u64(321)));
  ASSERT_TRUE(r.xcvr->xcvrController());
  EXPECT_EQ(r.id(*r.xcvr->xcvrController()), 321u);
  // A negative id drops no word and the single controller has no key, so the prologue is the whole
  // message.
  r.link.receive(r.id(*r.xcvr), -144, batch({-389}, 0, Bytes()));
  EXPECT_FALSE(r.xcvr->xcvrController());
  EXPECT_TRUE(r.link.out->written().empty());
}

/// An adapter whose type makes no record.
struct NoRecord : SatelliteAccess::MivNboAttrLogSa {
  using SatelliteAccess::MivNboAttrLogSa::MivNboAttrLogSa;
  // The record is where a change is noted when the output has no room. Returning null takes that
  // place away, which leads the adapter into the case the next test needs.
  Ptr<Miv::NboAttrLog::FlowOut> flowOutIs(Ptr<Miv::NboAttrLog::Out> const&, Miv::ConnectDesc const&, bool,
                                          Miv::AttributeId) override {
    return nullptr;
  }
};

TEST(BlocksMessagesTest, ADeferralThatGetsNoRecordRaisesRatherThanLoseTheChange) {
  // The same has to hold with and without the runtimeDecides bit, so the adapter is built by hand
  // with each of the two sets of flags.
  for (U32 bits : {Flag::enabled, Flag::enabled | Flag::runtimeDecides}) {
    SCOPED_TRACE(bits);
    Link link;
    Ptr<SatelliteAccess> s = new SatelliteAccess("s");
    Ptr<NoRecord> sa = new NoRecord(bits, s, 1, link.out, nullptr);
    sa->hasNotificationActiveIs(true);
    sa->doAssignEntityId();
    // Without room the change can't be written at once and has to be deferred, which is when the
    // adapter asks for a record.
    link.out->room = false;
    s->pageRegIs(5);
    // The setter returns normally: the failure inside the notification is counted on the adapter
    // and does not reach the caller of pageRegIs. Calling the reaction directly, as the next line
    // does, lets the exception through.
    EXPECT_EQ(sa->mivHookErrors(), 1u) << "the notification's hook failed, and says so";
    EXPECT_THROW(sa->onPageReg(), Miv::InternalException);
    EXPECT_FALSE(sa->flag(Flag::applyingReceivedChange));
    link.out->room = true;
    EXPECT_TRUE(link.out->written().empty());
  }
}

// A begin marks the members a collection has, a member received again loses its mark, and the end
// deletes those still marked. The test follows this for values, for references and for children,
// and then for the transactions that the controller block starts by itself.
TEST(BlocksMessagesTest, ACollectionTransactionKeepsWhatItCarriedAndDeletesTheRestUnsent) {
  using SA = Miv::StreamAdapter;
  Received r;
  Ptr<Port> p8 = new Port("p8", PortId(8));
  r.link.adopt<SaBase>(p8, 401);
  for (auto const& x : {reason(1, "a", 1), reason(2, "b", 2), reason(3, "c", 4)}) r.resets->reasonsIs(x);
  r.tx->portIs(r.p7);
  r.tx->portIs(p8);
  r.link.out->take();
  // The ids are looked up once, as the messages below address the blocks by id and not by pointer.
  U64 const resets = r.id(*r.resets), tx = r.id(*r.tx), irq = r.id(*r.irq);
  auto reasonBytes = [](ReloadCause::ExtResetReason const& x) {
    return Bytes().u8(x.causeId).str(x.name.str()).str(x.description.str()).str(x.source.str()).u32(x.mask);
  };

  // Begin, two of three reasons received again, end: the third is deleted.
  r.link.marker(resets, 386, SA::transactionBegin);
  // The begin leaves a record of the open transaction with the demuxer, found by the block's id,
  // which remembers the attribute it was opened for.
  ASSERT_TRUE(r.link.demuxer->flowIn(Miv::EntityId::of(resets)));
  EXPECT_EQ(r.link.demuxer->flowIn(Miv::EntityId::of(resets))->aid(), 386);
  r.link.receive(resets, 386, reasonBytes(reason(1, "a", 1)));
  r.link.receive(resets, 386, reasonBytes(reason(3, "c", 4)));
  r.link.marker(resets, 386, SA::transactionEnd);
  EXPECT_TRUE(r.resets->reasonsMap().find(1) && r.resets->reasonsMap().find(3));
  EXPECT_FALSE(r.resets->reasonsMap().find(2));

  // Begin, abort (and a type that names none, taken as one), end: the aborts keep the marks, the
  // end deletes what the begin marked.
  r.link.marker(tx, 387, SA::transactionBegin);
  r.link.marker(tx, 387, SA::transactionAbort);
  r.link.marker(tx, 387, static_cast<SA::AttrTransactionType>(7));
  // Both ports are still there, so neither abort swept anything. The marks are kept as well: port
  // 8 is received again next, and the end then removes port 7 although no second begin was sent.
  EXPECT_EQ(r.tx->ports().members(), 2u);
  r.link.receive(tx, 387, Bytes().u64(401));
  r.link.marker(tx, 387, SA::transactionEnd);
  EXPECT_FALSE(r.tx->port(PortId(7)));
  EXPECT_EQ(r.tx->port(PortId(8)), p8);

  // Bits: the begin marks their adapters, a bit received again loses its mark, the end deletes the others.
  r.link.receive(irq, 386, Bytes().u32(1).u64(501));
  r.link.receive(irq, 386, Bytes().u32(2).u64(505));
  r.link.marker(irq, 386, SA::transactionBegin);
  // For children the mark is a flag on the child's adapter. The pins further down hold references,
  // and there the mark is on the entry in the block's map.
  EXPECT_TRUE(adapterOn(r.link, *r.irq->bit(2))->flag(Flag::transactionMark));
  r.link.receive(irq, 386, Bytes().u32(2).u64(505));
  EXPECT_FALSE(adapterOn(r.link, *r.irq->bit(2))->flag(Flag::transactionMark));
  r.link.marker(irq, 386, SA::transactionEnd);
  EXPECT_FALSE(r.irq->bit(1));
  EXPECT_TRUE(r.irq->bit(2));
  EXPECT_TRUE(r.link.out->written().empty()) << "no deletion goes back";

  // The controller block's self-started transactions, on a sync-mode change made while a received
  // change is applied: begins on 388 then 389 at mode 2, ends at any other.
  r.xcvr->ryxProgrammableGpoPinsIs("a", r.pin);
  r.link.receive(r.id(*r.xcvr), 389, Bytes().str("ctl").u64(509));
  r.link.out->take();
  Ptr<SaBase> xsa = adapterOn(r.link, *r.xcvr);
  Ptr<SaBase> ctl = adapterOn(r.link, *r.xcvr->xcvrController());
  xsa->syncModeIs(SA::syncFirstPass);
  EXPECT_FALSE(r.xcvr->ryxProgrammableGpoPinsMap().find(Miv::String8("a"))->mivMarkedForDeletion())
      << "outside an application nothing is started";
  // Sets the flag by hand to stand for a received message being applied. The same mode change two
  // checks earlier, without the flag, started no transaction.
  xsa->flagsSet(Flag::applyingReceivedChange);
  xsa->syncModeIs(SA::syncFirstPass);
  xsa->flagsClear(Flag::applyingReceivedChange);
  EXPECT_TRUE(r.xcvr->ryxProgrammableGpoPinsMap().find(Miv::String8("a"))->mivMarkedForDeletion());
  EXPECT_TRUE(ctl->flag(Flag::transactionMark));
  ASSERT_TRUE(r.link.demuxer->flowIn(xsa->entityId()));
  EXPECT_EQ(r.link.demuxer->flowIn(xsa->entityId())->aid(), 388) << "the first begin's; the second leaves it";
  xsa->flagsSet(Flag::applyingReceivedChange);
  // Leaving the first pass ends both transactions that the first-pass mode began. The pin was not
  // received in between, so its entry goes, while the controller stays in spite of its mark.
  xsa->syncModeIs(SA::syncLive);
  xsa->flagsClear(Flag::applyingReceivedChange);
  EXPECT_FALSE(r.xcvr->ryxProgrammableGpoPins("a")) << "not received again: swept";
  EXPECT_TRUE(r.xcvr->xcvrController()) << "an end never deletes the single child";
  EXPECT_TRUE(r.link.out->written().empty());
}

/// X's adapter on `link` with a record made with `start`, installed as the runtime does.
template <class X>
Ptr<typename X::MivNboAttrLogSa> withRecord(Link& link, Ptr<X> const& e, Miv::AttributeId start) {
  auto sa = link.mount<typename X::MivNboAttrLogSa>(e);
  // Installs the record in the adapter, so that flowOut returns it and the drain works on it. With
  // start 0 the attributes are pending and the collections unsent, as for an output that has seen
  // nothing yet.
  sa->mivFlowOutIs(sa->flowOutIs(link.out, Miv::ConnectDesc(), false, start));
  return sa;
}

TEST(BlocksMessagesTest, TheDrainWalksTheBlocksAttributesUpwardAndReturnsWhereToResume) {
  using SA = Miv::StreamAdapter;
  Link link;
  Ptr<RegisterGpoBlock> rgb = new RegisterGpoBlock("rg", 0x200);
  Ptr<RegisterGpo> reg = rgb->bitIs(2);
  // The bit is mounted because the mode block refers to it, and a reference can be written once
  // its target has an id on the output.
  link.mount<SaBase>(reg);

  // The last step returns 0 without asking for room; a step short of room returns the next id,
  // pending or not.
  Ptr<ModeControlBlock> mode = new ModeControlBlock("mode", 0xd0);
  mode->driveResetsGpoIs(reg);
  auto msa = withRecord(link, mode, 0);
  msa->flowOut()->mivDirtyBitSet1().mivIsPortLogicQsfpGpoDirtyIs(false);
  link.out->take();
  // Room for one message lets 386 go out and ends the step there. The drain returns 387 although
  // that attribute's bit was cleared above; whether it is pending is looked at when the drain
  // resumes.
  link.out->roomFor(1);
  EXPECT_EQ(msa->handleAttrFlowOut(386), 387);
  EXPECT_EQ(withId(link.out->written(), 386).size(), 1u);
  link.out->room = false;
  EXPECT_EQ(msa->handleAttrFlowOut(387), 0);
  EXPECT_FALSE(msa->flowOut()->hasDirtyAttributes());

  // Ids past the type's last one: the pending aborts alone. Below its first: the base's drain,
  // then, without room, the first id.
  Ptr<RyxXcvrControllerBlock> xcvr = new RyxXcvrControllerBlock("xcvr", 0xb0);
  auto xsa = withRecord(link, xcvr, 0);
  xsa->flowOut()->pendingAbortIs(388);
  link.out->room = true;
  link.out->roomUntil = ~U64(0);
  link.out->take();
  // 391 is one past the block's last attribute, so no attribute is sent. What is written is the
  // abort noted for 388, and 0 says that nothing remains to resume.
  EXPECT_EQ(xsa->handleAttrFlowOut(391), 0);
  auto msgs = link.out->written();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].markerType(), SA::transactionAbort);
  EXPECT_EQ(msgs[0].h.attrId, 388);
  link.out->room = false;
  EXPECT_EQ(xsa->handleAttrFlowOut(0), 386);
  link.out->room = true;
  link.out->take();
  EXPECT_EQ(xsa->handleAttrFlowOut(0), 0);
  std::vector<Miv::AttributeId> ids;
  for (Msg const& m : link.out->written()) ids.push_back(m.h.attrId);
  // The block has no pins and no controller. The empty collection still sends its begin and end,
  // both under 388, and the missing controller goes out as its clearing, -389.
  EXPECT_EQ(ids, (std::vector<Miv::AttributeId>{386, 387, 388, 388, -389, 390})) << "in id order: the pins' begin and end";
  EXPECT_FALSE(xsa->flag(Flag::handlingScheduledFlowOut));

  // A pass that stops short of its collection's end returns the collection's id; a finished one 0.
  Ptr<ExtResetCauseBlock> resets = new ExtResetCauseBlock("resets", 0x60);
  for (auto const& x : {reason(1, "a", 1), reason(2, "b", 2), reason(3, "c", 4)}) resets->reasonsIs(x);
  auto rsa = withRecord(link, resets, 0);
  link.out->take();
  // The whole pass needs five messages, so room for two stops it inside the collection. The
  // returned 386 makes the next call continue with that collection and not with the attribute
  // after it.
  link.out->roomFor(2);
  EXPECT_EQ(rsa->handleAttrFlowOut(386), 386);
  link.out->roomUntil = ~U64(0);
  EXPECT_EQ(rsa->handleAttrFlowOut(386), 0);
  auto pass = link.out->written();
  // The count covers both calls. Had the second call started over, the begin and the reasons
  // already sent would appear twice.
  ASSERT_EQ(pass.size(), 5u) << "begin, three reasons, end";
  EXPECT_EQ(pass.front().markerType(), SA::transactionBegin);
  EXPECT_EQ(pass.back().markerType(), SA::transactionEnd);
  EXPECT_TRUE(rsa->flowOut()->mivDirtyBitSet1().word() & 1u);
}

TEST(BlocksMessagesTest, APassKeepsAMemberPendingUntilItsMessageIsWritten) {
  Link link;
  // Two register outputs of a block mounted on the output whose own pass has not gone yet: one
  // has an id, the other is still being announced, so its entry waits for it.
  Ptr<RegisterGpoBlock> rgb = new RegisterGpoBlock("rg", 0x200);
  Ptr<RegisterGpo> ready = rgb->bitIs(7);
  Ptr<RegisterGpo> announcing = rgb->bitIs(9);
  link.mount<SaBase>(rgb);
  link.mount<SaBase>(ready);
  Ptr<RyxXcvrControllerBlock> xcvr = new RyxXcvrControllerBlock("xcvr", 0xb0);
  xcvr->ryxProgrammableGpoPinsIs("a", ready);
  xcvr->ryxProgrammableGpoPinsIs("b", announcing);
  auto sa = withRecord(link, xcvr, 0);
  // The other four attributes are cleared, so that the pins alone decide what is written and
  // whether the record is dirty.
  sa->flowOut()->mivDirtyBitSet1().mivIsInterruptBitDirtyIs(false);
  sa->flowOut()->mivDirtyBitSet1().mivIsResetDirtyIs(false);
  sa->flowOut()->mivDirtyBitSet1().mivIsXcvrControllerDirtyIs(false);
  sa->flowOut()->mivDirtyBitSet1().mivIsPortLogicEnableDirtyIs(false);
  link.out->take();
  // The drain returns 0 although "b" is still unsent. The waiting pin is kept as a pending key in
  // the record and not as an id to resume at, so the caller has to look at hasDirtyAttributes as
  // well.
  EXPECT_EQ(sa->handleAttrFlowOut(388), 0);
  auto msgs = link.out->written();
  ASSERT_EQ(msgs.size(), 2u) << "begin, the pin with an id; the end waits for the other pin";
  Payload first = msgs[1].read();
  EXPECT_EQ(first.str(), "a");
  EXPECT_EQ(first.u64(), idOn(link, *ready));
  EXPECT_EQ(link.out->firstPasses(), 0u) << "nothing is announced on its own: the block announces its bit";
  EXPECT_TRUE(sa->flowOut()->hasDirtyAttributes()) << "the other pin's key waits";
  // Deleting the key is the way to ask whether it is there, since the operation returns true just
  // for a key it found. The next line puts it back so that the following drain has it to send.
  EXPECT_TRUE(sa->flowOut()->mivIsRyxProgrammableGpoPinsDirtyDel(Miv::String8("b"))) << "...under its own key";
  sa->flowOut()->mivIsRyxProgrammableGpoPinsDirtyIs(Miv::String8("b"), true);

  // Once the pin has an id the drain sends it, and only then drops its key.
  link.mount<SaBase>(announcing);
  link.out->take();
  EXPECT_EQ(sa->handleAttrFlowOut(388), 0);
  msgs = link.out->written();
  // The end marker comes after the last waiting pin, so the peer does not sweep "b" as a member
  // that was left out. Pin "a" is not sent a second time.
  ASSERT_EQ(msgs.size(), 2u) << "the pin, then the end";
  EXPECT_EQ(msgs[0].h.attrId, 388);
  Payload second = msgs[0].read();
  EXPECT_EQ(second.str(), "b");
  EXPECT_EQ(second.u64(), idOn(link, *announcing));
  EXPECT_TRUE(msgs[1].isMarker());
  EXPECT_EQ(msgs[1].markerType(), Miv::StreamAdapter::transactionEnd);
  EXPECT_FALSE(sa->flowOut()->hasDirtyAttributes());
}

TEST(BlocksMessagesTest, AChildAdapterIsMadeOrFoundAnnouncedAndDetachedThroughItsParentsAdapter) {
  Link link;
  Ptr<RyxInterruptBlock> irq = new RyxInterruptBlock("irq", 0x80);
  Ptr<RyxFpgaProgrammingBlock> programming = new RyxFpgaProgrammingBlock("programming", 0xa0);
  Ptr<RyxXcvrControllerBlock> xcvr = new RyxXcvrControllerBlock("xcvr", 0xb0);
  auto isa = link.mount<RyxInterruptBlock::MivNboAttrLogSa>(irq);
  auto psa = link.mount<RyxFpgaProgrammingBlock::MivNboAttrLogSa>(programming);
  auto xsa = link.mount<RyxXcvrControllerBlock::MivNboAttrLogSa>(xcvr);
  Ptr<RyxInterruptBlockBit> bit;
  Ptr<FpgaToBeProgrammed> fpga;
  Ptr<XcvrController> ctl;
  {
    // While the guards hold the three adapters muted, the children are made without being
    // announced and without adapters on the output. The guards end with this block, so the calls
    // below work on unmuted parents.
    Miv::StreamAdapter::FlagGuard mute(*isa, Flag::muted, true), mute2(*psa, Flag::muted, true), mute3(*xsa, Flag::muted, true);
    bit = irq->bitIs(3);
    fpga = programming->fpgaToBeProgrammedIs("fpga0", "image0.bit", 1);
    ctl = xcvr->xcvrControllerIs("ctl");
  }
  link.out->take();
  U32 const bits = Flag::enabled;
  struct Case {
    char const* what;
    Miv::Entity* child;
    SaBase* parent;
    // Makes the child's adapter through its parent, or finds the one it has, with the given flag
    // bits. The results are brought to the common base class so that one loop can handle three
    // kinds of child.
    std::function<Ptr<SaBase>(U32 bits)> is;
    std::function<Ptr<SaBase>()> del;
    std::function<bool()> lookupsNull;
  };
  Case const cases[] = {
      {"bit", bit.ptr(), isa.ptr(), [&](U32 bits) { return Ptr<SaBase>(isa->bitNboAttrLogAdapterIs(bits, bit, 1, link.out, nullptr).ptr()); },
       [&] { return Ptr<SaBase>(isa->bitNboAttrLogAdapterDel(bit).ptr()); },
       [&] {
         // The lookups take a pointer to a const child. They are called once on the adapter and
         // once through as_const, which selects the const overload where there is one.
         Ptr<RyxInterruptBlockBit const> c(bit.ptr());
         return !isa->bitNboAttrLogAdapter(c) && !std::as_const(*isa).bitNboAttrLogAdapter(c);
       }},
      {"fpgaToBeProgrammed", fpga.ptr(), psa.ptr(),
       [&](U32 bits) { return Ptr<SaBase>(psa->fpgaToBeProgrammedNboAttrLogAdapterIs(bits, fpga, 1, link.out, nullptr).ptr()); },
       [&] { return Ptr<SaBase>(psa->fpgaToBeProgrammedNboAttrLogAdapterDel(fpga).ptr()); },
       [&] {
         Ptr<FpgaToBeProgrammed const> c(fpga.ptr());
         return !psa->fpgaToBeProgrammedNboAttrLogAdapter(c) && !std::as_const(*psa).fpgaToBeProgrammedNboAttrLogAdapter(c);
       }},
      {"xcvrController", ctl.ptr(), xsa.ptr(),
       [&](U32 bits) { return Ptr<SaBase>(xsa->xcvrControllerNboAttrLogAdapterIs(bits, ctl, 1, link.out, nullptr).ptr()); },
       [&] { return Ptr<SaBase>(xsa->xcvrControllerNboAttrLogAdapterDel(ctl).ptr()); },
       [&] {
         Ptr<XcvrController const> c(ctl.ptr());
         return !xsa->xcvrControllerNboAttrLogAdapter(c) && !std::as_const(*xsa).xcvrControllerNboAttrLogAdapter(c);
       }},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(c.del()) << "nothing to detach yet";
    link.out->take();
    Ptr<SaBase> made = c.is(bits);
    ASSERT_TRUE(made);
    EXPECT_EQ(adapterOn(link, *c.child), made);
    EXPECT_TRUE(c.lookupsNull()) << "the lookups find nothing, also for a child with an adapter";
    auto msgs = link.out->written();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].h.word, Miv::Wire::Word::childCreation);
    EXPECT_EQ(msgs[0].entity(), c.parent->entityId().value());
    // Found again: the same adapter, announced again; given the mark of a reused child, not.
    link.out->take();
    // A second call returns the same adapter but writes the creation record again. A caller that
    // reuses a child and does not want that has to pass noCreationRecord, as the next call does.
    EXPECT_EQ(c.is(bits), made);
    EXPECT_EQ(link.out->written().size(), 1u);
    link.out->take();
    EXPECT_EQ(c.is(bits | Flag::noCreationRecord), made);
    EXPECT_TRUE(link.out->written().empty());
    EXPECT_TRUE(made->flag(Flag::noCreationRecord)) << "the bits are merged all the same";
    // Detached: remounted on no output and withdrawn, nothing written.
    link.out->take();
    // The id is saved before the detachment, as it is needed afterwards to show that the demuxer
    // no longer knows the adapter under it.
    Miv::EntityId const id = made->entityId();
    EXPECT_EQ(c.del(), made);
    EXPECT_FALSE(made->nboAttrLogOut());
    EXPECT_FALSE(link.demuxer->reactor(id));
    EXPECT_TRUE(link.out->written().empty());
    EXPECT_FALSE(c.del()) << "detached once";
  }

  // The type object announces its own child attribute, and leaves any other to its base.
  Miv::MivType* type = RyxXcvrControllerBlock::_fwkType();
  auto attr = [&](char const* name) { return Ptr<Miv::MivAttr const>(type->attributeScope().attr(Miv::Name(name))); };
  link.out->take();
  // The pins are references and no children of the block, so the type object passes them to its
  // base, which writes nothing here.
  type->childAttrLogIs(attr("ryxProgrammableGpoPins"), ctl, link.out);
  EXPECT_TRUE(link.out->written().empty());
  // The loop above detached the controller's adapter, so this call also has to make it again
  // before the record can carry an id. The adapter looked up further down is that one.
  type->childAttrLogIs(attr("xcvrController"), ctl, link.out);
  auto msgs = link.out->written();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].h.attrId, 389);
  EXPECT_EQ(msgs[0].entity(), xsa->entityId().value());

  // Remounting a parent on no output takes its children's adapters along.
  Ptr<SaBase> ctlSa = adapterOn(link, *ctl);
  ASSERT_TRUE(ctlSa);
  // The parent alone is remounted here, yet the child's adapter must lose its output too and its
  // id must be free in the demuxer.
  xsa->doRemountSelf(nullptr);
  EXPECT_FALSE(ctlSa->nboAttrLogOut());
  EXPECT_FALSE(link.demuxer->reactor(ctlSa->entityId()));
}

// Lets the output refuse one, two or all records of a change. A message that names an entity is
// tried up to three times, others are tried once, and after giving up no open message may be left
// on the output.
TEST(BlocksMessagesTest, ARefusedRecordOfAMessageThatNamesAnEntityIsWrittenAgainAtMostThreeTimes) {
  struct Case {
    char const* what;
    Miv::AttributeId aid;
    std::function<void(Mounted&)> change;
    bool guarded;  ///< written again from its header when refused
  };
  Case const cases[] = {
      {"a port added", 387, [](Mounted& m) { m.tx->portIs(m.p7); }, true},
      {"a port removed", -387, [](Mounted& m) { m.tx->portDel(PortId(7)); }, true},
      {"a pin set", 388, [](Mounted& m) { m.xcvr->ryxProgrammableGpoPinsIs("a", m.pin); }, true},
      {"a pin removed", -388, [](Mounted& m) { m.xcvr->ryxProgrammableGpoPinsDel("a"); }, true},
      {"a bit's creation record", 386, [](Mounted& m) { m.irq->bitIs(1); }, true},
      {"the controller's creation record", 389, [](Mounted& m) { m.xcvr->xcvrControllerIs("ctl"); }, true},
      {"a reference", 388, [](Mounted& m) { m.led->objectIs(m.pin); }, true},
      {"a bit's removal names no entity", -386, [](Mounted& m) { m.irq->bitDel(1); }, false},
      {"a reason names none", 386, [](Mounted& m) { m.resets->reasonsIs(reason(1, "a", 1)); }, false},
  };
  // -1 refuses each attempt. With 1 or 2 refusals a guarded message still gets through at its
  // second or third try.
  for (int failures : {1, 2, -1}) {
    // One set of blocks serves a whole round, because the cases remove what earlier ones added.
    // The block's state changes even when its message is refused, so the following case finds the
    // member it needs.
    Mounted m;
    for (Case const& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", refused " + std::to_string(failures));
      m.link.out->take();
      m.link.out->refused = 0;
      m.link.out->recordFailures = failures;
      c.change(m);
      m.link.out->recordFailures = 0;
      bool const written = c.guarded && failures != -1;
      // The three outcomes: an unguarded message is refused once and dropped, a guarded one that
      // keeps failing is refused three times, and otherwise the number of refusals is the number
      // that was set.
      EXPECT_EQ(m.link.out->refused, !c.guarded ? 1 : failures == -1 ? 3 : failures);
      EXPECT_EQ(withId(m.link.out->written(), c.aid).size(), written ? 1u : 0u);
      EXPECT_FALSE(m.link.out->messageOpen()) << "nothing of a refused record is left";
    }
    // The output is clean for the next message.
    m.link.out->take();
    // Bytes left over from a refused record would stand in front of this value or raise the
    // message count, so a plain scalar is enough to show that nothing remained.
    m.satellite->maskIs(0x0f);
    auto msgs = m.link.out->written();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].read().u32(), 0x0fu);
  }
}

TEST(BlocksMessagesTest, AReplayedNotificationSendsWhatTheChangeWouldAndInstantiatingAnnouncesTheChildren) {
  Mounted m;
  m.xcvr->ryxProgrammableGpoPinsIs("a", m.pin);
  m.xcvr->xcvrControllerIs("ctl");
  m.tx->portIs(m.p7);
  m.resets->reasonsIs(reason(5, "button", 0x20));
  m.irq->bitIs(4);
  m.programming->fpgaToBeProgrammedIs("fpga0", "image0.bit", 1);
  auto sa = [&](Miv::Entity& e) { return adapterOn(m.link, e); };
  // The notification takes its key as an untyped pointer, so nothing checks its type. Each local
  // therefore has exactly the key type of its collection: a string for the pins, a name for the
  // FPGAs, a PortId, an unsigned char for the reasons and a U32 for the bits.
  Miv::String8 pinKey("a");
  Miv::Name fpgaKey("fpga0");
  PortId portKey(7);
  unsigned char reasonKey = 5;
  U32 bitKey = 4;
  struct Case {
    char const* what;
    Miv::Entity* block;
    Miv::AttributeId id;
    void* key;
    // The ids expected on the output. What goes out follows the present state and not the sign
    // that was replayed: the pins are notified with -388, but "a" is still there, so its add is
    // sent under 388.
    std::vector<Miv::AttributeId> sent;
  };
  Case const cases[] = {
      {"a pin, its id negated", m.xcvr.ptr(), -388, &pinKey, {388}},
      {"the controller", m.xcvr.ptr(), 389, nullptr, {389}},
      {"the controller's clearing is not replayed", m.xcvr.ptr(), -389, nullptr, {}},
      {"an id past the type's", m.xcvr.ptr(), 391, nullptr, {}},
      {"the sync mode", m.xcvr.ptr(), 135, nullptr, {}},
      {"an FPGA to program", m.programming.ptr(), 386, &fpgaKey, {386}},
      {"a port", m.tx.ptr(), -387, &portKey, {387}},
      {"a reason", m.resets.ptr(), 386, &reasonKey, {386}},
      {"a bit", m.irq.ptr(), -386, &bitKey, {386}},
      {"a collection without its key", m.irq.ptr(), 386, nullptr, {}},
      {"spiResetSupported", m.clockConfig.ptr(), 514, nullptr, {514}},
      {"mask", m.satellite.ptr(), 260, nullptr, {260}},
      {"capability", m.led.ptr(), 389, nullptr, {389}},
      {"portLogicQsfpGpo", m.mode.ptr(), 387, nullptr, {387}},
      {"voltageMarginValue", m.rail.ptr(), 389, nullptr, {389}},
      {"regOffset", m.sensor.ptr(), 386, nullptr, {386}},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    m.link.out->take();
    // No block is changed here. The adapter is told of an attribute as if it had just changed and
    // reads the current value itself.
    sa(*c.block)->doNotification(c.id, c.key);
    std::vector<Miv::AttributeId> sent;
    for (Msg const& msg : m.link.out->written()) sent.push_back(msg.h.attrId);
    EXPECT_EQ(sent, c.sent);
  }

  // Instantiating: the controller's record, the bits as creation records; nothing of values,
  // references, texts or collections of values and references.
  struct Instantiated {
    Miv::Entity* block;
    std::vector<Miv::AttributeId> sent;
  };
  Instantiated const all[] = {{m.xcvr.ptr(), {389}}, {m.irq.ptr(), {386}}, {m.programming.ptr(), {386}}, {m.rail.ptr(), {}},
                              {m.tx.ptr(), {}},      {m.resets.ptr(), {}}, {m.led.ptr(), {}}};
  for (Instantiated const& i : all) {
    SCOPED_TRACE(i.block->name().str());
    m.link.out->take();
    sa(*i.block)->mivInstantiateSerialize();
    std::vector<Miv::AttributeId> sent;
    for (Msg const& msg : m.link.out->written()) {
      sent.push_back(msg.h.attrId);
      EXPECT_EQ(msg.h.word, Miv::Wire::Word::childCreation);
    }
    EXPECT_EQ(sent, i.sent);
  }
}

TEST(BlocksMessagesTest, AChildThatLeavesKeepsItsIdUntilItGoes) {
  // Sending side: a bit removed from its block keeps its id while it lives, held by nothing of
  // the attribute log; when it goes, its release follows.
  {
    Mounted m;
    m.irq->bitIs(6);
    // Holding the bit here lets it outlive its removal from the block, which is the situation
    // under test.
    Ptr<RyxInterruptBlockBit> bit = m.irq->bit(6);
    Ptr<SaBase> sa = adapterOn(m.link, *bit);
    ASSERT_TRUE(sa);
    Miv::EntityId const id = sa->entityId();
    ASSERT_TRUE(m.link.demuxer->reactor(id));
    m.irq->bitDel(6);
    EXPECT_EQ(m.link.demuxer->reactor(id), sa);
    EXPECT_TRUE(sa->mivReferenced());
    // The adapter pointer is dropped before the count is taken, so that it can't hold the bit and
    // the one reference left is the test's own.
    sa = nullptr;
    EXPECT_EQ(bit->references(), 1u) << "nothing of the attribute log keeps it";
    m.link.out->take();
    bit = nullptr;
    EXPECT_FALSE(m.link.demuxer->reactor(id));
    // The release is not written at the moment the bit goes, so the output is drained before its
    // messages are looked at.
    m.link.out->drain();
    ASSERT_EQ(m.link.out->written().size(), 1u);
    EXPECT_EQ(m.link.out->written()[0].h.attrId, -136);
    EXPECT_EQ(m.link.out->written()[0].h.entityId(), id);
  }
  // Reading side: a bit and a controller deleted by the peer keep their bindings, which hold
  // them, until the peer's release; the connection's close drops the rest.
  Received r;
  r.link.receive(r.id(*r.irq), 386, Bytes().u32(6).u64(301));
  r.link.receive(r.id(*r.xcvr), 389, Bytes().str("ctl").u64(305));
  Ptr<RyxInterruptBlockBit> bit = r.irq->bit(6);
  Ptr<XcvrController> ctl = r.xcvr->xcvrController();
  ASSERT_TRUE(r.link.demuxer->reactor(Miv::EntityId::of(301)) && r.link.demuxer->reactor(Miv::EntityId::of(305)));
  r.link.receive(r.id(*r.irq), -386, Bytes().u32(6));
  r.link.receive(r.id(*r.xcvr), -389, Bytes());
  EXPECT_FALSE(bit->parent());
  EXPECT_TRUE(r.link.demuxer->reactor(Miv::EntityId::of(301)));
  // The two references are the local pointer and the demuxer's binding. The bit already has no
  // parent, so the block does not count among them.
  EXPECT_EQ(bit->references(), 2u) << "the binding holds the copy";
  r.link.receive(301, -136, Bytes());
  EXPECT_FALSE(r.link.demuxer->reactor(Miv::EntityId::of(301)));
  EXPECT_EQ(bit->references(), 1u);
  // Releasing 301 leaves the controller's binding at 305 in place, although the controller was
  // deleted as well. It goes with the clear below, after which the local pointer is the one
  // reference left.
  EXPECT_TRUE(r.link.demuxer->reactor(Miv::EntityId::of(305)));
  std::size_t const before = r.link.demuxer->reactors();
  EXPECT_GT(before, 0u);
  r.link.demuxer->clear();
  EXPECT_EQ(r.link.demuxer->reactors(), 0u);
  EXPECT_EQ(ctl->references(), 1u);
  EXPECT_FALSE(adapterOn(r.link, *r.irq)) << "an adapter of a connection that went is gone from it";
}

/// An adapter whose sync-mode change fails.
struct FailingSync : SatelliteAccess::MivNboAttrLogSa {
  using SatelliteAccess::MivNboAttrLogSa::MivNboAttrLogSa;
  // The base stores the mode before the exception is raised. The test therefore finds the value 7
  // in the adapter even though the change failed.
  void syncModeIs(SyncMode mode) override {
    SatelliteAccess::MivNboAttrLogSa::syncModeIs(mode);
    throw Miv::RangeException("no such mode here");
  }
};

TEST(BlocksMessagesTest, ASyncModeChangeThatRaisesLeavesNoAdapterMuted) {
  Link link;
  Ptr<SatelliteAccess> s = new SatelliteAccess("s");
  Ptr<FailingSync> sa = new FailingSync(Flag::enabled, s, 1, link.out, nullptr);
  sa->hasNotificationActiveIs(true);
  sa->doEntityIdIs(Miv::EntityId::of(5), link.demuxer, true);
  // The exception is passed on to the caller of receive, so the flags checked below must have been
  // cleared on the way out.
  EXPECT_THROW(link.receive(5, 135, Bytes().u32(7)), Miv::RangeException);
  EXPECT_EQ(static_cast<U32>(sa->syncMode()), 7u) << "a mode that names no value is kept as received";
  EXPECT_FALSE(sa->flag(Flag::inSyncModeChange));
  EXPECT_FALSE(sa->flag(Flag::applyingReceivedChange));
  // A local change after the failure is the real proof: if the adapter still took itself to be
  // applying a received change, this mask would not be written.
  s->maskIs(3);
  EXPECT_EQ(withId(link.out->written(), 260).size(), 1u) << "its changes go out again";
}

TEST(BlocksMessagesTest, APeerNamedIdIsTakenOnlyFromNoLiveAdapter) {
  Received r;
  // A bit named with the id of a live adapter (the satellite's): the bit does not take it, and
  // the record is refused by name.
  U64 const taken = r.id(*r.satellite);
  // The message asks for bit 6 under 201, the satellite's id. Taking it would send later messages
  // for the satellite to the bit, so the id stays where it is and the record raises.
  EXPECT_THROW(r.link.receive(r.id(*r.irq), 386, Bytes().u32(6).u64(taken)), Miv::AttrLogEntityException);
  EXPECT_EQ(r.link.demuxer->reactor(Miv::EntityId::of(taken)), Ptr<Miv::StreamAdapter>(adapterOn(r.link, *r.satellite).ptr()));
  // The same refusal without a message: an adapter that already has an id, here the transmit
  // block's, can't be given one that another live adapter holds.
  EXPECT_THROW(adapterOn(r.link, *r.tx)->doEntityIdIs(Miv::EntityId::of(taken), r.link.demuxer, true), Miv::AttrLogEntityException);
  EXPECT_EQ(r.link.demuxer->reactor(Miv::EntityId::of(taken))->mivNotifierEntity(), r.satellite.ptr());

  // An adapter that lost its (weakly held) entity gives its id up to the next.
  Ptr<SatelliteAccess> gone = new SatelliteAccess("gone");
  // With the weak flag the adapter does not keep the entity alive, so dropping the pointer on the
  // next line destroys it. The demuxer still lists the adapter under 601, and the controller
  // received afterwards may take that id.
  r.link.adopt<SaBase>(gone, 601, Flag::enabled | Flag::weak);
  gone = nullptr;
  ASSERT_TRUE(r.link.demuxer->reactor(Miv::EntityId::of(601)));
  r.link.receive(r.id(*r.xcvr), 389, Bytes().str("ctl").u64(601));
  ASSERT_TRUE(r.xcvr->xcvrController());
  EXPECT_EQ(r.id(*r.xcvr->xcvrController()), 601u);
}

}  // namespace
