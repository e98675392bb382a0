// The InvRyx unit: the controller's types' type objects, their schema and the unit's start-up.
//
// Loading the library runs this unit's static initialiser first. Its first accessor call runs
// mivInitInvRyx, which declares the whole schema, the InvFpga unit's nested inside it, before
// the first type node is recorded.
#include <invryx/attrlog/fpga/UserFpgaError.h>
#include <invryx/attrlog/fpga/UserFpga.h>
#include <invryx/attrlog/blocks/ExtResetCauseBlock.h>
#include <invryx/attrlog/blocks/LedBlock.h>
#include <invryx/entities/blocks/LedCapability.h>
#include <invryx/attrlog/blocks/LedFlashBlock.h>
#include <invryx/attrlog/blocks/Max24305Block.h>
#include <invryx/attrlog/blocks/Max24305ConfigBlock.h>
#include <invryx/attrlog/blocks/Max24305StatusBlock.h>
#include <invryx/attrlog/blocks/MicroblazeBlock.h>
#include <invryx/attrlog/blocks/ModeControlBlock.h>
#include <invryx/entities/blocks/NmiHandlerType.h>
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
#include <invryx/entities/fpga/UserFpga.h>
#include <invryx/entities/fpga/UserFpgaError.h>
#include <invryx/attrlog/root/PciRyx.h>
#include <invryx/entities/root/PciRyx.h>
#include <invryx/genericif/blocks/LedCapability.h>
#include <invryx/genericif/blocks/NmiHandlerType.h>
#include <invryx/genericif/blocks/ExtResetCauseBlock.h>
#include <invryx/genericif/blocks/LedBlock.h>
#include <invryx/genericif/blocks/LedFlashBlock.h>
#include <invryx/genericif/blocks/Max24305Block.h>
#include <invryx/genericif/blocks/Max24305ConfigBlock.h>
#include <invryx/genericif/blocks/Max24305StatusBlock.h>
#include <invryx/genericif/blocks/MicroblazeBlock.h>
#include <invryx/genericif/blocks/ModeControlBlock.h>
#include <invryx/genericif/blocks/PellowyBlock.h>
#include <invryx/genericif/blocks/PtpTimeSyncBlock.h>
#include <invryx/genericif/blocks/RyxFpgaProgrammingBlock.h>
#include <invryx/genericif/blocks/RyxInterruptBlock.h>
#include <invryx/genericif/blocks/RyxInterruptBlockBit.h>
#include <invryx/genericif/blocks/RyxKodmaBlock.h>
#include <invryx/genericif/blocks/RyxMdioBusSpeedBits.h>
#include <invryx/genericif/blocks/RyxTempSensor.h>
#include <invryx/genericif/blocks/RyxXcvrControllerBlock.h>
#include <invryx/genericif/blocks/SatelliteAccess.h>
#include <invryx/genericif/blocks/TxEnableBlock.h>
#include <invryx/genericif/blocks/VoltageRailBlock.h>
#include <invryx/genericif/blocks/WatchdogBlock.h>
#include <invryx/genericif/fpga/UserFpga.h>
#include <invryx/genericif/fpga/UserFpgaError.h>
#include <invryx/genericif/root/PciRyx.h>
#include <pattern/genericif/Macros.h>
#include <pattern/schema/Schema.h>
#include <pattern/schema/TypeObject.h>

namespace {
// Gives the controller's types their type objects and declares the schema that lists them. The
// accessors are handed mivInitInvRyx as initialiser, hence this declaration ahead of them;
// MIV_SOURCE_UNIT at the end supplies the body. Most types go through a macro, while the
// enumeration NmiHandlerType and the root type PciRyx have hand-written classes, each with a slot,
// a factory and a Pattern::typeObject call. PciRyx's type object also creates controllers and
// passes attribute-log work to Pattern::AttrLog. Names and bases appear both in the type objects
// and in types, and the two have to agree.
void mivInitInvRyx();
}  // namespace

// The base is an accessor call into the InvFpga unit, which is how that unit's initialiser comes
// to run inside this one's. The type is named again in MIV_GENERIC_IF_FACTORIES, whose members go
// into this type object's class, so the two mentions must match.
MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::LedFlashBlock, "LedFlashBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvRyx, nullptr,
                            MIV_GENERIC_IF_FACTORIES(Inventory::LedFlashBlock))
