#pragma once
// A canonical text of the controller blocks (and of the pins and ports they name) when each is
// a top entity: one block at a time, and a set of top entities as the sorted texts of its
// members. A writer's blocks and a reader's replica are compared through it.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <ControllerDump.h>
#include <invryx/InvRyx.h>

namespace InvRyxTest {

/// Every getter of a controller block, or of a pin or port, and of all it owns: the controller's
/// canonical dump of it, `trees` the further tops whose entities its references name by place.
inline std::string blockDump(Miv::Entity const& e, std::vector<Miv::Ptr<Miv::Entity>> const& trees = {}) {
  return InvRyxDump::dump(e, trees);
}

/// The texts of `tops`, sorted, so that the order in which they were mounted or received does
/// not count.
inline std::string blocksDump(std::vector<Miv::Ptr<Miv::Entity>> const& tops,
                              std::vector<Miv::Ptr<Miv::Entity>> const& trees = {}) {
  std::vector<std::string> texts;
  for (auto const& e : tops) texts.push_back(blockDump(*e, trees));
  std::sort(texts.begin(), texts.end());
  std::string all;
  for (auto const& t : texts) all += t;
  return all;
}

}  // namespace InvRyxTest
