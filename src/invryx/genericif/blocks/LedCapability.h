#pragma once
#include <invryx/entities/blocks/LedCapability.h>
#include <pattern/genericif/Engine.h>

namespace Inventory {

/// The generic wrapper of an LED capability: a copy of one value, whose fields "blue" (2) and
/// "blueLedOffset" (3) are read and written by number, and which compares with another value
/// (attribute 0, the equality operation). It views no entity and reports nothing.
class LedCapability::GenericIf_ : public Miv::ValueIf<LedCapability, LedCapability::GenericIf_> {
 public:
  GenericIf_(LedCapability const& value, bool isConst);
  ~GenericIf_() override;

  static Miv::MivType* _fwkType() { return LedCapability::_fwkType(); }
  /// A new writable wrapper of the default value from an argument list, which must be empty. The
  /// list is only read: given uncounted, it is left uncounted.
  static Miv::Ptr<Miv::GenericIf> genericIfListConstructor(Miv::Ptr<Miv::GenericIf const> const& arguments);
  static Miv::Ptr<Miv::GenericIf> genericIfListConstructor(Miv::GenericIf const* arguments);

  Miv::AttributeId attributeId(Miv::String8 name) const override;
  Miv::Ptr<Miv::GenericIf> attributeOp(AttributeOp const& op, Miv::Ptr<Miv::GenericIf const> const& index,
                                       Miv::Ptr<Miv::GenericIf> const& value) override;
  Miv::String8 attributeString(Miv::AttributeId id) const override;

  static Pattern::GenericIf::ValueTable const* mivTable();
};

}  // namespace Inventory
