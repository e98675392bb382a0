#include <invryx/genericif/blocks/NmiHandlerType.h>

#include <pattern/genericif/Macros.h>

namespace Inventory {

NmiHandlerType_GenericIf_::NmiHandlerType_GenericIf_(NmiHandlerType value, bool isConst) : ValueIf(value, isConst) {}
NmiHandlerType_GenericIf_::~NmiHandlerType_GenericIf_() = default;

Miv::AttributeId NmiHandlerType_GenericIf_::attributeId(Miv::String8 name) const {
  if (name.view() == "value") return valueId;
  return Miv::GenericIf::attributeId(name);
}

Miv::Ptr<Miv::GenericIf> NmiHandlerType_GenericIf_::attributeOp(AttributeOp const& op, Miv::Ptr<Miv::GenericIf const> const&,
                                                                Miv::Ptr<Miv::GenericIf> const&) {
  if (op.attr != valueId) throwUnknownAttrException("NmiHandlerType");
  // A write would store nothing: it is refused, not reported as done.
  if (op.modifies()) {
    if (isConst()) throwConstException(constText);
    throwOpNotSupportedException("value", op.op, false);
  }
  return Pattern::GenericIf::wrapValue<NmiHandlerType_GenericIf_>(&this->value(), false);
}

Miv::String8 NmiHandlerType_GenericIf_::attributeString(Miv::AttributeId id) const {
  return id == valueId ? Miv::String8("value") : Miv::String8();
}

}  // namespace Inventory
