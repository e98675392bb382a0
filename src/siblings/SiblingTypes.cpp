// Type objects of the sibling libraries' types. Each is recorded under its full name and gets
// its attributes (its base's, then its own) when it is made, without declaring them to the
// introspection registry.
#include <pattern/genericif/Macros.h>
#include <pattern/schema/Schema.h>
#include <pattern/schema/TypeObject.h>
#include <siblings/Fru/Gpo.h>
#include <siblings/Fru/Ham.h>
#include <siblings/Fru/IntCtrl.h>
#include <siblings/Fru/SlotId.h>
#include <siblings/Hardware/KobusAccelId.h>
#include <siblings/Hardware/SensorId.h>
#include <siblings/Hardware/TempSensorPosition.h>
#include <siblings/Inventory/attrlog/FpgaToBeProgrammed.h>
#include <siblings/Inventory/Gpo.h>
#include <siblings/Inventory/attrlog/Gpo.h>
#include <siblings/Inventory/attrlog/IntCtrl.h>
#include <siblings/Inventory/LocalBus.h>
#include <siblings/Inventory/attrlog/ComponentBase.h>
#include <siblings/Inventory/attrlog/LocalBus.h>
#include <siblings/Inventory/attrlog/MdioAccelBlock.h>
#include <siblings/Inventory/attrlog/PciComponent.h>
#include <siblings/Inventory/attrlog/PciConnection.h>
#include <siblings/Inventory/attrlog/PciFpga.h>
#include <siblings/Inventory/attrlog/SmbusAccelBlock.h>
#include <siblings/Inventory/attrlog/SmbusZorlaProxy.h>
#include <siblings/Inventory/attrlog/SpiAccelBlock.h>
#include <siblings/Inventory/Mdio.h>
#include <siblings/Inventory/PciComponent.h>
#include <siblings/Inventory/PciFpga.h>
#include <siblings/Inventory/attrlog/Port.h>
#include <siblings/Inventory/PortId.h>
#include <siblings/Inventory/Requirement.h>
#include <siblings/Inventory/Smbus.h>
#include <siblings/Inventory/Spi.h>
#include <siblings/Inventory/attrlog/TempSensor.h>
#include <siblings/Inventory/attrlog/XcvrController.h>
#include <siblings/Inventory/genericif/ComponentBase.h>
#include <siblings/Inventory/genericif/Gpo.h>
#include <siblings/Inventory/genericif/IntCtrl.h>
#include <siblings/Inventory/genericif/PciComponent.h>
#include <siblings/Inventory/genericif/TempSensor.h>
#include <siblings/ReloadCause/ExtResetReason.h>
#include <siblings/ReloadCause/genericif/ExtResetReason.h>
#include <siblings/Units/Units.h>

namespace {
// An empty hook for the type-object macros below, which take a registration function as an
// argument. Passing this one means that making a type object declares nothing to the introspection
// registry. It has a plain function's address, which is a constant expression, so the constexpr
// spec in SIBLING_ENUM_OF can hold it.
void noRegistration() {}

/// The type object of an enumeration.
class EnumType : public Miv::MivType {
 public:
  // Takes just a name; the other base arguments are fixed to two null pointers and an empty list,
  // the same for each enumeration. The name given by SIBLING_ENUM_OF is the short one: for
  // Inventory::Requirement it is "Requirement", while the full name goes into the description. The
  // parameter is taken by value and moved on, so a temporary name is not copied again.
  explicit EnumType(Miv::Name name) : Miv::MivType(std::move(name), nullptr, nullptr, {}) {}
};
/// The same for an enumeration whose values have generic wrappers.
template <class E>
class WrappedEnumType : public EnumType {
 public:
  using EnumType::EnumType;
  // The factories depend on the enumeration, so this has to be a template, with one class for each
  // wrapped enumeration. The inherited constructors keep it creatable from a name alone, which
  // lets SIBLING_ENUM_OF use the same new expression for this class and for EnumType.
  MIV_GENERIC_WRAPPED_VALUE_FACTORIES(E)
};
}  // namespace

// Produces a plain function pointer: the lambda captures nothing and the leading plus converts it.
// The declaration is static constexpr, so it is built at compile time and stays valid after the
// call returns. DECL is a single macro argument, and the preprocessor does not treat angle
// brackets as grouping. An expression such as foreignEntity<X, Base>(Full) would be split at its
// comma, which is why the entity macros wrap it in a second pair of parentheses. In value<X>(Full,
// {}) the comma already sits inside parentheses, so the value macros need no extra pair.
#define SIBLING_DESCRIBE(DECL)                  \
  +[] {                                         \
    static constexpr auto decl = DECL;          \
    ::Pattern::Schema::describeQuietly(decl);   \
  }
