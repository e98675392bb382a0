// Type object of the InvRyx unit's root, the controller. Written out rather than through
// MIV_TYPE_OBJECT because it also makes controllers by name.
#include <invryx/entities/root/PciRyx.h>
#include <invryx/model/Registration.h>
#include <pattern/schema/TypeObject.h>

namespace Inventory {

class PciRyx::_Type : public Miv::MivType {
 public:
  _Type() : _Type(PciComponent::_fwkType()) {}
  ~_Type() override = default;
  static inline Miv::MivType* slot = nullptr;

  /// A new controller named `name`, with no parent; the directory is not consulted.
  Miv::Ptr<Miv::Entity> newEntity(Miv::Name const& name, Miv::Dir* /*dir*/) const override {
    return Miv::Ptr<PciRyx>(new PciRyx(name));
  }

 private:
  explicit _Type(Miv::MivType* base) : Miv::MivType(Miv::Name("PciRyx"), nullptr, base, {}) {}
};

Miv::MivType* PciRyx::_fwkType() {
  static constexpr Pattern::TypeObjectSpec spec{&PciRyx::_Type::slot, &mivInitInvRyx,
                                                [] { return static_cast<Miv::MivType*>(new PciRyx::_Type); }, true};
  return Pattern::typeObject(spec);
}

}  // namespace Inventory
