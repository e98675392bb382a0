/*
 * Wraps a copied LED capability value so that its fields can be reached by name or number. Each
 * operation pairs the wrapper with the static field table and leaves the work to the shared value
 * helpers; no adapter or entity binding is involved.
 */
#include <invryx/genericif/blocks/LedCapability.h>

#include <pattern/genericif/Macros.h>

namespace Inventory {

MIV_GENERIC_VALUE_TABLE(LedCapability::GenericIf_, Inventory::LedCapability, INVRYX_LED_CAPABILITY_FIELDS)

LedCapability::GenericIf_::GenericIf_(LedCapability const& value, bool isConst) : ValueIf(value, isConst) {}
LedCapability::GenericIf_::~GenericIf_() = default;

Miv::Ptr<Miv::GenericIf> LedCapability::GenericIf_::genericIfListConstructor(Miv::Ptr<Miv::GenericIf const> const& arguments) {
  // The caller's counted pointer holds the list for the length of this call, so passing it on
  // uncounted is enough.
  return genericIfListConstructor(arguments.ptr());
}
Miv::Ptr<Miv::GenericIf> LedCapability::GenericIf_::genericIfListConstructor(Miv::GenericIf const* arguments) {
  return Pattern::GenericIf::listConstruct<GenericIf_>(arguments, *mivTable());
}

Miv::AttributeId LedCapability::GenericIf_::attributeId(Miv::String8 name) const {
  return Pattern::GenericIf::valueAttributeId(*this, *mivTable(), name);
}

Miv::Ptr<Miv::GenericIf> LedCapability::GenericIf_::attributeOp(AttributeOp const& op, Miv::Ptr<Miv::GenericIf const> const& index,
                                                                Miv::Ptr<Miv::GenericIf> const& value) {
  // The helper gets the held value as an untyped pointer, requested under this value's own type to
  // match the table's fields.
  return Pattern::GenericIf::valueOp(*this, *mivTable(), voidPtrIs(_fwkType()), op, index, value);
}

Miv::String8 LedCapability::GenericIf_::attributeString(Miv::AttributeId id) const {
  Pattern::GenericIf::FieldRow const* r = mivTable()->row(id);
  // An id without a row gives an empty string, while id 2 gives "blue".
  return r ? Miv::String8(r->name) : Miv::String8();
}

}  // namespace Inventory