// Base is used twice, once for the parent type object through Base::_fwkType() and once as a
// template argument of the description, so the two cannot disagree. For PciComponent it is
// Inventory::ComponentBase, which makes its parent that type and not Miv::Entity. Short need not
// be unique: Fru::Gpo and Inventory::Gpo are both "Gpo", and three types are called "AccelBlock".
// Full tells them apart, so it must carry the whole qualified name, including an enclosing class
// as in "Inventory::Smbus::AccelBlock".
#define SIBLING_ENTITY(X, Short, Full, Base)                                                         \
  MIV_TYPE_OBJECT_DESCRIBED(X, Short, Base::_fwkType(), noRegistration, true,                       \
                            SIBLING_DESCRIBE((::Pattern::Schema::foreignEntity<X, Base>(Full))))
/// The same for a sibling entity type with an attribute log of its own.
#define SIBLING_LOGGED_ENTITY(X, Short, Full, Base)                                   \
  MIV_TYPE_OBJECT_LOGGED(X, Short, Base::_fwkType(), noRegistration,                   \
                         SIBLING_DESCRIBE((::Pattern::Schema::foreignEntity<X, Base>(Full))))
/// The same for a sibling entity type with generic-interface views of its own.
#define SIBLING_VIEWED_ENTITY(X, Short, Full, Base)                                           \
  MIV_TYPE_OBJECT_LOGGED_WITH(X, Short, Base::_fwkType(), noRegistration,                     \
                              SIBLING_DESCRIBE((::Pattern::Schema::foreignEntity<X, Base>(Full))), \
                              MIV_GENERIC_IF_FACTORIES(X))
// Values have no parent type, so nullptr stands where the entity macros call Base::_fwkType(), and
// the flag after the registration hook is false where SIBLING_ENTITY has true. The description
// gets the full name and an empty list. The two variants below keep these arguments and add
// factories: one derives them from X itself, as for Units::Celsius, the other takes them from a
// wrapper class W, as ExtResetReason does with ExtResetReasonGenericIf.
#define SIBLING_VALUE(X, Short, Full) \
  MIV_TYPE_OBJECT_DESCRIBED(X, Short, nullptr, noRegistration, false, SIBLING_DESCRIBE(::Pattern::Schema::value<X>(Full, {})))
/// The same for a value type with generic wrappers: its type object wraps a value given by
/// address or by its text form.
#define SIBLING_WRAPPED_VALUE(X, Short, Full)                                                                \
  MIV_TYPE_OBJECT_WITH(X, Short, nullptr, noRegistration, false, SIBLING_DESCRIBE(::Pattern::Schema::value<X>(Full, {})), \
                       MIV_GENERIC_WRAPPED_VALUE_FACTORIES(X))
/// The same for a value type with fields, whose wrapper W is its own.
#define SIBLING_FIELDS_VALUE(X, Short, Full, W)                                                              \
  MIV_TYPE_OBJECT_WITH(X, Short, nullptr, noRegistration, false, SIBLING_DESCRIBE(::Pattern::Schema::value<X>(Full, {})), \
                       MIV_GENERIC_WRAPPER_FACTORIES(W))
