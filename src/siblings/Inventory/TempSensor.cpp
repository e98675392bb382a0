#include <siblings/Inventory/TempSensor.h>

namespace Inventory {

MIV_ATTR_TABLE(TempSensor, SIBLING_TEMP_SENSOR_ATTRIBUTES)
MIV_ENTITY_COMMON(TempSensor, Miv::Entity)

TempSensor::TempSensor(Hardware::SensorId sensorId)
    : Miv::Entity(Miv::Name(Hardware::valueToStrep(sensorId))), sensorId_(sensorId) {}
TempSensor::~TempSensor() = default;

void TempSensor::localIdIs(Hardware::SensorId v) {
  Pattern::set(*this, localId_, v, MivAttr::localId, &NotifieeConst::onLocalId);
}
void TempSensor::descriptionIs(Miv::String8 v) {
  Pattern::set(*this, description_, v, MivAttr::description, &NotifieeConst::onDescription);
}
void TempSensor::groupNameIs(Miv::String8 v) {
  Pattern::set(*this, groupName_, v, MivAttr::groupName, &NotifieeConst::onGroupName);
}
void TempSensor::overheatThresholdIs(Units::Celsius const& v) {
  Pattern::set(*this, overheatThreshold_, v, MivAttr::overheatThreshold, &NotifieeConst::onOverheatThreshold);
}
void TempSensor::criticalThresholdIs(Units::Celsius const& v) {
  Pattern::set(*this, criticalThreshold_, v, MivAttr::criticalThreshold, &NotifieeConst::onCriticalThreshold);
}
void TempSensor::targetTemperatureIs(Units::Celsius const& v) {
  Pattern::set(*this, targetTemperature_, v, MivAttr::targetTemperature, &NotifieeConst::onTargetTemperature);
}
void TempSensor::ultimateGainFrontToBackIs(double const& v) {
  Pattern::set(*this, ultimateGainFrontToBack_, v, MivAttr::ultimateGainFrontToBack,
               &NotifieeConst::onUltimateGainFrontToBack);
}
void TempSensor::ultimateGainBackToFrontIs(double const& v) {
  Pattern::set(*this, ultimateGainBackToFront_, v, MivAttr::ultimateGainBackToFront,
               &NotifieeConst::onUltimateGainBackToFront);
}
void TempSensor::ultimatePeriodFrontToBackIs(double const& v) {
  Pattern::set(*this, ultimatePeriodFrontToBack_, v, MivAttr::ultimatePeriodFrontToBack,
               &NotifieeConst::onUltimatePeriodFrontToBack);
}
void TempSensor::ultimatePeriodBackToFrontIs(double const& v) {
  Pattern::set(*this, ultimatePeriodBackToFront_, v, MivAttr::ultimatePeriodBackToFront,
               &NotifieeConst::onUltimatePeriodBackToFront);
}
void TempSensor::hystTempIs(Units::Celsius const& v) {
  Pattern::set(*this, hystTemp_, v, MivAttr::hystTemp, &NotifieeConst::onHystTemp);
}
void TempSensor::positionIs(Hardware::TempSensorPosition v) {
  Pattern::set(*this, position_, v, MivAttr::position, &NotifieeConst::onPosition);
}
void TempSensor::offsetIs(Units::Celsius const& v) {
  Pattern::set(*this, offset_, v, MivAttr::offset, &NotifieeConst::onOffset);
}
void TempSensor::truThermEnableIs(bool v) {
  Pattern::set(*this, truThermEnable_, v, MivAttr::truThermEnable, &NotifieeConst::onTruThermEnable);
}
void TempSensor::alertDisabledIs(bool v) {
  Pattern::set(*this, alertDisabled_, v, MivAttr::alertDisabled, &NotifieeConst::onAlertDisabled);
}
void TempSensor::ignoreForBoardInitializationIs(bool v) {
  Pattern::set(*this, ignoreForBoardInitialization_, v, MivAttr::ignoreForBoardInitialization,
               &NotifieeConst::onIgnoreForBoardInitialization);
}

}  // namespace Inventory
