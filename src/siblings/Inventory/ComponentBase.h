#pragma once
#include <pattern/entity/Attributes.h>
#include <pattern/entity/Engine.h>
#include <pattern/entity/Macros.h>
#include <siblings/Inventory/Requirement.h>

#define SIBLING_COMPONENT_BASE_ATTRIBUTES(ROW)                                  \
  ROW(258, Text, description, Description, Miv::String8, Miv::NoKey)          \
  ROW(259, Text, modelName, ModelName, Miv::String8, Miv::NoKey)              \
  ROW(260, Text, vendorType, VendorType, Miv::String8, Miv::NoKey)            \
  ROW(261, Text, hardwareRev, HardwareRev, Miv::String8, Miv::NoKey)          \
  ROW(262, Text, firmwareRev, FirmwareRev, Miv::String8, Miv::NoKey)          \
  ROW(263, Text, serialNum, SerialNum, Miv::String8, Miv::NoKey)              \
  ROW(264, Text, mfgName, MfgName, Miv::String8, Miv::NoKey)                  \
  ROW(265, Text, mfgDate, MfgDate, Miv::String8, Miv::NoKey)                  \
  ROW(266, Text, api, Api, Miv::String8, Miv::NoKey)                          \
  ROW(267, Value, requirement, Requirement, Inventory::Requirement, Miv::NoKey) \
  ROW(268, Value, uNum, UNum, U16, Miv::NoKey)

namespace Inventory {

/// A hardware component: what its label and its manufacturer say about it. The base of the
/// component types, and the root of their hierarchy: their reactors' list is kept here.
class ComponentBase : public Miv::Entity {
 public:
  MIV_ENTITY(ComponentBase);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(Miv::Entity, SIBLING_COMPONENT_BASE_ATTRIBUTES);

  class NotifieeConst : public Miv::Entity::NotifieeConst {
   public:
    MIV_NOTIFIEE_ROOT(ComponentBase)
    virtual void onDescription() {}
    virtual void onModelName() {}
    virtual void onVendorType() {}
    virtual void onHardwareRev() {}
    virtual void onFirmwareRev() {}
    virtual void onSerialNum() {}
    virtual void onMfgName() {}
    virtual void onMfgDate() {}
    virtual void onApi() {}
    virtual void onRequirement() {}
    virtual void onUNum() {}
  };
  class Notifiee : public NotifieeConst {};

  explicit ComponentBase(Miv::Name name);

  Miv::String8 description() const { return Pattern::get(*this, description_); }
  virtual void descriptionIs(Miv::String8 v);
  Miv::String8 modelName() const { return Pattern::get(*this, modelName_); }
  virtual void modelNameIs(Miv::String8 v);
  Miv::String8 vendorType() const { return Pattern::get(*this, vendorType_); }
  virtual void vendorTypeIs(Miv::String8 v);
  Miv::String8 hardwareRev() const { return Pattern::get(*this, hardwareRev_); }
  virtual void hardwareRevIs(Miv::String8 v);
  Miv::String8 firmwareRev() const { return Pattern::get(*this, firmwareRev_); }
  virtual void firmwareRevIs(Miv::String8 v);
  Miv::String8 serialNum() const { return Pattern::get(*this, serialNum_); }
  virtual void serialNumIs(Miv::String8 v);
  Miv::String8 mfgName() const { return Pattern::get(*this, mfgName_); }
  virtual void mfgNameIs(Miv::String8 v);
  Miv::String8 mfgDate() const { return Pattern::get(*this, mfgDate_); }
  virtual void mfgDateIs(Miv::String8 v);
  /// The interface version the component's software speaks.
  Miv::String8 api() const { return Pattern::get(*this, api_); }
  virtual void apiIs(Miv::String8 v);
  Requirement requirement() const { return Pattern::get(*this, requirement_); }
  virtual void requirementIs(Requirement v);
  /// The height of the component in rack units.
  U16 uNum() const { return Pattern::get(*this, uNum_); }
  virtual void uNumIs(U16 v);

 private:
  Miv::String8 description_;
  Miv::String8 modelName_;
  Miv::String8 vendorType_;
  Miv::String8 hardwareRev_;
  Miv::String8 firmwareRev_;
  Miv::String8 serialNum_;
  Miv::String8 mfgName_;
  Miv::String8 mfgDate_;
  Miv::String8 api_;
  Requirement requirement_ = Requirement::none;
  U16 uNum_ = 0;
};

}  // namespace Inventory
