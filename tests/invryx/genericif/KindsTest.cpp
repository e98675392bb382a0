// Each kind of attribute through the generic interface of the controller-side types: every
// operation id on a read-only and a writable view, with its result or error text, the entity's
// read and write counters and what the entity tells its reactors (heard through a second view).
#include <gtest/gtest.h>

#include "World.h"

namespace {
using namespace GenericIfTest;
using W = World;

// Each row gives the subject, whether its view is read-only, the attribute id, the operation id,
// the index, the value, the expected text, the expected read and write counts, and the expected
// reports. In these tables 0 reads, 1 counts, 3 asks whether a key is present, 128 writes or
// instantiates and 129 deletes. A plain value supports 0 and 128 only.
TEST(AttributeKinds, Values) {
  // Rows do not build on each other: 264 starts at 5, one row writes 7.5, and the next writes 5.0
  // and expects no write, which holds only if 5 is still there. Writing an equal value therefore
  // moves no counter and reports nothing. A missing value is refused with the attribute's name, a
  // value of the wrong type with the type that was passed; the U32 7 is not converted to the
  // floating-point type. On a read-only view constError comes before the check for a supported
  // operation, as the two rows for 258 with 129 show.
  run({
      {on(&W::userFpga), false, 264, 0, none, none, "5", 1, 0, {}},
      {on(&W::userFpga), true, 264, 0, none, none, "5", 1, 0, {}},
      {on(&W::userFpga), false, 264, 128, none, val(7.5), "null", 0, 1, {{264, ""}}},
      {on(&W::userFpga), false, 264, 128, none, val(5.0), "null", 0, 0, {}},
      {on(&W::userFpga), false, 264, 128, none, none, "type:pollInterval", 0, 0, {}},
      {on(&W::userFpga), false, 264, 128, none, val(U32(7)), "type:Builtin<unsigned int>", 0, 0, {}},
      {on(&W::userFpga), false, 264, 0, val(U32(1)), none, "badIndex:pollInterval", 0, 0, {}},
      {on(&W::userFpga), false, 264, 1, none, none, "notSupported:pollInterval:1", 0, 0, {}},
      {on(&W::userFpga), false, 264, 129, none, none, "notSupported:pollInterval:129", 0, 0, {}},
      {on(&W::userFpga), true, 264, 128, none, val(7.5), constError, 0, 0, {}},
      {on(&W::rail), false, 386, 128, none, str("io"), "null", 0, 1, {{386, ""}}},
      {on(&W::rail), false, 386, 128, none, str("core"), "null", 0, 0, {}},
      {on(&W::rail), false, 389, 128, none, val(U16(900)), "null", 0, 1, {{389, ""}}},
      {on(&W::rail), false, 389, 128, none, none, "type:voltageMarginValue", 0, 0, {}},
      {on(&W::satellite), false, 260, 0, val(U32(0)), none, "badIndex:mask", 0, 0, {}},
      {on(&W::satellite), false, 258, 129, none, none, "notSupported:pageReg:129", 0, 0, {}},
      {on(&W::satellite), true, 258, 129, none, none, constError, 0, 0, {}},
      {on(&W::clockConfig), false, 514, 128, none, val(true), "null", 0, 1, {{514, ""}}},
      // Through the base views: the sensor's settings, a GPO's drive.
      {on(&W::sensor), false, 386, 0, none, none, "64", 1, 0, {}},
      {on(&W::sensor), false, 262, 0, none, none, "90", 1, 0, {}},
      {on(&W::sensor), false, 262, 128, none, val(Units::Celsius(95)), "null", 0, 1, {{262, ""}}},
      {on(&W::sensor), true, 262, 128, none, val(Units::Celsius(95)), constError, 0, 0, {}},
      {on(&W::sensor), false, 260, 128, none, str("inlet air"), "null", 0, 1, {{260, ""}}},
  });
}

// A parameter reads like a value and counts one read, but most are fixed once the entity is
// constructed, so a write is notSupported even on a writable view and with a value of a fitting
// type. The sensor's 259 is the exception: it accepts the write and reports it.
TEST(AttributeKinds, Parameters) {
  // Two rows pin the order of the checks. Operation 1 with an index gives badIndex, not
  // notSupported, so a superfluous index is refused before the operation is looked at. Writing on
  // a read-only view gives constError where the writable view gives notSupported. A caller that
  // tells these texts apart depends on both orders.
  run({
      {on(&W::watchdog), false, 386, 0, none, none, "9", 1, 0, {}},
      {on(&W::watchdog), false, 386, 128, none, val(U32(1)), "notSupported:interruptBit:128", 0, 0, {}},
      {on(&W::watchdog), false, 386, 1, val(U32(1)), none, "badIndex:interruptBit", 0, 0, {}},
      {on(&W::watchdog), true, 386, 128, none, val(U32(1)), constError, 0, 0, {}},
      {on(&W::led), false, 386, 0, none, none, "1.5", 1, 0, {}},
      {on(&W::led), true, 387, 0, none, none, "2.5", 1, 0, {}},
      {on(&W::mdio), false, 258, 0, none, none, "2.5", 1, 0, {}},
      {on(&W::mdio), false, 259, 0, none, none, "3", 1, 0, {}},
      {on(&W::mdio), false, 258, 128, none, val(Units::Megahertz(5)), "notSupported:busSpeed:128", 0, 0, {}},
      {on(&W::tx), false, 386, 0, none, none, "3", 1, 0, {}},
      {on(&W::sensor), false, 258, 0, none, none, "7", 1, 0, {}},
      {on(&W::sensor), false, 259, 128, none, val(Hardware::SensorId(3)), "null", 0, 1, {{259, ""}}},
      // The base's parameter, served by the FpgaBlock view.
      {on(&W::led), false, 258, 0, none, none, "16", 1, 0, {}},
      {on(&W::led), false, 258, 128, none, val(U32(1)), "notSupported:offset:128", 0, 0, {}},
      {on(&W::led), true, 258, 128, none, val(U32(1)), constError, 0, 0, {}},
      {on(&W::status), false, 258, 0, none, none, "8", 1, 0, {}},
  });
}

// Unlike a parameter, a constant is read without moving the entity's read counter, so the expected
// counts are 0 and 0 throughout. The refusals are the same as for parameters.
TEST(AttributeKinds, Constants) {
  // The two userFpga rows use 265, which gives 30 whatever the instance's own 264 holds (5 in the
  // Values table). Deleting is notSupported, as for any attribute here that is neither a child nor
  // a collection.
  run({
      {on(&W::programming), false, 386, 0, none, none, "0", 0, 0, {}},
      {on(&W::programming), false, 387, 0, none, none, "16", 0, 0, {}},
      {on(&W::programming), true, 387, 0, none, none, "16", 0, 0, {}},
      {on(&W::programming), false, 386, 128, none, val(U32(1)), "notSupported:ctrlOffset:128", 0, 0, {}},
      {on(&W::programming), true, 386, 128, none, val(U32(1)), constError, 0, 0, {}},
      {on(&W::programming), false, 386, 0, val(U32(1)), none, "badIndex:ctrlOffset", 0, 0, {}},
      {on(&W::userFpga), false, 265, 0, none, none, "30", 0, 0, {}},
      {on(&W::userFpga), false, 265, 129, none, none, "notSupported:defaultPollInterval:129", 0, 0, {}},
  });
}

// A reference takes null as a proper value: writing none clears it, where a plain value would
// answer with a type error. The result of a write is null, not a view of the new target. A read
// passes the asking view's constness on, so a read-only view hands out a read-only view of the
// target.
TEST(AttributeKinds, References) {
  // For 386 of mode the target starts as gpo1: writing gpo1 again changes nothing, while gpo2 or
  // none counts one write and one report. 387 starts empty, so clearing it is no change either,
  // yet reading it still counts as a read. The declared target type decides what is accepted: sc1
  // is refused here with its own type name but taken by 387 of xcvr. Clearing goes through 128
  // with none, because 129 is notSupported even for a reference that may be null.
  run({
      {on(&W::mode), false, 386, 0, none, none, "view:RegisterGpo:rw", 1, 0, {}},
      {on(&W::mode), true, 386, 0, none, none, "view:RegisterGpo:ro", 1, 0, {}},
      {on(&W::mode), false, 387, 0, none, none, "null", 1, 0, {}},
      {on(&W::mode), false, 386, 128, none, view(&W::gpo2), "null", 0, 1, {{386, ""}}},
      {on(&W::mode), false, 386, 128, none, view(&W::gpo1), "null", 0, 0, {}},
      {on(&W::mode), false, 386, 128, none, none, "null", 0, 1, {{386, ""}}},
      {on(&W::mode), false, 387, 128, none, none, "null", 0, 0, {}},
      {on(&W::mode), false, 386, 128, none, view(&W::sc1), "type:SetClearGpo", 0, 0, {}},
      {on(&W::mode), false, 386, 128, none, val(U32(1)), "type:Builtin<unsigned int>", 0, 0, {}},
      {on(&W::mode), false, 386, 128, val(U32(1)), view(&W::gpo2), "badIndex:driveResetsGpo", 0, 0, {}},
      {on(&W::mode), false, 386, 129, none, none, "notSupported:driveResetsGpo:129", 0, 0, {}},
      {on(&W::mode), false, 386, 3, none, none, "notSupported:driveResetsGpo:3", 0, 0, {}},
      {on(&W::mode), true, 386, 128, none, none, constError, 0, 0, {}},
      // Any entity, or any GPO.
      {on(&W::led), false, 388, 128, none, view(&W::watchdog), "null", 0, 1, {{388, ""}}},
      {on(&W::xcvr), false, 387, 128, none, view(&W::sc1), "null", 0, 1, {{387, ""}}},
      {on(&W::xcvr), false, 386, 128, none, view(&W::int5), "null", 0, 1, {{386, ""}}},
      {on(&W::xcvr), false, 390, 128, none, view(&W::gpo2), "null", 0, 1, {{390, ""}}},
      {on(&W::programming), false, 388, 128, none, view(&W::gpo2), "null", 0, 1, {{388, ""}}},
      {on(&W::programming), false, 388, 129, none, none, "notSupported:programmingDone:129", 0, 0, {}},
      {on(&W::userFpga), false, 266, 128, none, view(&W::gpo1), "null", 0, 1, {{266, ""}}},
      {on(&W::error), false, 258, 128, none, none, "null", 0, 1, {{258, ""}}},
      // A hardware access manager is held read-only: its view is read-only whoever asks.
      {on(&W::ptp), false, 386, 0, none, none, "view:Ham:ro", 1, 0, {}},
      {on(&W::ptp), false, 386, 128, none, none, "null", 0, 1, {{386, ""}}},
      {on(&W::ptp), false, 386, 128, none, view(&W::watchdog), "type:WatchdogBlock", 0, 0, {}},
      {on(&W::clockConfig), false, 386, 128, none, view(&W::ham), "null", 0, 1, {{386, ""}}},
      {on(&W::clockConfig), true, 386, 0, none, none, "null", 1, 0, {}},
  });
}

// For an owned child, 128 constructs it from a list of constructor arguments and returns a view of
// the child, and 129 removes it and returns the child that was removed, or null with no write if
// there was none. A different argument replaces the child, whereas the owned collections below
// refuse it.
TEST(AttributeKinds, SingleChildren) {
  // The name is fixed to that of the child already there, so the offset alone decides the outcome:
  // 16 matches and keeps the child, 32 replaces it.
  auto scratch = [](U32 offset) { return args({nam("scratch"), val(offset)}); };
  // Asking for the child that exists counts one write but reports nothing; a write count of 1
  // together with a report means the slot was empty, as for 263 and 258. Arguments are matched by
  // position: one that is missing or null is refused with its parameter's name, one of the wrong
  // type with the type passed, and one too many with unknownArg and the attribute's name. The
  // value must be a list, so both a bare number and none give the list's type name. The refused
  // rows leave both counters at 0, so the old child stays. The xcvr rows show that a different
  // name also causes a replacement.
  run({
      {on(&W::userFpga), false, 259, 0, none, none, "view:FpgaBlock:rw", 1, 0, {}},
      {on(&W::userFpga), true, 259, 0, none, none, "view:FpgaBlock:ro", 1, 0, {}},
      {on(&W::userFpga), false, 262, 0, none, none, "null", 1, 0, {}},
      {on(&W::userFpga), false, 259, 128, none, scratch(16), "view:FpgaBlock:rw", 0, 1, {}},
      // A replacement counts the old child's removal and the new child's arrival.
      {on(&W::userFpga), false, 259, 128, none, scratch(32), "view:FpgaBlock:rw", 0, 2, {{259, ""}}},
      {on(&W::userFpga), false, 263, 128, none, args({nam("s"), val(U32(8))}), "view:UserFpgaStatusBlock:rw", 0, 1, {{263, ""}}},
      {on(&W::userFpga), true, 263, 128, none, args({nam("s"), val(U32(8))}), constError, 0, 0, {}},
      {on(&W::userFpga), false, 259, 128, none, args({nam("scratch")}), "type:offset", 0, 0, {}},
      {on(&W::userFpga), false, 259, 128, none, args({}), "type:name", 0, 0, {}},
      {on(&W::userFpga), false, 259, 128, none, args({none, val(U32(1))}), "type:name", 0, 0, {}},
      {on(&W::userFpga), false, 258, 128, none, args({nam("e"), val(U32(1))}), "unknownArg:errorBlock", 0, 0, {}},
      {on(&W::userFpga), false, 258, 128, none, args({nam("e")}), "view:UserFpgaError:rw", 0, 1, {{258, ""}}},
      {on(&W::userFpga), false, 259, 128, none, val(U32(1)), "type:Miv::GenericIf::List_", 0, 0, {}},
      {on(&W::userFpga), false, 259, 128, none, none, "type:Miv::GenericIf::List_", 0, 0, {}},
      {on(&W::userFpga), false, 259, 128, val(U32(1)), scratch(16), "badIndex:scratchBlock", 0, 0, {}},
      {on(&W::userFpga), false, 259, 128, none, args({val(U32(1)), val(U32(1))}), "type:Builtin<unsigned int>", 0, 0, {}},
      {on(&W::userFpga), false, 259, 129, none, none, "view:FpgaBlock:rw", 0, 1, {{259, ""}}},
      {on(&W::userFpga), false, 262, 129, none, none, "null", 0, 0, {}},
      {on(&W::userFpga), false, 259, 1, none, none, "notSupported:scratchBlock:1", 0, 0, {}},
      {on(&W::userFpga), true, 259, 129, none, none, constError, 0, 0, {}},
      {on(&W::xcvr), false, 389, 128, none, args({nam("c")}), "view:XcvrController:rw", 0, 1, {}},
      {on(&W::xcvr), false, 389, 128, none, args({nam("d")}), "view:XcvrController:rw", 0, 2, {{389, ""}}},
      {on(&W::xcvr), false, 389, 128, none, args({nam("c"), nam("x")}), "unknownArg:xcvrController", 0, 0, {}},
      {on(&W::xcvr), false, 389, 3, none, none, "notSupported:xcvrController:3", 0, 0, {}},
  });
}

// Members are created from constructor arguments, and the key is the first of them. Reading,
// asking and deleting take the key as index instead, so an index given with 128 is a badIndex.
// Adding a member that exists with the same arguments returns it, counts one write and reports
// nothing.
TEST(AttributeKinds, OwnedCollections) {
  // The last argument must be a U8: the row that passes the same number as a U32 builds its list
  // by hand and is refused for its type.
  auto fpga = [](char const* n, char const* image, U8 sel) { return args({nam(n), str(image), val(sel)}); };
  // A read of an absent key gives null but still counts one read, while 1 and 3 count none.
  // Operation 1 ignores whatever index and value come with it. A member's other arguments cannot
  // be changed by adding it again: "a" exists with image "img", so asking for "other" raises the
  // error and leaves the counters alone. The same holds for offset 8 against the current 4.
  // Reports carry the key's text, bare for numbers ("7") and quoted for names ("'b'"). Deleting
  // returns the removed member, and an absent key gives null with no write or report.
  run({
      {on(&W::ints), false, 386, 0, val(U32(5)), none, "view:RyxInterruptBlockBit:rw", 1, 0, {}},
      {on(&W::ints), true, 386, 0, val(U32(5)), none, "view:RyxInterruptBlockBit:ro", 1, 0, {}},
      {on(&W::ints), false, 386, 0, val(U32(9)), none, "null", 1, 0, {}},
      {on(&W::ints), false, 386, 0, none, none, "type:bitpos", 0, 0, {}},
      {on(&W::ints), false, 386, 3, val(U32(9)), none, "False", 0, 0, {}},
      {on(&W::ints), false, 386, 1, val(U32(9)), val(U32(9)), "1", 0, 0, {}},
      {on(&W::ints), false, 386, 128, none, args({val(U32(7))}), "view:RyxInterruptBlockBit:rw", 0, 1, {{386, "7"}}},
      {on(&W::ints), false, 386, 128, none, args({val(U32(5))}), "view:RyxInterruptBlockBit:rw", 0, 1, {}},
      {on(&W::ints), false, 386, 128, none, args({val(U32(7)), val(U32(7))}), "unknownArg:bit", 0, 0, {}},
      {on(&W::ints), false, 386, 129, val(U32(5)), none, "view:RyxInterruptBlockBit:rw", 0, 1, {{386, "5"}}},
      {on(&W::ints), false, 386, 129, val(U32(9)), none, "null", 0, 0, {}},
      {on(&W::ints), true, 386, 129, val(U32(5)), none, constError, 0, 0, {}},
      {on(&W::fpgas), false, 386, 0, nam("a"), none, "view:FpgaToBeProgrammed:rw", 1, 0, {}},
      {on(&W::fpgas), false, 386, 0, none, none, "type:name", 0, 0, {}},
      {on(&W::fpgas), false, 386, 3, nam("z"), none, "False", 0, 0, {}},
      {on(&W::fpgas), false, 386, 128, none, fpga("b", "img2", 2), "view:FpgaToBeProgrammed:rw", 0, 1, {{386, "'b'"}}},
      {on(&W::fpgas), false, 386, 128, none, fpga("a", "img", 1), "view:FpgaToBeProgrammed:rw", 0, 1, {}},
      {on(&W::fpgas), false, 386, 128, none, fpga("a", "other", 1),
       "other:Reinstantiating the entity with name 'a' where constructor parameter attribute _image has a different "
       "value of 'other' than the current value of 'img' not allowed",
       0, 0, {}},
      {on(&W::fpgas), false, 386, 128, none, args({nam("b"), str("img")}), "type:fpgaSel", 0, 0, {}},
      {on(&W::fpgas), false, 386, 128, none, args({nam("b"), str("img"), val(U8(1)), val(U8(1))}),
       "unknownArg:fpgaToBeProgrammed", 0, 0, {}},
      {on(&W::fpgas), false, 386, 128, none, args({nam("b"), str("img"), val(U32(1))}), "type:Builtin<unsigned int>", 0, 0, {}},
      {on(&W::fpgas), false, 386, 129, nam("a"), none, "view:FpgaToBeProgrammed:rw", 0, 1, {{386, "'a'"}}},
      {on(&W::bogon), false, 258, 128, none, args({nam("b"), val(U32(8))}), "view:SetClearGpoBlock:rw", 0, 1, {{258, "'b'"}}},
      {on(&W::bogon), false, 259, 128, none, args({nam("b"), val(U32(8))}), "view:RegisterGpoBlock:rw", 0, 1, {{259, "'b'"}}},
      {on(&W::bogon), false, 258, 128, none, args({nam("a"), val(U32(8))}),
       "other:Reinstantiating the entity with name 'a' where constructor parameter attribute _offset has a different "
       "value of 8 than the current value of 4 not allowed",
       0, 0, {}},
      {on(&W::bogon), false, 258, 128, none, args({nam("b")}), "type:offset", 0, 0, {}},
      {on(&W::bogon), false, 258, 128, val(U32(1)), args({nam("b"), val(U32(8))}), "badIndex:dummySetClearGpoBlock", 0, 0, {}},
      {on(&W::bogon), false, 259, 100, none, none, "notSupported:dummyRegisterGpoBlock:100", 0, 0, {}},
      {on(&W::bogon), false, 258, 1, none, none, "1", 0, 0, {}},
      {on(&W::bogon), true, 258, 0, nam("a"), none, "view:SetClearGpoBlock:ro", 1, 0, {}},
      {on(&W::regs), false, 386, 128, none, args({val(U32(3))}), "view:RegisterGpo:rw", 0, 1, {{386, "3"}}},
  });
}

// The key of a reference map is not part of the target, so a write needs both an index and a
// value. Writing none removes the entry and returns null, while 129 also removes it but returns a
// view of the former target.
TEST(AttributeKinds, ReferenceMaps) {
  // With no index and a value of the wrong type the error names miv_index, so the key is checked
  // before the value; on a read-only view constError comes before both. "a" starts at gpo1:
  // writing gpo1 again is no change, and gpo2 counts a single write and report, not two as when a
  // child is replaced. Removing the absent "z" in either way counts nothing. The declared type
  // again limits the targets: statusGpo refuses sc1, the map of userFpga refuses gpo1, and that of
  // xcvr takes sc1 while already holding a RegisterGpo under "p".
  run({
      {on(&W::status), false, 386, 0, str("a"), none, "view:RegisterGpo:rw", 1, 0, {}},
      {on(&W::status), true, 386, 0, str("a"), none, "view:RegisterGpo:ro", 1, 0, {}},
      {on(&W::status), false, 386, 0, str("z"), none, "null", 1, 0, {}},
      {on(&W::status), false, 386, 0, none, none, "type:miv_index", 0, 0, {}},
      {on(&W::status), false, 386, 0, val(U32(1)), none, "type:Builtin<unsigned int>", 0, 0, {}},
      {on(&W::status), false, 386, 3, str("z"), none, "False", 0, 0, {}},
      {on(&W::status), false, 386, 3, str("a"), none, "True", 0, 0, {}},
      {on(&W::status), false, 386, 1, str("z"), view(&W::gpo2), "1", 0, 0, {}},
      {on(&W::status), false, 386, 128, str("b"), view(&W::gpo2), "null", 0, 1, {{386, "'b'"}}},
      {on(&W::status), false, 386, 128, str("a"), view(&W::gpo1), "null", 0, 0, {}},
      {on(&W::status), false, 386, 128, str("a"), view(&W::gpo2), "null", 0, 1, {{386, "'a'"}}},
      {on(&W::status), false, 386, 128, str("a"), none, "null", 0, 1, {{386, "'a'"}}},
      {on(&W::status), false, 386, 128, str("z"), none, "null", 0, 0, {}},
      {on(&W::status), false, 386, 128, none, val(U32(1)), "type:miv_index", 0, 0, {}},
      {on(&W::status), false, 386, 128, str("b"), view(&W::sc1), "type:SetClearGpo", 0, 0, {}},
      {on(&W::status), false, 386, 129, str("a"), none, "view:RegisterGpo:rw", 0, 1, {{386, "'a'"}}},
      {on(&W::status), false, 386, 129, str("z"), none, "null", 0, 0, {}},
      {on(&W::status), false, 386, 5, str("a"), none, "notSupported:statusGpo:5", 0, 0, {}},
      {on(&W::status), true, 386, 128, none, none, constError, 0, 0, {}},
      {on(&W::userFpga), false, 261, 128, str("b"), view(&W::sc1), "null", 0, 1, {{261, "'b'"}}},
      {on(&W::userFpga), false, 261, 128, str("b"), view(&W::gpo1), "type:RegisterGpo", 0, 0, {}},
      {on(&W::userFpga), false, 261, 0, str("a"), none, "view:SetClearGpo:rw", 1, 0, {}},
      {on(&W::xcvr), false, 388, 128, str("q"), view(&W::sc1), "null", 0, 1, {{388, "'q'"}}},
      {on(&W::xcvr), false, 388, 129, str("p"), none, "view:RegisterGpo:rw", 0, 1, {{388, "'p'"}}},
  });
}

// The key is the target's own id, so a write passes the target alone. An index is refused even
// when it equals that id, as in the row with PortId 2 and port2. For the same reason none cannot
// mean removal here: it has no id to look up, and the write is refused.
TEST(AttributeKinds, ReferenceSets) {
  // Keys are compared by id, but targets by identity: port1b has id 1 like port1, so writing it
  // replaces port1 under key 1 and reports "1", while writing port1 itself changes nothing. The
  // index must be a PortId; a U32 of the same number is a type error.
  run({
      {on(&W::tx), false, 387, 0, val(PortId(1)), none, "view:Port:rw", 1, 0, {}},
      {on(&W::tx), true, 387, 0, val(PortId(1)), none, "view:Port:ro", 1, 0, {}},
      {on(&W::tx), false, 387, 0, val(PortId(2)), none, "null", 1, 0, {}},
      {on(&W::tx), false, 387, 0, none, none, "type:id", 0, 0, {}},
      {on(&W::tx), false, 387, 0, val(U32(1)), none, "type:Builtin<unsigned int>", 0, 0, {}},
      {on(&W::tx), false, 387, 3, val(PortId(1)), none, "True", 0, 0, {}},
      {on(&W::tx), false, 387, 1, none, none, "1", 0, 0, {}},
      {on(&W::tx), false, 387, 128, none, view(&W::port2), "null", 0, 1, {{387, "2"}}},
      {on(&W::tx), false, 387, 128, none, view(&W::port1), "null", 0, 0, {}},
      {on(&W::tx), false, 387, 128, none, view(&W::port1b), "null", 0, 1, {{387, "1"}}},
      {on(&W::tx), false, 387, 128, none, none,
       "other:null _port parameter to mutator for Inventory::TxEnableBlock::port not allowed\"", 0, 0, {}},
      {on(&W::tx), false, 387, 128, val(PortId(2)), view(&W::port2), "badIndex:port", 0, 0, {}},
      {on(&W::tx), false, 387, 128, none, view(&W::gpo1), "type:RegisterGpo", 0, 0, {}},
      {on(&W::tx), false, 387, 129, val(PortId(1)), none, "view:Port:rw", 0, 1, {{387, "1"}}},
      {on(&W::tx), false, 387, 129, val(PortId(2)), none, "null", 0, 0, {}},
      {on(&W::tx), true, 387, 128, none, view(&W::port2), constError, 0, 0, {}},
  });
}

// Members are plain values that carry their key in causeId. There is no null value to return, so
// reading or deleting an absent key gives a default one.
TEST(AttributeKinds, ValueCollections) {
  // The member present at the start. The same text is expected from a read and from the delete
  // that removes it, so the delete must hand back the old value and not the default.
  std::string const pin = "Value('ReloadCause::ExtResetReason', ** {'causeId': 1, 'name': 'pin', 'description': '', "
                          "'source': '', 'mask': 2})";
  // The default value as text, for a key that is not there. Its causeId is 0 and not the key asked
  // for, and the result alone does not say whether a member was found; operation 3 does.
  std::string const absent = "Value('ReloadCause::ExtResetReason', ** {'causeId': 0, 'name': '', 'description': '', "
                             "'source': '', 'mask': 0})";
  // Equal id and name give an equal value, the mask included, so a reason of 1 and "pin" matches
  // the stored member.
  auto reason = [](U8 id, char const* n) { return val(World::reason(id, n)); };
  // The whole value is compared: 1 with "pin" is no change, 1 with "button" overwrites the member
  // with one write and a report of "1". Writing none is refused with the attribute's name, since
  // it cannot mean removal as it does in a reference map. Deleting the absent 2 returns the
  // default without a write or report, although reading it still counts one read.
  run({
      {on(&W::resets), false, 386, 0, val(U8(1)), none, pin, 1, 0, {}},
      {on(&W::resets), true, 386, 0, val(U8(1)), none, pin, 1, 0, {}},
      {on(&W::resets), false, 386, 0, val(U8(2)), none, absent, 1, 0, {}},
      {on(&W::resets), false, 386, 0, none, none, "type:causeId", 0, 0, {}},
      {on(&W::resets), false, 386, 0, val(U32(1)), none, "type:Builtin<unsigned int>", 0, 0, {}},
      {on(&W::resets), false, 386, 3, val(U8(2)), none, "False", 0, 0, {}},
      {on(&W::resets), false, 386, 1, none, none, "1", 0, 0, {}},
      {on(&W::resets), false, 386, 128, none, reason(2, "watchdog"), "null", 0, 1, {{386, "2"}}},
      {on(&W::resets), false, 386, 128, none, reason(1, "pin"), "null", 0, 0, {}},
      {on(&W::resets), false, 386, 128, none, reason(1, "button"), "null", 0, 1, {{386, "1"}}},
      {on(&W::resets), false, 386, 128, none, none, "type:reasons", 0, 0, {}},
      {on(&W::resets), false, 386, 128, val(U8(1)), reason(1, "button"), "badIndex:reasons", 0, 0, {}},
      {on(&W::resets), false, 386, 128, none, val(U32(1)), "type:Builtin<unsigned int>", 0, 0, {}},
      {on(&W::resets), false, 386, 129, val(U8(1)), none, pin, 0, 1, {{386, "1"}}},
      {on(&W::resets), false, 386, 129, val(U8(2)), none, absent, 0, 0, {}},
      {on(&W::resets), true, 386, 129, val(U8(1)), none, constError, 0, 0, {}},
  });
}

// A structured value and an enumeration behave like plain values: they are replaced whole,
// compared before the write, and refused when missing or of another type.
TEST(AttributeKinds, ValueTypesAndEnumerations) {
  // The capability at the start, equal to LedCapability(true, 3), which is why writing that value
  // below counts no write.
  std::string const blue = "Value('Inventory::LedCapability', ** {'blue': True, 'blueLedOffset': 3})";
  // An enumerator reads as its number, but only the enumeration's own type may be written: a U32
  // of 1 is refused for activeType even though the attribute reads as "0". Attributes 258 of the
  // GPO and 270 of the sensor come from a base view, and the counters and reports expected are the
  // same as for an entity's own attributes.
  run({
      {on(&W::led), false, 389, 0, none, none, blue, 1, 0, {}},
      {on(&W::led), false, 389, 128, none, val(LedCapability(false, 4)), "null", 0, 1, {{389, ""}}},
      {on(&W::led), false, 389, 128, none, val(LedCapability(true, 3)), "null", 0, 0, {}},
      {on(&W::led), false, 389, 128, none, none, "type:capability", 0, 0, {}},
      {on(&W::led), false, 389, 128, none, val(true), "type:Builtin<bool>", 0, 0, {}},
      {on(&W::sc1), false, 258, 0, none, none, "0", 1, 0, {}},
      {on(&W::sc1), false, 258, 128, none, val(ActiveType::activeLow), "null", 0, 1, {{258, ""}}},
      {on(&W::sc1), false, 258, 128, none, val(U32(1)), "type:Builtin<unsigned int>", 0, 0, {}},
      {on(&W::sc1), false, 258, 128, none, none, "type:activeType", 0, 0, {}},
      {on(&W::sc1), true, 258, 128, none, val(ActiveType::activeLow), constError, 0, 0, {}},
      {on(&W::sc1), false, 386, 0, none, none, "1", 1, 0, {}},
      {on(&W::sensor), false, 270, 0, none, none, "1", 1, 0, {}},
      {on(&W::sensor), false, 270, 128, none, val(Hardware::TempSensorPosition::cpu), "null", 0, 1, {{270, ""}}},
  });
}

}  // namespace
