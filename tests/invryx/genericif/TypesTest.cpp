// The controller-side types through the type registry, one row each: the view's type, the types
// its voidPtrIs accepts, names found at each level, the order of a full deferred delivery, and
// generic calls against direct ones.
#include <gtest/gtest.h>

#include <invryx/genericif/blocks/Max24305ConfigBlock.h>
#include <invryx/genericif/fpga/SetClearGpoBlock.h>
#include <miv/genericif/Reference.h>
#include <siblings/Fru/IntCtrl.h>

#include "World.h"

namespace {
using namespace GenericIfTest;
using W = World;
using Types = std::vector<Miv::MivType* (*)()>;
using Ids = std::vector<Miv::AttributeId>;

// One row describes one attribute of one entity type, so a type can appear twice: the watchdog has
// a row for its own interruptBit and one for the offset it inherits.
struct TypeRow {
  // A function of the World and not an entity, because the rows are built once while each pass of
  // the test makes a World of its own.
  std::function<Miv::Entity*(World&)> subject;
  // Holds functions and not type objects, so a type object is fetched when a row runs and not when
  // the table is built.
  Types chain;       ///< what voidPtrIs accepts, the view's own type first
  std::string name;  ///< an attribute name found at the first level that has one
  Miv::AttributeId id;
  // Lists ids without keys. It need not contain the row's own id: the userFpga row looks up 265
  // but expects 264 and 266 around the gap, since 265 is not a notifying attribute.
  Ids reported;      ///< what a full deferred delivery reports, in order
};

Miv::MivType* entityType() { return Miv::Entity::_fwkType(); }
Miv::MivType* anyType() { return Miv::PtrInterface::_fwkType(); }

/// Every type but the root, each with its chain in the order the views compare it.
std::vector<TypeRow> const& allTypes() {
  // Built once, on the first call, and then shared by reference.
  static std::vector<TypeRow> const rows = [] {
    Types const fpga{&FpgaBlock::_fwkType, &entityType, &anyType};
    // Puts a block's own type in front of the common tail. For LedBlock the chain becomes
    // LedBlock, FpgaBlock, Entity, PtrInterface. It captures fpga by reference, which holds
    // because it is called only inside the enclosing lambda.
    auto onFpga = [&](Miv::MivType* (*own)()) {
      Types t{own};
      t.insert(t.end(), fpga.begin(), fpga.end());
      return t;
    };
    Ids const sensor = {259, 260, 261, 262, 263, 264, 265, 266, 267, 268, 269, 270, 271, 272, 273, 274};
    // The derived sensor reports the 16 ids of its base, 259 to 274, and then 386, its own
    // register offset. Base ids come first because delivery goes in id order.
    Ids ryxSensor = sensor;
    ryxSensor.push_back(386);
    // The ids in these rows rise by 128 with each level of derivation: name is 130, an FpgaBlock's
    // offset 258, the clock block's ham 386 and the configuration block's own attribute 514. A new
    // row for a type derived one level deeper should show the same step.
    return std::vector<TypeRow>{
        {on(&W::watchdog), onFpga(&WatchdogBlock::_fwkType), "interruptBit", 386, {}},
        {on(&W::watchdog), onFpga(&WatchdogBlock::_fwkType), "offset", 258, {}},
        {on(&W::led), onFpga(&LedBlock::_fwkType), "capability", 389, {388, 389}},
        {on(&W::ptp), onFpga(&PtpTimeSyncBlock::_fwkType), "bypassRevCheck", 387, {386, 387}},
        {on(&W::clockConfig),
         {&Max24305ConfigBlock::_fwkType, &Max24305Block::_fwkType, &FpgaBlock::_fwkType, &entityType, &anyType},
         "ham",
         386,
         {386, 514}},
        {on(&W::resets), onFpga(&ExtResetCauseBlock::_fwkType), "reasons", 386, {386}},
        {on(&W::sensor), {&RyxTempSensor::_fwkType, &TempSensor::_fwkType, &entityType, &anyType}, "hystTemp", 269,
         ryxSensor},
        {on(&W::tx), onFpga(&TxEnableBlock::_fwkType), "port", 387, {387}},
        {on(&W::int5), {&RyxInterruptBlockBit::_fwkType, &IntCtrl::_fwkType, &entityType, &anyType}, "fruIntCtrl", 258,
         {258}},
        {on(&W::ints), onFpga(&RyxInterruptBlock::_fwkType), "bit", 386, {386}},
        {on(&W::mdio), {&RyxMdioBusSpeedBits::_fwkType, &entityType, &anyType}, "bitPattern", 259, {}},
        {on(&W::fpgas), onFpga(&RyxFpgaProgrammingBlock::_fwkType), "fpgaToBeProgrammed", 386, {386}},
        {on(&W::error), {&UserFpgaError::_fwkType, &entityType, &anyType}, "errorReset", 258, {258}},
        {on(&W::userFpga),
         {&UserFpga::_fwkType, &entityType, &anyType},
         "defaultPollInterval",
         265,
         {258, 259, 260, 261, 262, 263, 264, 266}},
        {on(&W::xcvr), onFpga(&RyxXcvrControllerBlock::_fwkType), "portLogicEnable", 390, {386, 387, 388, 389, 390}},
        {on(&W::satellite), {&SatelliteAccess::_fwkType, &entityType, &anyType}, "pageOffsetReg", 259, {258, 259, 260}},
        {on(&W::mode), onFpga(&ModeControlBlock::_fwkType), "portLogicQsfpGpo", 387, {386, 387}},
        {on(&W::rail), onFpga(&VoltageRailBlock::_fwkType), "voltageMarginValue", 389, {386, 387, 388, 389}},
        {on(&W::sc1), {&SetClearGpo::_fwkType, &Gpo::_fwkType, &entityType, &anyType}, "fruGpo", 259, {258, 259}},
        {on(&W::gpo1), {&RegisterGpo::_fwkType, &Gpo::_fwkType, &entityType, &anyType}, "bitpos", 386, {258, 259}},
        {on(&W::regs), onFpga(&RegisterGpoBlock::_fwkType), "bit", 386, {386}},
        {on(&W::status), onFpga(&UserFpgaStatusBlock::_fwkType), "statusGpo", 386, {386}},
        {on(&W::programming), onFpga(&UserFpgaProgrammingBlock::_fwkType), "statusOffset", 387, {388}},
        {on(&W::bogon), {&InvFpgaBogon::_fwkType, &entityType, &anyType}, "dummyRegisterGpoBlock", 259, {258, 259}},
    };
  }();
  return rows;
}

/// The types that the rows above do not make, by their factories' subject: made here.
struct Others {
  // The numbers given to these constructors are the ones that the table in
  // TheRestServeTheirParametersAndTheirBase expects: 2 for the flash block's 386, 1 and 3 for the
  // microblaze's 258 and 260, 4 and 5 for the kodma's 386 and 387. Change them together.
  Ptr<LedFlashBlock> flash = new LedFlashBlock("flash", 0, 2);
  Ptr<PellowyBlock> pellowy = new PellowyBlock("pellowy", 0);
  Ptr<Max24305Block> clock = new Max24305Block("clock", 0);
  Ptr<Max24305StatusBlock> clockStatus = new Max24305StatusBlock("clockStatus", 0);
  Ptr<MicroblazeBlock> microblaze = new MicroblazeBlock("microblaze", 1, 2, 3);
  Ptr<RyxKodmaBlock> kodma = new RyxKodmaBlock("kodma", 0, 4, 5);
};

TEST(ViewTypes, IdentityNamesAndTheOrderOfAFullDelivery) {
  for (TypeRow const& row : allTypes()) {
    // The subject is handed out as a plain pointer, so the World has to stay in scope for the
    // whole row.
    World w;
    Miv::Entity* e = row.subject(w);
    SCOPED_TRACE(e->fwkType()->mivName().str() + " " + row.name);
    Ptr<GenericIf> view = viewOf(e);
    EXPECT_EQ(view->type(), row.chain.front()());
    // voidPtrIs gives an untyped address, so the entity is cast to PtrInterface before the
    // comparison: with base classes, the address of one part of an object can differ from that of
    // another. Every type in the chain has to answer with this same address.
    for (auto type : row.chain) EXPECT_EQ(view->voidPtrIs(type()), static_cast<Miv::PtrInterface*>(e));
    // A type derived further, or any other, is refused with the view's short type name.
    EXPECT_EQ(errorOf([&] { view->voidPtrIs(Miv::Builtin<bool>::_fwkType()); }), "type:" + row.chain.front()()->mivName().str());
    // The lookup is checked in both directions, and the next line asks for name, which lies beyond
    // the type's own attributes.
    EXPECT_EQ(view->attributeId(Miv::String8(row.name)), row.id);
    EXPECT_EQ(view->attributeString(row.id).str(), row.name);
    EXPECT_EQ(view->attributeId("name"), 130);
    EXPECT_EQ(errorOf([&] { view->attributeId("noSuchAttribute"); }), "unknownAttr:noSuchAttribute");
    // Made from the text of a reference to the entity, to none, or with text left over.
    Miv::MivType const* type = row.chain.front()();
    // A text reference is resolved by name through the process-wide directory, so the entity must
    // be entered before genericIf reads the text. It is taken out again below because the
    // directory outlives this row, and a later row may enter an entity of the same name.
    Miv::Dir::process().entityIs(e);
    std::string const ref = "'" + e->fullName().str() + "'";
    Ptr<GenericIf> fromText = type->genericIf(Miv::String8(ref), true);
    EXPECT_EQ(static_cast<Miv::GenericIfPtrInterface&>(*fromText).obj(), static_cast<Miv::PtrInterface*>(e));
    EXPECT_TRUE(fromText->isConst());
    // None gives a view that exists but holds no entity, not a null view.
    EXPECT_EQ(static_cast<Miv::GenericIfPtrInterface&>(*type->genericIf(Miv::String8("None"), false)).obj(), nullptr);
    // Columns count from zero, so the stray x stands at the length of the text before it. For
    // 'watchdog' with its quotes that is column 10.
    EXPECT_EQ(errorOf([&] { type->genericIf(Miv::String8(ref + "x"), false); }),
              "other:junk at column " + std::to_string(ref.size()) + " deserializing " + ref + "x");
    Miv::Dir::process().entityDel(e->fullName());

    // Observing starts only now, so that nothing done above can show up among the reports.
    Ptr<Recorder> heard = new Recorder;
    view->observerIs(heard);
    Miv::DeferredReports queue;
    // With a queue set, reports wait in it until run is called. The refresh then marks everything
    // for delivery although no attribute was changed.
    view->reportsDeferToIs(&queue);
    view->deferRefresh();
    queue.run();
    Ids got;
    // Keys are dropped here; the walk test below checks them.
    for (Report const& r : heard->reports) got.push_back(r.id);
    EXPECT_EQ(got, row.reported);
  }
}

TEST(ViewTypes, AReferenceToAnEntityOfAnotherTypeIsRefused) {
  World w;
  // Entered first so that the reference finds a real entity and the refusal is about its type, not
  // about an unknown name.
  Miv::Dir::process().entityIs(w.watchdog);
  EXPECT_EQ(errorOf([&] { LedBlock::_fwkType()->genericIf(Miv::String8("'watchdog'"), false); }),
            "other:cannot convert 'watchdog' to Inventory::LedBlock");
  Miv::Dir::process().entityDel(w.watchdog->fullName());
}

TEST(ViewTypes, AWalkOfEveryAttributeReportsEachChangedOneAndSkipsQuietCollections) {
  // Two ids pending: the delivery walks every notifying attribute in id order; a collection with
  // no member report pending is skipped, one changed once is reported by its key.
  World w;
  Ptr<GenericIf> view = viewOf(w.userFpga.ptr());
  Ptr<Recorder> heard = new Recorder;
  view->observerIs(heard);
  Miv::DeferredReports queue;
  view->reportsDeferToIs(&queue);
  // Two different attributes change, 264 and 259, so one pending id can no longer describe what is
  // due. The pending mark then reads -1, which stands for a walk over all of them.
  w.userFpga->pollIntervalIs(9.0);
  w.userFpga->scratchBlockDel();
  EXPECT_EQ(view->mivPending(), -1);
  queue.run();
  // The walk reports attributes that did not change as well, such as 258 and 260. Missing are 261,
  // the collection without a pending member, and 265, which does not notify.
  EXPECT_EQ(heard->reports, (std::vector<Report>{{258, ""}, {259, ""}, {260, ""}, {262, ""}, {263, ""}, {264, ""}, {266, ""}}));
  // The recorder keeps adding to its list, so the first delivery has to be removed before the
  // second is compared.
  heard->reports.clear();
  // The value must differ from the 9.0 set above to count as a change. Together with the deletion
  // of a this again makes two pending ids, now with a member report among them.
  w.userFpga->pollIntervalIs(8.0);
  w.userFpga->resetGpoDel(Miv::String8("a"));
  queue.run();
  EXPECT_EQ(heard->reports,
            (std::vector<Report>{{258, ""}, {259, ""}, {260, ""}, {261, "'a'"}, {262, ""}, {263, ""}, {264, ""}, {266, ""}}));
}

TEST(ViewTypes, ATypeDerivedFurtherIsNotInTheChain) {
  Ptr<Max24305ConfigBlock> config = new Max24305ConfigBlock("config", 0);
  // The view is made by the base's type object although the entity is of the derived type.
  Ptr<GenericIf> asBase = Max24305Block::_fwkType()->genericIf_(config.ptr(), false);
  EXPECT_EQ(asBase->type(), Max24305Block::_fwkType());
  // What counts is the type the view was made with, not the entity's: the entity is a
  // Max24305ConfigBlock, and the view still refuses that type. Made by viewOf, as in the last
  // check, the view has the entity's own type.
  EXPECT_EQ(errorOf([&] { asBase->voidPtrIs(Max24305ConfigBlock::_fwkType()); }), "type:Max24305Block");
  EXPECT_EQ(asBase->voidPtrIs(FpgaBlock::_fwkType()), static_cast<Miv::PtrInterface*>(config.ptr()));
  EXPECT_EQ(viewOf(config.ptr())->type(), Max24305ConfigBlock::_fwkType());
}

TEST(ViewTypes, TheRestServeTheirParametersAndTheirBase) {
  // The cases below hold plain pointers, so this object has to outlive them.
  Others o;
  struct Case {
    Miv::Entity* e;
    Miv::AttributeId id;
    std::string value;
  } const cases[] = {
      {o.flash.ptr(), 386, "2"},          {o.microblaze.ptr(), 258, "1"},    {o.microblaze.ptr(), 260, "3"},
      {o.kodma.ptr(), 386, "4"},          {o.kodma.ptr(), 387, "5"},         {o.kodma.ptr(), 258, "0"},
      {o.pellowy.ptr(), 386, "null"},     {o.clock.ptr(), 386, "null"},      {o.clockStatus.ptr(), 386, "null"},
      {o.clockStatus.ptr(), 258, "0"},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.e->fwkType()->mivName().str() + " " + std::to_string(c.id));
    // A null reference attribute, such as the clock's ham, reads as a null result and not as a
    // view without an entity.
    EXPECT_EQ(describe(viewOf(c.e, true)->attributeOp({c.id, Op::read}, nullptr, nullptr)), c.value);
    // On a read-only view the write is refused for being a write, before it matters that no value
    // was given or that the attribute takes none.
    EXPECT_EQ(errorOf([&] { viewOf(c.e, true)->attributeOp({c.id, Op::write}, nullptr, nullptr); }), constError);
  }
  // On a writable view the same kind of attribute is refused by name and operation number: a
  // constructor parameter has no setter, and a single reference, as in the next check, has no
  // count.
  EXPECT_EQ(errorOf([&] { viewOf(o.microblaze.ptr())->attributeOp({258, Op::write}, nullptr, wrapped(U32(1))); }),
            "notSupported:controlBitOffset:128");
  EXPECT_EQ(errorOf([&] { viewOf(o.clockStatus.ptr())->attributeOp({386, Op::count}, nullptr, nullptr); }),
            "notSupported:ham:1");
}

