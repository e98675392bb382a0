#pragma once
#include <pattern/schema/TypeOf.h>
#include <pattern/entity/Attributes.h>
#include <pattern/entity/Engine.h>
#include <pattern/entity/Macros.h>
#include <siblings/Fru/Gpo.h>

#define SIBLING_GPO_ATTRIBUTES(ROW)                                                 \
  ROW(258, Value, activeType, ActiveType, Inventory::ActiveType, Miv::NoKey) \
  ROW(259, Reference, fruGpo, FruGpo, Fru::Gpo, Miv::NoKey)

namespace Inventory {

/// How a general-purpose output is driven.
enum class ActiveType : U32 { activeHigh = 0, activeLow = 1 };

/// Number to ActiveType; any other number raises RangeException "ActiveType".
ActiveType ActiveTypeInstance(U32 number);

/// True when `number` names an ActiveType.
bool mivNames(ActiveType, U32 number);

/// Reads an ActiveType's number from `it` and leaves `it` behind it; a number that names none
/// raises RangeException "ActiveType". The pointer only selects the overload.
ActiveType sequenceToValue(Miv::StringN::IteratorConst& it, Miv::StringN::IteratorConst const& end, ActiveType*);

/// The type object of ActiveType.
Miv::MivType* _fwkType_ActiveType();

/// A general-purpose output bit; the base of the model's GPO types, and their reactors' list.
class Gpo : public Miv::Entity {
 public:
  MIV_ENTITY(Gpo);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(Miv::Entity, SIBLING_GPO_ATTRIBUTES);

  class NotifieeConst : public Miv::Entity::NotifieeConst {
   public:
    MIV_NOTIFIEE_ROOT(Gpo)
    virtual void onActiveType() {}
    virtual void onFruGpo() {}
  };
  class Notifiee : public NotifieeConst {};

  explicit Gpo(Miv::Name name);

  ActiveType activeType() const { return Pattern::get(*this, activeType_); }
  virtual void activeTypeIs(ActiveType v);

  /// The output as the FRU model knows it; kept alive, never owned.
  Miv::Ptr<Fru::Gpo> fruGpo() const { return Pattern::get(*this, fruGpo_); }
  virtual void fruGpoIs(Miv::Ptr<Fru::Gpo> const& v);

 private:
  ActiveType activeType_ = ActiveType::activeHigh;
  Miv::Ptr<Fru::Gpo> fruGpo_;
};

}  // namespace Inventory

MIV_ENUM_TYPE_OF(Inventory::ActiveType, Inventory::_fwkType_ActiveType)
