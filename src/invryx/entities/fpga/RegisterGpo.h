#pragma once
#include <siblings/Inventory/Gpo.h>

#define INVRYX_REGISTER_GPO_ATTRIBUTES(ROW) ROW(386, Parameter, bitpos, Bitpos, U32, Miv::NoKey)

namespace Inventory {

/// One output bit of a register GPO block, identified by its bit position (its name is empty).
class RegisterGpo : public Gpo {
 public:
  MIV_ENTITY(RegisterGpo);
  MIV_STREAM_ADAPTED();
  /// The key under which the collection that owns it keeps it, declared as "fwkKey".
  using MivFwkKey = U32;
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_ATTRIBUTES(Gpo, INVRYX_REGISTER_GPO_ATTRIBUTES);

  class NotifieeConst : public Gpo::NotifieeConst {
   public:
    MIV_NOTIFIEE(RegisterGpo)
  };
  class Notifiee : public NotifieeConst {};

  explicit RegisterGpo(U32 bitpos);

  U32 bitpos() const { return Pattern::get(*this, bitpos_); }
  U32 mivKey() const noexcept { return bitpos_; }

  Miv::ChainLink mivChain_;

 private:
  U32 bitpos_;
};

}  // namespace Inventory
