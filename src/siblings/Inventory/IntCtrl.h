#pragma once
#include <pattern/entity/Attributes.h>
#include <pattern/entity/Engine.h>
#include <pattern/entity/Macros.h>
#include <siblings/Fru/IntCtrl.h>

#define SIBLING_INT_CTRL_ATTRIBUTES(ROW) ROW(258, Reference, fruIntCtrl, FruIntCtrl, Fru::IntCtrl, Miv::NoKey)

namespace Inventory {

/// An interrupt source; the base of the model's interrupt bits, and their reactors' list.
class IntCtrl : public Miv::Entity {
 public:
  MIV_ENTITY(IntCtrl);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(Miv::Entity, SIBLING_INT_CTRL_ATTRIBUTES);

  class NotifieeConst : public Miv::Entity::NotifieeConst {
   public:
    MIV_NOTIFIEE_ROOT(IntCtrl)
    virtual void onFruIntCtrl() {}
  };
  class Notifiee : public NotifieeConst {};

  explicit IntCtrl(Miv::Name name);

  /// The interrupt controller as the FRU model knows it; kept alive, never owned.
  Miv::Ptr<Fru::IntCtrl> fruIntCtrl() const { return Pattern::get(*this, fruIntCtrl_); }
  virtual void fruIntCtrlIs(Miv::Ptr<Fru::IntCtrl> const& v);

 private:
  Miv::Ptr<Fru::IntCtrl> fruIntCtrl_;
};

}  // namespace Inventory