MIV_TYPE_OBJECT_WITH(Inventory::LedCapability, "LedCapability", nullptr, mivInitInvRyx, false, nullptr,
                     MIV_GENERIC_VALUE_FACTORIES(Inventory::LedCapability, Inventory::LedCapability::GenericIf_)
                     ::Miv::Ptr<::Miv::GenericIf> genericIf(::Miv::GenericIf const* arguments, bool) const override {
                       // A LedCapability is built from the argument list, and the unnamed bool is
                       // ignored. The list is passed on unchecked, so genericIfListConstructor
                       // decides what a null or short one leads to. This body is part of a macro
                       // argument: a comma outside parentheses would start another argument.
                       return Inventory::LedCapability::GenericIf_::genericIfListConstructor(arguments);
                     })
MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::LedBlock, "LedBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvRyx, nullptr,
                            MIV_GENERIC_IF_FACTORIES(Inventory::LedBlock))
MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::ExtResetCauseBlock, "ExtResetCauseBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvRyx, nullptr,
                            MIV_GENERIC_IF_FACTORIES(Inventory::ExtResetCauseBlock))
MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::TxEnableBlock, "TxEnableBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvRyx, nullptr,
                            MIV_GENERIC_IF_FACTORIES(Inventory::TxEnableBlock))
MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::RyxInterruptBlockBit, "RyxInterruptBlockBit", ::Inventory::IntCtrl::_fwkType(), mivInitInvRyx, nullptr,
                            MIV_GENERIC_IF_FACTORIES(Inventory::RyxInterruptBlockBit))
MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::RyxInterruptBlock, "RyxInterruptBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvRyx, nullptr,
                            MIV_GENERIC_IF_FACTORIES(Inventory::RyxInterruptBlock))
MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::RyxFpgaProgrammingBlock, "RyxFpgaProgrammingBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvRyx, nullptr,
                            MIV_GENERIC_IF_FACTORIES(Inventory::RyxFpgaProgrammingBlock))
MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::RyxXcvrControllerBlock, "RyxXcvrControllerBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvRyx, nullptr,
                            MIV_GENERIC_IF_FACTORIES(Inventory::RyxXcvrControllerBlock))

namespace Inventory {

/// The enumeration's type object: a value type without base, at namespace level because an
/// enumeration has no members of its own.
class NmiHandlerType__Type : public Miv::MivType {
 public:
  // The third argument is the base, which stays null for a value type; PciRyx::_Type passes its
  // base in the same place.
  NmiHandlerType__Type() : Miv::MivType(Miv::Name("NmiHandlerType"), nullptr, nullptr, {}) {}
  ~NmiHandlerType__Type() override = default;
  // Null by constant initialisation, so before any dynamic initialiser in the program. That
  // matters because accessors are called during static initialisation, in which the order across
  // translation units is not fixed by the language.
  static inline Miv::MivType* slot = nullptr;
  // The enumeration cannot hold a nested GenericIf_ as LedCapability does, so its view class is
  // the namespace-level NmiHandlerType_GenericIf_.
  MIV_GENERIC_VALUE_FACTORIES(NmiHandlerType, NmiHandlerType_GenericIf_)
};

// A free function for the same reason: an enumeration cannot have a static _fwkType member. It
// describes the slot, initialiser and factory in a spec and leaves the rest to
// Pattern::typeObject.
Miv::MivType* _fwkType_NmiHandlerType() {
  // Built at compile time with static storage, so the spec costs nothing per call and its address
  // stays valid after the return. The lambda captures nothing, and its cast makes it return the
  // base pointer type. The false goes with a value type; PciRyx, an entity type, passes true.
  static constexpr Pattern::TypeObjectSpec spec{
      &NmiHandlerType__Type::slot, &mivInitInvRyx, [] { return static_cast<Miv::MivType*>(new NmiHandlerType__Type); },
      false, nullptr};
  return Pattern::typeObject(spec);
}

}  // namespace Inventory

// The order of these definitions is not the order of declaration: that is set by types below,
// where for instance PtpTimeSyncBlock precedes ExtResetCauseBlock and NmiHandlerType comes next to
// last.
MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::PtpTimeSyncBlock, "PtpTimeSyncBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvRyx, nullptr,
                            MIV_GENERIC_IF_FACTORIES(Inventory::PtpTimeSyncBlock))
MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::PellowyBlock, "PellowyBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvRyx, nullptr,
                            MIV_GENERIC_IF_FACTORIES(Inventory::PellowyBlock))
MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::Max24305Block, "Max24305Block", ::Inventory::FpgaBlock::_fwkType(), mivInitInvRyx, nullptr,
                            MIV_GENERIC_IF_FACTORIES(Inventory::Max24305Block))
MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::Max24305ConfigBlock, "Max24305ConfigBlock", ::Inventory::Max24305Block::_fwkType(), mivInitInvRyx, nullptr,
                            MIV_GENERIC_IF_FACTORIES(Inventory::Max24305ConfigBlock))
MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::Max24305StatusBlock, "Max24305StatusBlock", ::Inventory::Max24305Block::_fwkType(), mivInitInvRyx, nullptr,
                            MIV_GENERIC_IF_FACTORIES(Inventory::Max24305StatusBlock))
MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::RyxTempSensor, "RyxTempSensor", ::Inventory::TempSensor::_fwkType(), mivInitInvRyx, nullptr,
                            MIV_GENERIC_IF_FACTORIES(Inventory::RyxTempSensor))
MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::WatchdogBlock, "WatchdogBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvRyx, nullptr,
                            MIV_GENERIC_IF_FACTORIES(Inventory::WatchdogBlock))
MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::MicroblazeBlock, "MicroblazeBlock", ::Miv::Entity::_fwkType(), mivInitInvRyx, nullptr,
                            MIV_GENERIC_IF_FACTORIES(Inventory::MicroblazeBlock))
MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::RyxMdioBusSpeedBits, "RyxMdioBusSpeedBits", ::Miv::Entity::_fwkType(), mivInitInvRyx, nullptr,
                            MIV_GENERIC_IF_FACTORIES(Inventory::RyxMdioBusSpeedBits))
MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::RyxKodmaBlock, "RyxKodmaBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvRyx, nullptr,
                            MIV_GENERIC_IF_FACTORIES(Inventory::RyxKodmaBlock))
MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::SatelliteAccess, "SatelliteAccess", ::Miv::Entity::_fwkType(), mivInitInvRyx, nullptr,
                            MIV_GENERIC_IF_FACTORIES(Inventory::SatelliteAccess))
MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::ModeControlBlock, "ModeControlBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvRyx, nullptr,
                            MIV_GENERIC_IF_FACTORIES(Inventory::ModeControlBlock))
MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::VoltageRailBlock, "VoltageRailBlock", ::Inventory::FpgaBlock::_fwkType(), mivInitInvRyx, nullptr,
                            MIV_GENERIC_IF_FACTORIES(Inventory::VoltageRailBlock))

MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::UserFpgaError, "UserFpgaError", ::Miv::Entity::_fwkType(), mivInitInvRyx, nullptr,
                            MIV_GENERIC_IF_FACTORIES(Inventory::UserFpgaError))
MIV_TYPE_OBJECT_LOGGED_WITH(Inventory::UserFpga, "UserFpga", ::Miv::Entity::_fwkType(), mivInitInvRyx, nullptr,
                            MIV_GENERIC_IF_FACTORIES(Inventory::UserFpga))

namespace Inventory {

// Written out by hand because it adds to the generated factories the creation of a controller from
// a name, from a log record or from an argument list. The attribute-log overrides hold no logic of
// their own: they fetch the log description of PciRyx through mivLog() and hand it to the matching
// Pattern::AttrLog function. mivLog() is dereferenced without a check, so it must give a valid
// pointer whenever one of them is called. As a nested class, _Type has a member's access to
// PciRyx.
class PciRyx::_Type : public Miv::MivType {
 public:
  // Delegation evaluates the base accessor before the other constructor starts, so PciComponent's
  // type object has been obtained before this one is built on it.
  _Type() : _Type(PciComponent::_fwkType()) {}
  ~_Type() override = default;
  static inline Miv::MivType* slot = nullptr;

