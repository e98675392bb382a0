#pragma once
#include <invryx/entities/fpga/RegisterGpo.h>
#include <pattern/entity/Attributes.h>
#include <pattern/entity/Engine.h>
#include <pattern/entity/Macros.h>

#define INVRYX_USER_FPGA_ERROR_ATTRIBUTES(ROW) \
  ROW(258, Reference, errorReset, ErrorReset, Inventory::RegisterGpo, Miv::NoKey)

namespace Inventory {

/// The error block of a user FPGA: the output that resets its errors.
class UserFpgaError : public Miv::Entity {
 public:
  MIV_ENTITY(UserFpgaError);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(Miv::Entity, INVRYX_USER_FPGA_ERROR_ATTRIBUTES);

  class NotifieeConst : public Miv::Entity::NotifieeConst {
   public:
    MIV_NOTIFIEE_ROOT(UserFpgaError)
    virtual void onErrorReset() {}
  };
  class Notifiee : public NotifieeConst {};

  explicit UserFpgaError(Miv::Name name);

  /// The output that resets the FPGA's errors; kept alive, never owned.
  Miv::Ptr<RegisterGpo> errorReset() const { return Pattern::get(*this, errorReset_); }
  void errorResetIs(Miv::Ptr<RegisterGpo> const& v);

 private:
  Miv::Ptr<RegisterGpo> errorReset_;
};

}  // namespace Inventory
