#pragma once
// The registration procedures of the two source units: each declares its unit's schema to the
// runtime's introspection registry, once per process.

void mivInitInvRyx();
void mivInitInvFpga();
