// The controller's generic interface, operation by operation: each kind of attribute (value,
// enumeration, reference, single child, owned collection, node-held collection, reference map,
// and what its base types serve) under each operation id, on a read-only and a writable view,
// with its result or error, the controller's counters and its reactors' callbacks; and generic
// calls against the direct calls they stand for.
#include <gtest/gtest.h>

#include <functional>

#include "RootView.h"

namespace {
using namespace GenericIfTest;
using Inventory::NmiHandlerType;
using M = PciRyx::MivAttr;

using Make = std::function<Ptr<GenericIf>()>;
// Stands for an absent index or value; the operation then receives a null pointer.
Make none() { return [] { return Ptr<GenericIf>(); }; }
// Returns a maker and not the boxed value, so that run() boxes it anew for the case it is
// executing.
template <class V>
Make of(V v) {
  return [v] { return boxed(v); };
}
// Wraps a list of constructor arguments as one generic value. The entries come from a callback, so
// a new list is built on each call.
Make args(std::function<Miv::GenericIf::List()> entries) {
  return [entries] { return Ptr<GenericIf>(Miv::GenericIf::List_::of(entries())); };
}

// One operation and everything it may be seen to do. The op is a plain number so that ids no
// attribute supports, such as -1 or 100, can be tried as well. In these tables 0 reads, 128 stores
// or creates, 129 deletes and 3 asks whether a key is present, while 1 and 2 both give 1 for a
// collection holding one member.
struct Case {
  bool isConst;
  Miv::AttributeId id;
  S32 op;
  Make index;
  Make value;
  std::string result;  ///< or the error
  U32 reads, writes;   ///< the controller's counters' rise
  std::vector<std::string> told;
};

/// Runs each case on a new controller of its own.
void run(std::vector<Case> const& cases) {
  for (Case const& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.isConst ? "read-only " : "writable ") << c.id << " op " << c.op << " -> "
                                    << c.result);
    // With a new controller each time, every row starts from the state set in Controller's
    // constructor, and the order of the rows does not matter.
    Controller k;
    Ptr<GenericIf> view = k.view(c.isConst);
    // Index and value are made before the counters are sampled and outside errorOf, so making them
    // can neither be counted nor be mistaken for an error of the operation.
    Ptr<GenericIf const> const index = c.index();
    Ptr<GenericIf> const value = c.value();
    // The setup has already raised the counters, so the rise is measured from here. The callback
    // log needs no such baseline, because the recorder is registered after the setup's changes.
    U32 const reads = k.root->readCounter(), writes = k.root->writeCounter();
    std::string got;
    std::string const error = errorOf([&] {
      Ptr<GenericIf> const r = view->attributeOp({c.id, Op::OpId(c.op)}, index, value);
      got = describe(r);
      // Null has no constness to ask for, and an entity view already shows its own as ro or rw in
      // the described text. What remains are wrapped values, which must take the constness of the
      // view.
      if (r && !dynamic_cast<Miv::GenericIfEntity const*>(r.ptr())) {
        EXPECT_EQ(r->isConst(), c.isConst);
      }
    });
    // errorOf gives "none" when nothing was thrown. Otherwise got is still empty and the error
    // text is what the row expects.
    EXPECT_EQ(error == "none" ? got : error, c.result);
    EXPECT_EQ(k.root->readCounter() - reads, c.reads);
    EXPECT_EQ(k.root->writeCounter() - writes, c.writes);
    // The log is compared as a whole, so a row with an empty list also proves that no callback
    // ran.
    EXPECT_EQ(k.calls->log, c.told);
  }
}

// On a read-only view this comes before the other checks: a store with a needless index and no
// value gives this error, not badIndex or a type error.
std::string const constError = "const:attempting to modify a const instance";