/// One generic operation of a sequence.
struct Step {
  Miv::AttributeId id;
  S32 op;
  // Both are functions of the World, so an entity passed as an argument belongs to the same World
  // as the subject. Left out they give null, which makes {259, 0} a plain read.
  Make index = none, value = none;
};

TEST(ViewTypes, GenericCallsCountAndNotifyAsDirectOnes) {
  auto scratch = [](U32 offset) { return args({nam("scratch"), val(offset)}); };
  auto reason = [](U8 id, char const* n) { return val(World::reason(id, n)); };
  struct Case {
    std::function<Miv::Entity*(World&)> subject;
    std::vector<Step> generic;
    // Must mirror the generic steps one for one and in the same order, reads included, since
    // counters and reports are compared as wholes.
    std::function<void(World&)> direct;
  } const cases[] = {
      {on(&W::userFpga),
       {{259, 128, none, scratch(16)},
        {259, 128, none, scratch(32)},
        {259, 0},
        {262, 129},
        {258, 128, none, args({nam("e")})},
        {258, 129},
        {261, 128, str("b"), view(&W::sc1)},
        {261, 0, str("b")},
        {261, 3, str("b")},
        {261, 129, str("a")},
        {264, 128, none, val(7.5)},
        {264, 128, none, val(7.5)},
        {264, 0},
        {266, 128, none, view(&W::gpo1)}},
       [](World& w) {
         w.userFpga->scratchBlockIs("scratch", 16);
         w.userFpga->scratchBlockIs("scratch", 32);
         w.userFpga->scratchBlock();
         w.userFpga->revisionBlockDel();
         w.userFpga->errorBlockIs("e");
         w.userFpga->errorBlockDel();
         w.userFpga->resetGpoIs(Miv::String8("b"), w.sc1);
         w.userFpga->resetGpo(Miv::String8("b"));
         w.userFpga->resetGpoDel(Miv::String8("a"));
         w.userFpga->pollIntervalIs(7.5);
         // The same value again: whatever a repeated write does to the counter and the reports,
         // both ways have to do it alike.
         w.userFpga->pollIntervalIs(7.5);
         w.userFpga->pollInterval();
         w.userFpga->pcieAccessGpoIs(w.gpo1);
       }},
      {on(&W::tx),
       {{387, 128, none, view(&W::port2)}, {387, 128, none, view(&W::port1b)}, {387, 0, val(PortId(1))},
        {387, 129, val(PortId(2))}, {387, 129, val(PortId(9))}, {386, 0}, {258, 0}},
       [](World& w) {
         // A port is written without an index and read back by PortId, so its key comes from the
         // port object. The status block's GPOs further down need the key as the index instead.
         w.tx->portIs(w.port2);
         w.tx->portIs(w.port1b);
         w.tx->port(1);
         w.tx->portDel(2);
         w.tx->portDel(9);
         w.tx->bit();
         w.tx->offset();
       }},
      {on(&W::resets),
       {{386, 128, none, reason(2, "watchdog")}, {386, 128, none, reason(2, "watchdog")}, {386, 0, val(U8(2))},
        {386, 129, val(U8(1))}, {386, 129, val(U8(9))}},
       [](World& w) {
         w.resets->reasonsIs(World::reason(2, "watchdog"));
         w.resets->reasonsIs(World::reason(2, "watchdog"));
         w.resets->reasons(2);
         w.resets->reasonsDel(1);
         w.resets->reasonsDel(9);
       }},
      {on(&W::status),
       {{386, 128, str("b"), view(&W::gpo2)}, {386, 128, str("a"), none}, {386, 0, str("b")}, {386, 129, str("b")}},
       [](World& w) {
         w.status->statusGpoIs(Miv::String8("b"), w.gpo2);
         // A key with a null value passes a null pointer to the setter; it is a write and not a
         // deletion.
         w.status->statusGpoIs(Miv::String8("a"), nullptr);
         w.status->statusGpo(Miv::String8("b"));
         w.status->statusGpoDel(Miv::String8("b"));
       }},
      {on(&W::xcvr),
       {{386, 128, none, view(&W::int5)},
        {387, 128, none, view(&W::sc1)},
        {388, 128, str("q"), view(&W::gpo2)},
        {388, 0, str("q")},
        {389, 128, none, args({nam("c")})},
        {389, 128, none, args({nam("d")})},
        {389, 129},
        {390, 128, none, view(&W::gpo1)},
        {390, 0}},
       [](World& w) {
         w.xcvr->interruptBitIs(w.int5);
         w.xcvr->resetIs(w.sc1);
         w.xcvr->ryxProgrammableGpoPinsIs(Miv::String8("q"), w.gpo2);
         w.xcvr->ryxProgrammableGpoPins(Miv::String8("q"));
         w.xcvr->xcvrControllerIs("c");
         w.xcvr->xcvrControllerIs("d");
         w.xcvr->xcvrControllerDel();
         w.xcvr->portLogicEnableIs(w.gpo1);
         w.xcvr->portLogicEnable();
       }},
      {on(&W::fpgas),
       {{386, 128, none, args({nam("b"), str("i"), val(U8(2))})}, {386, 128, none, args({nam("a"), str("img"), val(U8(1))})},
        {386, 0, nam("a")}, {386, 129, nam("a")}},
       [](World& w) {
         // The list carries the arguments in the order in which the setter takes them: name, image
         // text, number.
         w.fpgas->fpgaToBeProgrammedIs("b", Miv::String8("i"), 2);
         w.fpgas->fpgaToBeProgrammedIs("a", Miv::String8("img"), 1);
         w.fpgas->fpgaToBeProgrammed("a");
         w.fpgas->fpgaToBeProgrammedDel("a");
       }},
      {on(&W::bogon),
       {{258, 128, none, args({nam("b"), val(U32(8))})}, {259, 128, none, args({nam("b"), val(U32(8))})},
        {258, 0, nam("a")}, {259, 129, nam("b")}},
       [](World& w) {
         w.bogon->dummySetClearGpoBlockIs("b", 8);
         w.bogon->dummyRegisterGpoBlockIs("b", 8);
         w.bogon->dummySetClearGpoBlock("a");
         w.bogon->dummyRegisterGpoBlockDel("b");
       }},
      {on(&W::ints),
       {{386, 128, none, args({val(U32(6))})}, {386, 0, val(U32(6))}, {386, 129, val(U32(5))}},
       [](World& w) {
         w.ints->bitIs(6);
         w.ints->bit(6);
         w.ints->bitDel(5);
       }},
      {on(&W::regs),
       {{386, 128, none, args({val(U32(6))})}, {386, 129, val(U32(1))}},
       [](World& w) {
         w.regs->bitIs(6);
         w.regs->bitDel(1);
       }},
      {on(&W::led),
       {{388, 128, none, view(&W::watchdog)}, {389, 128, none, val(LedCapability(false, 1))}, {386, 0}, {389, 0}},
       [](World& w) {
         w.led->objectIs(w.watchdog);
         w.led->capabilityIs(LedCapability(false, 1));
         w.led->posX();
         w.led->capability();
       }},
      {on(&W::rail),
       {{386, 128, none, str("io")}, {387, 128, none, val(U8(4))}, {388, 128, none, val(U8(4))},
        {389, 128, none, val(U16(1200))}, {386, 0}},
       [](World& w) {
         w.rail->descriptionIs(Miv::String8("io"));
         w.rail->controlBitOffsetIs(4);
         w.rail->voltageMarginBitOffsetIs(4);
         w.rail->voltageMarginValueIs(1200);
         w.rail->description();
       }},
      {on(&W::satellite),
       {{258, 128, none, val(U32(1))}, {259, 128, none, val(U32(2))}, {260, 128, none, val(U32(0xff))}, {260, 0}},
       [](World& w) {
         w.satellite->pageRegIs(1);
         w.satellite->pageOffsetRegIs(2);
         w.satellite->maskIs(0xff);
         w.satellite->mask();
       }},
      {on(&W::sensor),
       {{386, 128, none, val(U32(0x44))},
        {262, 128, none, val(Units::Celsius(95))},
        {270, 128, none, val(Hardware::TempSensorPosition::cpu)},
        {272, 128, none, val(true)},
        {265, 0}},
       [](World& w) {
         w.sensor->regOffsetIs(0x44);
         w.sensor->overheatThresholdIs(Units::Celsius(95));
         w.sensor->positionIs(Hardware::TempSensorPosition::cpu);
         w.sensor->truThermEnableIs(true);
         w.sensor->ultimateGainFrontToBack();
       }},
      {on(&W::sc1),
       {{258, 128, none, val(ActiveType::activeLow)}, {259, 128, none, none}, {386, 0}, {258, 0}},
       [](World& w) {
         w.sc1->activeTypeIs(ActiveType::activeLow);
         w.sc1->fruGpoIs(nullptr);
         w.sc1->bitpos();
         w.sc1->activeType();
       }},
      {on(&W::clockConfig),
       {{386, 128, none, view(&W::ham)}, {514, 128, none, val(true)}, {386, 0}, {258, 0}},
       [](World& w) {
         // The steps touch three levels of one entity: 258 of FpgaBlock, 386 of Max24305Block and
         // 514 of the configuration block.
         w.clockConfig->hamIs(w.ham);
         w.clockConfig->spiResetSupportedIs(true);
         w.clockConfig->ham();
         w.clockConfig->offset();
       }},
      {on(&W::ptp),
       {{386, 128, none, none}, {387, 128, none, val(true)}},
       [](World& w) {
         w.ptp->hamIs(nullptr);
         w.ptp->bypassRevCheckIs(true);
       }},
      {on(&W::mode),
       {{386, 128, none, view(&W::gpo2)}, {387, 128, none, view(&W::gpo2)}},
       [](World& w) {
         w.mode->driveResetsGpoIs(w.gpo2);
         w.mode->portLogicQsfpGpoIs(w.gpo2);
       }},
      {on(&W::error), {{258, 128, none, view(&W::gpo2)}, {258, 0}},
       [](World& w) {
         w.error->errorResetIs(w.gpo2);
         w.error->errorReset();
       }},
      {on(&W::programming), {{388, 128, none, view(&W::gpo2)}, {388, 0}},
       [](World& w) {
         w.programming->programmingDoneIs(w.gpo2);
         w.programming->programmingDone();
       }},
      {on(&W::mdio), {{258, 0}, {259, 0}},
       [](World& w) {
         // Reads alone, as neither attribute is written here. This is why the check for activity
         // below adds reads and writes instead of asking for a rise in both.
         w.mdio->busSpeed();
         w.mdio->bitPattern();
       }},
      {on(&W::int5), {{386, 0}, {258, 128, none, none}},
       [](World& w) {
         w.int5->bitpos();
         w.int5->fruIntCtrlIs(nullptr);
       }},
  };
  for (Case const& c : cases) {
    // Two Worlds built alike, so that both sequences start from the same state.
    World generic, direct;
    Miv::Entity* g = c.subject(generic);
    Miv::Entity* d = c.subject(direct);
    SCOPED_TRACE(g->fwkType()->mivName().str());
    Ptr<GenericIf> view = viewOf(g);
    Ptr<Recorder> heardGeneric = new Recorder, heardDirect = new Recorder;
    // Each entity gets a listener apart from the view that makes the calls, so changes made
    // through one view must be heard through another.
    Ptr<GenericIf> gListener = viewOf(g), dListener = viewOf(d);
    gListener->observerIs(heardGeneric);
    dListener->observerIs(heardDirect);
    U32 const reads = g->readCounter(), writes = g->writeCounter();
    // Equal starting counts are what lets the totals be compared directly below. A failure here
    // ends the whole test, later cases included.
    ASSERT_EQ(reads, d->readCounter());
    for (Step const& s : c.generic) view->attributeOp({s.id, Op::OpId(s.op)}, s.index(generic), s.value(generic));
    c.direct(direct);
    EXPECT_EQ(g->readCounter(), d->readCounter());
    EXPECT_EQ(g->writeCounter(), d->writeCounter());
    // Guards against a sequence that reaches nothing, which would make the comparisons above true
    // without meaning.
    EXPECT_GT(g->readCounter() + g->writeCounter(), reads + writes);
    EXPECT_EQ(heardGeneric->reports, heardDirect->reports);
    // Both entities carry one listener, and the generic one also carries the calling view, hence
    // one more. Views made for arguments and results during the steps must be gone by now.
    EXPECT_EQ(reactors(*g), reactors(*d) + 1) << "no adapter is left behind but the view's own";
  }
}

