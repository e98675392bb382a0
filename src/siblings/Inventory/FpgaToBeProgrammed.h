#pragma once
#include <pattern/entity/Attributes.h>
#include <pattern/entity/Engine.h>
#include <pattern/entity/Macros.h>

#define SIBLING_FPGA_TO_BE_PROGRAMMED_ATTRIBUTES(ROW)                \
  ROW(258, Parameter, image, Image, Miv::String8, Miv::NoKey) \
  ROW(259, Parameter, fpgaSel, FpgaSel, U8, Miv::NoKey)

namespace Inventory {

/// An FPGA that a programming block loads: the image to load and the select value that routes
/// the programming lines to it.
class FpgaToBeProgrammed : public Miv::Entity {
 public:
  MIV_ENTITY(FpgaToBeProgrammed);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(Miv::Entity, SIBLING_FPGA_TO_BE_PROGRAMMED_ATTRIBUTES);

  class NotifieeConst : public Miv::Entity::NotifieeConst {
   public:
    MIV_NOTIFIEE_ROOT(FpgaToBeProgrammed)
  };
  class Notifiee : public NotifieeConst {};

  FpgaToBeProgrammed(Miv::Name name, Miv::String8 image, U8 fpgaSel);

  Miv::String8 image() const { return Pattern::get(*this, image_); }
  U8 fpgaSel() const { return Pattern::get(*this, fpgaSel_); }

  Miv::ChainLink mivChain_;

 private:
  Miv::String8 image_;
  U8 fpgaSel_;
};

}  // namespace Inventory
