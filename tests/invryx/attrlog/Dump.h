#pragma once
// A canonical text of an FPGA-side tree, walked through the public getters only, so that a
// writer's tree and a reader's replica can be compared line by line.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <invryx/InvRyx.h>

namespace InvRyxTest {

/// A referenced entity by its place: its full name, and a GPO's bit position (bits have no name).
inline std::string ref(Miv::Entity const* e) {
  if (!e) return "null";
  std::string s = e->fullName().str();
  if (auto const* g = dynamic_cast<Inventory::SetClearGpo const*>(e)) s += "#" + std::to_string(g->bitpos());
  if (auto const* g = dynamic_cast<Inventory::RegisterGpo const*>(e)) s += "#" + std::to_string(g->bitpos());
  return s;
}

template <class Map, class F>
std::vector<std::string> sortedLines(Map const& map, F const& line) {
  std::vector<std::string> lines;
  for (auto it = map.iteratorConst(); it; ++it) lines.push_back(line(*it));
  std::sort(lines.begin(), lines.end());
  return lines;
}

inline void dumpGpoBlock(std::ostringstream& o, std::string const& at, Inventory::FpgaBlock const* b,
                         std::vector<std::string> const& bits) {
  if (!b) {
    o << at << " none\n";
    return;
  }
  o << at << " " << b->name().view() << " offset " << b->offset() << "\n";
  for (auto const& l : bits) o << at << "  " << l << "\n";
}

inline std::string dump(Inventory::SetClearGpoBlock const& b) {
  std::ostringstream o;
  dumpGpoBlock(o, "scgb", &b, sortedLines(b.bits(), [](Inventory::SetClearGpo const& g) {
                 return "bit " + std::to_string(g.bitpos()) + " type " + std::to_string(U32(g.activeType()));
               }));
  return o.str();
}

inline std::string dump(Inventory::RegisterGpoBlock const& b) {
  std::ostringstream o;
  dumpGpoBlock(o, "rgb", &b, sortedLines(b.bits(), [](Inventory::RegisterGpo const& g) {
                 return "bit " + std::to_string(g.bitpos()) + " type " + std::to_string(U32(g.activeType()));
               }));
  return o.str();
}

inline std::string dump(Inventory::InvFpgaBogon const& b) {
  std::ostringstream o;
  o << "bogon " << b.name().view() << "\n";
  for (auto const& l : sortedLines(b.dummySetClearGpoBlocks(), [](Inventory::SetClearGpoBlock const& s) { return dump(s); })) o << l;
  for (auto const& l : sortedLines(b.dummyRegisterGpoBlocks(), [](Inventory::RegisterGpoBlock const& s) { return dump(s); })) o << l;
  return o.str();
}

inline std::string dump(Inventory::UserFpga const& f) {
  std::ostringstream o;
  o << "userFpga " << f.name().view() << " poll " << f.pollInterval() << " pcie " << ref(f.pcieAccessGpo().ptr()) << "\n";
  auto block = [&](char const* what, Inventory::FpgaBlock const* b) {
    o << " " << what << " " << (b ? b->name().str() + " " + std::to_string(b->offset()) : std::string("none")) << "\n";
  };
  auto err = f.errorBlock();
  o << " error " << (err ? err->name().str() + " reset " + ref(err->errorReset().ptr()) : std::string("none")) << "\n";
  block("scratch", f.scratchBlock().ptr());
  auto prog = f.programmingBlock();
  block("programming", prog.ptr());
  if (prog) o << "  done " << ref(prog->programmingDone().ptr()) << "\n";
  block("revision", f.revisionBlock().ptr());
  auto status = f.statusBlock();
  block("status", status.ptr());
  if (status)
    for (auto const& l : sortedLines(status->statusGpos(), [](auto const& n) { return n.key.str() + " -> " + ref(n.value.ptr()); }))
      o << "  status " << l << "\n";
  for (auto const& l : sortedLines(f.resetGpos(), [](auto const& n) { return n.key.str() + " -> " + ref(n.value.ptr()); }))
    o << " reset " << l << "\n";
  return o.str();
}

}  // namespace InvRyxTest