// The setup stored 5 in romOffset. Storing 6 counts one write and one callback, storing 5 again
// counts neither, and a read counts one read. The index is checked before the operation: op 129
// with an index gives badIndex, and without one notSupported.
TEST(RootView, ValuesAndTheEnumeration) {
  // The cast makes a value of the enumeration's own type. The plain U32 7 in the table is refused
  // although the number is the same, since the type is checked and not the number.
  NmiHandlerType const seven = static_cast<NmiHandlerType>(7);
  run({
      {false, M::romOffset, 0, none(), none(), "5", 1, 0, {}},
      {true, M::romOffset, 0, none(), none(), "5", 1, 0, {}},
      {false, M::romOffset, 0, of(U32(1)), none(), "badIndex:romOffset", 0, 0, {}},
      {false, M::romOffset, 129, of(U32(1)), none(), "badIndex:romOffset", 0, 0, {}},
      {false, M::romOffset, 129, none(), none(), "notSupported:romOffset:129", 0, 0, {}},
      {false, M::romOffset, 1, none(), none(), "notSupported:romOffset:1", 0, 0, {}},
      {false, M::romOffset, 100, none(), none(), "notSupported:romOffset:100", 0, 0, {}},
      {false, M::romOffset, -1, none(), none(), "notSupported:romOffset:-1", 0, 0, {}},
      {false, M::romOffset, 128, none(), of(U32(6)), "null", 0, 1, {"romOffset"}},
      {false, M::romOffset, 128, none(), of(U32(5)), "null", 0, 0, {}},
      {false, M::romOffset, 128, none(), none(), "type:romOffset", 0, 0, {}},
      {false, M::romOffset, 128, none(), of(true), "type:Builtin<bool>", 0, 0, {}},
      {true, M::romOffset, 128, none(), of(U32(6)), constError, 0, 0, {}},
      {true, M::romOffset, 128, of(U32(1)), none(), constError, 0, 0, {}},
      {false, M::crcErrorInterruptPanic, 128, none(), of(true), "null", 0, 1, {"crcErrorInterruptPanic"}},
      {false, M::crcErrorInterruptPanic, 0, none(), none(), "False", 1, 0, {}},
      {false, M::nmiHandlerType, 0, none(), none(), "'kabiniGpio'", 1, 0, {}},
      // Any 32-bit number is stored, as the setter stores it.
      {false, M::nmiHandlerType, 128, none(), of(seven), "null", 0, 1, {"nmiHandlerType"}},
      {false, M::nmiHandlerType, 128, none(), of(U32(7)), "type:Builtin<unsigned int>", 0, 0, {}},
      {true, M::nmiHandlerType, 128, none(), of(seven), constError, 0, 0, {}},
  });
}

