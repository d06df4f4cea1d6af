/*
 * Asks an x86 processor for its vector features; other processors get fixed answers.
 */
#include "graphics/Cpu.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>

bool MMXCheck() {
  // Leaf 1 may be queried only if the highest supported leaf reaches it; a result of 0 means no
  // identification.
  const unsigned highest = __get_cpuid_max(0, nullptr);
  if (highest < 1)
    return false;
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  __cpuid(1, eax, ebx, ecx, edx);
  return (edx & (1u << 23)) != 0;
}

bool CpuHasAvx2() { return __builtin_cpu_supports("avx2"); }
bool CpuHasAvx512() {
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
         __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vl");
}

#else

// True lets callers go on to scalar code.
bool MMXCheck() { return true; }
bool CpuHasAvx2() { return false; }
bool CpuHasAvx512() { return false; }

#endif