TEST(ViewTypes, AViewWithoutEntityRefusesWithItsShortTypeName) {
  struct Case {
    Miv::MivType* type;
    Miv::AttributeId id;
  } const cases[] = {
      {UserFpga::_fwkType(), 264},        {UserFpga::_fwkType(), 261},        {TxEnableBlock::_fwkType(), 258},
      {RyxTempSensor::_fwkType(), 262},   {SetClearGpo::_fwkType(), 258},     {Max24305StatusBlock::_fwkType(), 386},
      {Max24305ConfigBlock::_fwkType(), 258}, {UserFpgaProgrammingBlock::_fwkType(), 386},
  };
  // Some ids belong to a base, such as 258 on TxEnableBlock, yet the error names the type of the
  // view and not the level that serves the id.
  for (Case const& c : cases) {
    SCOPED_TRACE(c.type->mivName().str() + " " + std::to_string(c.id));
    Ptr<Miv::Entity> other = new WatchdogBlock("other", 0, 1);
    // A null pointer and an entity of an unrelated type have to end the same way: the view is
    // made, holds no entity, and refuses at the first operation.
    for (Miv::PtrInterface* object : {static_cast<Miv::PtrInterface*>(nullptr), static_cast<Miv::PtrInterface*>(other.ptr())}) {
      Ptr<GenericIf> view = c.type->genericIf_(object, false);
      EXPECT_EQ(static_cast<Miv::GenericIfPtrInterface&>(*view).obj(), nullptr);
      EXPECT_EQ(errorOf([&] { view->attributeOp({c.id, Op::read}, nullptr, nullptr); }), "type:" + c.type->mivName().str());
    }
    // The unrelated entity was offered to a view of the wrong type, which must not have attached
    // anything to it.
    EXPECT_EQ(reactors(*other), 0u);
  }
}

}  // namespace
