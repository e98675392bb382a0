// Builds against an installed InvRyx: makes a set/clear output block, adds a bit and prints it.
#include <invryx/InvRyx.h>

#include <cstdio>

int main() {
  Miv::Ptr<Inventory::SetClearGpoBlock> block = new Inventory::SetClearGpoBlock("gpo", 16);
  Miv::Ptr<Inventory::SetClearGpo> bit = block->bitIs(3);
  std::printf("%s: %u bit(s), bit %u at offset %u\n", block->name().c_str(), block->bits().members(), bit->bitpos(),
              block->offset());
  return block->bit(3) == bit ? 0 : 1;
}
