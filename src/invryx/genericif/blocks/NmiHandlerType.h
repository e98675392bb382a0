#pragma once
#include <invryx/entities/blocks/NmiHandlerType.h>
#include <pattern/genericif/Engine.h>

namespace Inventory {

/// The generic wrapper of an NMI handler type: a copy of one value, any 32-bit number. Its one
/// attribute, "value" (1), reads as a new writable wrapper of the same value; the wrapper is
/// changed only through valIs, so writes through "value" are refused.
class NmiHandlerType_GenericIf_ : public Miv::ValueIf<NmiHandlerType, NmiHandlerType_GenericIf_> {
 public:
  NmiHandlerType_GenericIf_(NmiHandlerType value, bool isConst);
  ~NmiHandlerType_GenericIf_() override;

  static Miv::MivType* _fwkType() { return _fwkType_NmiHandlerType(); }
  static constexpr Miv::AttributeId valueId = 1;

  Miv::AttributeId attributeId(Miv::String8 name) const override;
  Miv::Ptr<Miv::GenericIf> attributeOp(AttributeOp const& op, Miv::Ptr<Miv::GenericIf const> const& index,
                                       Miv::Ptr<Miv::GenericIf> const& value) override;
  Miv::String8 attributeString(Miv::AttributeId id) const override;
};

}  // namespace Inventory
