#include <siblings/Inventory/XcvrController.h>

namespace Inventory {

MIV_ATTR_TABLE(XcvrController, SIBLING_XCVR_CONTROLLER_ATTRIBUTES)
MIV_ENTITY_COMMON(XcvrController, Miv::Entity)

XcvrController::XcvrController(Miv::Name name) : Miv::Entity(std::move(name)) {}
XcvrController::~XcvrController() = default;

}  // namespace Inventory