// A reference takes a view of an existing object, or null to clear it, which is why it supports no
// delete. A single child is created from an argument list and can be deleted.
TEST(RootView, ReferencesAndSingleChildren) {
  // Puts the name and offset first and then any further numbers, so a row can pass too few or too
  // many. For the watchdog, {3} is complete, {} lacks interruptBit and {3, 1} has one argument
  // left over. The two rows for the differently spelled blocks use it too, with their own argument
  // counts.
  auto watchdog = [](char const* n, U32 offset, std::vector<U32> more) {
    return args([=] {
      Miv::GenericIf::List l{name(n), boxed(offset)};
      for (U32 m : more) l.push(boxed(m));
      return l;
    });
  };
  Make const fpgaView = [] { return Ptr<GenericIf>(Miv::MivType::genericIf(new Inventory::PciFpga("other"), false)); };
  // A view of the wrong entity type, which the pciFpga reference must refuse by naming
  // RegisterGpo.
  Make const gpoView = [] { return Ptr<GenericIf>(Miv::MivType::genericIf(new Inventory::RegisterGpo(1), false)); };
  // The setup made the watchdog with "wd", 64 and 3. Repeating these values counts one write and
  // tells nobody; changing 3 to 4 counts two writes but gives one callback.
  run({
      {false, M::pciFpga, 0, none(), none(), "view:PciFpga:rw", 1, 0, {}},
      {true, M::pciFpga, 0, none(), none(), "view:PciFpga:ro", 1, 0, {}},
      {false, M::pciFpga, 128, none(), fpgaView, "null", 0, 1, {"pciFpga"}},
      {false, M::pciFpga, 128, none(), none(), "null", 0, 1, {"pciFpga"}},
      {false, M::pciFpga, 128, none(), gpoView, "type:RegisterGpo", 0, 0, {}},
      {false, M::pciFpga, 128, none(), of(U32(1)), "type:Builtin<unsigned int>", 0, 0, {}},
      {false, M::pciFpga, 129, none(), none(), "notSupported:pciFpga:129", 0, 0, {}},
      {false, M::pciFpga, 0, of(U32(1)), none(), "badIndex:pciFpga", 0, 0, {}},
      {true, M::pciFpga, 128, none(), none(), constError, 0, 0, {}},
      {false, M::ham, 0, none(), none(), "null", 1, 0, {}},
      {false, M::watchdogBlock, 0, none(), none(), "view:WatchdogBlock:rw", 1, 0, {}},
      {true, M::watchdogBlock, 0, none(), none(), "view:WatchdogBlock:ro", 1, 0, {}},
      // Equal name and parameters keep the child; another parameter replaces it.
      {false, M::watchdogBlock, 128, none(), watchdog("wd", 64, {3}), "view:WatchdogBlock:rw", 0, 1, {}},
      {false, M::watchdogBlock, 128, none(), watchdog("wd", 64, {4}), "view:WatchdogBlock:rw", 0, 2, {"watchdogBlock"}},
      {false, M::watchdogBlock, 128, none(), watchdog("wd", 64, {3, 1}), "unknownArg:watchdogBlock", 0, 0, {}},
      {false, M::watchdogBlock, 128, none(), watchdog("wd", 64, {}), "type:interruptBit", 0, 0, {}},
      {false, M::watchdogBlock, 128, none(), args([] { return Miv::GenericIf::List{name("wd"), nullptr, boxed(U32(3))}; }),
       "type:offset", 0, 0, {}},
      {false, M::watchdogBlock, 128, none(), of(U32(3)), "type:Miv::GenericIf::List_", 0, 0, {}},
      {false, M::watchdogBlock, 128, none(), none(), "type:Miv::GenericIf::List_", 0, 0, {}},
      {false, M::watchdogBlock, 129, none(), none(), "view:WatchdogBlock:rw", 0, 1, {"watchdogBlock"}},
      {false, M::watchdogBlock, 129, of(U32(1)), none(), "badIndex:watchdogBlock", 0, 0, {}},
      {false, M::watchdogBlock, 1, none(), none(), "notSupported:watchdogBlock:1", 0, 0, {}},
      {true, M::watchdogBlock, 129, none(), none(), constError, 0, 0, {}},
      // An absent child: read and delete give what the runtime wraps for none; the delete tells nobody.
      {false, M::scratchBlock, 0, none(), none(), "null", 1, 0, {}},
      {false, M::scratchBlock, 129, none(), none(), "null", 0, 0, {}},
      // Two attributes whose names differ in one letter's case make two kinds of child.
      {false, M::microBlazeBlock, 128, none(), watchdog("mb", 8, {}), "view:FpgaBlock:rw", 0, 1, {"microBlazeBlock"}},
      {false, M::microblazeBlock, 128, none(), watchdog("mb", 8, {9, 10}), "view:MicroblazeBlock:rw", 0, 1,
       {"microblazeBlock"}},
  });
}

