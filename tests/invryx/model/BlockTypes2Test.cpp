/*
 * Checks the type objects of the clock, sensor, watchdog, satellite and other blocks: one object
 * per type, with the right name and listed once under its direct base. The rows cover several
 * depths, from types right under Miv::Entity to the two Max24305 blocks that share a base of their
 * own. A second test then asks instances, held by pointers to a base, for their type.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <invryx/entities/blocks/Max24305ConfigBlock.h>
#include <invryx/entities/blocks/Max24305StatusBlock.h>
#include <invryx/entities/blocks/MicroblazeBlock.h>
#include <invryx/entities/blocks/ModeControlBlock.h>
#include <invryx/entities/blocks/PellowyBlock.h>
#include <invryx/entities/blocks/PtpTimeSyncBlock.h>
#include <invryx/entities/blocks/RyxKodmaBlock.h>
#include <invryx/entities/blocks/RyxMdioBusSpeedBits.h>
#include <invryx/entities/blocks/RyxTempSensor.h>
#include <invryx/entities/blocks/SatelliteAccess.h>
#include <invryx/entities/blocks/VoltageRailBlock.h>
#include <invryx/entities/blocks/WatchdogBlock.h>

namespace {
using namespace Inventory;

// The unnamed namespace keeps this apart from the struct of the same name in BlockTypes1Test.cpp.
struct TypeCase {
  Miv::MivType* (*accessor)();
  char const* shortName;
  // Called without a null check, so each row needs a base; a value type does not fit in this
  // table.
  Miv::MivType* (*base)();
};

TEST(BlockTypes2, OneTypeObjectPerTypeUnderItsBase) {
  // Max24305Block has a row of its own and is also the base in two others, so both levels are
  // checked: the config block under it, and it under FpgaBlock.
  TypeCase const cases[] = {
      {&PtpTimeSyncBlock::_fwkType, "PtpTimeSyncBlock", &FpgaBlock::_fwkType},
      {&PellowyBlock::_fwkType, "PellowyBlock", &FpgaBlock::_fwkType},
      {&Max24305Block::_fwkType, "Max24305Block", &FpgaBlock::_fwkType},
      {&Max24305ConfigBlock::_fwkType, "Max24305ConfigBlock", &Max24305Block::_fwkType},
      {&Max24305StatusBlock::_fwkType, "Max24305StatusBlock", &Max24305Block::_fwkType},
      {&RyxTempSensor::_fwkType, "RyxTempSensor", &TempSensor::_fwkType},
      {&WatchdogBlock::_fwkType, "WatchdogBlock", &FpgaBlock::_fwkType},
      {&MicroblazeBlock::_fwkType, "MicroblazeBlock", &Miv::Entity::_fwkType},
      {&RyxMdioBusSpeedBits::_fwkType, "RyxMdioBusSpeedBits", &Miv::Entity::_fwkType},
      {&RyxKodmaBlock::_fwkType, "RyxKodmaBlock", &FpgaBlock::_fwkType},
      {&SatelliteAccess::_fwkType, "SatelliteAccess", &Miv::Entity::_fwkType},
      {&ModeControlBlock::_fwkType, "ModeControlBlock", &FpgaBlock::_fwkType},
      {&VoltageRailBlock::_fwkType, "VoltageRailBlock", &FpgaBlock::_fwkType},
  };
  for (TypeCase const& c : cases) {
    SCOPED_TRACE(c.shortName);
    Miv::MivType* t = c.accessor();
    // Stops before the dereferences below if there is no object.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(c.accessor(), t);
    EXPECT_EQ(t->name().str(), c.shortName);
    EXPECT_EQ(t->base(), c.base());
    auto const& derived = c.base()->derivedTypes();
    // Exactly one entry, even though the accessor has been called twice by now.
    EXPECT_EQ(std::count(derived.begin(), derived.end(), t), 1);
  }
}

TEST(BlockTypes2, EntitiesAnswerWithTheirTypeObject) {
  // Held by the middle type of its chain, while the next two are held by the root; the answer must
  // be the most derived type each time.
  Miv::Ptr<Max24305Block> status = new Max24305StatusBlock("status", 0);
  Miv::Ptr<Miv::Entity> sensor = new RyxTempSensor(3);
  Miv::Ptr<Miv::Entity> sat = new SatelliteAccess("sat");
  EXPECT_EQ(status->fwkType(), Max24305StatusBlock::_fwkType());
  EXPECT_EQ(sensor->fwkType(), RyxTempSensor::_fwkType());
  EXPECT_EQ(sat->fwkType(), SatelliteAccess::_fwkType());
}

}  // namespace
