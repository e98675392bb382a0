#pragma once
// A small controller-side world for the generic-interface tests: one entity of each kind of
// attribute in a known state, the targets its references point to, and a runner that performs
// one generic operation and tells what came of it.
#include <functional>
#include <string>
#include <vector>

#include <invryx/InvRyx.h>
#include <pattern/genericif/Rows.h>
#include <siblings/Fru/Ham.h>

#include "Views.h"

namespace GenericIfTest {

using namespace Inventory;

/// A wrapped value of any type that has a wrapper.
template <class T>
Ptr<GenericIf> wrapped(T const& v) {
  return Pattern::GenericIf::wrap(v, false);
}
inline Ptr<GenericIf> text(char const* s) { return wrapped(Miv::String8(s)); }
inline Ptr<GenericIf> name(char const* s) { return wrapped(Miv::Name(s)); }
/// A writable view of an entity.
inline Ptr<GenericIf> viewOf(Miv::Entity* e, bool isConst = false) { return Miv::MivType::genericIf(e, isConst); }

/// A result as text: null, a wrapped value's text form, or "view:<type>:ro|rw" for an entity view.
inline std::string describe(Ptr<GenericIf const> const& r) {
  if (!r) return "null";
  if (auto const* e = dynamic_cast<Miv::GenericIfEntity const*>(r.ptr()))
    return "view:" + e->type()->mivName().str() + (r->isConst() ? ":ro" : ":rw");
  return r->strRep().str();
}

struct World {
  // Targets, owned by their blocks.
  Ptr<RegisterGpoBlock> regs = new RegisterGpoBlock("regs", 0);
  Ptr<RegisterGpo> gpo1 = regs->bitIs(1).ptr(), gpo2 = regs->bitIs(2).ptr();
  Ptr<SetClearGpoBlock> setClears = new SetClearGpoBlock("setClears", 0);
  Ptr<SetClearGpo> sc1 = setClears->bitIs(1).ptr();
  Ptr<RyxInterruptBlock> ints = new RyxInterruptBlock("ints", 0);
  Ptr<RyxInterruptBlockBit> int5 = ints->bitIs(5).ptr();
  Ptr<Fru::Ham> ham = new Fru::Ham("ham");
  Ptr<Port> port1 = new Port("p1", 1), port1b = new Port("p1b", 1), port2 = new Port("p2", 2);
  Ptr<WatchdogBlock> watchdog = new WatchdogBlock("watchdog", 0x20, 9);

  // Subjects, one state each.
  Ptr<UserFpga> userFpga = new UserFpga("userFpga");
  Ptr<UserFpgaStatusBlock> status = new UserFpgaStatusBlock("status", 8);
  Ptr<UserFpgaProgrammingBlock> programming = new UserFpgaProgrammingBlock("programming", 4);
  Ptr<TxEnableBlock> tx = new TxEnableBlock("tx", 0, 3);
  Ptr<ExtResetCauseBlock> resets = new ExtResetCauseBlock("resets", 0);
  Ptr<RyxFpgaProgrammingBlock> fpgas = new RyxFpgaProgrammingBlock("fpgas", 0);
  Ptr<InvFpgaBogon> bogon = new InvFpgaBogon("bogon");
  Ptr<RyxXcvrControllerBlock> xcvr = new RyxXcvrControllerBlock("xcvr", 0);
  Ptr<LedBlock> led = new LedBlock("led", 0x10, Units::Meters(1.5), Units::Meters(2.5));
  Ptr<VoltageRailBlock> rail = new VoltageRailBlock("rail", 0);
  Ptr<SatelliteAccess> satellite = new SatelliteAccess("satellite");
  Ptr<ModeControlBlock> mode = new ModeControlBlock("mode", 0);
  Ptr<PtpTimeSyncBlock> ptp = new PtpTimeSyncBlock("ptp", 0);
  Ptr<Max24305ConfigBlock> clockConfig = new Max24305ConfigBlock("clockConfig", 0);
  Ptr<RyxTempSensor> sensor = new RyxTempSensor(Hardware::SensorId(7));
  Ptr<RyxMdioBusSpeedBits> mdio = new RyxMdioBusSpeedBits(Units::Megahertz(2.5), 3);
  Ptr<UserFpgaError> error = new UserFpgaError("error");