// Creating takes the key from the first argument of the list, so an index passed along is a
// badIndex. Reading, deleting and asking for presence need the key as index, and a missing one is
// reported under the key's name, such as sensorId or busSpeed. The counting ops accept a key and
// ignore it.
TEST(RootView, OwnedAndNodeHeldCollections) {
  // The optional extra arguments are zeros appended after posY, used to provoke unknownArg.
  auto led = [](char const* n, U32 offset, double x, double y, int extra = 0) {
    return args([=] {
      Miv::GenericIf::List l{name(n), boxed(offset), boxed(Units::Meters(x)), boxed(Units::Meters(y))};
      for (int i = 0; i < extra; ++i) l.push(boxed(U32(0)));
      return l;
    });
  };
  auto accel = [](U8 id) { return of(Hardware::KobusAccelId(id)); };
  // The first number becomes the id and the rest stay plain U32 arguments. The vector must not be
  // empty, since v[0] is read unchecked; the row for an empty list builds its own list for that
  // reason.
  auto ids = [](std::vector<U32> v) {
    return args([v] {
      Miv::GenericIf::List l;
      l.push(boxed(Hardware::KobusAccelId(v[0])));
      for (std::size_t i = 1; i < v.size(); ++i) l.push(boxed(v[i]));
      return l;
    });
  };
  // The setup placed led1 at posY 1.5, and the row that expects this text asks for 2.5. The
  // request is refused as a whole: no write is counted and nobody is told.
  std::string const inUse =
      "other:Reinstantiating the entity with name 'led1' where constructor parameter attribute _posY has a different "
      "value of 2.5 than the current value of 1.5 not allowed";
  // Creating a member that exists with equal parameters returns it, counts a write and tells
  // nobody, as with led1 at 1, 0.5 and 1.5. Deleting returns a view of the removed member and
  // counts a write, while deleting an absent one gives null and leaves both the counter and the
  // log alone. Ops 1, 2 and 3 do not raise the read counter, but op 0 does, even when it finds
  // nothing.
  run({
      {false, M::ledBlock, 0, of(Miv::Name("led1")), none(), "view:LedBlock:rw", 1, 0, {}},
      {true, M::ledBlock, 0, of(Miv::Name("led1")), none(), "view:LedBlock:ro", 1, 0, {}},
      {false, M::ledBlock, 0, of(Miv::Name("led9")), none(), "null", 1, 0, {}},
      {false, M::ledBlock, 0, none(), none(), "type:name", 0, 0, {}},
      {false, M::ledBlock, 0, of(U32(1)), none(), "type:Builtin<unsigned int>", 0, 0, {}},
      {false, M::ledBlock, 1, of(Miv::Name("led1")), none(), "1", 0, 0, {}},
      {true, M::ledBlock, 2, none(), none(), "1", 0, 0, {}},
      {false, M::ledBlock, 3, of(Miv::Name("led1")), none(), "True", 0, 0, {}},
      {true, M::ledBlock, 3, of(Miv::Name("led9")), none(), "False", 0, 0, {}},
      {false, M::ledBlock, 3, none(), none(), "type:name", 0, 0, {}},
      {false, M::ledBlock, 128, none(), led("led2", 2, 0, 0), "view:LedBlock:rw", 0, 1, {"ledBlock led2"}},
      {false, M::ledBlock, 128, none(), led("led1", 1, 0.5, 1.5), "view:LedBlock:rw", 0, 1, {}},
      {false, M::ledBlock, 128, none(), led("led1", 1, 0.5, 2.5), inUse, 0, 0, {}},
      {false, M::ledBlock, 128, of(Miv::Name("led2")), led("led2", 2, 0, 0), "badIndex:ledBlock", 0, 0, {}},
      {false, M::ledBlock, 128, none(), led("led2", 2, 0, 0, 1), "unknownArg:ledBlock", 0, 0, {}},
      {false, M::ledBlock, 128, none(), args([] { return Miv::GenericIf::List{name("led2"), boxed(U32(2)), boxed(Units::Meters(0))}; }),
       "type:posY", 0, 0, {}},
      {false, M::ledBlock, 128, none(), none(), "type:Miv::GenericIf::List_", 0, 0, {}},
      {false, M::ledBlock, 129, of(Miv::Name("led1")), none(), "view:LedBlock:rw", 0, 1, {"ledBlock led1"}},
      {false, M::ledBlock, 129, of(Miv::Name("led9")), none(), "null", 0, 0, {}},
      {false, M::ledBlock, 129, none(), none(), "type:name", 0, 0, {}},
      {false, M::ledBlock, 4, none(), none(), "notSupported:ledBlock:4", 0, 0, {}},
      {false, M::ledBlock, -1, none(), none(), "notSupported:ledBlock:-1", 0, 0, {}},
      {true, M::ledBlock, 128, none(), led("led2", 2, 0, 0), constError, 0, 0, {}},
      {true, M::ledBlock, 129, of(Miv::Name("led1")), none(), constError, 0, 0, {}},
      {false, M::tempSensor, 0, of(Hardware::SensorId(3)), none(), "view:RyxTempSensor:rw", 1, 0, {}},
      {false, M::tempSensor, 3, none(), none(), "type:sensorId", 0, 0, {}},
      {false, M::mdioBusSpeedBits, 3, of(Units::Megahertz(2.5)), none(), "True", 0, 0, {}},
      {false, M::mdioBusSpeedBits, 3, of(Units::Megahertz(2.75)), none(), "False", 0, 0, {}},
      {false, M::mdioBusSpeedBits, 0, none(), none(), "type:busSpeed", 0, 0, {}},
      // Node-held members: the member, never its node; a present id is kept, its offset unread.
      {false, M::smbusZorlaProxy, 0, accel(2), none(), "view:ZorlaProxy:rw", 1, 0, {}},
      {false, M::smbusZorlaProxy, 0, none(), none(), "type:smbusZorlaProxy_Id", 0, 0, {}},
      {false, M::smbusZorlaProxy, 1, none(), none(), "1", 0, 0, {}},
      {false, M::smbusZorlaProxy, 3, accel(2), none(), "True", 0, 0, {}},
      {false, M::smbusZorlaProxy, 3, accel(3), none(), "False", 0, 0, {}},
      {false, M::smbusZorlaProxy, 128, none(), ids({5}), "view:ZorlaProxy:rw", 0, 1, {"smbusZorlaProxy 5"}},
      {false, M::smbusZorlaProxy, 128, none(), ids({2}), "view:ZorlaProxy:rw", 0, 1, {}},
      {false, M::smbusZorlaProxy, 128, none(), args([] { return Miv::GenericIf::List{}; }), "type:id", 0, 0, {}},
      {false, M::smbusZorlaProxy, 129, accel(2), none(), "view:ZorlaProxy:rw", 0, 1, {"smbusZorlaProxy 2"}},
      {false, M::smbusZorlaProxy, 129, none(), none(), "type:smbusZorlaProxy_Id", 0, 0, {}},
      {true, M::smbusZorlaProxy, 0, accel(2), none(), "view:ZorlaProxy:ro", 1, 0, {}},
      {false, M::spiAccelBlock, 0, accel(4), none(), "view:AccelBlock:rw", 1, 0, {}},
      {false, M::spiAccelBlock, 3, none(), none(), "type:spiAccelBlock_Id", 0, 0, {}},
      {false, M::spiAccelBlock, 128, none(), ids({4, 99}), "view:AccelBlock:rw", 0, 1, {}},
      {false, M::spiAccelBlock, 128, none(), ids({6, 99}), "view:AccelBlock:rw", 0, 1, {"spiAccelBlock 6"}},
      {false, M::spiAccelBlock, 128, none(), ids({6}), "type:offset", 0, 0, {}},
      {false, M::spiAccelBlock, 128, none(), ids({6, 1, 2}), "unknownArg:spiAccelBlock", 0, 0, {}},
  });
}