  /// A new controller named `name`, with no parent; the directory is not consulted.
  Miv::Ptr<Miv::Entity> newEntity(Miv::Name const& name, Miv::Dir* /*dir*/) const override {
    // The new object goes into a Miv::Ptr in the same expression, and the return converts that to
    // a pointer to the base entity.
    return Miv::Ptr<PciRyx>(new PciRyx(name));
  }
  /// A new controller of the name that an orphan record carries.
  Miv::Ptr<Miv::Entity> newEntity(Miv::Ptr<Miv::NboAttrLog::In> const& in, U32, U32, Miv::PtrInterface*) const override {
    // Just the log description and the input stream are used; the two numbers and the last pointer
    // are ignored. The name has to be read from the stream here, as the caller passes none.
    return Pattern::AttrLog::newEntity(*PciRyx::MivNboAttrLogSa::mivLog(), in);
  }
  // The counterpart of the newEntity above: it produces the parameters for an orphan record of
  // `e`, from the same log description that newEntity reads with.
  std::string mivOrphanParams(Miv::Entity const& e) const override {
    return Pattern::AttrLog::orphanParams(*PciRyx::MivNboAttrLogSa::mivLog(), e);
  }
  void childAttrLogIs(Miv::Ptr<Miv::MivAttr const> const& attr, Miv::Ptr<Miv::PtrInterface> const& child,
                      Miv::Ptr<Miv::NboAttrLog::Out> const& out) const override {
    // Unlike the other log overrides, this one also passes base(), so the helper has the type
    // object of PciComponent at hand as well as the log description of PciRyx.
    Pattern::AttrLog::childAttrLogIs(*PciRyx::MivNboAttrLogSa::mivLog(), attr, child, out, base());
  }
  // Covers the children of `e` as a group, where mivChildDel below deals with one named child of
  // an owner.
  void mivChildrenDel(Miv::Entity& e, Miv::Ptr<Miv::NboAttrLog::Out> const& out) const override {
    Pattern::AttrLog::childrenDel(*PciRyx::MivNboAttrLogSa::mivLog(), e, out);
  }
  // The order of the two entities matters: both are Miv::Entity&, so the compiler would not notice
  // if owner and child were swapped.
  void mivChildDel(Miv::Entity& owner, Miv::Entity& child, Miv::Ptr<Miv::NboAttrLog::Out> const& out) const override {
    Pattern::AttrLog::childDel(*PciRyx::MivNboAttrLogSa::mivLog(), owner, child, out);
  }
  MIV_GENERIC_IF_FACTORIES(Inventory::PciRyx)
  /// A new controller from an argument list holding its name: its view, writable whatever `isConst` says.
  Miv::Ptr<Miv::GenericIf> genericIf(Miv::GenericIf const* arguments, bool /*isConst*/) const override {
    // Like LedCapability's override, this forwards the list unchecked, so its handling when null
    // or incomplete rests with genericIfListConstructor.
    return PciRyx::GenericIf_::genericIfListConstructor(arguments);
  }

 private:
  // Private, so outside code cannot create the type object with a base of its own choice; the
  // public constructor is the way in and fixes the base as PciComponent.
  explicit _Type(Miv::MivType* base) : Miv::MivType(Miv::Name("PciRyx"), nullptr, base, {}) {}
};

// Takes the same route as _fwkType_NmiHandlerType, but as a static member, since PciRyx is a
// class. The cast in the factory is again needed to return the base pointer type.
Miv::MivType* PciRyx::_fwkType() {
  static constexpr Pattern::TypeObjectSpec spec{&PciRyx::_Type::slot, &mivInitInvRyx,
                                                [] { return static_cast<Miv::MivType*>(new PciRyx::_Type); }, true,
                                                nullptr};
  return Pattern::typeObject(spec);
}

}  // namespace Inventory