  static ReloadCause::ExtResetReason reason(U8 id, char const* n) {
    ReloadCause::ExtResetReason r;
    r.causeId = id;
    r.name = Miv::String8(n);
    r.mask = 1u << id;
    return r;
  }

  World() {
    userFpga->scratchBlockIs("scratch", 16);
    userFpga->resetGpoIs(Miv::String8("a"), sc1);
    userFpga->pollIntervalIs(5.0);
    status->statusGpoIs(Miv::String8("a"), gpo1);
    tx->portIs(port1);
    resets->reasonsIs(reason(1, "pin"));
    fpgas->fpgaToBeProgrammedIs("a", Miv::String8("img"), 1);
    bogon->dummySetClearGpoBlockIs("a", 4);
    xcvr->xcvrControllerIs("c");
    xcvr->ryxProgrammableGpoPinsIs(Miv::String8("p"), gpo1);
    led->capabilityIs(LedCapability(true, 3));
    rail->descriptionIs(Miv::String8("core"));
    satellite->maskIs(0xff);
    mode->driveResetsGpoIs(gpo1);
    ptp->hamIs(ham);
    sensor->regOffsetIs(0x40);
    sensor->positionIs(Hardware::TempSensorPosition::inlet);
    sensor->overheatThresholdIs(Units::Celsius(90));
    error->errorResetIs(gpo1);
  }
};

/// A value or index made from the world (a view of one of its entities, say); null for none.
using Make = std::function<Ptr<GenericIf>(World&)>;
inline Make const none = [](World&) { return Ptr<GenericIf>(); };
template <class T>
Make val(T v) {
  return [v](World&) { return wrapped(v); };
}
inline Make str(char const* s) {
  return [s](World&) { return text(s); };
}
inline Make nam(char const* s) {
  return [s](World&) { return name(s); };
}
template <class E>
Make view(Ptr<E> World::*e) {
  return [e](World& w) { return viewOf((w.*e).ptr()); };
}
inline Make args(std::vector<Make> entries) {
  return [entries](World& w) {
    Miv::GenericIf::List l;
    for (Make const& m : entries) l.push(m(w));
    return Ptr<GenericIf>(Miv::GenericIf::List_::of(l));
  };
}

/// One generic operation on an entity of the world, and what it gives.
struct Case {
  std::function<Miv::Entity*(World&)> subject;
  bool isConst;
  Miv::AttributeId id;
  S32 op;
  Make index, value;
  std::string result;  ///< describe() of the result, or the error
  U32 reads, writes;   ///< the subject's counters' rise
  std::vector<Report> told;
};

template <class E>
std::function<Miv::Entity*(World&)> on(Ptr<E> World::*e) {
  return [e](World& w) { return static_cast<Miv::Entity*>((w.*e).ptr()); };
}

inline std::string const constError = "const:attempting to modify a const instance";

/// Runs each case in a world of its own; what the subject tells is heard through a second view.
inline void run(std::vector<Case> const& cases) {
  for (Case const& c : cases) {
    World w;
    Miv::Entity* subject = c.subject(w);
    SCOPED_TRACE(testing::Message() << subject->fwkType()->mivName().str() << (c.isConst ? " read-only " : " writable ")
                                    << c.id << " op " << c.op);
    Ptr<GenericIf> view = viewOf(subject, c.isConst);
    Ptr<GenericIf> listener = viewOf(subject);
    Ptr<Recorder> heard = new Recorder;
    listener->observerIs(heard);
    Ptr<GenericIf const> const index = c.index(w);
    Ptr<GenericIf> const value = c.value(w);
    U32 const reads = subject->readCounter(), writes = subject->writeCounter();
    std::string got;
    std::string const error = errorOf([&] { got = describe(view->attributeOp({c.id, Op::OpId(c.op)}, index, value)); });
    EXPECT_EQ(error == "none" ? got : error, c.result);
    EXPECT_EQ(subject->readCounter() - reads, c.reads);
    EXPECT_EQ(subject->writeCounter() - writes, c.writes);
    EXPECT_EQ(heard->reports, c.told);
  }
}

}  // namespace GenericIfTest