// Here a store needs both an index and a value, unlike the owned collections, where the key
// travels in the arguments. The index is checked first: with both missing, the error names
// miv_index.
TEST(RootView, ReferenceMaps) {
  // Keys must have the map's own key type, so a plain U32 7 is refused although slot 7 exists.
  auto slot = [](U32 s) { return of(Fru::SlotId(s)); };
  Make const gpoView = [] { return Ptr<GenericIf>(Miv::MivType::genericIf(new Inventory::RegisterGpo(1), false)); };
  // An entity of a type the map does not hold, to show that the value is checked too.
  Make const bitView = [] {
    return Ptr<GenericIf>(Miv::MivType::genericIf(new Inventory::RyxInterruptBlockBit(1), false));
  };
  // Storing null removes an entry. For slot 7, set by the setup, that is one write and one
  // callback; for the empty slot 8 it is neither. Op 129 removes slot 7 as well, but returns the
  // object it referred to where the store returns null.
  run({
      {false, M::cardPresentGpo, 0, slot(7), none(), "view:RegisterGpo:rw", 1, 0, {}},
      {true, M::cardPresentGpo, 0, slot(7), none(), "view:RegisterGpo:ro", 1, 0, {}},
      {false, M::cardPresentGpo, 0, slot(8), none(), "null", 1, 0, {}},
      {false, M::cardPresentGpo, 0, none(), none(), "type:miv_index", 0, 0, {}},
      {false, M::cardPresentGpo, 0, of(U32(7)), none(), "type:Builtin<unsigned int>", 0, 0, {}},
      {false, M::cardPresentGpo, 1, none(), none(), "1", 0, 0, {}},
      {false, M::cardPresentGpo, 3, slot(7), none(), "True", 0, 0, {}},
      {false, M::cardPresentGpo, 128, none(), gpoView, "type:miv_index", 0, 0, {}},
      {false, M::cardPresentGpo, 128, none(), none(), "type:miv_index", 0, 0, {}},
      {false, M::cardPresentGpo, 128, slot(8), gpoView, "null", 0, 1, {"cardPresentGpo 8"}},
      {false, M::cardPresentGpo, 128, slot(7), none(), "null", 0, 1, {"cardPresentGpo 7"}},
      {false, M::cardPresentGpo, 128, slot(8), none(), "null", 0, 0, {}},
      {false, M::cardPresentGpo, 128, slot(8), bitView, "type:RyxInterruptBlockBit", 0, 0, {}},
      {false, M::cardPresentGpo, 129, slot(7), none(), "view:RegisterGpo:rw", 0, 1, {"cardPresentGpo 7"}},
      {false, M::cardPresentGpo, 129, slot(8), none(), "null", 0, 0, {}},
      {false, M::cardPresentGpo, 100, slot(7), none(), "notSupported:cardPresentGpo:100", 0, 0, {}},
      {true, M::cardPresentGpo, 128, slot(8), gpoView, constError, 0, 0, {}},
      {false, M::psuPresentGpo, 0, of(U8(1)), none(), "view:RegisterGpo:rw", 1, 0, {}},
      {false, M::psuPresentGpo, 129, none(), none(), "type:miv_index", 0, 0, {}},
      {false, M::psuPresentGpo, 129, of(U8(1)), none(), "view:RegisterGpo:rw", 0, 1, {"psuPresentGpo 1"}},
  });
}

