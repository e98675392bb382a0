#include <siblings/Inventory/ComponentBase.h>

namespace Inventory {

MIV_ATTR_TABLE(ComponentBase, SIBLING_COMPONENT_BASE_ATTRIBUTES)
MIV_ENTITY_COMMON(ComponentBase, Miv::Entity)

ComponentBase::ComponentBase(Miv::Name name) : Miv::Entity(std::move(name)) {}
ComponentBase::~ComponentBase() = default;

void ComponentBase::descriptionIs(Miv::String8 v) { Pattern::set(*this, description_, v, 258, &NotifieeConst::onDescription); }
void ComponentBase::modelNameIs(Miv::String8 v) { Pattern::set(*this, modelName_, v, 259, &NotifieeConst::onModelName); }
void ComponentBase::vendorTypeIs(Miv::String8 v) { Pattern::set(*this, vendorType_, v, 260, &NotifieeConst::onVendorType); }
void ComponentBase::hardwareRevIs(Miv::String8 v) { Pattern::set(*this, hardwareRev_, v, 261, &NotifieeConst::onHardwareRev); }
void ComponentBase::firmwareRevIs(Miv::String8 v) { Pattern::set(*this, firmwareRev_, v, 262, &NotifieeConst::onFirmwareRev); }
void ComponentBase::serialNumIs(Miv::String8 v) { Pattern::set(*this, serialNum_, v, 263, &NotifieeConst::onSerialNum); }
void ComponentBase::mfgNameIs(Miv::String8 v) { Pattern::set(*this, mfgName_, v, 264, &NotifieeConst::onMfgName); }
void ComponentBase::mfgDateIs(Miv::String8 v) { Pattern::set(*this, mfgDate_, v, 265, &NotifieeConst::onMfgDate); }
void ComponentBase::apiIs(Miv::String8 v) { Pattern::set(*this, api_, v, 266, &NotifieeConst::onApi); }
void ComponentBase::requirementIs(Requirement v) { Pattern::set(*this, requirement_, v, 267, &NotifieeConst::onRequirement); }
void ComponentBase::uNumIs(U16 v) { Pattern::set(*this, uNum_, v, 268, &NotifieeConst::onUNum); }

}  // namespace Inventory