namespace {

using namespace Inventory;
using Pattern::Schema::entity;
using Pattern::Schema::forceEntity;
using Pattern::Schema::forceValue;

// The tables are later passed with std::size(...) - 1 as their length, which leaves the last row
// out of the count: a table of four rows is declared with three. Code that walks one of them must
// use the same reduced length. The enumeration's table has no MIV_ATTR_CHECKS line, and its entry
// in types passes an additional true that LedCapability's does not.
MIV_ATTR_ROWS(ledCapabilityFields, INVRYX_LED_CAPABILITY_FIELDS)
MIV_ATTR_CHECKS(Pattern::AttrTable(ledCapabilityFields, std::size(ledCapabilityFields) - 1), 0)
MIV_ATTR_ROWS(nmiHandlerTypeValues, INVRYX_NMI_HANDLER_TYPE_VALUES)

/// The unit's types and the direct bases of its entity types, by full name.
constexpr Pattern::Schema::Force forcing[] = {
    forceEntity<ExtResetCauseBlock>,
    forceEntity<FpgaBlock>,
    forceEntity<IntCtrl>,
    forceEntity<LedBlock>,
    forceValue<LedCapability>,
    forceEntity<LedFlashBlock>,
    forceEntity<Max24305Block>,
    forceEntity<Max24305ConfigBlock>,
    forceEntity<Max24305StatusBlock>,
    forceEntity<MicroblazeBlock>,
    forceEntity<ModeControlBlock>,
    forceValue<NmiHandlerType>,
    forceEntity<PciComponent>,
    forceEntity<PciRyx>,
    forceEntity<PtpTimeSyncBlock>,
    forceEntity<PellowyBlock>,
    forceEntity<SatelliteAccess>,
    forceEntity<RyxKodmaBlock>,
    forceEntity<RyxFpgaProgrammingBlock>,
    forceEntity<RyxInterruptBlock>,
    forceEntity<RyxInterruptBlockBit>,
    forceEntity<RyxMdioBusSpeedBits>,
    forceEntity<RyxTempSensor>,
    forceEntity<RyxXcvrControllerBlock>,
    forceEntity<TempSensor>,
    forceEntity<TxEnableBlock>,
    forceEntity<UserFpga>,
    forceEntity<UserFpgaError>,
    forceEntity<VoltageRailBlock>,
    forceEntity<WatchdogBlock>,
    forceEntity<Miv::Entity>,
};

/// The unit's types in the order of declaration and start-up.
constexpr Pattern::Schema::TypeDecl types[] = {
    entity<LedFlashBlock, FpgaBlock>("Inventory::LedFlashBlock"),
    Pattern::Schema::value<LedCapability>("Inventory::LedCapability",
                                          {ledCapabilityFields, std::size(ledCapabilityFields) - 1}),
    entity<LedBlock, FpgaBlock>("Inventory::LedBlock"),
    entity<PtpTimeSyncBlock, FpgaBlock>("Inventory::PtpTimeSyncBlock"),
    entity<PellowyBlock, FpgaBlock>("Inventory::PellowyBlock"),
    entity<Max24305Block, FpgaBlock>("Inventory::Max24305Block"),
    entity<Max24305ConfigBlock, Max24305Block>("Inventory::Max24305ConfigBlock"),
    entity<Max24305StatusBlock, Max24305Block>("Inventory::Max24305StatusBlock"),
    entity<ExtResetCauseBlock, FpgaBlock>("Inventory::ExtResetCauseBlock"),
    entity<RyxTempSensor, TempSensor>("Inventory::RyxTempSensor"),
    entity<TxEnableBlock, FpgaBlock>("Inventory::TxEnableBlock"),
    entity<RyxInterruptBlockBit, IntCtrl>("Inventory::RyxInterruptBlockBit"),
    entity<RyxInterruptBlock, FpgaBlock>("Inventory::RyxInterruptBlock"),
    entity<WatchdogBlock, FpgaBlock>("Inventory::WatchdogBlock"),
    entity<MicroblazeBlock, Miv::Entity>("Inventory::MicroblazeBlock"),
    entity<RyxMdioBusSpeedBits, Miv::Entity>("Inventory::RyxMdioBusSpeedBits"),
    entity<RyxFpgaProgrammingBlock, FpgaBlock>("Inventory::RyxFpgaProgrammingBlock"),
    entity<UserFpgaError, Miv::Entity>("Inventory::UserFpgaError"),
    entity<UserFpga, Miv::Entity>("Inventory::UserFpga"),
    entity<RyxXcvrControllerBlock, FpgaBlock>("Inventory::RyxXcvrControllerBlock"),
    entity<RyxKodmaBlock, FpgaBlock>("Inventory::RyxKodmaBlock"),
    entity<SatelliteAccess, Miv::Entity>("Inventory::SatelliteAccess"),
    entity<ModeControlBlock, FpgaBlock>("Inventory::ModeControlBlock"),
    entity<VoltageRailBlock, FpgaBlock>("Inventory::VoltageRailBlock"),
    Pattern::Schema::value<NmiHandlerType>("Inventory::NmiHandlerType",
                                           {nmiHandlerTypeValues, std::size(nmiHandlerTypeValues) - 1}, true),
    entity<PciRyx, PciComponent>("Inventory::PciRyx"),
};

// Supplies the body of the function declared at the top, which has internal linkage and so must be
// defined in this translation unit. The tables are not arguments; they are in scope here as
// forcing and types. The 31 entries of forcing are the 26 types of the unit plus five bases from
// outside it: FpgaBlock, IntCtrl, PciComponent, TempSensor and Miv::Entity. In types,
// Max24305Block must stay ahead of its two derived blocks, as it is the one base declared in this
// unit; PciRyx comes last.
MIV_SOURCE_UNIT(mivInitInvRyx)

}  // namespace
