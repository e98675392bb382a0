#pragma once
// A controller made to be changed without pause: 20 register blocks of 32 bits each, beside three
// user FPGAs that nothing changes, and a load that turns the bits' polarity, one bit after the
// other, so that every change is a real one and a bit changes again only once all the others
// did. The tests and benchmarks of a writer that changes faster than its reader applies mount it.
#include <string>
#include <vector>

#include <invryx/InvRyx.h>

namespace InvRyxSample {

struct LoadedController {
  static constexpr U32 blocks = 20;
  static constexpr U32 bitsPerBlock = 32;
  /// The entities of the controller's tree: itself, its blocks and their bits.
  static constexpr std::size_t treeEntities = 1 + blocks * (1 + bitsPerBlock);

  Miv::Ptr<Inventory::PciRyx> root = new Inventory::PciRyx("ryx0");
  std::vector<Miv::Ptr<Inventory::UserFpga>> users;
  std::vector<Miv::Ptr<Inventory::RegisterGpo>> bits;
  U64 changes = 0;

  LoadedController() {
    for (U32 b = 0; b < blocks; ++b) {
      auto block = root->registerGpoBlockIs(Miv::Name("rg" + std::to_string(b)), 0x100 * (b + 1));
      for (U32 i = 0; i < bitsPerBlock; ++i) bits.push_back(block->bitIs(i));
    }
    for (int i = 0; i < 3; ++i) users.push_back(new Inventory::UserFpga(Miv::Name("user" + std::to_string(i))));
  }

  /// What a writer mounts, in this order: the controller, then the user FPGAs.
  std::vector<Miv::Ptr<Miv::Entity>> tops() const {
    std::vector<Miv::Ptr<Miv::Entity>> t = {root};
    t.insert(t.end(), users.begin(), users.end());
    return t;
  }

  /// `n` changes, each of the next bit in turn, to the polarity it does not have.
  void change(U32 n) {
    for (U32 i = 0; i < n; ++i, ++changes) {
      bool const low = (changes / bits.size()) % 2 == 0;
      bits[changes % bits.size()]->activeTypeIs(low ? Inventory::ActiveType::activeLow
                                                    : Inventory::ActiveType::activeHigh);
    }
  }
};

}  // namespace InvRyxSample
