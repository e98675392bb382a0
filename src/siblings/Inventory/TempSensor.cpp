#include <siblings/Inventory/TempSensor.h>

namespace Inventory {

MIV_ATTR_TABLE(TempSensor, SIBLING_TEMP_SENSOR_ATTRIBUTES)
MIV_ENTITY_COMMON(TempSensor, Miv::Entity)

TempSensor::TempSensor(Hardware::SensorId sensorId)
    : Miv::Entity(Miv::Name(Hardware::valueToStrep(sensorId))), sensorId_(sensorId) {}
TempSensor::~TempSensor() = default;

void TempSensor::localIdIs(Hardware::SensorId v) { Pattern::set(*this, localId_, v, 259, &NotifieeConst::onLocalId); }
void TempSensor::descriptionIs(Miv::String8 v) { Pattern::set(*this, description_, v, 260, &NotifieeConst::onDescription); }
void TempSensor::groupNameIs(Miv::String8 v) { Pattern::set(*this, groupName_, v, 261, &NotifieeConst::onGroupName); }
void TempSensor::overheatThresholdIs(Units::Celsius const& v) {
  Pattern::set(*this, overheatThreshold_, v, 262, &NotifieeConst::onOverheatThreshold);
}
void TempSensor::criticalThresholdIs(Units::Celsius const& v) {
  Pattern::set(*this, criticalThreshold_, v, 263, &NotifieeConst::onCriticalThreshold);
}
void TempSensor::targetTemperatureIs(Units::Celsius const& v) {
  Pattern::set(*this, targetTemperature_, v, 264, &NotifieeConst::onTargetTemperature);
}
void TempSensor::ultimateGainFrontToBackIs(double const& v) {
  Pattern::set(*this, ultimateGainFrontToBack_, v, 265, &NotifieeConst::onUltimateGainFrontToBack);
}
void TempSensor::ultimateGainBackToFrontIs(double const& v) {
  Pattern::set(*this, ultimateGainBackToFront_, v, 266, &NotifieeConst::onUltimateGainBackToFront);
}
void TempSensor::ultimatePeriodFrontToBackIs(double const& v) {
  Pattern::set(*this, ultimatePeriodFrontToBack_, v, 267, &NotifieeConst::onUltimatePeriodFrontToBack);
}
void TempSensor::ultimatePeriodBackToFrontIs(double const& v) {
  Pattern::set(*this, ultimatePeriodBackToFront_, v, 268, &NotifieeConst::onUltimatePeriodBackToFront);
}
void TempSensor::hystTempIs(Units::Celsius const& v) { Pattern::set(*this, hystTemp_, v, 269, &NotifieeConst::onHystTemp); }
void TempSensor::positionIs(Hardware::TempSensorPosition v) {
  Pattern::set(*this, position_, v, 270, &NotifieeConst::onPosition);
}
void TempSensor::offsetIs(Units::Celsius const& v) { Pattern::set(*this, offset_, v, 271, &NotifieeConst::onOffset); }
void TempSensor::truThermEnableIs(bool v) { Pattern::set(*this, truThermEnable_, v, 272, &NotifieeConst::onTruThermEnable); }
void TempSensor::alertDisabledIs(bool v) { Pattern::set(*this, alertDisabled_, v, 273, &NotifieeConst::onAlertDisabled); }
void TempSensor::ignoreForBoardInitializationIs(bool v) {
  Pattern::set(*this, ignoreForBoardInitialization_, v, 274, &NotifieeConst::onIgnoreForBoardInitialization);
}

}  // namespace Inventory