// These ids belong to the base types, yet are used through the controller's view and must raise
// the controller's own counters and reach its reactors. The exception is 130, which gives the name
// without counting a read. Ids that no type knows give unknownAttr with the number, but a delete
// of such an id on a read-only view still gives the const error first.
TEST(RootView, WhatTheBaseTypesServe) {
  run({
      {false, Inventory::ComponentBase::MivAttr::description, 0, none(), none(), "'board'", 1, 0, {}},
      {false, Inventory::ComponentBase::MivAttr::description, 128, none(), of(Miv::String8("card")), "null", 0, 1,
       {"description"}},
      {false, Inventory::ComponentBase::MivAttr::description, 0, of(U32(1)), none(), "badIndex:description", 0, 0, {}},
      {true, Inventory::ComponentBase::MivAttr::description, 128, none(), of(Miv::String8("card")), constError, 0, 0,
       {}},
      {false, Inventory::PciComponent::MivAttr::address, 0, none(), none(), "0000:00:00.0", 1, 0, {}},
      {false, Inventory::PciComponent::MivAttr::address, 128, none(), of(Inventory::PciAddress{0, 1, 2, 3}), "null", 0,
       1, {"address"}},
      {true, Inventory::PciComponent::MivAttr::address, 128, none(), of(Inventory::PciAddress{}), constError, 0, 0, {}},
      {false, Inventory::PciComponent::MivAttr::connection, 128, none(), args([] { return Miv::GenericIf::List{boxed(U32(3))}; }),
       "view:PciConnection:rw", 0, 1, {"connection"}},
      {false, 130, 0, none(), none(), "'ryx'", 0, 0, {}},
      {false, 513, 0, none(), none(), "unknownAttr:513", 0, 0, {}},
      {false, 578, 0, none(), none(), "unknownAttr:578", 0, 0, {}},
      {true, 578, 129, none(), none(), constError, 0, 0, {}},
  });
}

