#include <siblings/Inventory/FpgaToBeProgrammed.h>

namespace Inventory {

MIV_ATTR_TABLE(FpgaToBeProgrammed, SIBLING_FPGA_TO_BE_PROGRAMMED_ATTRIBUTES)
MIV_ENTITY_COMMON(FpgaToBeProgrammed, Miv::Entity)

FpgaToBeProgrammed::FpgaToBeProgrammed(Miv::Name name, Miv::String8 image, U8 fpgaSel)
    : Miv::Entity(std::move(name)), image_(std::move(image)), fpgaSel_(fpgaSel) {}
FpgaToBeProgrammed::~FpgaToBeProgrammed() = default;

}  // namespace Inventory
