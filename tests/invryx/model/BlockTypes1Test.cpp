/*
 * Checks the type objects of the LED, reset, interrupt, transceiver and programming blocks and of
 * two value types. A table of accessors drives the first test, which looks at identity, name and
 * place under the base type. The second test asks live instances for their type and expects the
 * very object that the accessor gives.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <invryx/entities/blocks/ExtResetCauseBlock.h>
#include <invryx/entities/blocks/LedBlock.h>
#include <invryx/entities/blocks/LedCapability.h>
#include <invryx/entities/blocks/LedFlashBlock.h>
#include <invryx/entities/blocks/NmiHandlerType.h>
#include <invryx/entities/blocks/RyxFpgaProgrammingBlock.h>
#include <invryx/entities/blocks/RyxInterruptBlock.h>
#include <invryx/entities/blocks/RyxXcvrControllerBlock.h>
#include <invryx/entities/blocks/TxEnableBlock.h>

namespace {
using namespace Inventory;

// Holds the accessors rather than their results, so that the test can call each one twice.
struct TypeCase {
  Miv::MivType* (*accessor)();
  char const* shortName;
  Miv::MivType* (*base)();  ///< null for a value type
};

TEST(BlockTypes1, OneTypeObjectPerTypeUnderItsBase) {
  TypeCase const cases[] = {
      {&LedFlashBlock::_fwkType, "LedFlashBlock", &FpgaBlock::_fwkType},
      {&LedCapability::_fwkType, "LedCapability", nullptr},
      {&LedBlock::_fwkType, "LedBlock", &FpgaBlock::_fwkType},
      {&ExtResetCauseBlock::_fwkType, "ExtResetCauseBlock", &FpgaBlock::_fwkType},
      {&TxEnableBlock::_fwkType, "TxEnableBlock", &FpgaBlock::_fwkType},
      {&RyxInterruptBlockBit::_fwkType, "RyxInterruptBlockBit", &IntCtrl::_fwkType},
      {&RyxInterruptBlock::_fwkType, "RyxInterruptBlock", &FpgaBlock::_fwkType},
      {&RyxFpgaProgrammingBlock::_fwkType, "RyxFpgaProgrammingBlock", &FpgaBlock::_fwkType},
      {&RyxXcvrControllerBlock::_fwkType, "RyxXcvrControllerBlock", &FpgaBlock::_fwkType},
      {&_fwkType_NmiHandlerType, "NmiHandlerType", nullptr},
  };
  for (TypeCase const& c : cases) {
    SCOPED_TRACE(c.shortName);
    Miv::MivType* t = c.accessor();
    ASSERT_NE(t, nullptr);
    // A second call must give the same object, not an equal one.
    EXPECT_EQ(c.accessor(), t);
    EXPECT_EQ(t->name().str(), c.shortName);
    EXPECT_TRUE(t->isLeaked());
    // Value types end here: their `base` is a null function pointer and must not be called.
    if (!c.base) {
      EXPECT_EQ(t->base(), nullptr);
      continue;
    }
    EXPECT_EQ(t->base(), c.base());
    auto const& derived = c.base()->derivedTypes();
    // Zero would mean that the type never registered with its base, two that it did so twice.
    EXPECT_EQ(std::count(derived.begin(), derived.end(), t), 1);
  }
}

TEST(BlockTypes1, InstancesAnswerWithTheirTypeObject) {
  // Held by base pointers, so the answer must come from the object's real class.
  Miv::Ptr<FpgaBlock> led = new LedBlock("led", 0, Units::Meters(), Units::Meters());
  Miv::Ptr<IntCtrl> bit = new RyxInterruptBlockBit(0);
  EXPECT_EQ(led->fwkType(), LedBlock::_fwkType());
  EXPECT_EQ(bit->fwkType(), RyxInterruptBlockBit::_fwkType());
  EXPECT_EQ(LedCapability().fwkType(), LedCapability::_fwkType());
}

}  // namespace
