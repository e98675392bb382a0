/*
 * Defines the attribute table, construction and setters of ComponentBase. No setter assigns its
 * field directly: each hands Pattern::set the object, the field, the new value, the attribute's id
 * and the matching notifiee callback, so storing and notifying go through one shared path.
 */
#include <siblings/Inventory/ComponentBase.h>

namespace Inventory {

MIV_ATTR_TABLE(ComponentBase, SIBLING_COMPONENT_BASE_ATTRIBUTES)
MIV_ENTITY_COMMON(ComponentBase, Miv::Entity)

ComponentBase::ComponentBase(Miv::Name name) : Miv::Entity(std::move(name)) {}
ComponentBase::~ComponentBase() = default;

// Field, id and callback must name the same attribute. The nine string setters differ in nothing
// else, so a mix-up after copying one is easily missed.
void ComponentBase::descriptionIs(Miv::String8 v) {
  Pattern::set(*this, description_, v, MivAttr::description, &NotifieeConst::onDescription);
}
void ComponentBase::modelNameIs(Miv::String8 v) {
  Pattern::set(*this, modelName_, v, MivAttr::modelName, &NotifieeConst::onModelName);
}
void ComponentBase::vendorTypeIs(Miv::String8 v) {
  Pattern::set(*this, vendorType_, v, MivAttr::vendorType, &NotifieeConst::onVendorType);
}
void ComponentBase::hardwareRevIs(Miv::String8 v) {
  Pattern::set(*this, hardwareRev_, v, MivAttr::hardwareRev, &NotifieeConst::onHardwareRev);
}
void ComponentBase::firmwareRevIs(Miv::String8 v) {
  Pattern::set(*this, firmwareRev_, v, MivAttr::firmwareRev, &NotifieeConst::onFirmwareRev);
}
void ComponentBase::serialNumIs(Miv::String8 v) {
  Pattern::set(*this, serialNum_, v, MivAttr::serialNum, &NotifieeConst::onSerialNum);
}
void ComponentBase::mfgNameIs(Miv::String8 v) {
  Pattern::set(*this, mfgName_, v, MivAttr::mfgName, &NotifieeConst::onMfgName);
}
void ComponentBase::mfgDateIs(Miv::String8 v) {
  Pattern::set(*this, mfgDate_, v, MivAttr::mfgDate, &NotifieeConst::onMfgDate);
}
void ComponentBase::apiIs(Miv::String8 v) { Pattern::set(*this, api_, v, MivAttr::api, &NotifieeConst::onApi); }
void ComponentBase::requirementIs(Requirement v) {
  Pattern::set(*this, requirement_, v, MivAttr::requirement, &NotifieeConst::onRequirement);
}
// The parameter is a U16, so a wider argument is already narrowed by the call: 65537 arrives here
// as 1.
void ComponentBase::uNumIs(U16 v) { Pattern::set(*this, uNum_, v, MivAttr::uNum, &NotifieeConst::onUNum); }

}  // namespace Inventory