// Makes the same thirteen calls on two controllers with equal setup, once by operation id and once
// directly, and then compares counters and callbacks. The two sequences must stay in step: a call
// added to one has to be added to the other at the same place.
TEST(RootView, GenericCallsCountAndNotifyAsDirectOnes) {
  Controller generic, direct;
  Ptr<GenericIf> view = generic.view(false);
  Ptr<Recorder> heard = new Recorder;
  view->observerIs(heard);
  // Results are dropped on purpose; this test looks at the side effects.
  auto op = [&](Miv::AttributeId id, S32 o, Ptr<GenericIf const> index, Ptr<GenericIf> value) {
    view->attributeOp({id, Op::OpId(o)}, index, value);
  };
  auto list = [](std::initializer_list<Ptr<GenericIf>> l) { return Ptr<GenericIf>(Miv::GenericIf::List_::of(l)); };
  op(M::romOffset, 128, nullptr, boxed(U32(9)));
  op(M::romOffset, 0, nullptr, nullptr);
  // The expected reports hold no chipId entry, so this store is expected to change nothing.
  op(M::chipId, 128, nullptr, boxed(U32(0)));
  op(M::ledBlock, 128, nullptr, list({name("led2"), boxed(U32(2)), boxed(Units::Meters(0)), boxed(Units::Meters(0))}));
  // Repeats the creation above. It still counts a write on both sides, but adds neither a callback
  // nor a report.
  op(M::ledBlock, 128, nullptr, list({name("led2"), boxed(U32(2)), boxed(Units::Meters(0)), boxed(Units::Meters(0))}));
  op(M::ledBlock, 0, name("led1"), nullptr);
  op(M::ledBlock, 129, name("led1"), nullptr);
  op(M::smbusZorlaProxy, 128, nullptr, list({boxed(Hardware::KobusAccelId(5))}));
  op(M::smbusZorlaProxy, 129, boxed(Hardware::KobusAccelId(2)), nullptr);
  // Each controller refers to its own gpo, so the two share no object.
  op(M::cardPresentGpo, 128, boxed(Fru::SlotId(8)), Miv::MivType::genericIf(generic.gpo.ptr(), false));
  op(M::cardPresentGpo, 129, boxed(Fru::SlotId(7)), nullptr);
  // The interrupt bit changes from 3 to 4, so the child is replaced: two writes, but one report.
  op(M::watchdogBlock, 128, nullptr, list({name("wd"), boxed(U32(64)), boxed(U32(4))}));
  op(Inventory::ComponentBase::MivAttr::description, 128, nullptr, boxed(Miv::String8("card")));

  direct.root->romOffsetIs(9);
  // The value is not used; the call is there for the read it counts, to match op 0 above.
  direct.root->romOffset();
  direct.root->chipIdIs(0);
  direct.root->ledBlockIs("led2", 2, Units::Meters(0), Units::Meters(0));
  direct.root->ledBlockIs("led2", 2, Units::Meters(0), Units::Meters(0));
  direct.root->ledBlock("led1");
  direct.root->ledBlockDel("led1");
  direct.root->smbusZorlaProxyIs(5);
  direct.root->smbusZorlaProxyDel(2);
  direct.root->cardPresentGpoIs(8, direct.gpo);
  direct.root->cardPresentGpoDel(7);
  direct.root->watchdogBlockIs("wd", 64, 4);
  direct.root->descriptionIs("card");

  // Total counts can be compared without a baseline, because both controllers went through the
  // same setup.
  EXPECT_EQ(generic.root->readCounter(), direct.root->readCounter());
  EXPECT_EQ(generic.root->writeCounter(), direct.root->writeCounter());
  EXPECT_EQ(generic.calls->log, direct.calls->log);
  // Nine reports come from thirteen calls. The two reads, the unchanged chipId and the repeated
  // led2 give none. Replaced, created and deleted members look alike here: a report tells the
  // attribute and the key, not what happened to it.
  EXPECT_EQ(heard->reports, (std::vector<Report>{{M::romOffset, ""},
                                                 {M::ledBlock, "'led2'"},
                                                 {M::ledBlock, "'led1'"},
                                                 {M::smbusZorlaProxy, "5"},
                                                 {M::smbusZorlaProxy, "2"},
                                                 {M::cardPresentGpo, "8"},
                                                 {M::cardPresentGpo, "7"},
                                                 {M::watchdogBlock, ""},
                                                 {Inventory::ComponentBase::MivAttr::description, ""}}));
}

}  // namespace