/// An enumeration's type object, at namespace level, as `NS::_fwkType_E()`, of class `TYPE`.
#define SIBLING_ENUM_OF(NS, E, TYPE)                                                                      \
  namespace NS {                                                                                          \
  namespace {                                                                                             \
  Miv::MivType* E##TypeSlot = nullptr;                                                                    \
  }                                                                                                       \
  Miv::MivType* _fwkType_##E() {                                                                          \
    static constexpr Pattern::TypeObjectSpec spec{                                                        \
        &E##TypeSlot, &noRegistration, [] { return static_cast<Miv::MivType*>(new TYPE(Miv::Name(#E))); }, \
        false, SIBLING_DESCRIBE(::Pattern::Schema::value<E>(#NS "::" #E, {}))};                           \
    return Pattern::typeObject(spec);                                                                     \
  }                                                                                                       \
  }
// Must be used at global scope, because the expansion opens namespace NS itself. With Inventory
// and Requirement, SIBLING_ENUM_OF gives a slot RequirementTypeSlot that starts as null, a
// function Inventory::_fwkType_Requirement(), and the full name "Inventory::Requirement", joined
// from adjacent string literals. The slot lies in an unnamed namespace, so it is private to this
// source file, and the spec carries its address to Pattern::typeObject. NS and E must be given as
// separate bare names, since E is pasted into identifiers and a qualified name would not form a
// valid one.
#define SIBLING_ENUM(NS, E) SIBLING_ENUM_OF(NS, E, EnumType)
/// The same for an enumeration with generic wrappers.
#define SIBLING_WRAPPED_ENUM(NS, E) SIBLING_ENUM_OF(NS, E, WrappedEnumType<NS::E>)

// Entities.
SIBLING_ENTITY(Fru::Gpo, "Gpo", "Fru::Gpo", Miv::Entity)
SIBLING_ENTITY(Fru::Ham, "Ham", "Fru::Ham", Miv::Entity)
SIBLING_ENTITY(Fru::IntCtrl, "IntCtrl", "Fru::IntCtrl", Miv::Entity)
SIBLING_VIEWED_ENTITY(Inventory::Gpo, "Gpo", "Inventory::Gpo", Miv::Entity)
SIBLING_VIEWED_ENTITY(Inventory::IntCtrl, "IntCtrl", "Inventory::IntCtrl", Miv::Entity)
SIBLING_VIEWED_ENTITY(Inventory::TempSensor, "TempSensor", "Inventory::TempSensor", Miv::Entity)
SIBLING_VIEWED_ENTITY(Inventory::ComponentBase, "ComponentBase", "Inventory::ComponentBase", Miv::Entity)
SIBLING_VIEWED_ENTITY(Inventory::PciComponent, "PciComponent", "Inventory::PciComponent", Inventory::ComponentBase)
SIBLING_LOGGED_ENTITY(Inventory::PciConnection, "PciConnection", "Inventory::PciConnection", Miv::Entity)
SIBLING_LOGGED_ENTITY(Inventory::PciFpga, "PciFpga", "Inventory::PciFpga", Miv::Entity)
SIBLING_LOGGED_ENTITY(Inventory::FpgaToBeProgrammed, "FpgaToBeProgrammed", "Inventory::FpgaToBeProgrammed", Miv::Entity)
SIBLING_LOGGED_ENTITY(Inventory::LocalBus, "LocalBus", "Inventory::LocalBus", Miv::Entity)
SIBLING_LOGGED_ENTITY(Inventory::XcvrController, "XcvrController", "Inventory::XcvrController", Miv::Entity)
SIBLING_LOGGED_ENTITY(Inventory::Port, "Port", "Inventory::Port", Miv::Entity)
SIBLING_LOGGED_ENTITY(Inventory::Smbus::AccelBlock, "AccelBlock", "Inventory::Smbus::AccelBlock", Miv::Entity)
SIBLING_LOGGED_ENTITY(Inventory::Smbus::ZorlaProxy, "ZorlaProxy", "Inventory::Smbus::ZorlaProxy", Miv::Entity)
SIBLING_LOGGED_ENTITY(Inventory::Mdio::AccelBlock, "AccelBlock", "Inventory::Mdio::AccelBlock", Miv::Entity)
SIBLING_LOGGED_ENTITY(Inventory::Spi::AccelBlock, "AccelBlock", "Inventory::Spi::AccelBlock", Miv::Entity)

// Keys and values.
SIBLING_WRAPPED_VALUE(Fru::SlotId, "SlotId", "Fru::SlotId")
SIBLING_WRAPPED_VALUE(Hardware::KobusAccelId, "KobusAccelId", "Hardware::KobusAccelId")
SIBLING_WRAPPED_VALUE(Hardware::SensorId, "SensorId", "Hardware::SensorId")
SIBLING_WRAPPED_VALUE(Inventory::PciAddress, "PciAddress", "Inventory::PciAddress")
SIBLING_WRAPPED_VALUE(Inventory::PciId, "PciId", "Inventory::PciId")
SIBLING_WRAPPED_VALUE(Inventory::PortId, "PortId", "Inventory::PortId")
SIBLING_FIELDS_VALUE(ReloadCause::ExtResetReason, "ExtResetReason", "ReloadCause::ExtResetReason",
                     ReloadCause::ExtResetReasonGenericIf)
SIBLING_WRAPPED_VALUE(Units::Celsius, "Celsius", "Units::Celsius")
SIBLING_WRAPPED_VALUE(Units::Megahertz, "Megahertz", "Units::Megahertz")
SIBLING_WRAPPED_VALUE(Units::Meters, "Meters", "Units::Meters")

// Enumerations.
SIBLING_WRAPPED_ENUM(Hardware, TempSensorPosition)
SIBLING_WRAPPED_ENUM(Inventory, ActiveType)
SIBLING_WRAPPED_ENUM(Inventory, Requirement)
